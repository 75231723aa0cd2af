#pragma once

#include <QString>

#include <stdexcept>

/// A failure of the catalogue layer: a file that cannot be opened, read or written, or a damaged
/// catalogue. The catalogue layer shows no messages itself; its callers show what() to the user.
class TCatalogueError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
    explicit TCatalogueError(const QString &message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};
