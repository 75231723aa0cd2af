#include "filekind.h"

#include "catalogueerror.h"
#include "regularfile.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace {

struct TSignature
{
    QByteArrayView Start;
    const char *Kind;
};

// The leading bytes of the formats a user may pick by mistake.
const TSignature Signatures[] = {
    {"\x89PNG\r\n\x1a\n", QT_TRANSLATE_NOOP("FileKind", "a PNG image")},
    {"\xff\xd8\xff", QT_TRANSLATE_NOOP("FileKind", "a JPEG image")},
    {"GIF87a", QT_TRANSLATE_NOOP("FileKind", "a GIF image")},
    {"GIF89a", QT_TRANSLATE_NOOP("FileKind", "a GIF image")},
    {"BM", QT_TRANSLATE_NOOP("FileKind", "a bitmap image")},
    {QByteArrayView("II*\0", 4), QT_TRANSLATE_NOOP("FileKind", "a TIFF image")},
    {QByteArrayView("MM\0*", 4), QT_TRANSLATE_NOOP("FileKind", "a TIFF image")},
    {"%PDF-", QT_TRANSLATE_NOOP("FileKind", "a PDF document")},
    {"PK\x03\x04", QT_TRANSLATE_NOOP("FileKind", "a ZIP archive (or an Office document)")},
    {"PK\x05\x06", QT_TRANSLATE_NOOP("FileKind", "a ZIP archive (or an Office document)")},
    {"\xd0\xcf\x11\xe0\xa1\xb1\x1a\xe1",
     QT_TRANSLATE_NOOP("FileKind", "an older Office document (Word, Excel)")},
    {"\x1f\x8b", QT_TRANSLATE_NOOP("FileKind", "a gzip archive")},
    {"7z\xbc\xaf\x27\x1c", QT_TRANSLATE_NOOP("FileKind", "a 7-Zip archive")},
    {"Rar!\x1a\x07", QT_TRANSLATE_NOOP("FileKind", "a RAR archive")},
    {"\x7f"
     "ELF",
     QT_TRANSLATE_NOOP("FileKind", "a program")},
    {"MZ", QT_TRANSLATE_NOOP("FileKind", "a program")},
};

// Text in UTF-8 (or plain ASCII) with no control characters but white space. A catalogue starts
// with the double of its version, whose high bytes are no valid UTF-8.
bool LooksLikeText(const QByteArray &head)
{
    QByteArrayView text(head);
    if (text.startsWith("\xef\xbb\xbf"))
        text = text.sliced(3);
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 && u != '\t' && u != '\n' && u != '\r' && u != '\f')
            return false;
    }
    // A multi-byte sequence cut at the end of the sample is no fault.
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString decoded = decoder.decode(text);
    const qsizetype bad = decoded.count(QChar::ReplacementCharacter);
    return bad == 0 || (bad == 1 && decoded.endsWith(QChar::ReplacementCharacter));
}

} // namespace

QString ForeignFileKind(const QString &fileName)
{
    // Only a regular file is looked into: the open of a FIFO would wait for a writer and a device
    // may never end. Such a file is named by the loader's own message.
    if (!QFileInfo(fileName).isFile())
        return {};
    QFile file(fileName);
    try {
        if (!OpenRegularFile(file).isEmpty())
            return {};
    } catch (const TCatalogueError &) {
        return {};
    }
    const QByteArray head = file.read(512);
    if (file.error() != QFileDevice::NoError)
        return {};
    if (head.isEmpty())
        return QCoreApplication::translate("FileKind", "an empty file");
    for (const TSignature &signature : Signatures)
        if (QByteArrayView(head).startsWith(signature.Start))
            return QCoreApplication::translate("FileKind", signature.Kind);
    if (LooksLikeText(head))
        return QCoreApplication::translate("FileKind", "a text file");
    return {};
}

QString ForeignFileMessage(const QString &fileName)
{
    const QString kind = ForeignFileKind(fileName);
    if (kind.isEmpty())
        return {};
    const QString message = QCoreApplication::translate(
        "FileKind", "This file is not a wind-turbine catalogue: it looks like %1.");
    // Chinese text sets a Latin word ("PNG") off by a space, which the translation cannot know.
    const qsizetype at = message.indexOf(QLatin1String("%1"));
    const bool spaced = at > 0 && message.at(at - 1).unicode() >= 0x2e80 &&
                        kind.at(0).unicode() < 0x80 && kind.at(0).isLetterOrNumber();
    return message.arg(spaced ? QLatin1Char(' ') + kind : kind);
}
