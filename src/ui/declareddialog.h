#pragma once

#include "binanalysis.h"
#include "declaredvalues.h"

#include <QDialog>
#include <QStringList>

#include <vector>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QTableWidget;
class TCatalogueSession;
struct TAnalysisReport;

/// The declared values of several measurement items of one turbine type: per bin centre the
/// mean of the items' apparent sound power, σ_P, σ_T, K and L_Wd with their marks, over the wind
/// speed axis the user picks and with the reproducibility σ_R the user gives (0.8 dB unless
/// changed). The table can be printed as a PDF file and saved as a new product item of the
/// catalogue (one undo step). Print sends it to a printer where a print handler is installed. The
/// dialog closes when the catalogue changes under it.
class TDeclaredDialog : public QDialog
{
    Q_OBJECT
public:
    TDeclaredDialog(TCatalogueSession &Session,
                    std::vector<const TTurbineMeasurementInformation *> Items,
                    QWidget *Parent = nullptr);

    /// The values shown.
    const std::vector<TDeclaredValue> &Values() const { return FValues; }
    QTableWidget *Table() const { return FTable; }
    QDoubleSpinBox *SigmaREdit() const { return FSigmaR; }
    QComboBox *AxisBox() const { return FAxis; }
    QCheckBox *WholeSpeedsBox() const { return FWhole; }
    QPushButton *SaveButton() const { return FSave; }
    QPushButton *PdfButton() const { return FPdf; }

    /// What the printed report holds.
    TAnalysisReport Report() const;
    /// Writes the report as the PDF file FileName; a failure shows its message. Returns whether
    /// the file was written.
    bool WritePdf(const QString &FileName);
    /// Adds the declared values as a new product item (one undo step); refusals (hub heights or
    /// bands that differ, no value at a whole wind speed) are shown as messages. Returns whether
    /// the item was added.
    bool SaveAsProduct();

private:
    void Recalculate();
    TBinAxis Axis() const;
    QStringList HeaderTexts() const;
    QStringList RowTexts(const TDeclaredValue &Value) const;
    QString MarkText(const TDeclaredValue &Value) const;
    void AskPdf();

    TCatalogueSession &FSession;
    std::vector<const TTurbineMeasurementInformation *> FItems;
    std::vector<TDeclaredValue> FValues;
    QStringList FProblems;
    QDoubleSpinBox *FSigmaR = nullptr;
    QComboBox *FAxis = nullptr;
    QCheckBox *FWhole = nullptr;
    QTableWidget *FTable = nullptr;
    QLabel *FNotes = nullptr;
    QPushButton *FPrint = nullptr;
    QPushButton *FPdf = nullptr;
    QPushButton *FSave = nullptr;
};
