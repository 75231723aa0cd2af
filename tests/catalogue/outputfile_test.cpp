// The writer every output of the program goes through: a file is replaced whole or not at all,
// a failed write says what the system said, and a pipe or device in the target's place is
// refused without being opened.
#include "filesizelimit.h"
#include "outputfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <future>

#include <sys/stat.h>

namespace {

QByteArray ReadFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

void WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(bytes);
}

QStringList Entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

} // namespace

TEST(OutputFile, WritesTheWholeFileAndThroughALink)
{
    QTemporaryDir dir;
    const QString target = dir.filePath("t.csv");
    WriteFile(target, "old");
    WriteOutputFile(target, "new contents");
    EXPECT_EQ(ReadFile(target), "new contents");

    // A link to a regular file stays a link; the file it points to takes the contents.
    const QString link = dir.filePath("link.csv");
    ASSERT_TRUE(QFile::link(target, link));
    WriteOutputFile(link, "through the link");
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(ReadFile(target), "through the link");
    EXPECT_EQ(Entries(dir.path()), (QStringList{"link.csv", "t.csv"}));
}

// A disk that takes fewer bytes than the file has, for a file far smaller than any buffer (the
// case that was reported as written, leaving an empty or cut file) and for a larger one.
TEST(OutputFile, AFullDiskFailsWithItsReasonAndKeepsTheOldFile)
{
    for (const qsizetype size : {qsizetype(2000), qsizetype(200000)}) {
        SCOPED_TRACE(size);
        QTemporaryDir dir;
        const QString target = dir.filePath("t.csv");
        WriteFile(target, "old");
        bool failed = false;
        {
            const TFileSizeLimit limit(100);
            ASSERT_TRUE(limit.Active());
            try {
                WriteOutputFile(target, QByteArray(size, 'x'));
            } catch (const TOutputFileError &e) {
                failed = true;
                EXPECT_EQ(e.File, target);
                EXPECT_EQ(e.Reason, QString::fromLocal8Bit(std::strerror(EFBIG)));
                EXPECT_TRUE(e.message().contains(QDir::toNativeSeparators(target)));
            }
        }
        EXPECT_TRUE(failed);
        EXPECT_EQ(ReadFile(target), "old");
        EXPECT_EQ(Entries(dir.path()), QStringList{"t.csv"});
    }
}

// Special files in the target's place are refused before anything is opened: a pipe would wait
// for a reader, and a device would be replaced by a plain file.
TEST(OutputFile, SpecialTargetsAreRefusedAndLeftAsTheyAre)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath("fifo.csv");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString folder = dir.filePath("folder.csv");
    ASSERT_TRUE(QDir().mkdir(folder));
    const struct
    {
        QString Target;
        const char *Reason;
    } cases[] = {
        {fifo, "not a regular file"},
        {QStringLiteral("/dev/null"), "not a regular file"},
        {folder, "directory"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Target.toStdString());
        auto write = std::async(std::launch::async, [&c]() -> QString {
            try {
                WriteOutputFile(c.Target, "bytes");
            } catch (const TOutputFileError &e) {
                return e.Reason;
            }
            return QStringLiteral("<written>");
        });
        ASSERT_EQ(write.wait_for(std::chrono::seconds(10)), std::future_status::ready)
            << "the writer waits on the target";
        EXPECT_TRUE(write.get().contains(QLatin1String(c.Reason)));
    }
    struct stat st = {};
    ASSERT_EQ(stat(QFile::encodeName(fifo).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    ASSERT_EQ(stat("/dev/null", &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));
    EXPECT_EQ(Entries(dir.path()), (QStringList{"fifo.csv", "folder.csv"}));
}
