#include "reportform.h"

#include "cupssubmitter.h"
#include "errorguard.h"
#include "previewjob.h"
#include "printdevice.h"
#include "printerlist.h"
#include "printfont.h"
#include "printjob.h"
#include "printsubmission.h"
#include "printsubmitter.h"
#include "quorcombobox.h"
#include "spooljob.h"
#include "turbineinfo.h"
#include "validateedit.h"
#include "wheelguard.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPdfWriter>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace {

/// The hourglass while a report is produced. Override cursors nest: the outermost restores.
class TReportBusyCursor
{
public:
    // Acquires in the constructor and releases in the destructor, so the cursor is also restored
    // when an exception leaves the scope. Inside Guarded this happens before the error box opens,
    // since unwinding finishes before the handler runs.
    TReportBusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TReportBusyCursor() { QApplication::restoreOverrideCursor(); }
    // A copy would call restoreOverrideCursor a second time for one setOverrideCursor and so
    // remove an outer cursor.
    TReportBusyCursor(const TReportBusyCursor &) = delete;
    TReportBusyCursor &operator=(const TReportBusyCursor &) = delete;
};

// Limit for each of the four header and footer fields, well below MaxHeaderFooterText (1000), the
// length at which the report cuts its texts.
constexpr int MaxTextLength = 80;

/// A file name made of Name: characters that no file name may hold become "_".
QString FileNameOf(QString Name)
{
    static const QString forbidden = QStringLiteral("/\\:*?\"<>|");
    for (QChar &c : Name)
        if (forbidden.contains(c) || c.unicode() < 32)
            c = QLatin1Char('_');
    Name = Name.trimmed();
    while (Name.startsWith(QLatin1Char('.')))
        Name.remove(0, 1);
    return Name.isEmpty() ? QCoreApplication::translate("TReportForm", "风力发电机摘要") : Name;
}

/// The printer source of the dialogs made without one of their own, and their timeout.
struct TPrinterSetting
{
    std::shared_ptr<TPrinterSource> Source;
    int TimeoutMs = PrinterListTimeoutMs;
};

TPrinterSetting &PrinterSetting()
{
    static TPrinterSetting setting;
    return setting;
}

/// Shows the submission's progress over Owner (top-level without one), with a cancel, until the
/// queue has the job; a queue that refuses it says why in a message box. The submission and the
/// progress window go once the submission has ended.
void ShowSubmission(QWidget *Owner, std::unique_ptr<TPrintSubmission> Submission)
{
    TPrintSubmission *submission = Submission.release();
    submission->setParent(Owner ? static_cast<QObject *>(Owner) : QCoreApplication::instance());
    const QString title = QCoreApplication::translate("TReportForm", "打印");
    const QString text = QCoreApplication::translate("TReportForm", "正在把“%1”发送到打印机“%2”……")
                             .arg(submission->Order().JobName, submission->Order().Printer);
    auto *progress = new QProgressDialog(Owner);
    progress->setObjectName(QStringLiteral("PrintSubmissionProgress"));
    progress->setWindowTitle(title);
    progress->setWindowModality(Qt::NonModal);
    progress->setLabelText(text);
    auto *bar = new QProgressBar(progress);
    bar->setAccessibleName(text);
    progress->setBar(bar);
    progress->setRange(0, 0); // no steps to count: the bar shows that the work goes on
    progress->setAutoReset(false);
    progress->setAutoClose(false);
    progress->setCancelButtonText(QCoreApplication::translate("TReportForm", "取消"));
    // The window shows once the sending has taken a while: a queue that takes the job at once
    // shows none at all. The count starts with the first value.
    progress->setMinimumDuration(400);
    progress->setValue(0);
    QObject::connect(progress, &QProgressDialog::canceled, submission, [submission, progress] {
        submission->Cancel();
        progress->deleteLater();
    });
    QObject::connect(submission, &TPrintSubmission::finished, submission,
                     [submission, progress = QPointer<QProgressDialog>(progress),
                      owner = QPointer<QWidget>(Owner), title] {
                         if (progress) {
                             progress->disconnect(submission);
                             progress->deleteLater();
                         }
                         if (!submission->Error().isEmpty())
                             QMessageBox::critical(owner, title, submission->Error());
                         submission->deleteLater();
                     });
}

} // namespace

