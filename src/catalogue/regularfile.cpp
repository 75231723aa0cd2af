/*
 * Tells regular files from folders, pipes and devices, and reads a file whole under a byte limit.
 * The kind is tested twice: by name before anything is opened and, on Unix, again on the
 * descriptor that was really opened, since the name may lead elsewhere by then. ReadRegularFile
 * chains both tests and then counts the bytes itself, so its limit does not rest on the size the
 * system reports.
 */
#include "regularfile.h"

#include "catalogueerror.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <array>

#ifdef Q_OS_UNIX
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// Builds the error without throwing it, so that both tests refuse a file in the same words.
TCatalogueError NotRegular(const QString &fileName, bool folder)
{
    const QString shown = QDir::toNativeSeparators(fileName);
    if (folder)
        return TCatalogueError(
            QCoreApplication::translate("Catalogue", "Cannot open \"%1\": it is a folder.")
                .arg(shown));
    return TCatalogueError(
        QCoreApplication::translate(
            "Catalogue", "Cannot open \"%1\": it is not a regular file (a pipe or a device).")
            .arg(shown));
}

} // namespace

void CheckRegularFile(const QString &fileName, std::int64_t maxBytes)
{
    const QFileInfo info(fileName);
    if (!info.exists())
        return;
    if (!info.isFile())
        throw NotRegular(fileName, info.isDir());
    // A file of exactly maxBytes passes.
    if (info.size() > maxBytes)
        throw TCatalogueError(
            QCoreApplication::translate(
                "Catalogue", "Cannot open \"%1\": the file is %2 bytes, more than the %3 bytes it "
                             "may have.")
                .arg(QDir::toNativeSeparators(fileName))
                .arg(info.size())
                .arg(maxBytes));
}

QString OpenRegularFile(QFile &file, QIODevice::OpenMode mode)
{
    // The caller may name only extra flags, as LoadFromFile does with Unbuffered; reading is added
    // here.
    mode |= QIODevice::ReadOnly;
#ifdef Q_OS_UNIX
    // Without O_NONBLOCK the open of a FIFO waits for a writer; on a regular file the flag
    // changes nothing.
    const int fd =
        ::open(QFile::encodeName(file.fileName()).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return qt_error_string(errno);
    struct stat status = {};
    if (::fstat(fd, &status) != 0) {
        // close() may overwrite errno, so the reason is kept first.
        const int error = errno;
        ::close(fd);
        return qt_error_string(error);
    }
    // No QFile owns the descriptor yet, so it must be closed by hand before the throw.
    if (!S_ISREG(status.st_mode)) {
        ::close(fd);
        throw NotRegular(file.fileName(), S_ISDIR(status.st_mode));
    }
    // With AutoCloseHandle the descriptor passes to file, which closes it; when this open fails it
    // still belongs to this function.
    if (!file.open(fd, mode, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return file.errorString();
    }
    return {};
#else
    return file.open(mode) ? QString() : file.errorString();
#endif
}

QByteArray ReadRegularFile(const QString &fileName, std::int64_t maxBytes)
{
    CheckRegularFile(fileName, maxBytes);
    const QString shown = QDir::toNativeSeparators(fileName);
    QFile file(fileName);
    if (const QString reason = OpenRegularFile(file); !reason.isEmpty())
        throw TCatalogueError(QCoreApplication::translate("Catalogue", "Cannot open \"%1\": %2")
                                  .arg(shown, SystemReasonText(reason)));
    QByteArray bytes;
    // The size only saves reallocations, and the cap keeps a huge reported size from reserving
    // more than the limit.
    bytes.reserve(static_cast<qsizetype>(std::min<std::int64_t>(file.size(), maxBytes)));
    std::array<char, 1 << 16> chunk;
    for (;;) {
        const qint64 n = file.read(chunk.data(), qint64{chunk.size()});
        if (n < 0)
            throw TCatalogueError(QCoreApplication::translate("Catalogue", "Cannot read \"%1\": %2")
                                      .arg(shown, SystemReasonText(file.errorString())));
        if (n == 0)
            return bytes;
        // Tested before the append, so bytes never grows past the limit: with maxBytes 100000 a
        // first chunk of 65536 is kept, and a second full one would make 131072 and fails.
        if (bytes.size() + n > maxBytes)
            throw TCatalogueError(
                QCoreApplication::translate(
                    "Catalogue", "Cannot open \"%1\": the file has more than the %2 bytes it may "
                                 "have.")
                    .arg(shown)
                    .arg(maxBytes));
        bytes.append(chunk.data(), static_cast<qsizetype>(n));
    }
}
