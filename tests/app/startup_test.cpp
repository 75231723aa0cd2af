// The built program started on a file that is no regular file, headless, as a child of the test:
// it must say so at once instead of waiting for a FIFO's writer before any window shows.
#include "childprocess.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

/// Whether a process has Fifo open for reading or waits to: only then does a writer's
/// non-blocking open succeed. The writer closes at once, which ends such a wait with an empty
/// read.
bool ReaderWaits(const QString &Fifo)
{
    const int fd = ::open(QFile::encodeName(Fifo).constData(), O_WRONLY | O_NONBLOCK);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

} // namespace

TEST(Startup, AFifoNamedOnTheCommandLineIsRefusedAtOnce)
{
    const TChildHome home;
    ASSERT_TRUE(home.Valid());
    const QString fifo = QDir(home.Path()).filePath(QStringLiteral("pipe.cv"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);

    QProcess child;
    QProcessEnvironment env = home.Environment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(env);
    child.setReadChannel(QProcess::StandardError);
    child.start(QStringLiteral(CORVANE_PATH), {fifo});
    ASSERT_TRUE(child.waitForStarted(10000));

    // The program writes the message it shows at start to standard error as well; it then waits
    // for the message to be acknowledged, with the window behind it.
    QByteArray err;
    int waits = 0;
    const QDeadlineTimer deadline(25000);
    while (!err.contains("corvane: 无法打开") && !deadline.hasExpired() &&
           child.state() == QProcess::Running) {
        child.waitForReadyRead(100);
        err += child.readAllStandardError();
        waits += ReaderWaits(fifo);
    }
    const bool running = child.state() == QProcess::Running;
    child.kill();
    child.waitForFinished(10000);
    err += child.readAllStandardError();

    EXPECT_EQ(waits, 0) << "the program waited for a writer of the FIFO";
    EXPECT_TRUE(running) << "the program ended on its own";
    const QByteArray own = ProgramLines(err, "corvane");
    EXPECT_TRUE(own.contains(QFile::encodeName(fifo))) << own.constData();
    EXPECT_TRUE(own.contains("这不是普通文件")) << own.constData();
}
