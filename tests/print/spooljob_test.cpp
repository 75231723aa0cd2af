// Jobs for a print queue: what the printer's choices become, the PDF file handed to the queue in
// the background, the temporary file on every path, a cancel, and a print server that does not
// answer.
#include "cupssubmitter.h"
#include "printdevice.h"
#include "printfont.h"
#include "spooljob.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <cups/cups.h>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

QString Run(const QString &tool, const QStringList &args)
{
    QProcess process;
    process.start(tool, args);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QStringLiteral("<%1 failed>").arg(tool);
    return QString::fromUtf8(process.readAllStandardOutput());
}

/// A queue that keeps what it was handed: the file's text and page size as they were at the
/// submission, and the order. It takes the job, or refuses it with Refusal.
class TRecordingSubmitter : public TPrintSubmitter
{
public:
    int Submit(const QString &PdfFile, const TPrintOrder &Order, std::stop_token) override
    {
        ++Calls;
        File = PdfFile;
        Text = Run(QStringLiteral("pdftotext"), {PdfFile, QStringLiteral("-")});
        Info = Run(QStringLiteral("pdfinfo"), {PdfFile});
        Submitted = Order;
        if (!Refusal.isEmpty())
            throw std::runtime_error(Refusal.toStdString());
        return 42;
    }

    QString Refusal;
    int Calls = 0;
    QString File;
    QString Text;
    QString Info;
    std::optional<TPrintOrder> Submitted;
};

/// A queue that keeps the submission waiting until it is stopped (or, so that a fault cannot hang
/// the test, a while has passed).
class TWaitingSubmitter : public TPrintSubmitter
{
public:
    int Submit(const QString &PdfFile, const TPrintOrder &, std::stop_token Stop) override
    {
        FileThere = QFile::exists(PdfFile);
        std::mutex mutex;
        std::unique_lock lock(mutex);
        std::condition_variable_any().wait_for(lock, Stop, std::chrono::seconds(10),
                                               [] { return false; });
        Stopped = Stop.stop_requested();
        return Stopped ? 0 : 42;
    }

    bool FileThere = false;
    bool Stopped = false;
};

