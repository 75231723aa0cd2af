#pragma once

#include <QString>

#include <exception>
#include <functional>

class QWidget;

/// The text a message box shows for a failure: the exception's message, which the lower layers
/// word for the user, except for a failed allocation, whose own message only names the type.
QString ExceptionText(const std::exception &e);

/// The text for a failure that is no std::exception and so carries no message.
QString UnknownErrorText();

/// Runs Work. Whatever it throws goes no further, so that Qt never sees an exception: its
/// readable text (ExceptionText, UnknownErrorText) is handed to Show. True when Work finished.
bool RunGuarded(const std::function<void()> &Work,
                const std::function<void(const QString &)> &Show);

/// Runs Work as above and shows a failure in an error box over Owner.
bool RunGuarded(QWidget *Owner, const std::function<void()> &Work);

/// The error box of a failure: critical, over Owner, titled with the application's name.
void ShowErrorBox(QWidget *Owner, const QString &Message);