void TReportForm::SetPrinterSource(std::shared_ptr<TPrinterSource> Source, int TimeoutMs)
{
    PrinterSetting() = {std::move(Source), TimeoutMs};
}

TReportForm::TReportForm(QWidget *AOwner, std::shared_ptr<TPrinterSource> Printers)
    : QDialog(AOwner), FPrinterSource(std::move(Printers))
{
    if (!FPrinterSource)
        FPrinterSource = PrinterSetting().Source ? PrinterSetting().Source : SystemPrinters();
    setWindowTitle(tr("打印"));
    setObjectName(QStringLiteral("frmPrintCV"));
    BuildControls();
    FillPrintForm();
}

TReportForm::~TReportForm() = default;

void TReportForm::BuildControls()
{
    const auto label = [this](const QString &text, const char *name) {
        auto *l = new QLabel(text, this);
        l->setObjectName(QLatin1String(name));
        return l;
    };
    const auto button = [this](const QString &text, const char *name) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        return b;
    };
    const auto edit = [this](const char *name, const QString &accessibleName) {
        auto *e = new TQuorStringEdit(this);
        e->setObjectName(QLatin1String(name));
        e->setMaxLength(MaxTextLength);
        e->setAccessibleName(accessibleName);
        return e;
    };

    // Printer.
    GbPrinter = new QGroupBox(tr("打印机"), this);
    GbPrinter->setObjectName(QStringLiteral("GbPrinter"));
    LblPrinterName = label(tr("名称:"), "LblPrinterName");
    DcbPrinterSelection = new TQuorComboBox(this);
    DcbPrinterSelection->setObjectName(QStringLiteral("DcbPrinterSelection"));
    DcbPrinterSelection->setAccessibleName(tr("打印机名称"));
    DcbPrinterSelection->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    DcbPrinterSelection->setMinimumContentsLength(20);
    LblPrinterName->setBuddy(DcbPrinterSelection);
    BbPrinterSetup = button(tr("&属性"), "BbPrinterSetup");
    LblPrinterState = label(QString(), "LblPrinterState");
    LblPrinterState->setWordWrap(true);
    auto *printerLayout = new QVBoxLayout(GbPrinter);
    auto *printerRow = new QHBoxLayout;
    printerRow->addWidget(LblPrinterName);
    printerRow->addWidget(DcbPrinterSelection, 1);
    printerRow->addWidget(BbPrinterSetup);
    printerLayout->addLayout(printerRow);
    printerLayout->addWidget(LblPrinterState);

    // Options.
    GbNumberof = new QGroupBox(tr("选项"), this);
    GbNumberof->setObjectName(QStringLiteral("GbNumberof"));
    LblNumberof = label(tr("复制数量:"), "LblNumberof");
    SeNumberOf = new QSpinBox(this);
    SeNumberOf->setObjectName(QStringLiteral("SeNumberOf"));
    SeNumberOf->setRange(1, 50);
    TWheelGuard::Install(SeNumberOf);
    SeNumberOf->setAccessibleName(tr("复制数量"));
    LblNumberof->setBuddy(SeNumberOf);
    cbTekeningen = new QCheckBox(tr("包括图表"), this);
    cbTekeningen->setObjectName(QStringLiteral("cbTekeningen"));
    auto *optionsLayout = new QHBoxLayout(GbNumberof);
    optionsLayout->addWidget(LblNumberof);
    optionsLayout->addWidget(SeNumberOf);
    optionsLayout->addSpacing(24);
    optionsLayout->addWidget(cbTekeningen);
    optionsLayout->addStretch(1);

    // Header and footer.
    GbHeaderFooter = new QGroupBox(tr("页眉和页脚"), this);
    GbHeaderFooter->setObjectName(QStringLiteral("GbHeaderFooter"));
    LblHeaderLeft = label(tr("页眉文字"), "LblHeaderLeft");
    LblFooter = label(tr("页脚文字"), "LblFooter");
    LblHeaderLeft1 = label(tr("左"), "LblHeaderLeft1");
    LblHeaderRight1 = label(tr("右"), "LblHeaderRight1");
    lblFooterLeft = label(tr("左"), "lblFooterLeft");
    lblFooterRight = label(tr("右"), "lblFooterRight");
    DseHeaderLeft1 = edit("DseHeaderLeft1", tr("页眉文字 左"));
    DseHeaderRight1 = edit("DseHeaderRight1", tr("页眉文字 右"));
    DseFooterLeft = edit("DseFooterLeft", tr("页脚文字 左"));
    DseFooterRight = edit("DseFooterRight", tr("页脚文字 右"));
    LblHeaderLeft1->setBuddy(DseHeaderLeft1);
    LblHeaderRight1->setBuddy(DseHeaderRight1);
    lblFooterLeft->setBuddy(DseFooterLeft);
    lblFooterRight->setBuddy(DseFooterRight);
    auto *textLayout = new QGridLayout(GbHeaderFooter);
    textLayout->addWidget(LblHeaderLeft, 0, 0, 1, 4);
    textLayout->addWidget(LblHeaderLeft1, 1, 0);
    textLayout->addWidget(DseHeaderLeft1, 1, 1);
    textLayout->addWidget(LblHeaderRight1, 1, 2);
    textLayout->addWidget(DseHeaderRight1, 1, 3);
    textLayout->addWidget(LblFooter, 2, 0, 1, 4);
    textLayout->addWidget(lblFooterLeft, 3, 0);
    textLayout->addWidget(DseFooterLeft, 3, 1);
    textLayout->addWidget(lblFooterRight, 3, 2);
    textLayout->addWidget(DseFooterRight, 3, 3);
    textLayout->setColumnStretch(1, 1);
    textLayout->setColumnStretch(3, 1);

    // Commands.
    btnPrint = button(tr("&打印"), "btnPrint");
    btnPrintPreview = button(tr("预览"), "btnPrintPreview");
    btnPrintPdf = button(tr("制作成 &PDF"), "btnPrintPdf");
    btnPrintCancel = button(tr("关闭"), "btnPrintCancel");
    btnPrintHelp = button(tr("帮助"), "btnPrintHelp");
    btnPrintHelp->hide();
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(btnPrint);
    buttons->addWidget(btnPrintPreview);
    buttons->addWidget(btnPrintPdf);
    buttons->addWidget(btnPrintCancel);
    buttons->addWidget(btnPrintHelp);
    buttons->addStretch(1);

    auto *groups = new QVBoxLayout;
    groups->addWidget(GbPrinter);
    groups->addWidget(GbNumberof);
    groups->addWidget(GbHeaderFooter);
    auto *main = new QHBoxLayout(this);
    main->addLayout(groups, 1);
    main->addLayout(buttons);

    setTabOrder(DcbPrinterSelection, BbPrinterSetup);
    setTabOrder(BbPrinterSetup, SeNumberOf);
    setTabOrder(SeNumberOf, cbTekeningen);
    setTabOrder(cbTekeningen, DseHeaderLeft1);
    setTabOrder(DseHeaderLeft1, DseHeaderRight1);
    setTabOrder(DseHeaderRight1, DseFooterLeft);
    setTabOrder(DseFooterLeft, DseFooterRight);
    setTabOrder(DseFooterRight, btnPrint);
    setTabOrder(btnPrint, btnPrintPreview);
    setTabOrder(btnPrintPreview, btnPrintPdf);
    setTabOrder(btnPrintPdf, btnPrintCancel);

    connect(btnPrint, &QPushButton::clicked, this, &TReportForm::DoPrint);
    connect(btnPrintPreview, &QPushButton::clicked, this, &TReportForm::PreviewAll);
    connect(btnPrintPdf, &QPushButton::clicked, this, &TReportForm::MakePdf);
    connect(btnPrintCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(BbPrinterSetup, &QPushButton::clicked, this,
            [this] { Guarded([&] { ShowPrinterSetup(); }); });
    connect(DcbPrinterSelection, &TQuorComboBox::changed, this,
            &TReportForm::PrinterSelectionChanged);

    // A fixed dialog border, at least the size the dialog always had, with room for the longest
    // state of the printers.
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    ShowPrinterState(NoAnswerText());
    setFixedSize(sizeHint().expandedTo(QSize(463, 271)));
}