/// Runs the event loop until Submission has ended, for 20 s at most; whether it ended.
bool Ended(TPrintSubmission &Submission)
{
    if (!Submission.Running())
        return true;
    QEventLoop loop;
    QObject::connect(&Submission, &TPrintSubmission::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    loop.exec();
    return !Submission.Running();
}

/// The temporary folder of the process is a fresh one while the fixture lives.
class SpoolJob : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FTemp.isValid());
        FSavedTmp = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(FTemp.path()));
        ASSERT_EQ(QDir::tempPath(), QDir(FTemp.path()).canonicalPath());
    }
    void TearDown() override
    {
        if (FSavedTmp.isEmpty())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", FSavedTmp);
    }
    QStringList TempFiles() const
    {
        return QDir(FTemp.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    static TPrintOrder Order()
    {
        TPrintOrder order;
        order.Printer = QStringLiteral("Kantoor");
        order.JobName = QStringLiteral("风机 V90");
        order.Copies = 2;
        order.Layout = QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Landscape,
                                   QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
        return order;
    }
    static void WriteSomething(TPrintJob &Job)
    {
        Job.Font() = MakeFont("Arial", 8);
        Job.WriteLn(QStringLiteral("风力发电机摘要"));
    }

    QTemporaryDir FTemp;
    QByteArray FSavedTmp;
};

TEST_F(SpoolJob, HandsTheQueueAPdfLaidOutAsThePrinterAndRemovesIt)
{
    auto queue = std::make_shared<TRecordingSubmitter>();
    {
        TSpoolJob job(Order(), 300, queue);
        // The pages are the printer's: its paper, orientation, margins and resolution.
        const QRect paint = Order().Layout.paintRectPixels(300);
        EXPECT_EQ(job.PageWidthPx(), paint.width());
        EXPECT_EQ(job.PageHeightPx(), paint.height());
        EXPECT_EQ(TempFiles().size(), 1);
        WriteSomething(job);
        job.Finish();
        const std::unique_ptr<TPrintSubmission> submission = job.TakeSubmission();
        ASSERT_TRUE(submission);
        ASSERT_TRUE(Ended(*submission));
        EXPECT_EQ(submission->JobId(), 42);
        EXPECT_EQ(submission->Error(), QString());
        EXPECT_TRUE(TempFiles().isEmpty()) << TempFiles().join(' ').toStdString();
    }
    EXPECT_EQ(queue->Calls, 1);
    EXPECT_TRUE(queue->Text.contains(QStringLiteral("风力发电机摘要")))
        << queue->Text.toStdString();
    EXPECT_TRUE(queue->Info.contains(QStringLiteral("792 x 612 pts (letter)")))
        << queue->Info.toStdString();
    EXPECT_TRUE(queue->Info.contains(QStringLiteral("风机 V90"))) << "the document's title";
    ASSERT_TRUE(queue->Submitted);
    EXPECT_EQ(queue->Submitted->Printer, QStringLiteral("Kantoor"));
    EXPECT_EQ(queue->Submitted->JobName, QStringLiteral("风机 V90"));
    EXPECT_EQ(queue->Submitted->Copies, 2);
}

TEST_F(SpoolJob, ARefusedJobEndsWithTheReasonAndLeavesNoFile)
{
    auto queue = std::make_shared<TRecordingSubmitter>();
    queue->Refusal = QStringLiteral("打印机“Kantoor”没有接受打印作业：not accepting jobs");
    TSpoolJob job(Order(), 300, queue);
    WriteSomething(job);
    job.Finish();
    const std::unique_ptr<TPrintSubmission> submission = job.TakeSubmission();
    ASSERT_TRUE(submission);
    ASSERT_TRUE(Ended(*submission));
    EXPECT_EQ(submission->Error(), queue->Refusal);
    EXPECT_EQ(submission->JobId(), 0);
    EXPECT_EQ(queue->Calls, 1);
    EXPECT_TRUE(TempFiles().isEmpty());
    // Ending it again does not submit it again.
    job.Finish();
    EXPECT_FALSE(job.TakeSubmission());
    EXPECT_EQ(queue->Calls, 1);
}

TEST_F(SpoolJob, ACancelledSubmissionStopsTheQueueAndLeavesNoFile)
{
    auto queue = std::make_shared<TWaitingSubmitter>();
    TSpoolJob job(Order(), 300, queue);
    WriteSomething(job);
    job.Finish();
    const std::unique_ptr<TPrintSubmission> submission = job.TakeSubmission();
    ASSERT_TRUE(submission);
    EXPECT_TRUE(submission->Running());
    submission->Cancel();
    ASSERT_TRUE(Ended(*submission));
    EXPECT_TRUE(queue->FileThere);
    EXPECT_TRUE(queue->Stopped);
    EXPECT_TRUE(submission->Cancelled());
    EXPECT_EQ(submission->JobId(), 0);
    EXPECT_EQ(submission->Error(), QString()) << "a cancel is no failure";
    EXPECT_TRUE(TempFiles().isEmpty());
}

TEST_F(SpoolJob, AJobThatIsNotFinishedIsNotSubmitted)
{
    auto queue = std::make_shared<TRecordingSubmitter>();
    {
        TSpoolJob job(Order(), 300, queue);
        WriteSomething(job);
    }
    EXPECT_EQ(queue->Calls, 0);
    EXPECT_TRUE(TempFiles().isEmpty());
}

TEST_F(SpoolJob, NoTemporaryFolderIsReported)
{
    qputenv("TMPDIR", QFile::encodeName(FTemp.filePath(QStringLiteral("missing"))));
    auto queue = std::make_shared<TRecordingSubmitter>();
    try {
        TSpoolJob job(Order(), 300, queue);
        FAIL() << "no temporary file, no job";
    } catch (const std::runtime_error &e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(QStringLiteral("无法创建临时打印文件")))
            << e.what();
    }
    EXPECT_EQ(queue->Calls, 0);
}

TEST(PrintQueue, TheOrderTakesWhatThePrinterChose)
{
    const auto printer = NewPdfPrinter(QString());
    printer->setDocName(QStringLiteral("风机 V90"));
    printer->setCopyCount(3);
    printer->setCollateCopies(false);
    printer->setPageOrder(QPrinter::LastPageFirst);
    printer->setColorMode(QPrinter::GrayScale);
    printer->setPageOrientation(QPageLayout::Landscape);
    printer->setPrintRange(QPrinter::PageRange);
    printer->setPageRanges(QPageRanges::fromString(QStringLiteral("2-3,5")));

    const TPrintOrder order = TPrintOrder::Of(*printer);
    EXPECT_EQ(order.JobName, QStringLiteral("风机 V90"));
    EXPECT_EQ(order.Copies, 3);
    EXPECT_FALSE(order.Collate);
    EXPECT_TRUE(order.Reverse);
    EXPECT_EQ(order.ColorMode, QPrinter::GrayScale);
    EXPECT_EQ(order.Layout.orientation(), QPageLayout::Landscape);
    EXPECT_EQ(order.Layout.pageSize().id(), QPageSize::A4);
    EXPECT_EQ(order.PageRanges, QStringLiteral("2-3,5"));

    // All pages: no range.
    printer->setPrintRange(QPrinter::AllPages);
    EXPECT_EQ(TPrintOrder::Of(*printer).PageRanges, QString());
}

