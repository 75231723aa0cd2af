#pragma once

#include "printerlist.h"
#include "printtypes.h"
#include "report.h"

#include <QDialog>
#include <QImage>

#include <memory>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;
class TPrintJob;
class TPrintSubmission;
class TPrintSubmitter;
class TPrinterQuery;
class TPreviewJob;
class TTurbineInfo;
class TQuorComboBox;
class TQuorStringEdit;

/// The print dialog of the turbine report: printer, number of copies, whether to include the
/// chart, and the header and footer texts. It prints the report, shows it in the preview or
/// writes it as a PDF file.
///
/// The printers come from a printer source, asked on a thread of its own: the dialog shows at
/// once, whether the print server answers or not. Until the printers are known, and without an
/// installed printer, printing and the printer's properties are disabled; the preview and the PDF
/// file are laid out for an A4 page.
class TReportForm : public QDialog
{
    Q_OBJECT
public:
    /// A dialog that learns the printers from Printers, or from the process's printer source
    /// when that is null.
    explicit TReportForm(QWidget *AOwner = nullptr,
                         std::shared_ptr<TPrinterSource> Printers = nullptr);
    ~TReportForm() override;

    /// The printer source of the dialogs made without one of their own, and how long they wait
    /// for its answer before they say that the print service does not answer. Null restores the
    /// system's printers.
    static void SetPrinterSource(std::shared_ptr<TPrinterSource> Source,
                                 int TimeoutMs = PrinterListTimeoutMs);

    /// The item to print (borrowed), the folder proposed for a PDF file, the chart picture (copied;
    /// null for none) and the text naming the chart's view. Fills the header with the item's name
    /// (left) and manufacturer (right).
    void SetProject(const TTurbineInfo *Item, const QString &AInitialDir, const QImage &Bmp,
                    const QString &BmpString);

    /// The result chart as the report draws it; preferred to the picture of SetProject.
    void SetChart(TReportChartPainter Chart);
    /// The name the print job carries: the item's name.
    QString JobName() const;

    /// Sets one copy and the date and time as footer-right text, and asks for the printers anew.
    /// Once they are known the dialog lists them, selects the current one (the system's default
    /// before the process has one) and enables the commands accordingly. Runs when the dialog is
    /// created.
    void FillPrintForm();
    /// Whether the printer source has answered since the printers were last asked for.
    bool PrintersKnown() const;
    /// Prints the report on the selected printer with the chosen number of copies, then closes
    /// the dialog with OK. A print that fails shows its reason and leaves the dialog open; when
    /// the printer no longer exists, the printers are asked for anew. A print queue is sent the
    /// report in the background, with a progress window over the dialog's owner that can cancel
    /// it; a queue that refuses the job, or that no longer exists by then, says why in a message
    /// box over the owner.
    void DoPrint();
    /// Shows the report in the preview; choosing print there prints it as DoPrint does.
    void PreviewAll();
    /// Asks for a file name and writes the report there as a PDF file (see WriteReportPdf); a
    /// failure shows its reason and leaves an existing file as it was.
    void MakePdf();
    /// Gives the job the report's margins.
    void GetPrint(TPrintJob &APrintJob);

    /// The texts and options the report is built from, as the controls stand.
    TReportOptions ReportOptions() const;
    const TTurbineInfo *CurrentItem() const { return FCurrentItem; }
    int PrinterCount() const { return FPrinterCount; }
    TRectEdges Margins() const { return FMargins; }

    QGroupBox *GbPrinter = nullptr;
    QLabel *LblPrinterName = nullptr;
    TQuorComboBox *DcbPrinterSelection = nullptr;
    /// Says that the printers are being looked for, or that the print service does not answer.
    QLabel *LblPrinterState = nullptr;
    QPushButton *BbPrinterSetup = nullptr;
    QGroupBox *GbNumberof = nullptr;
    QLabel *LblNumberof = nullptr;
    QSpinBox *SeNumberOf = nullptr;
    QCheckBox *cbTekeningen = nullptr;
    QGroupBox *GbHeaderFooter = nullptr;
    QLabel *LblHeaderLeft = nullptr;
    QLabel *LblFooter = nullptr;
    QLabel *LblHeaderLeft1 = nullptr;
    QLabel *LblHeaderRight1 = nullptr;
    QLabel *lblFooterLeft = nullptr;
    QLabel *lblFooterRight = nullptr;
    TQuorStringEdit *DseHeaderLeft1 = nullptr;
    TQuorStringEdit *DseHeaderRight1 = nullptr;
    TQuorStringEdit *DseFooterLeft = nullptr;
    TQuorStringEdit *DseFooterRight = nullptr;
    QPushButton *btnPrint = nullptr;
    QPushButton *btnPrintPreview = nullptr;
    QPushButton *btnPrintCancel = nullptr;
    QPushButton *btnPrintHelp = nullptr;
    QPushButton *btnPrintPdf = nullptr;

protected:
    // The platform's printers; a test replaces them.
    /// Name of the process's current printer once it is made; empty before, and when none is
    /// installed. Never asks the print system.
    virtual QString CurrentPrinterName() const;
    /// Makes the named printer the current one; throws TPrinterMissing when it no longer exists.
    virtual void SelectPrinter(const QString &Name);
    /// A job on the current printer printing Copies copies under JobName(). A print queue gets
    /// the report as a PDF file through Submitter(), so that a job it refuses is reported.
    virtual std::unique_ptr<TPrintJob> NewPrinterJob(int Copies);
    /// Hands finished print files to the print queue; shared with the submissions still running
    /// once the dialog is gone.
    virtual std::shared_ptr<TPrintSubmitter> Submitter();
    /// Opens the printer's setup dialog.
    virtual void ShowPrinterSetup();
    /// The file-save dialog for the PDF file (asking before it replaces a file); the chosen path,
    /// or empty when cancelled.
    virtual QString ChoosePdfFile(const QString &ProposedPath);
    /// Shows a failure in a message box.
    virtual void ShowError(const QString &Message);

private:
    void BuildControls();
    void PrintReport(TPrintJob &Job);
    void PrintItem(TPrintJob &Job);
    void SetHeaderFooter(TPrintJob &Job);
    void PrinterSelectionChanged();
    /// Asks the printer source for the printers; the list is empty meanwhile.
    void AskForPrinters();
    /// Lists the printers and enables the commands for them; State says what else is known.
    void ShowPrinters(const TPrinterList &List, const QString &State);
    void ShowPrinterState(const QString &State);
    static QString NoAnswerText();
    /// The path proposed for the PDF file: the item's name with ".pdf" in the initial folder.
    QString ProposedPdfPath() const;
    template <typename F> bool Guarded(F &&f);

    const TTurbineInfo *FCurrentItem = nullptr;
    QString FInitialDir;
    TRectEdges FMargins;
    int FPrinterCount = 0;
    QImage FBmp;
    QString FBmpString;
    TReportChartPainter FChart;
    std::shared_ptr<TPrintSubmitter> FSubmitter;
    std::shared_ptr<TPrinterSource> FPrinterSource;
    TPrinterQuery *FPrinterQuery = nullptr;
};

/// The Print command of the main window: the dialog for Item, shown modally over Owner, with the
/// result chart as the report draws it and the text naming its view.
void ExecutePrintDialog(QWidget *Owner, const TTurbineInfo *Item, const QString &InitialDir,
                        const TReportChartPainter &Chart, const QString &ChartText);