template <typename F> bool TReportForm::Guarded(F &&f)
{
    return RunGuarded(
        [&] {
            try {
                f();
            } catch (const TPrinterMissing &) {
                // The list is asked for anew, so that it no longer offers the printer; the
                // message goes on to the box.
                try {
                    AskForPrinters();
                } catch (const std::exception &) {
                    // The list stays as it was; the message says what to do.
                }
                throw;
            }
        },
        [this](const QString &Message) { ShowError(Message); });
}

// ---------------------------------------------------------------------------------------------

void TReportForm::SetProject(const TTurbineInfo *Item, const QString &AInitialDir,
                             const QImage &Bmp, const QString &BmpString)
{
    FCurrentItem = Item;
    FInitialDir = AInitialDir;
    FBmp = Bmp;
    FBmpString = BmpString;
    DseHeaderLeft1->SetValue(Item ? Item->Name() : QString());
    DseHeaderRight1->SetValue(Item ? Item->Manufacturer() : QString());
    // Long texts show from their start.
    DseHeaderLeft1->setCursorPosition(0);
    DseHeaderRight1->setCursorPosition(0);
}

QString TReportForm::NoAnswerText()
{
    return tr("打印服务没有回应，无法列出打印机。仍可预览或制作成 PDF。");
}

void TReportForm::FillPrintForm()
{
    SeNumberOf->setValue(1);
    DseFooterRight->SetValue(ReportDateTime(QDateTime::currentDateTime()));
    DseFooterRight->setCursorPosition(0);
    AskForPrinters();
}

