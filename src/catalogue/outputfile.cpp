#include "outputfile.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

#include <unistd.h>

namespace {

QString ErrnoReason(int Error)
{
    return SystemReasonText(QString::fromLocal8Bit(std::strerror(Error)));
}

} // namespace

TOutputFileError::TOutputFileError(const QString &AFile, const QString &AReason)
    : TCatalogueError(QCoreApplication::translate("Catalogue", "Cannot write \"%1\": %2")
                          .arg(QDir::toNativeSeparators(AFile), AReason)),
      File(AFile), Reason(AReason)
{
}

void CheckOutputTarget(const QString &FileName)
{
    // A folder is refused by the save itself, in the toolkit's words.
    const QFileInfo info(FileName);
    if (info.exists() && !info.isFile() && !info.isDir())
        throw TOutputFileError(
            FileName, QCoreApplication::translate("Catalogue",
                                                  "it is not a regular file (a pipe or a device)"));
}

TOutputFile::TOutputFile(const QString &FileName) : FName(FileName), FFile(FileName)
{
    CheckOutputTarget(FileName);
    // Unbuffered: each write reaches the system at once, so that a full disk fails the write
    // that meets it, with its reason, instead of a flush at the end whose failure the toolkit
    // does not report.
    if (!FFile.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw TOutputFileError(FName, SystemReasonText(FFile.errorString()));
}

void TOutputFile::Fail(const QString &Reason)
{
    FFile.cancelWriting();
    throw TOutputFileError(FName, Reason);
}

void TOutputFile::Write(QByteArrayView Bytes)
{
    // A nearly full disk takes part of the bytes without an error and refuses the rest with its
    // reason; the reason is taken at once, while the device still knows it.
    for (qint64 written = 0; written < Bytes.size();) {
        const qint64 n = FFile.write(Bytes.data() + written, Bytes.size() - written);
        if (n <= 0)
            Fail(SystemReasonText(FFile.errorString()));
        written += n;
    }
}

void TOutputFile::Commit()
{
    // The data must be on the disk before the file takes the target's place: some file systems
    // (network folders, quotas) refuse written data only when it is synced. The toolkit's own
    // sync at the commit ignores such failures.
    if (FFile.handle() >= 0 && ::fsync(FFile.handle()) != 0 && errno != EINVAL && errno != EROFS &&
        errno != ENOTSUP)
        Fail(ErrnoReason(errno));
    if (!FFile.commit())
        throw TOutputFileError(FName, SystemReasonText(FFile.errorString()));
}

void WriteOutputFile(const QString &FileName, QByteArrayView Bytes)
{
    TOutputFile file(FileName);
    file.Write(Bytes);
    file.Commit();
}
