// Jobs for a print queue: what the printer's choices become, the PDF file handed to the queue in
// the background, the temporary file on every path, a cancel, a print server that does not
// answer, and a queue that no longer exists.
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

#include <atomic>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <future>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Returns the tool's standard output, or a marker such as "<pdftotext failed>" when it cannot run.
// The marker lets the caller's text check fail with the tool's name in the message.
QString Run(const QString &tool, const QStringList &args)
{
    QProcess process;
    process.start(tool, args);
    // The wait returns false both when the tool never started and when it is still running after
    // 30 seconds. The exit code is read only once the process has ended.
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
    // Empty until the first submission, so a missing order is distinct from a default one.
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

/// A print server on a port of this machine that answers every IPP request with one status
/// (RFC 8011): client-error-not-found, as CUPS answers for a queue that has been deleted, or
/// another failure. It serves one request per connection, one at a time, on a thread of its own
/// while it lives.
class TFailingPrintServer
{
public:
    TFailingPrintServer(std::uint16_t Status, std::string Message)
        : FStatus(Status), FMessage(std::move(Message))
    {
        FListener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address = {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (FListener < 0 ||
            ::bind(FListener, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 ||
            ::listen(FListener, 4) != 0 ||
            ::getsockname(FListener, reinterpret_cast<sockaddr *>(&address), &size) != 0)
            return;
        FPort = ntohs(address.sin_port);
        FThread = std::thread([this] { Serve(); });
    }
    ~TFailingPrintServer()
    {
        FStop = true;
        if (FThread.joinable())
            FThread.join();
        if (FListener >= 0)
            ::close(FListener);
    }
    TFailingPrintServer(const TFailingPrintServer &) = delete;
    TFailingPrintServer &operator=(const TFailingPrintServer &) = delete;

    /// The port it listens on; 0 when it could not listen.
    int Port() const { return FPort; }
    /// The IPP requests answered so far.
    int Requests() const { return FRequests; }

private:
    /// Waits up to a moment for Fd to become readable; false when it did not or the server stops.
    bool Readable(int Fd) const
    {
        pollfd poller = {Fd, POLLIN, 0};
        for (int i = 0; i < 50 && !FStop; ++i)
            if (::poll(&poller, 1, 100) > 0)
                return true;
        return false;
    }

    /// Reads more of the connection into Buffer; false at its end.
    bool ReadMore(int Fd, std::string &Buffer) const
    {
        char chunk[4096];
        const ssize_t got = Readable(Fd) ? ::recv(Fd, chunk, sizeof chunk, 0) : 0;
        if (got <= 0)
            return false;
        Buffer.append(chunk, static_cast<std::size_t>(got));
        return true;
    }

    /// Takes the text up to the next line end out of Buffer, reading as needed.
    bool Line(int Fd, std::string &Buffer, std::string &Text) const
    {
        std::size_t end;
        while ((end = Buffer.find("\r\n")) == std::string::npos)
            if (!ReadMore(Fd, Buffer))
                return false;
        Text = Buffer.substr(0, end);
        Buffer.erase(0, end + 2);
        return true;
    }

    /// Takes Count bytes out of Buffer into Body, reading as needed.
    bool Bytes(int Fd, std::string &Buffer, std::size_t Count, std::string &Body) const
    {
        while (Buffer.size() < Count)
            if (!ReadMore(Fd, Buffer))
                return false;
        Body += Buffer.substr(0, Count);
        Buffer.erase(0, Count);
        return true;
    }

    void Serve()
    {
        while (!FStop) {
            if (!Readable(FListener))
                continue;
            const int connection = ::accept(FListener, nullptr, nullptr);
            if (connection < 0)
                continue;
            std::string buffer;
            FRequests += Answer(connection, buffer);
            ::close(connection);
        }
    }

    /// Reads one HTTP request and answers it, closing the connection: the client opens another
    /// for the next one. False when no whole request came.
    bool Answer(int Fd, std::string &Buffer) const
    {
        std::string line;
        std::size_t length = 0;
        bool chunked = false;
        bool expectsContinue = false;
        if (!Line(Fd, Buffer, line))
            return false;
        while (Line(Fd, Buffer, line) && !line.empty()) {
            std::string lower = line;
            for (char &c : lower)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            if (lower.rfind("content-length:", 0) == 0)
                length = std::stoul(lower.substr(15));
            else if (lower.rfind("transfer-encoding:", 0) == 0)
                chunked = lower.find("chunked") != std::string::npos;
            else if (lower.rfind("expect:", 0) == 0)
                expectsContinue = lower.find("100-continue") != std::string::npos;
        }
        if (expectsContinue)
            Send(Fd, "HTTP/1.1 100 Continue\r\n\r\n");
        std::string body;
        if (chunked) {
            for (;;) {
                if (!Line(Fd, Buffer, line))
                    return false;
                const std::size_t size = std::stoul(line, nullptr, 16);
                if (size == 0) {
                    while (Line(Fd, Buffer, line) && !line.empty()) {
                    }
                    break;
                }
                std::string crlf;
                if (!Bytes(Fd, Buffer, size, body) || !Bytes(Fd, Buffer, 2, crlf))
                    return false;
            }
        } else if (!Bytes(Fd, Buffer, length, body)) {
            return false;
        }
        // Version 2.0, the status, the request's id, the charset and language that every
        // response carries, a status message, the end of the attributes.
        const std::string id = body.size() >= 8 ? body.substr(4, 4) : std::string(4, '\0');
        std::string ipp("\x02\x00", 2);
        ipp += static_cast<char>(FStatus >> 8);
        ipp += static_cast<char>(FStatus & 0xff);
        ipp += id;
        ipp += '\x01';
        const auto attribute = [&ipp](char tag, const std::string &name, const std::string &value) {
            ipp += tag;
            ipp += static_cast<char>(name.size() >> 8);
            ipp += static_cast<char>(name.size() & 0xff);
            ipp += name;
            ipp += static_cast<char>(value.size() >> 8);
            ipp += static_cast<char>(value.size() & 0xff);
            ipp += value;
        };
        attribute('\x47', "attributes-charset", "utf-8");
        attribute('\x48', "attributes-natural-language", "en");
        attribute('\x41', "status-message", FMessage);
        ipp += '\x03';
        Send(Fd, "HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Type: application/ipp\r\n"
                 "Content-Length: " +
                     std::to_string(ipp.size()) + "\r\n\r\n" + ipp);
        return true;
    }

    static void Send(int Fd, const std::string &Data)
    {
        ::send(Fd, Data.data(), Data.size(), MSG_NOSIGNAL);
    }

    const std::uint16_t FStatus;
    const std::string FMessage;
    int FListener = -1;
    int FPort = 0;
    std::atomic<bool> FStop{false};
    std::atomic<int> FRequests{0};
    std::thread FThread;
};

/// The temporary folder of the process is a fresh one while the fixture lives.
class SpoolJob : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FTemp.isValid());
        FSavedTmp = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(FTemp.path()));
        // Stops the test if Qt does not use the new folder; TempFiles() would then be counting in
        // the wrong place. The path is resolved first, as the folder may be reached through a
        // symbolic link.
        ASSERT_EQ(QDir::tempPath(), QDir(FTemp.path()).canonicalPath());
    }
    void TearDown() override
    {
        // An unset variable was saved as an empty array, so empty means removing it again.
        if (FSavedTmp.isEmpty())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", FSavedTmp);
    }
    // Hidden files are listed too, so a leftover with a leading dot is still noticed.
    QStringList TempFiles() const
    {
        return QDir(FTemp.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    // Letter, landscape and two copies, so values that were dropped on the way to the queue would
    // show up in the checks.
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
    // The test never sets a paper size, so A4 comes from the printer as NewPdfPrinter() made it.
    EXPECT_EQ(order.Layout.pageSize().id(), QPageSize::A4);
    EXPECT_EQ(order.PageRanges, QStringLiteral("2-3,5"));

    // All pages: no range.
    printer->setPrintRange(QPrinter::AllPages);
    // The test does not clear the ranges "2-3,5", so the order has to go by the print range
    // setting.
    EXPECT_EQ(TPrintOrder::Of(*printer).PageRanges, QString());
}

TEST(PrintQueue, TheQueueGetsTheChosenOptions)
{
    using TOptions = QList<QPair<QByteArray, QByteArray>>;
    // Builds a fresh A4 portrait order and lets the case change it; untouched fields keep the
    // defaults of TPrintOrder.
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
        // Compared as a list, so the sequence matters and an extra option fails the case.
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
             // Collate is expected only with several copies: the plain case above has neither
             // copies nor Collate.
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
             // With DuplexAuto the orientation decides the edge, and landscape gives the short
             // one.
             o.Duplex = QPrinter::DuplexAuto;
             o.Layout.setOrientation(QPageLayout::Landscape);
         }),
         {{"media", "A4"},
          {"sides", "two-sided-short-edge"},
          {"landscape", ""},
          {"print-color-mode", "color"}}},
        {"short side, page range, setup options",
         order([](TPrintOrder &o) {
             // An explicit short side holds in portrait as well, without the landscape option.
             o.Duplex = QPrinter::DuplexShortSide;
             o.PageRanges = QStringLiteral("1-2");
             // A flat list of name, value, name, value; this pair becomes number-up=2 after the
             // other options.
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

// A queue deleted since the printers were listed is named as such, with what to do instead; any
// other failure keeps the server's reason.
TEST(PrintQueue, AQueueThatNoLongerExistsIsNamedSo)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    {
        TPrintJob job(pdf);
        job.WriteLn(QStringLiteral("风力发电机摘要"));
        job.Finish();
    }
    const struct
    {
        std::uint16_t Status;
        const char *Message;
        QString Expected; ///< the start of the message
    } cases[] = {
        {0x0406, "The printer or class does not exist.",
         QStringLiteral("打印机“Kantoor”已不存在，可能已被删除，打印作业没有发出。"
                        "请从列表中另选一台打印机，或在系统的打印机设置中重新添加它。")},
        {0x0500, "Internal server error", QStringLiteral("打印机“Kantoor”没有接受打印作业：")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Message);
        const TFailingPrintServer server(c.Status, c.Message);
        ASSERT_GT(server.Port(), 0);
        cupsSetServer(QByteArray("127.0.0.1:" + QByteArray::number(server.Port())).constData());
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
        EXPECT_GT(server.Requests(), 0);
        EXPECT_TRUE(message.startsWith(c.Expected)) << message.toStdString();
        EXPECT_TRUE(QFile::exists(pdf)) << "the file is the caller's";
    }
}

} // namespace