bool TReportForm::PrintersKnown() const
{
    return FPrinterQuery && FPrinterQuery->Answered();
}

void TReportForm::AskForPrinters()
{
    if (FPrinterQuery) {
        FPrinterQuery->disconnect(this);
        FPrinterQuery->deleteLater();
    }
    ShowPrinters({}, tr("正在查找打印机…"));
    const int timeout = PrinterSetting().TimeoutMs;
    FPrinterQuery = new TPrinterQuery(FPrinterSource, timeout, this);
    connect(FPrinterQuery, &TPrinterQuery::answered, this,
            [this](const TPrinterList &List) { Guarded([&] { ShowPrinters(List, QString()); }); });
    connect(FPrinterQuery, &TPrinterQuery::timedOut, this,
            [this] { ShowPrinterState(NoAnswerText()); });
}

void TReportForm::ShowPrinters(const TPrinterList &List, const QString &State)
{
    // A printer picked before the list was asked for again stays picked while it is listed.
    const QString picked = DcbPrinterSelection->currentText();
    DcbPrinterSelection->clear();
    DcbPrinterSelection->addItems(List.Names);
    FPrinterCount = static_cast<int>(List.Names.size());

    // Without a printer nothing can be printed, but the preview and the PDF file are laid out
    // for an A4 page and still work.
    const bool printable = FPrinterCount > 0;
    btnPrint->setEnabled(printable);
    BbPrinterSetup->setEnabled(printable);
    btnPrintPreview->setEnabled(true);
    btnPrintPdf->setEnabled(true);
    (printable ? btnPrint : btnPrintPreview)->setDefault(true);

    qsizetype current = List.Names.indexOf(picked);
    if (current < 0)
        current = List.Names.indexOf(CurrentPrinterName());
    if (current < 0)
        current = List.Names.indexOf(List.Default);
    DcbPrinterSelection->SetValue(current >= 0 ? static_cast<int>(current) : (printable ? 0 : -1));
    ShowPrinterState(State);
}

