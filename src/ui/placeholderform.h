#pragma once

#include "idisplayform.h"
#include "turbineinfo.h"

#include <QWidget>

class QLabel;
class QTableWidget;

/// A simple stand-in for an editor page: the general page lists the item's general data, a
/// result page lists its Lw per wind speed, any other page shows its caption. The real pages
/// replace it one by one.
class TPlaceholderForm : public QWidget, public IDisplayForm, public IResultForm
{
    Q_OBJECT
public:
    enum TKind
    {
        pkGeneral,
        pkData,
        pkResult
    };

    TPlaceholderForm(TKind Kind, const QString &Caption, QWidget *Parent = nullptr);

    void DisplayItem(const TTurbineInfo *Item) override;
    void CleanForm() override;

    QImage GraphImage() override;
    QString ViewText() override;

    TKind Kind() const { return FKind; }
    const TTurbineInfo *CurrentItem() const { return FItem; }

private:
    void ShowGeneral(const TTurbineInfo &Item);
    void ShowResult(const TTurbineInfo &Item);

    TKind FKind;
    const TTurbineInfo *FItem = nullptr;
    QLabel *FTitle = nullptr;
    QTableWidget *FTable = nullptr;
};
