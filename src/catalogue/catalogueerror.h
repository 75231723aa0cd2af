#pragma once

#include <QCoreApplication>
#include <QString>

#include <stdexcept>

/// A failure of the catalogue layer: a file that cannot be opened, read or written, or a damaged
/// catalogue. The catalogue layer shows no messages itself; its callers show what() to the user.
/// The texts are English and marked for translation in the context "Catalogue": the program
/// installs a Chinese translation of them, the command-line tool keeps them English.
class TCatalogueError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
    explicit TCatalogueError(const QString &message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};

/// A name of a value marked with QT_TRANSLATE_NOOP("Catalogue", ...), in the installed language.
inline QString CatalogueText(const char *source)
{
    return QCoreApplication::translate("Catalogue", source);
}

/// A reason the system gave (QFile::errorString, strerror) in the installed language: the common
/// ones are in the translation under the context "SystemReason"; others stay as given.
QString SystemReasonText(const QString &reason);
