#pragma once

#include <QCoreApplication>
#include <QString>

#include <exception>
#include <new>

/// The text a message box shows for a failure: the exception's message, which the lower layers
/// word for the user, except for a failed allocation, which only names itself "std::bad_alloc".
inline QString ExceptionText(const std::exception &e)
{
    if (dynamic_cast<const std::bad_alloc *>(&e))
        return QCoreApplication::translate("ExceptionText", "内存不足，无法完成此操作。");
    return QString::fromUtf8(e.what());
}
