#include "wheelguard.h"

#include <QEvent>
#include <QWidget>

void TWheelGuard::Install(QWidget *Control)
{
    Control->setFocusPolicy(Qt::StrongFocus);
    Control->installEventFilter(new TWheelGuard(Control));
}

bool TWheelGuard::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Event->type() == QEvent::Wheel) {
        auto *control = qobject_cast<QWidget *>(Watched);
        if (control && !control->hasFocus()) {
            // Not for this control: ignored, the event travels on to the parent.
            Event->ignore();
            return true;
        }
    }
    return QObject::eventFilter(Watched, Event);
}
