#include "regularfile.h"

#include "catalogueerror.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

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
        const int error = errno;
        ::close(fd);
        return qt_error_string(error);
    }
    if (!S_ISREG(status.st_mode)) {
        ::close(fd);
        throw NotRegular(file.fileName(), S_ISDIR(status.st_mode));
    }
    if (!file.open(fd, mode, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return file.errorString();
    }
    return {};
#else
    return file.open(mode) ? QString() : file.errorString();
#endif
}
