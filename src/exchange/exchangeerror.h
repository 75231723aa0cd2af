#pragma once

#include <QString>

#include <stdexcept>

/// A document that cannot be imported or an item that cannot be exported. The message is a
/// complete sentence for the user, in the program's language; nothing has been written.
class TExchangeError : public std::runtime_error
{
public:
    explicit TExchangeError(const QString &message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};
