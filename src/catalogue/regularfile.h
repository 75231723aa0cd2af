#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <cstdint>

class QFile;

/// Fails with TCatalogueError, naming the file, when fileName exists but is not a regular file (or
/// a link to one) of at most maxBytes bytes. Run before the file is opened: opening a FIFO waits
/// for a writer, and a device such as /dev/zero never ends. A missing file passes, so that the
/// open reports it in its usual words.
void CheckRegularFile(const QString &fileName, std::int64_t maxBytes);

/// Opens file (named already) for reading, with ReadOnly added to mode, as QFile::open does, but
/// without ever waiting: the file is opened non-blocking and its kind is checked on the open file
/// itself, so that a FIFO or a device that takes the place of a name CheckRegularFile passed is
/// refused instead of waited for. Returns the system's reason when the file cannot be opened,
/// empty once it is open; fails with TCatalogueError, in CheckRegularFile's words, when it is not
/// a regular file.
QString OpenRegularFile(QFile &file, QIODevice::OpenMode mode = QIODevice::ReadOnly);

/// The whole of fileName, checked as CheckRegularFile does and opened as OpenRegularFile does.
/// Reading stops once the text is past maxBytes, for a file that grows or whose size the system
/// does not know. Fails with TCatalogueError naming the file.
QByteArray ReadRegularFile(const QString &fileName, std::int64_t maxBytes);
