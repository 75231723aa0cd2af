/*
 * Examines the path's metadata without opening it, in a fixed order, so that the message gives the
 * first reason that applies: a folder, another non-regular file, then the size.
 */
#include "regularfile.h"

#include "catalogueerror.h"

#include <QDir>
#include <QFileInfo>

void CheckRegularFile(const QString &fileName, std::int64_t maxBytes)
{
    const QFileInfo info(fileName);
    if (!info.exists())
        return;
    const QString shown = QDir::toNativeSeparators(fileName);
    if (info.isDir())
        throw TCatalogueError(
            QCoreApplication::translate("Catalogue", "Cannot open \"%1\": it is a folder.")
                .arg(shown));
    if (!info.isFile())
        throw TCatalogueError(
            QCoreApplication::translate(
                "Catalogue", "Cannot open \"%1\": it is not a regular file (a pipe or a device).")
                .arg(shown));
    // A file of exactly maxBytes passes; the largest int64 as the limit leaves only the tests of
    // the kind above.
    if (info.size() > maxBytes)
        throw TCatalogueError(
            QCoreApplication::translate(
                "Catalogue", "Cannot open \"%1\": the file is %2 bytes, more than the %3 bytes it "
                             "may have.")
                .arg(shown)
                .arg(info.size())
                .arg(maxBytes));
}
