#pragma once

#include <QString>

#include <stdexcept>

/// A document that cannot be imported or an item that cannot be exported. The message is a
/// complete sentence for the user; nothing has been written. The import's sentences are English,
/// marked for translation in the context "IecImport" (the program shows them in Chinese, cvtool
/// keeps them English, as with the catalogue layer's); the export's and the CSV's are Chinese.
class TExchangeError : public std::runtime_error
{
public:
    explicit TExchangeError(const QString &message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};
