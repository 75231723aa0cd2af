// The report's print dialog, offscreen: its defaults, the commands with and without a printer,
// print from the preview, and the PDF file. Printers are stood in for by PDF files.
#include "catalogueform.h"
#include "filesizelimit.h"
#include "printdevice.h"
#include "printjob.h"
#include "printpreviewform.h"
#include "printsubmitter.h"
#include "quorcombobox.h"
#include "reportfixtures.h"
#include "reportform.h"
#include "spooljob.h"
#include "validateedit.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPrinter>
#include <QProcess>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QWheelEvent>
#include <QtTest>

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <functional>
#include <mutex>
#include <new>
#include <optional>
#include <stdexcept>

#include <sys/resource.h>
#include <unistd.h>

namespace {

/// A job whose printer does not take the document when it ends (a print queue that is down).
class TFailingJob : public TPrintJob
{
public:
    /// OutOfMemory: the job fails for want of memory instead of with the printer's message.
    TFailingJob(const QString &File, bool OutOfMemory) : TPrintJob(File), FOutOfMemory(OutOfMemory)
    {
    }
    void EndDocument() override
    {
        TPrintJob::EndDocument();
        if (FOutOfMemory)
            throw std::bad_alloc();
        throw std::runtime_error("打印机未能完成打印文档");
    }

private:
    bool FOutOfMemory;
};

QByteArray ReadAll(const QString &file)
{
    // A file that cannot be opened gives a marker text instead of empty content, so a comparison
    // fails visibly and cannot pass for an empty file.
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

/// A print queue that refuses every job with Refusal, or takes it when that is empty; it keeps
/// the text of each file it was handed.
class TTestSubmitter : public TPrintSubmitter
{
public:
    int Submit(const QString &PdfFile, const TPrintOrder &Order, std::stop_token) override;

    QString Refusal;
    bool Gone = false; ///< the queue no longer exists
    QStringList Texts; ///< text of each submitted file
    QList<TPrintOrder> Orders;
};

/// A printer source that answers at once with the names it was last given.
class TListedPrinters : public TPrinterSource
{
public:
    explicit TListedPrinters(QStringList Names) : FNames(std::move(Names)) {}
    TPrinterList Printers() override
    {
        const std::lock_guard<std::mutex> lock(FMutex);
        return {FNames, QString()};
    }
    void SetNames(const QStringList &Names)
    {
        const std::lock_guard<std::mutex> lock(FMutex);
        FNames = Names;
    }
    QStringList Names()
    {
        const std::lock_guard<std::mutex> lock(FMutex);
        return FNames;
    }

private:
    std::mutex FMutex;
    QStringList FNames;
};

/// A printer source that answers only when told to, as a print server that is stopped.
class TStoppedPrinters : public TPrinterSource
{
public:
    TPrinterList Printers() override
    {
        std::unique_lock<std::mutex> lock(FMutex);
        FAnswerGiven.wait(lock, [this] { return FAnswer.has_value(); });
        return *FAnswer;
    }
    /// Lets the source answer with List; the first answer holds.
    void Answer(const TPrinterList &List)
    {
        {
            const std::lock_guard<std::mutex> lock(FMutex);
            if (!FAnswer)
                FAnswer = List;
        }
        FAnswerGiven.notify_all();
    }

private:
    std::mutex FMutex;
    std::condition_variable FAnswerGiven;
    std::optional<TPrinterList> FAnswer;
};

/// A print queue that keeps each submission waiting until the test lets it go or the submission
/// is stopped; after 3 s it takes the job anyway, so that a submission made on the window's
/// thread cannot hang the test.
class TWaitingSubmitter : public TPrintSubmitter
{
public:
    int Submit(const QString &, const TPrintOrder &, std::stop_token Stop) override
    {
        std::unique_lock lock(FMutex);
        ++FWaiting;
        FWake.wait_for(lock, Stop, std::chrono::seconds(3), [this] { return FReleased; });
        --FWaiting;
        if (Stop.stop_requested()) {
            ++FStopped;
            return 0;
        }
        ++FTaken;
        return 7;
    }

    void Release()
    {
        {
            const std::lock_guard lock(FMutex);
            FReleased = true;
        }
        FWake.notify_all();
    }
    int Waiting() const { return Count(FWaiting); }
    int Taken() const { return Count(FTaken); }
    int Stopped() const { return Count(FStopped); }

private:
    int Count(const int &Counter) const
    {
        const std::lock_guard lock(FMutex);
        return Counter;
    }

    mutable std::mutex FMutex;
    std::condition_variable_any FWake;
    bool FReleased = false;
    int FWaiting = 0;
    int FTaken = 0;
    int FStopped = 0;
};

/// The dialog with printers of our own: a print job on a printer writes a PDF file instead, or,
/// with Queued, goes to the queue as the dialog sends it to a system print queue.
class TTestPrintCV : public TReportForm
{
public:
    TTestPrintCV(QStringList Printers, QString Current, QString PrintFile)
        : TTestPrintCV(TWithSource{std::make_shared<TListedPrinters>(std::move(Printers))},
                       std::move(Current), std::move(PrintFile))
    {
    }

    /// The printers the dialog learns when it asks.
    const std::shared_ptr<TListedPrinters> Source;

    QStringList Selected; ///< printers made current, in order
    QList<int> JobCopies; ///< copies of each printer job
    QStringList Proposed; ///< paths proposed by the PDF file dialog
    QString PdfAnswer;    ///< what the PDF file dialog answers
    QStringList Errors;   ///< messages shown

    bool FailAtEnd = false;   ///< the printer jobs fail as the document ends
    bool OutOfMemory = false; ///< ... and for want of memory
    bool Queued = false;      ///< the printer jobs go to a print queue, at 300 dpi
    /// The queue of the queued jobs; none for the dialog's own (libcups).
    std::shared_ptr<TPrintSubmitter> Queue;
    bool RealErrors = false; ///< failures show the dialog's own message box

    /// The dialog's own file-save dialog.
    QString RealChoosePdfFile(const QString &Path) { return TReportForm::ChoosePdfFile(Path); }
    /// The dialog's own job on the current printer.
    std::unique_ptr<TPrintJob> RealNewPrinterJob(int Copies)
    {
        return TReportForm::NewPrinterJob(Copies);
    }

protected:
    QString CurrentPrinterName() const override { return FCurrent; }
    void SelectPrinter(const QString &Name) override
    {
        Selected << Name;
        // The toolkit knows the printers the source lists now, which the dialog may not show yet.
        if (!Source->Names().contains(Name))
            throw TPrinterMissing(Name);
        FCurrent = Name;
    }
    std::unique_ptr<TPrintJob> NewPrinterJob(int Copies) override
    {
        JobCopies << Copies;
        if (Queued) {
            TPrintOrder order;
            order.Printer = FCurrent;
            order.JobName = JobName();
            order.Copies = Copies;
            order.Layout = QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                       QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter);
            return std::make_unique<TSpoolJob>(order, 300, Submitter());
        }
        if (FailAtEnd)
            return std::make_unique<TFailingJob>(FPrintFile, OutOfMemory);
        return std::make_unique<TPrintJob>(FPrintFile);
    }
    QString ChoosePdfFile(const QString &ProposedPath) override
    {
        Proposed << ProposedPath;
        return PdfAnswer;
    }
    std::shared_ptr<TPrintSubmitter> Submitter() override
    {
        return Queue ? Queue : TReportForm::Submitter();
    }
    void ShowError(const QString &Message) override
    {
        Errors << Message;
        if (RealErrors)
            TReportForm::ShowError(Message);
    }

private:
    struct TWithSource
    {
        explicit TWithSource(std::shared_ptr<TListedPrinters> Source) : Printers(std::move(Source))
        {
        }
        std::shared_ptr<TListedPrinters> Printers;
    };
    TTestPrintCV(TWithSource With, QString Current, QString PrintFile)
        : TReportForm(nullptr, With.Printers), Source(std::move(With.Printers)),
          FCurrent(std::move(Current)), FPrintFile(std::move(PrintFile))
    {
        // The printers come from a thread of their own.
        if (!QTest::qWaitFor([this] { return PrintersKnown(); }, 10000))
            qWarning("the printers did not come");
    }

    QString FCurrent;
    QString FPrintFile;
};

// Runs the pdftotext program, which must be installed, and returns the text it writes to standard
// output. A program that does not start, takes over 30 seconds or reports an error gives a marker
// text, which the callers print when a search in it fails.
QString PdfText(const QString &pdf)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QStringLiteral("<pdftotext failed>");
    return QString::fromUtf8(process.readAllStandardOutput());
}

