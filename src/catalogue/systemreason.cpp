// The reasons the system gives for a failed file operation, in the installed language.
#include "catalogueerror.h"

namespace {

// The reasons a user meets most, as the C library and the toolkit word them; they are here so
// that the translation carries them.
[[maybe_unused]] const char *const KnownReasons[] = {
    QT_TRANSLATE_NOOP("SystemReason", "No space left on device"),
    QT_TRANSLATE_NOOP("SystemReason", "Permission denied"),
    QT_TRANSLATE_NOOP("SystemReason", "No such file or directory"),
    QT_TRANSLATE_NOOP("SystemReason", "Read-only file system"),
    QT_TRANSLATE_NOOP("SystemReason", "Is a directory"),
    QT_TRANSLATE_NOOP("SystemReason", "Not a directory"),
    QT_TRANSLATE_NOOP("SystemReason", "Disk quota exceeded"),
    QT_TRANSLATE_NOOP("SystemReason", "File too large"),
    QT_TRANSLATE_NOOP("SystemReason", "Too many open files"),
    QT_TRANSLATE_NOOP("SystemReason", "Input/output error"),
    QT_TRANSLATE_NOOP("SystemReason", "Operation not permitted"),
    QT_TRANSLATE_NOOP("SystemReason", "Device or resource busy"),
    QT_TRANSLATE_NOOP("SystemReason", "File name too long"),
    QT_TRANSLATE_NOOP("SystemReason", "Unsupported image format"),
    QT_TRANSLATE_NOOP("SystemReason", "Filename refers to a directory"),
    QT_TRANSLATE_NOOP("SystemReason", "Unknown error"),
};

} // namespace

QString SystemReasonText(const QString &reason)
{
    const QString trimmed = reason.trimmed();
    const QByteArray source = trimmed.toUtf8();
    const QString translated = QCoreApplication::translate("SystemReason", source.constData());
    return translated == trimmed ? reason : translated;
}