TEST(PrintQueue, TheQueueGetsTheChosenOptions)
{
    using TOptions = QList<QPair<QByteArray, QByteArray>>;
    const auto order = [](auto change) {
        TPrintOrder o;
        o.Layout = QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());
        change(o);
        return o;
    };
    struct TCase
    {
        const char *Name;
        TPrintOrder Order;
        TOptions Expected;
    };
    const TCase cases[] = {
        {"one copy, plain",
         order([](TPrintOrder &) {}),
         {{"media", "A4"}, {"sides", "one-sided"}, {"print-color-mode", "color"}}},
        {"copies collated",
         order([](TPrintOrder &o) { o.Copies = 3; }),
         {{"media", "A4"},
          {"copies", "3"},
          {"Collate", "True"},
          {"sides", "one-sided"},
          {"print-color-mode", "color"}}},
        {"copies uncollated, grey, last page first",
         order([](TPrintOrder &o) {
             o.Copies = 2;
             o.Collate = false;
             o.ColorMode = QPrinter::GrayScale;
             o.Reverse = true;
         }),
         {{"media", "A4"},
          {"copies", "2"},
          {"Collate", "False"},
          {"sides", "one-sided"},
          {"print-color-mode", "monochrome"},
          {"outputorder", "reverse"}}},
        {"both sides, turned as read, landscape",
         order([](TPrintOrder &o) {
             o.Duplex = QPrinter::DuplexAuto;
             o.Layout.setOrientation(QPageLayout::Landscape);
         }),
         {{"media", "A4"},
          {"sides", "two-sided-short-edge"},
          {"landscape", ""},
          {"print-color-mode", "color"}}},
        {"short side, page range, setup options",
         order([](TPrintOrder &o) {
             o.Duplex = QPrinter::DuplexShortSide;
             o.PageRanges = QStringLiteral("1-2");
             o.QueueOptions = {QStringLiteral("number-up"), QStringLiteral("2")};
         }),
         {{"media", "A4"},
          {"sides", "two-sided-short-edge"},
          {"print-color-mode", "color"},
          {"page-ranges", "1-2"},
          {"number-up", "2"}}},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(TCupsSubmitter::Options(c.Order), c.Expected);
    }
}

TEST(PrintQueue, AServerThatDoesNotAnswerIsReported)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    {
        TPrintJob job(pdf);
        job.WriteLn(QStringLiteral("风力发电机摘要"));
        job.Finish();
    }
    // Nothing listens on port 1 of this machine: the connection is refused at once.
    cupsSetServer("127.0.0.1:1");
    TPrintOrder order;
    order.Printer = QStringLiteral("Kantoor");
    order.JobName = QStringLiteral("风机 V90");
    TCupsSubmitter submitter;
    QString message;
    try {
        submitter.Submit(pdf, order, {});
    } catch (const std::runtime_error &e) {
        message = QString::fromUtf8(e.what());
    }
    cupsSetServer(nullptr);
    const QString expected = QStringLiteral("无法连接打印服务 127.0.0.1:1，打印作业没有发出：");
    EXPECT_TRUE(message.startsWith(expected)) << message.toStdString();
    EXPECT_GT(message.size(), expected.size()) << "the reason follows";
    EXPECT_TRUE(QFile::exists(pdf)) << "the file is the caller's";
}

// A server that takes the connection and never answers keeps the submission waiting until the
// user stops it.
TEST(PrintQueue, AStopEndsTheWaitForAServerThatDoesNotAnswer)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    {
        TPrintJob job(pdf);
        job.WriteLn(QStringLiteral("风力发电机摘要"));
        job.Finish();
    }
    // A socket on this machine that listens and reads nothing: the kernel completes the
    // connection, and no answer ever comes.
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr *>(&address), length), 0);
    ASSERT_EQ(listen(listener, 4), 0);
    ASSERT_EQ(getsockname(listener, reinterpret_cast<sockaddr *>(&address), &length), 0);
    const QByteArray server = "127.0.0.1:" + QByteArray::number(ntohs(address.sin_port));

    TPrintOrder order;
    order.Printer = QStringLiteral("Kantoor");
    order.JobName = QStringLiteral("风机 V90");
    std::stop_source stop;
    std::promise<int> result;
    std::future<int> done = result.get_future();
    std::thread submitting([&] {
        // The server is set for libcups on the thread that uses it.
        cupsSetServer(server.constData());
        try {
            result.set_value(TCupsSubmitter().Submit(pdf, order, stop.get_token()));
        } catch (...) {
            result.set_exception(std::current_exception());
        }
        cupsSetServer(nullptr);
    });
    // Still waiting for the answer after a while, until the stop.
    EXPECT_EQ(done.wait_for(std::chrono::milliseconds(500)), std::future_status::timeout);
    stop.request_stop();
    const bool ended = done.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
    // Without an end, closing the socket lets libcups give up, so that the thread can be joined.
    close(listener);
    submitting.join();
    ASSERT_TRUE(ended);
    EXPECT_EQ(done.get(), 0) << "stopped before the queue took the job";
    EXPECT_TRUE(QFile::exists(pdf)) << "the file is the caller's";
}

} // namespace