void TReportForm::ShowPrinterState(const QString &State)
{
    LblPrinterState->setText(State);
    LblPrinterState->setVisible(!State.isEmpty());
    DcbPrinterSelection->setAccessibleDescription(State);
}

void TReportForm::PrinterSelectionChanged()
{
    const int index = DcbPrinterSelection->Value();
    if (index >= 0)
        Guarded([&] { SelectPrinter(DcbPrinterSelection->itemText(index)); });
}

void TReportForm::GetPrint(TPrintJob &APrintJob)
{
    FMargins = ReportMargins();
    APrintJob.SetMargins(FMargins);
}

void TReportForm::PrintReport(TPrintJob &Job)
{
    Job.Font() = MakeFont(QStringLiteral("Arial"), 8);
    PrintItem(Job);
}

void TReportForm::PrintItem(TPrintJob &Job)
{
    SetHeaderFooter(Job);
    PrintItemProject(*FCurrentItem, Job, ReportOptions());
}

void TReportForm::SetHeaderFooter(TPrintJob &Job)
{
    SetReportHeaderFooter(Job, ReportOptions().Texts);
}

TReportOptions TReportForm::ReportOptions() const
{
    TReportOptions options;
    options.Texts.HeaderLeft = DseHeaderLeft1->text();
    options.Texts.HeaderRight = DseHeaderRight1->text();
    options.Texts.FooterLeft = DseFooterLeft->text();
    options.Texts.FooterRight = DseFooterRight->text();
    options.IncludeGraphs = cbTekeningen->isChecked();
    options.Chart = FChart;
    options.Bmp = FBmp;
    options.BmpString = FBmpString;
    return options;
}

// ---------------------------------------------------------------------------------------------
// Commands

void TReportForm::DoPrint()
{
    if (!FCurrentItem || FPrinterCount == 0)
        return;
    std::unique_ptr<TPrintSubmission> submission;
    const bool printed = Guarded([&] {
        const int index = DcbPrinterSelection->Value();
        if (index >= 0)
            SelectPrinter(DcbPrinterSelection->itemText(index));
        TReportBusyCursor busy;
        std::unique_ptr<TPrintJob> job = NewPrinterJob(SeNumberOf->value());
        GetPrint(*job);
        PrintReport(*job);
        job->Finish(); // ends the document: the printer receives it, or says why not
        // A print queue's file is complete; the queue is sent it in the background.
        if (auto *spool = dynamic_cast<TSpoolJob *>(job.get()))
            submission = spool->TakeSubmission();
    });
    // A print that failed leaves the dialog open, with its message shown.
    if (!printed)
        return;
    if (submission)
        ShowSubmission(parentWidget(), std::move(submission));
    accept();
}

void TReportForm::PreviewAll()
{
    if (!FCurrentItem)
        return;
    Guarded([&] {
        // Without a printer the pages are laid out for an A4 PDF page, the reference device,
        // made without the print system: the making of the printer asks the print server, and
        // one that does not answer would hold the window.
        const std::unique_ptr<QPdfWriter> reference =
            FPrinterCount > 0 ? nullptr : NewPdfWriter(QString());
        const auto job =
            reference ? std::make_unique<TPreviewJob>(*reference) : std::make_unique<TPreviewJob>();
        {
            TReportBusyCursor busy;
            GetPrint(*job);
            PrintReport(*job);
        }
        // Print in the preview prints the report as the print button does.
        job->SetOnPrint([this] { DoPrint(); });
        job->Preview(FPrinterCount > 0);
    });
}

