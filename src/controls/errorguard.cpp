/*
 * Turns exceptions into readable text and keeps them from leaving a piece of work: the widget form
 * of RunGuarded hands ShowErrorBox to the general form, which catches, words and reports.
 */
#include "errorguard.h"

#include <QCoreApplication>
#include <QMessageBox>

#include <new>

QString ExceptionText(const std::exception &e)
{
    // Tested by dynamic type, so derived classes such as std::bad_array_new_length get this text
    // too.
    if (dynamic_cast<const std::bad_alloc *>(&e))
        return QCoreApplication::translate("ErrorGuard", "内存不足，无法完成此操作。");
    // Read as UTF-8, so throwers must encode their messages that way.
    return QString::fromUtf8(e.what());
}

QString UnknownErrorText()
{
    return QCoreApplication::translate("ErrorGuard", "发生未知错误");
}

bool RunGuarded(const std::function<void()> &Work, const std::function<void(const QString &)> &Show)
{
    QString message;
    try {
        Work();
        return true;
    } catch (const std::exception &e) {
        message = ExceptionText(e);
    } catch (...) {
        message = UnknownErrorText();
    }
    // Shown outside the handler: a box runs an event loop, and the exception is done with.
    Show(message);
    return false;
}

bool RunGuarded(QWidget *Owner, const std::function<void()> &Work)
{
    return RunGuarded(Work, [Owner](const QString &Message) { ShowErrorBox(Owner, Message); });
}

void ShowErrorBox(QWidget *Owner, const QString &Message)
{
    QMessageBox::critical(Owner, QCoreApplication::applicationName(), Message);
}