int TTestSubmitter::Submit(const QString &PdfFile, const TPrintOrder &Order, std::stop_token)
{
    Texts << PdfText(PdfFile);
    Orders << Order;
    if (Gone)
        throw TPrinterMissing(Order.Printer);
    if (!Refusal.isEmpty())
        throw std::runtime_error(Refusal.toStdString());
    return 7;
}

/// Runs Action on the first modal window of type T that opens, from the event loop.
template <typename T> void WhenModal(std::function<void(T *)> Action)
{
    // Polls every 20 ms, so the window may open later than the call and other modal windows are
    // passed over. If no such window opens, Action does not run; tests that depend on it set a
    // flag or check a result it leaves.
    auto *timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, Action] {
        if (auto *window = qobject_cast<T *>(QApplication::activeModalWidget())) {
            // Stopped before Action runs, since Action may enter an event loop in which the timer
            // would fire again. It is deleted later because its own signal is still being handled
            // here.
            timer->stop();
            timer->deleteLater();
            Action(window);
        }
    });
    timer->start();
}

/// Share of pixels darker than mid-grey in Image.
double DarkShare(const QImage &Image)
{
    // The comparison counts as 0 or 1 for each pixel. The image must not be empty, as its size is
    // the divisor; the caller checks for a null image first.
    int dark = 0;
    for (int y = 0; y < Image.height(); ++y)
        for (int x = 0; x < Image.width(); ++x)
            dark += qGray(Image.pixel(x, y)) < 128;
    return double(dark) / (Image.width() * Image.height());
}

} // namespace

class TestReportForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // No print server answers: the machine's print queues stay out of the tests, and a job
        // for a queue meets a server that is down.
        qputenv("CUPS_SERVER", "127.0.0.1:1");
        QVERIFY(FTemp.isValid());
        // Temporary files of the print jobs now land in FTemp, where TempFiles finds any that are
        // left behind. FDir was created with the test object, before this change, so it lies
        // elsewhere.
        qputenv("TMPDIR", QFile::encodeName(FTemp.path()));
    }

    // Runs before each test. The C locale fixes how numbers are written, removing the printed file
    // keeps a test from reading the output of an earlier one, and the item is made anew because
    // some tests rename it.
    void init()
    {
        QLocale::setDefault(QLocale::c());
        QVERIFY(FDir.isValid());
        FPrintFile = FDir.filePath(QStringLiteral("printer.pdf"));
        QFile::remove(FPrintFile);
        FItem = MakeProduct(9, 3, QStringLiteral("风机 V90"));
    }

    void defaultsAndControls()
    {
        TTestPrintCV form({}, {}, FPrintFile);
        const QDateTime before = QDateTime::currentDateTime();
        form.FillPrintForm();
        form.SetProject(FItem.get(), FDir.path(), QImage(), QString());
        const QDateTime after = QDateTime::currentDateTime();

        QCOMPARE(form.windowTitle(), QStringLiteral("打印"));
        QCOMPARE(form.DseHeaderLeft1->text(), QStringLiteral("风机 V90"));
        QCOMPARE(form.DseHeaderRight1->text(), QStringLiteral("Vestas 风能"));
        QCOMPARE(form.DseFooterLeft->text(), QString());
        const QString footer = form.DseFooterRight->text();
        QVERIFY2(footer == ReportDateTime(before) || footer == ReportDateTime(after),
                 qPrintable(footer));
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d{4}年\\d{1,2}月\\d{1,2}日 \\d\\d:\\d\\d$"))
                     .match(footer)
                     .hasMatch(),
                 qPrintable(footer));
        QCOMPARE(form.SeNumberOf->value(), 1);
        QCOMPARE(form.SeNumberOf->minimum(), 1);
        QCOMPARE(form.SeNumberOf->maximum(), 50);
        QVERIFY(!form.cbTekeningen->isChecked());
        for (TQuorStringEdit *edit :
             {form.DseHeaderLeft1, form.DseHeaderRight1, form.DseFooterLeft, form.DseFooterRight}) {
            QCOMPARE(edit->maxLength(), 80);
            QVERIFY(!edit->accessibleName().isEmpty());
        }
        QVERIFY(form.btnPrintHelp->isHidden());
        QVERIFY(!form.btnPrintPdf->isHidden());
        QCOMPARE(form.btnPrint->text(), QStringLiteral("&打印"));
        QCOMPARE(form.btnPrintPdf->text(), QStringLiteral("制作成 &PDF"));
        QCOMPARE(form.LblPrinterName->buddy(), form.DcbPrinterSelection);
        QCOMPARE(form.LblNumberof->buddy(), form.SeNumberOf);

        // Typed texts reach the report; the margins are those of the report.
        QTest::keyClicks(form.DseFooterLeft, QStringLiteral("Quor"));
        QCOMPARE(form.ReportOptions().Texts.FooterLeft, QStringLiteral("Quor"));
        TPrintJob job(FDir.filePath(QStringLiteral("m.pdf")));
        form.GetPrint(job);
        QCOMPARE(job.Margins(), (TRectEdges{20, 10, 15, 15}));
    }

    void wheelChangesTheCopiesOnlyWhenFocused()
    {
        TTestPrintCV form({}, {}, FPrintFile);
        form.FillPrintForm();
        form.SetProject(FItem.get(), FDir.path(), QImage(), QString());
        form.show();
        form.activateWindow();
        // Focus takes effect only in an active window, so the focus checks below depend on this
        // wait.
        QVERIFY(QTest::qWaitForWindowActive(&form));
        // Sends one notch straight to the widget, as if the pointer were over it, whichever widget
        // has the focus.
        auto wheel = [](QWidget *target) {
            const QPointF centre = QRectF(target->rect()).center();
            QWheelEvent event(centre, target->mapToGlobal(centre), QPoint(), QPoint(0, 120),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(target, &event);
        };
        form.DseFooterLeft->setFocus();
        // The focus is on a text field, so turning the wheel over the copies must neither change
        // the number nor move the focus there.
        wheel(form.SeNumberOf);
        QCOMPARE(form.SeNumberOf->value(), 1);
        QVERIFY(!form.SeNumberOf->hasFocus());
        // Strong focus accepts clicking and tabbing but not the wheel. With wheel focus the first
        // notch would take the focus and the next would change the copies.
        QCOMPARE(form.SeNumberOf->focusPolicy(), Qt::StrongFocus);
        form.SeNumberOf->setFocus();
        QVERIFY(form.SeNumberOf->hasFocus());
        wheel(form.SeNumberOf);
        QCOMPARE(form.SeNumberOf->value(), 2);
    }

    void commandsFollowThePrinters_data()
    {
        QTest::addColumn<QStringList>("printers");
        QTest::addColumn<QString>("current");
        QTest::addColumn<int>("selected");
        // Without printers nothing is selected, which the combo box reports as -1.
        QTest::newRow("none") << QStringList() << QString() << -1;
        QTest::newRow("current second") << QStringList{"Kantoor", "Lab"} << "Lab" << 1;
        // A current printer that is not in the list falls back to the first entry.
        QTest::newRow("current unknown") << QStringList{"Kantoor", "Lab"} << "Weg" << 0;
    }
    void commandsFollowThePrinters()
    {
        QFETCH(QStringList, printers);
        QFETCH(QString, current);
        QFETCH(int, selected);
        TTestPrintCV form(printers, current, FPrintFile);
        form.SetProject(FItem.get(), FDir.path(), QImage(), QString());
        const bool any = !printers.isEmpty();
        QCOMPARE(form.PrinterCount(), printers.size());
        QCOMPARE(form.DcbPrinterSelection->count(), printers.size());
        QCOMPARE(form.DcbPrinterSelection->currentIndex(), selected);
        QCOMPARE(form.btnPrint->isEnabled(), any);
        QCOMPARE(form.BbPrinterSetup->isEnabled(), any);
        // Without a printer the preview and the PDF file still work.
        QVERIFY(form.btnPrintPreview->isEnabled());
        QVERIFY(form.btnPrintPdf->isEnabled());

        // Print does nothing without a printer.
        form.DoPrint();
        // With printers the call makes a job, and without one it must not get that far.
        QCOMPARE(form.JobCopies.isEmpty(), !any);
    }

    void printPrintsOnTheChosenPrinterAndCloses()
    {
        TTestPrintCV form({"Kantoor", "Lab"}, "Lab", FPrintFile);
        form.SetProject(FItem.get(), FDir.path(), MakeChart(300, 200), QStringLiteral("功率"));
        form.SeNumberOf->setValue(3);
        form.DseHeaderRight1->setText(QStringLiteral("Eigen kop"));
        form.cbTekeningen->setChecked(true);
        // Chooses the first printer although "Lab" is the current one, so the job must follow the
        // selection in the dialog.
        form.DcbPrinterSelection->SetValue(0);
        form.show();
        QTest::mouseClick(form.btnPrint, Qt::LeftButton);

        QCOMPARE(form.JobCopies, QList<int>{3});
        // Looks at the last printer made current, since filling the form may have selected others
        // before. On an empty list value() gives an empty string, so the check fails without
        // stopping the program.
        QCOMPARE(form.Selected.value(form.Selected.size() - 1), QStringLiteral("Kantoor"));
        QCOMPARE(form.result(), int(QDialog::Accepted));
        QVERIFY(form.isHidden());
        // The print job wrote its pages to this file, so the text shows what would have come out
        // of the printer.
        const QString text = PdfText(FPrintFile);
        QVERIFY2(text.contains(QStringLiteral("风机 V90")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("Eigen kop")));
        // The caption given to SetProject appears because the drawings box was ticked above.
        QVERIFY(text.contains(QStringLiteral("图表 : 功率")));
        QVERIFY(text.contains(QStringLiteral("模式 3")));
        QVERIFY(form.Errors.isEmpty());
    }

    void printInThePreviewPrintsTheReport()
    {
        TTestPrintCV form({"Lab"}, "Lab", FPrintFile);
        form.SetProject(FItem.get(), FDir.path(), MakeChart(600, 400), QStringLiteral("Lw"));
        form.cbTekeningen->setChecked(true);
        form.show();

        QImage grabbed;
        int pages = 0;
        WhenModal<TPrintPreviewForm>([&](TPrintPreviewForm *preview) {
            QVERIFY(preview->aliPrint->isEnabled());
            pages = preview->PageCount();
            grabbed = preview->grab().toImage();
            preview->aliPrint->trigger();
        });
        QTest::mouseClick(form.btnPrintPreview, Qt::LeftButton);

        QVERIFY(pages >= 2);
        // The page box shows the page: text and chart lines on white.
        QVERIFY(!grabbed.isNull());
        const double dark = DarkShare(grabbed);
        QVERIFY2(dark > 0.001 && dark < 0.5, qPrintable(QString::number(dark)));
        if (const QByteArray dir = qgetenv("CORVANE_REPORT_GRABS"); !dir.isEmpty())
            grabbed.save(QDir(QString::fromLocal8Bit(dir)).filePath("preview.png"));

        QCOMPARE(form.JobCopies, QList<int>{1});
        const QString text = PdfText(FPrintFile);
        QVERIFY2(text.contains(QStringLiteral("图表 : Lw")), qPrintable(text));
        QCOMPARE(form.result(), int(QDialog::Accepted));
    }

    void previewWithoutPrinterCannotPrint()
    {
        TTestPrintCV form({}, {}, FPrintFile);
        form.SetProject(FItem.get(), FDir.path(), QImage(), QString());
        bool printEnabled = true;
        WhenModal<TPrintPreviewForm>([&](TPrintPreviewForm *preview) {
            printEnabled = preview->aliPrint->isEnabled();
            preview->aliCancel->trigger();
        });
        form.PreviewAll();
        QVERIFY(!printEnabled);
        QVERIFY(form.JobCopies.isEmpty());
        QVERIFY(form.Errors.isEmpty());
    }

    void pdfFileOfTheReport()
    {
        TTestPrintCV form({}, {}, FPrintFile);
        form.SetProject(FItem.get(), FDir.path(), QImage(), QString());

        // Cancelled: nothing is written.
        form.MakePdf();
        QCOMPARE(form.Proposed, QStringList{QDir(FDir.path()).filePath("风机 V90.pdf")});

        form.PdfAnswer = FDir.filePath(QStringLiteral("uit.pdf"));
        form.MakePdf();
        const QString text = PdfText(form.PdfAnswer);
        QVERIFY2(text.contains(QStringLiteral("风力发电机摘要")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral(" 第 1 页")));
        QVERIFY(form.Errors.isEmpty());
        QVERIFY(form.JobCopies.isEmpty());

        // A file that cannot be written is reported, not thrown.
        form.PdfAnswer = QStringLiteral("/nonexistent-folder/uit.pdf");
        form.MakePdf();
        QCOMPARE(form.Errors.size(), 1);
        QVERIFY(form.isHidden() || form.result() != QDialog::Accepted);
    }

    void aFailedPrintIsReportedAndTheDialogStaysOpen()
    {
        TTestPrintCV form({"Kantoor"}, "Kantoor", FPrintFile);
        form.SetProject(FItem.get(), FDir.path(), QImage(), QString());
        form.FailAtEnd = true;
        form.show();
        QTest::mouseClick(form.btnPrint, Qt::LeftButton);
        QCOMPARE(form.JobCopies, QList<int>{1});
        QCOMPARE(form.Errors, QStringList{QStringLiteral("打印机未能完成打印文档")});
        QVERIFY(form.isVisible());
        QVERIFY(form.result() != QDialog::Accepted);

        // A failed allocation is said in words, not by the name of its type.
        form.OutOfMemory = true;
        QTest::mouseClick(form.btnPrint, Qt::LeftButton);
        QCOMPARE(form.Errors.last(), QStringLiteral("内存不足，无法完成此操作。"));
        QVERIFY(form.isVisible());

        // The next try that goes through closes it.
        form.FailAtEnd = false;
        QTest::mouseClick(form.btnPrint, Qt::LeftButton);
        QCOMPARE(form.result(), int(QDialog::Accepted));
    }

    void thePrintJobCarriesTheItemsName()
    {
        // The job below goes to the current printer, so with a real one installed this test would
        // print on paper.
        if (PrinterInstalled())
            QSKIP("a printer is installed: the job would go to it");
        TTestPrintCV form({}, {}, FPrintFile);
        form.SetProject(FItem.get(), FDir.path(), QImage(), QString());
        QCOMPARE(form.JobName(), QStringLiteral("风机 V90"));
        // The reference device stands in for the printer; it writes the job as a PDF file.
        QPrinter &printer = CurrentPrinter();
        // This printer object is shared, so the output file and the number of copies are put back
        // below, before other tests use it.
        printer.setOutputFileName(FPrintFile);
        {
            // The block destroys the job before the printer's settings are restored and the file
            // is read.
            std::unique_ptr<TPrintJob> job = form.RealNewPrinterJob(2);
            job->WriteLn(QStringLiteral("风力发电机摘要"));
            job->Finish();
        }
        printer.setOutputFileName(QString());
        QCOMPARE(printer.docName(), QStringLiteral("风机 V90"));
        QCOMPARE(printer.copyCount(), 2);
        printer.setCopyCount(1);
        QProcess info;
        // Reads the document properties with the pdfinfo program, because the title is not part of
        // the page text that PdfText returns.
        info.start(QStringLiteral("pdfinfo"), {FPrintFile});
        QVERIFY(info.waitForFinished(30000));
        QVERIFY2(QString::fromUtf8(info.readAllStandardOutput())
                     .contains(QRegularExpression(QStringLiteral("Title: +风机 V90"))),
                 "the PDF's title is the job's name");

        // The form reads the name from the item at the moment of asking. With an empty name the
        // title of the report takes its place.
        FItem->SetName(QString());
        QCOMPARE(form.JobName(), QStringLiteral("风力发电机摘要"));
    }

    void aPdfThatCannotBeWrittenKeepsTheOldFile()
    {
        TTestPrintCV form({}, {}, FPrintFile);
        form.SetProject(FItem.get(), FDir.path(), QImage(), QString());
        form.show();
        form.PdfAnswer = FDir.filePath(QStringLiteral("oud.pdf"));
        // The line is 29 bytes long, so the old file holds 29000 bytes, more than the limit set
        // below. It is written before the limit applies.
        const QByteArray old = QByteArray("%PDF-1.4 the previous report\n").repeated(1000);
        {
            QFile f(form.PdfAnswer);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(old);
        }
        // Hidden files are listed too, so a half-written temporary file left beside the target
        // would show up in the comparison below.
        const QStringList before = QDir(FDir.path()).entryList(QDir::Files | QDir::Hidden);
        {
            // The limit object lives only in this block, so it covers MakePdf and not the checks
            // after it.
            TFileSizeLimit full(16384); // a disk with 16 KB free
            form.MakePdf();
        }
        QCOMPARE(form.Errors.size(), 1);
        QVERIFY2(form.Errors[0].contains(QStringLiteral("无法写入文件")),
                 qPrintable(form.Errors[0]));
        QVERIFY(form.Errors[0].contains(QStringLiteral("oud.pdf")));
        // The old report must survive byte for byte, which rules out opening the target for
        // writing before the new content is complete.
        QCOMPARE(ReadAll(form.PdfAnswer), old);
        QCOMPARE(QDir(FDir.path()).entryList(QDir::Files | QDir::Hidden), before);
        QVERIFY(form.isVisible());

        // A read-only file is refused (the superuser may write it, so only for others).
        if (geteuid() != 0) {
            QVERIFY(QFile::setPermissions(form.PdfAnswer, QFile::ReadOwner | QFile::ReadUser));
            form.MakePdf();
            QCOMPARE(form.Errors.size(), 2);
            QVERIFY(form.Errors[1].contains(QStringLiteral("is not writable")));
            QCOMPARE(ReadAll(form.PdfAnswer), old);
            // Makes the file writable again, so that a read-only file does not stay behind in the
            // folder the tests share.
            QFile::setPermissions(form.PdfAnswer, QFile::ReadOwner | QFile::WriteOwner);
        }
    }

    void pdfNameIsMadeSafeAndAnUnwritableFolderIsNotProposed()
    {
        // The slash, the colon and the star each become an underscore, giving "A_B_C_". Left in,
        // the slash would turn the first part of the name into a folder.
        FItem->SetName(QStringLiteral("A/B:C*"));
        TTestPrintCV form({}, {}, FPrintFile);
        form.SetProject(FItem.get(), QStringLiteral("/nonexistent-folder"), QImage(), QString());
        // The answer is still empty, so this only records the proposal and writes no file.
        form.MakePdf();
        QCOMPARE(form.Proposed.size(), 1);
        const QFileInfo proposed(form.Proposed.first());
        QCOMPARE(proposed.fileName(), QStringLiteral("A_B_C_.pdf"));
        QVERIFY(proposed.absolutePath() != QStringLiteral("/nonexistent-folder"));
    }

    void saveDialogProposesTheNameAndAsksBeforeReplacing()
    {
        TTestPrintCV form({}, {}, FPrintFile);
        form.SetProject(FItem.get(), FDir.path(), QImage(), QString());
        const QString proposed = QDir(FDir.path()).filePath(QStringLiteral("风机 V90.pdf"));
        // Without this flag the test would pass if the dialog never appeared, since the checks
        // inside the lambda would be skipped.
        bool seen = false;
        WhenModal<QFileDialog>([&](QFileDialog *dialog) {
            seen = true;
            QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
            // Choosing an existing file must make the dialog ask before it is replaced.
            QVERIFY(!dialog->testOption(QFileDialog::DontConfirmOverwrite));
            QCOMPARE(dialog->selectedFiles().value(0), proposed);
            QCOMPARE(dialog->defaultSuffix(), QStringLiteral("pdf"));
            dialog->reject();
        });
        // Rejecting the dialog gives an empty path, the same answer that stands for cancelling in
        // the other tests.
        QCOMPARE(form.RealChoosePdfFile(proposed), QString());
        QVERIFY(seen);
    }

    void printCommandShowsTheDialogForTheItem()
    {
        bool seen = false;
        WhenModal<TReportForm>([&](TReportForm *form) {
            seen = true;
            QCOMPARE(form->CurrentItem(), FItem.get());
            QCOMPARE(form->DseHeaderLeft1->text(), QStringLiteral("风机 V90"));
            QCOMPARE(form->ReportOptions().BmpString, QStringLiteral("功率"));
            QVERIFY(static_cast<bool>(form->ReportOptions().Chart));
            QVERIFY(form->ReportOptions().Bmp.isNull());
            form->btnPrintCancel->click();
        });
        ExecutePrintDialog(
            nullptr, FItem.get(), FDir.path(),
            [](QPainter &Painter, const QRectF &Target, const QFont &) {
                Painter.drawRect(Target);
            },
            QStringLiteral("功率"));
        QVERIFY(seen);
    }

    void aPrintServerThatDoesNotAnswerHoldsNeitherTheDialogNorTheWindow()
    {
        const auto server = std::make_shared<TStoppedPrinters>();
        TReportForm::SetPrinterSource(server, 300);
        // Whatever fails, the source's thread ends and the next tests have their own printers.
        const auto restore = qScopeGuard([&] {
            server->Answer({});
            TReportForm::SetPrinterSource(nullptr);
            TCatalogueForm::SetPrintHandler(nullptr);
        });
        // The main window with an item, whose Print command opens the dialog as in the program.
        TCatalogueForm::SetPrintHandler([](const TPrintRequest &Request) {
            ExecutePrintDialog(Request.Owner, Request.Item, Request.InitialDir, Request.Chart,
                               Request.GraphText);
        });
        TCatalogueForm window(FDir.path());
        window.btnAddFullOctaveClick();
        window.show();
        QVERIFY(window.Action(QStringLiteral("actPrint"))->isEnabled());

        bool seen = false;
        WhenModal<TReportForm>([&](TReportForm *form) {
            seen = true;
            const auto close = qScopeGuard([form] { form->reject(); });
            // Nothing can be printed before the printers are known; the rest works meanwhile.
            QVERIFY(!form->PrintersKnown());
            QCOMPARE(form->DcbPrinterSelection->count(), 0);
            QVERIFY(!form->btnPrint->isEnabled());
            QVERIFY(!form->BbPrinterSetup->isEnabled());
            QVERIFY(form->btnPrintPreview->isEnabled());
            QVERIFY(form->btnPrintPdf->isEnabled());
            QCOMPARE(form->LblPrinterState->text(), QStringLiteral("正在查找打印机…"));
            QCOMPARE(form->DcbPrinterSelection->accessibleDescription(),
                     form->LblPrinterState->text());
            // The window's thread goes on: keys are typed, timers fire.
            QTest::keyClicks(form->DseFooterLeft, QStringLiteral("Quor"));
            QCOMPARE(form->DseFooterLeft->text(), QStringLiteral("Quor"));
            QTRY_COMPARE(
                form->LblPrinterState->text(),
                QStringLiteral("打印服务没有回应，无法列出打印机。仍可预览或制作成 PDF。"));
            QVERIFY(form->LblPrinterState->isVisible());
            QVERIFY(!form->btnPrint->isEnabled());

            // A late answer is still taken; the system's default printer is selected.
            server->Answer(
                {{QStringLiteral("Kantoor"), QStringLiteral("Lab")}, QStringLiteral("Lab")});
            QTRY_VERIFY(form->PrintersKnown());
            QCOMPARE(form->DcbPrinterSelection->count(), 2);
            QCOMPARE(form->DcbPrinterSelection->currentText(), QStringLiteral("Lab"));
            QVERIFY(form->btnPrint->isEnabled());
            QVERIFY(form->LblPrinterState->isHidden());
        });
        window.Action(QStringLiteral("actPrint"))->trigger();
        QVERIFY(seen);
    }

    // Sending the report to a print queue once kept the window waiting until the server had
    // answered, up to 10 s when it did not.
    void aPrintQueueIsSentTheReportInTheBackground()
    {
        auto queue = std::make_shared<TWaitingSubmitter>();
        TTestPrintCV form({"Kantoor"}, "Kantoor", FPrintFile);
        form.SetProject(FItem.get(), FDir.path(), QImage(), QString());
        form.Queued = true;
        form.Queue = queue;
        form.show();
        QTest::mouseClick(form.btnPrint, Qt::LeftButton);
        // The dialog's work is done while the queue still keeps the job waiting.
        QCOMPARE(form.result(), int(QDialog::Accepted));
        QVERIFY(form.isHidden());
        QTRY_COMPARE(queue->Waiting(), 1);
        QProgressDialog *progress = nullptr;
        QTRY_VERIFY((progress = SubmissionProgress()) && progress->isVisible());
        QVERIFY2(progress->labelText().contains(QStringLiteral("风机 V90")) &&
                     progress->labelText().contains(QStringLiteral("Kantoor")),
                 qPrintable(progress->labelText()));
        QVERIFY(!progress->findChild<QProgressBar *>()->accessibleName().isEmpty());

        queue->Release();
        QTRY_VERIFY(!SubmissionProgress());
        QCOMPARE(queue->Taken(), 1);
        QTRY_COMPARE(TempFiles(), QStringList());
        QCOMPARE(form.Errors, QStringList());
    }

    void cancellingTheSendingStopsIt()
    {
        auto queue = std::make_shared<TWaitingSubmitter>();
        TTestPrintCV form({"Kantoor"}, "Kantoor", FPrintFile);
        form.SetProject(FItem.get(), FDir.path(), QImage(), QString());
        form.Queued = true;
        form.Queue = queue;
        form.show();
        QTest::mouseClick(form.btnPrint, Qt::LeftButton);
        QProgressDialog *progress = nullptr;
        QTRY_VERIFY((progress = SubmissionProgress()) && progress->isVisible());
        auto *cancel = progress->findChild<QPushButton *>();
        QVERIFY(cancel);
        QCOMPARE(cancel->text(), QStringLiteral("取消"));
        QTest::mouseClick(cancel, Qt::LeftButton);

        QTRY_VERIFY(!SubmissionProgress());
        QTRY_COMPARE(queue->Stopped(), 1);
        QCOMPARE(queue->Taken(), 0);
        QTRY_COMPARE(TempFiles(), QStringList());
        // A cancel is no failure: no message.
        QTest::qWait(50);
        QVERIFY(!qobject_cast<QMessageBox *>(QApplication::activeModalWidget()));
    }

    void aQueueThatRefusesTheJobIsReported_data()
    {
        QTest::addColumn<bool>("gone");
        QTest::addColumn<QString>("expected");
        QTest::newRow("refused") << false
                                 << QStringLiteral(
                                        "打印机“Kantoor”没有接受打印作业：not accepting jobs");
        // Deleted after the printer was chosen: the dialog has closed by the time the server says
        // so, and the message names the printer as gone like any other refusal.
        QTest::newRow("queue gone") << true << QString::fromUtf8(TPrinterMissing("Kantoor").what());
    }
    void aQueueThatRefusesTheJobIsReported()
    {
        QFETCH(bool, gone);
        QFETCH(QString, expected);
        auto queue = std::make_shared<TTestSubmitter>();
        queue->Gone = gone;
        if (!gone)
            queue->Refusal = expected;
        TTestPrintCV form({"Kantoor"}, "Kantoor", FPrintFile);
        form.SetProject(FItem.get(), FDir.path(), QImage(), QString());
        form.Queued = true;
        form.Queue = queue;
        form.SeNumberOf->setValue(2);
        form.show();

        QString shown;
        WhenModal<QMessageBox>([&](QMessageBox *box) {
            shown = box->text();
            box->accept();
        });
        QTest::mouseClick(form.btnPrint, Qt::LeftButton);
        QCOMPARE(form.result(), int(QDialog::Accepted));
        QTRY_COMPARE(shown, expected);
        QVERIFY(form.Errors.isEmpty());
        // The queue was handed the whole report, under the item's name.
        QCOMPARE(queue->Texts.size(), 1);
        QVERIFY2(queue->Texts[0].contains(QStringLiteral("风力发电机摘要")),
                 qPrintable(queue->Texts[0]));
        QVERIFY(queue->Texts[0].contains(QStringLiteral("模式 3")));
        QCOMPARE(queue->Orders[0].JobName, QStringLiteral("风机 V90"));
        QCOMPARE(queue->Orders[0].Printer, QStringLiteral("Kantoor"));
        QCOMPARE(queue->Orders[0].Copies, 2);
        QCOMPARE(TempFiles(), QStringList());
        QTRY_VERIFY(!SubmissionProgress());
    }

    // A printer that the toolkit no longer knows is found before anything is sent: the dialog
    // stays open to choose another.
    void aPrinterThatNoLongerExistsIsSaidSoAndLeavesTheList()
    {
        auto queue = std::make_shared<TTestSubmitter>();
        TTestPrintCV form({"Kantoor", "Lab"}, "Lab", FPrintFile);
        form.SetProject(FItem.get(), FDir.path(), QImage(), QString());
        form.Queued = true;
        form.Queue = queue;
        form.RealErrors = true;
        form.show();
        QCOMPARE(form.DcbPrinterSelection->currentText(), QStringLiteral("Lab"));
        // The queue is deleted while the dialog is open.
        form.Source->SetNames({QStringLiteral("Kantoor")});

        QString shown;
        WhenModal<QMessageBox>([&](QMessageBox *box) {
            shown = box->text();
            box->accept();
        });
        QTest::mouseClick(form.btnPrint, Qt::LeftButton);
        QCOMPARE(form.Errors, QStringList{QString::fromUtf8(TPrinterMissing("Lab").what())});
        QCOMPARE(shown, form.Errors.value(0));
        QVERIFY(form.isVisible());
        QVERIFY(form.result() != QDialog::Accepted);
        QVERIFY(form.JobCopies.isEmpty());
        QVERIFY(queue->Texts.isEmpty());
        QVERIFY(!SubmissionProgress());
        QCOMPARE(TempFiles(), QStringList());
        // The printers are asked for anew: the list no longer offers the printer.
        QTRY_VERIFY(form.PrintersKnown());
        QCOMPARE(form.DcbPrinterSelection->count(), 1);
        QCOMPARE(form.DcbPrinterSelection->currentText(), QStringLiteral("Kantoor"));
        QVERIFY(form.btnPrint->isEnabled());

        // The printer still there prints, in the background, and the dialog closes.
        QTest::mouseClick(form.btnPrint, Qt::LeftButton);
        QCOMPARE(form.result(), int(QDialog::Accepted));
        QTRY_COMPARE(queue->Texts.size(), 1);
        QCOMPARE(queue->Orders[0].Printer, QStringLiteral("Kantoor"));
        QCOMPARE(form.Errors.size(), 1);
    }

    void aQueueWhoseServerDoesNotAnswerIsReported()
    {
        // The dialog's own submitter, and no server on the port CUPS_SERVER names.
        TTestPrintCV form({"Kantoor"}, "Kantoor", FPrintFile);
        form.SetProject(FItem.get(), FDir.path(), QImage(), QString());
        form.Queued = true;
        form.show();
        QString shown;
        WhenModal<QMessageBox>([&](QMessageBox *box) {
            shown = box->text();
            box->accept();
        });
        QTest::mouseClick(form.btnPrint, Qt::LeftButton);
        QTRY_VERIFY(!shown.isEmpty());
        const QString expected = QStringLiteral("无法连接打印服务 127.0.0.1:1，打印作业没有发出：");
        QVERIFY2(shown.startsWith(expected), qPrintable(shown));
        QVERIFY2(shown.size() > expected.size(), "the reason follows");
        QVERIFY(form.Errors.isEmpty());
        QTRY_COMPARE(TempFiles(), QStringList());
    }

private:
    /// The window that shows a print job on its way to a print queue, while there is one.
    static QProgressDialog *SubmissionProgress()
    {
        for (QWidget *window : QApplication::topLevelWidgets())
            if (auto *progress = qobject_cast<QProgressDialog *>(window);
                progress && progress->objectName() == QStringLiteral("PrintSubmissionProgress"))
                return progress;
        return nullptr;
    }

    // Lists what is left in the process's temporary folder, hidden files included. An empty list
    // after printing means that the job removed its file.
    QStringList TempFiles() const
    {
        return QDir(FTemp.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    QTemporaryDir FTemp; ///< the process's temporary folder
    // Holds the files the tests write and stands for the folder of the project. It is shared by
    // the tests, so they use different file names.
    QTemporaryDir FDir;
    QString FPrintFile;
    // The forms receive only a plain pointer to the item. It is replaced in init, between tests,
    // when the forms of the previous test are gone.
    std::unique_ptr<TTurbineProductInformation> FItem;
};

QTEST_MAIN(TestReportForm)
#include "tst_reportform.moc"
