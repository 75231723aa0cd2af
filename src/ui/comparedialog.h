#pragma once

#include "comparisonchart.h"

#include <QDialog>

#include <vector>

class QListWidget;
class QPushButton;
class QSpinBox;
class QTableWidget;
class TCatalogueSession;
class TQuorChart;
struct TAnalysisReport;

/// Several items side by side: one chart of Lw over the hub-height wind speed with a line for
/// every mode of every item (modes can be unticked), a chart of the band levels at a chosen wind
/// speed, and a table of the levels. The charts copy and save as pictures, the whole prints as a
/// PDF file. The dialog closes when the catalogue changes under it.
class TCompareDialog : public QDialog
{
    Q_OBJECT
public:
    TCompareDialog(TCatalogueSession &Session, std::vector<const TTurbineInfo *> Items,
                   QWidget *Parent = nullptr);

    /// Every mode of the items, ticked or not.
    const std::vector<TComparedMode> &Modes() const { return FModes; }
    /// The ticked modes, as drawn.
    std::vector<TComparedMode> ShownModes() const;
    QListWidget *ModeList() const { return FModeList; }
    QSpinBox *SpeedEdit() const { return FSpeed; }
    TQuorChart *LwChart() const { return FLwChart; }
    TQuorChart *SpectrumChart() const { return FSpectrumChart; }
    QTableWidget *Table() const { return FTable; }

    /// Fills the charts and the table anew from the ticked modes and the chosen speed.
    void Refresh();
    /// What the printed report holds.
    TAnalysisReport Report() const;
    /// Writes the report as the PDF file FileName; a failure shows its message.
    bool WritePdf(const QString &FileName);

private:
    void AskPdf();

    TCatalogueSession &FSession;
    std::vector<const TTurbineInfo *> FItems;
    std::vector<TComparedMode> FModes;
    QListWidget *FModeList = nullptr;
    QSpinBox *FSpeed = nullptr;
    TQuorChart *FLwChart = nullptr;
    TQuorChart *FSpectrumChart = nullptr;
    QTableWidget *FTable = nullptr;
};

/// The table of a comparison: a row per hub-height wind speed 1 .. 25 m/s, a column per mode;
/// a level beyond the mode's data stands in brackets, a speed without a level stays empty.
struct TComparisonTable
{
    QStringList Header;
    std::vector<QStringList> Rows;
};
TComparisonTable ComparisonTable(const std::vector<TComparedMode> &Modes);
