#pragma once

#include <QObject>

class QWidget;

/// Keeps the wheel from changing a control the user has not chosen: the control takes the focus
/// only by click or Tab, and while it does not have the focus the wheel goes on to whatever lies
/// beneath (a scroll area scrolls). For the toolkit's own spin boxes and lists.
class TWheelGuard : public QObject
{
    Q_OBJECT
public:
    /// Guards Control; the guard belongs to Control.
    static void Install(QWidget *Control);

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    using QObject::QObject;
};