void TReportForm::MakePdf()
{
    if (!FCurrentItem)
        return;
    const QString file = ChoosePdfFile(ProposedPdfPath());
    if (file.isEmpty())
        return;
    Guarded([&] {
        TReportBusyCursor busy;
        // The report with the dialog's margins, fonts and texts, written as a catalogue is saved.
        WriteReportPdf(file, *FCurrentItem, ReportOptions());
    });
}

QString TReportForm::JobName() const
{
    const QString name = FCurrentItem ? FCurrentItem->Name().simplified() : QString();
    return name.isEmpty() ? tr("风力发电机摘要") : name;
}

void TReportForm::SetChart(TReportChartPainter Chart)
{
    FChart = std::move(Chart);
}

QString TReportForm::ProposedPdfPath() const
{
    // The initial folder is the program's folder, which an installed program cannot write to;
    // the documents folder stands in then.
    QString dir = FInitialDir;
    const QFileInfo info(dir);
    if (dir.isEmpty() || !info.isDir() || !info.isWritable())
        dir = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (dir.isEmpty())
        dir = QDir::homePath();
    return QDir(dir).filePath(FileNameOf(FCurrentItem ? FCurrentItem->Name() : QString()) +
                              QStringLiteral(".pdf"));
}

// ---------------------------------------------------------------------------------------------
// The platform

QString TReportForm::CurrentPrinterName() const
{
    const QPrinter *printer = CurrentPrinterIfMade();
    return printer ? printer->printerName() : QString();
}

void TReportForm::SelectPrinter(const QString &Name)
{
    if (FPrinterCount == 0)
        return;
    QPrinter &printer = CurrentPrinter();
    if (printer.printerName() == Name)
        return;
    printer.setPrinterName(Name);
    // The toolkit keeps the printer it had when the name is no longer a printer's (a queue
    // deleted since the list came): the job would go to that one instead.
    if (printer.printerName() != Name)
        throw TPrinterMissing(Name);
}

std::unique_ptr<TPrintJob> TReportForm::NewPrinterJob(int Copies)
{
    QPrinter &printer = CurrentPrinter();
    printer.setCopyCount(Copies);
    // The print queue lists the job under the item's name.
    printer.setDocName(JobName());
    // The toolkit's own printing to a queue does not say when the queue refuses the job; the
    // report goes there as a PDF file laid out for the printer, submitted here.
    if (printer.outputFormat() == QPrinter::NativeFormat)
        return std::make_unique<TSpoolJob>(TPrintOrder::Of(printer), printer.resolution(),
                                           Submitter());
    return std::make_unique<TPrintJob>(printer);
}

std::shared_ptr<TPrintSubmitter> TReportForm::Submitter()
{
    if (!FSubmitter)
        FSubmitter = std::make_shared<TCupsSubmitter>();
    return FSubmitter;
}

void TReportForm::ShowPrinterSetup()
{
    if (FPrinterCount == 0)
        return;
    QPrinter &printer = CurrentPrinter();
    QPrintDialog dialog(&printer, this);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const int index = DcbPrinterSelection->findText(printer.printerName());
    if (index >= 0)
        DcbPrinterSelection->SetValue(index);
    SeNumberOf->setValue(qBound(1, printer.copyCount(), 50));
}

QString TReportForm::ChoosePdfFile(const QString &ProposedPath)
{
    QFileDialog dialog(this, tr("制作成 PDF"), QFileInfo(ProposedPath).absolutePath());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(tr("PDF 文件 (*.pdf)"));
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.selectFile(QFileInfo(ProposedPath).fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

void TReportForm::ShowError(const QString &Message)
{
    QMessageBox::critical(this, windowTitle(), Message);
}

// ---------------------------------------------------------------------------------------------

void ExecutePrintDialog(QWidget *Owner, const TTurbineInfo *Item, const QString &InitialDir,
                        const TReportChartPainter &Chart, const QString &ChartText)
{
    TReportForm dialog(Owner);
    dialog.SetProject(Item, InitialDir, QImage(), ChartText);
    dialog.SetChart(Chart);
    dialog.exec();
}
