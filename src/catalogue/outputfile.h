#pragma once
// Writing a file the program makes: a catalogue, an export, a picture or a report. The file is
// written whole or not at all: the bytes go to a temporary file beside the target, every write is
// checked as it is made, and the target is replaced only once everything is on the disk. On any
// failure the old file stays as it was and the error gives the reason the system gave.

#include "catalogueerror.h"

#include <QByteArrayView>
#include <QSaveFile>
#include <QString>

/// A file that could not be written: which file, and why (in the installed language). what() is
/// the whole sentence, as "Cannot write \"FILE\": REASON".
class TOutputFileError : public TCatalogueError
{
public:
    TOutputFileError(const QString &AFile, const QString &AReason);
    QString File;
    QString Reason;
};

/// Fails with TOutputFileError when FileName exists but is a pipe or a device: writing one would
/// block, or replace a device by a plain file. A missing file passes, and so does a link to a
/// regular file, which is written through; a folder is left to the save, which refuses it.
void CheckOutputTarget(const QString &FileName);

/// An output file being written. Nothing reaches FileName until Commit(); a file that is not
/// committed is removed when the object goes.
class TOutputFile
{
public:
    /// Checks the target and opens the temporary file; fails with TOutputFileError.
    explicit TOutputFile(const QString &FileName);
    TOutputFile(const TOutputFile &) = delete;
    TOutputFile &operator=(const TOutputFile &) = delete;

    /// Writes all of Bytes; fails with TOutputFileError and the system's reason.
    void Write(QByteArrayView Bytes);
    /// Puts the file on the disk and in the place of the target; fails with TOutputFileError.
    void Commit();

private:
    [[noreturn]] void Fail(const QString &Reason);

    QString FName;
    QSaveFile FFile;
};

/// Writes Bytes as the whole of FileName, or leaves FileName as it was and fails with
/// TOutputFileError.
void WriteOutputFile(const QString &FileName, QByteArrayView Bytes);
