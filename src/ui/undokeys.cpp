#include "undokeys.h"

#include "cataloguesession.h"
#include "itemlistpanel.h"
#include "pagehost.h"
#include "validateedit.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTextDocument>
#include <QTextEdit>
#include <QUndoStack>

TUndoKeys::TUndoKeys(TCatalogueSession &Session, TPageHost &Pages, TItemListPanel &List,
                     QWidget &Window)
    : QObject(&Window), FSession(Session), FPages(Pages), FList(List), FWindow(Window)
{
    qApp->installEventFilter(this);
}

TUndoKeys::~TUndoKeys()
{
    qApp->removeEventFilter(this);
}

void TUndoKeys::ApplyStep(bool Undo)
{
    // The entry being typed is a change of its own, which the undo then takes back first.
    if (!FPages.TakeOverEntry())
        return;
    QUndoStack *stack = FSession.History().Stack();
    if (Undo ? !stack->canUndo() : !stack->canRedo())
        return;
    // The catalogue's step is now the last one undone or redone, not a field's own.
    FFieldUndone = nullptr;
    QTabWidget *tabsBefore = FPages.Tabs();
    const int tab = tabsBefore->currentIndex();
    // The pages show the item anew; the control in the same place gets the focus.
    QWidget *focus = QApplication::focusWidget();
    QWidget *page = tabsBefore->currentWidget();
    const qsizetype focusIndex = page && focus && page->isAncestorOf(focus)
                                     ? page->findChildren<QWidget *>().indexOf(focus)
                                     : -1;
    const QByteArray focusClass =
        focus ? QByteArray(focus->metaObject()->className()) : QByteArray();
    Undo ? stack->undo() : stack->redo();
    // The same kind of item shows on the page that was open.
    QTabWidget *tabs = FPages.Tabs();
    if (tabs != tabsBefore)
        return FocusListIfOutside();
    if (tab >= 0 && tab != tabs->currentIndex())
        tabs->setCurrentIndex(tab);
    RestoreFocus(focusIndex, focusClass);
    FocusListIfOutside();
}

void TUndoKeys::RestoreFocus(qsizetype FocusIndex, const QByteArray &FocusClass)
{
    QWidget *page = FPages.Tabs()->currentWidget();
    if (FocusIndex < 0 || !page)
        return;
    const QList<QWidget *> controls = page->findChildren<QWidget *>();
    if (FocusIndex >= controls.size())
        return;
    QWidget *control = controls.at(FocusIndex);
    if (FocusClass == control->metaObject()->className() && control->isVisible() &&
        control->isEnabled())
        control->setFocus(Qt::OtherFocusReason);
}

void TUndoKeys::FocusListIfOutside()
{
    if (!QApplication::focusWidget() || !FWindow.isAncestorOf(QApplication::focusWidget()))
        FList.List()->setFocus(Qt::OtherFocusReason);
}

bool TUndoKeys::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Event->type() != QEvent::ShortcutOverride && Event->type() != QEvent::KeyPress)
        return QObject::eventFilter(Watched, Event);
    auto *key = static_cast<QKeyEvent *>(Event);
    const bool undo = key->matches(QKeySequence::Undo);
    const QKeySequence pressed(key->keyCombination());
    const bool redo = !undo && (key->matches(QKeySequence::Redo) ||
                                pressed == QKeySequence(Qt::CTRL | Qt::Key_Y) ||
                                pressed == QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    auto *field = qobject_cast<QWidget *>(Watched);
    const bool override = Event->type() == QEvent::ShortcutOverride;
    if (undo && override && field && FWindow.isAncestorOf(field)) {
        // Left unaccepted and undelivered, the key goes on to the window's Undo.
        if (!FieldTakesUndoKey(field, true))
            return true;
        FFieldUndone = field;
    }
    if (redo && field && FWindow.isAncestorOf(field)) {
        // A field's redo is its own only right after its own undo; once the catalogue's undo
        // came later the field's redo is stale, and the keys redo the catalogue's step, as the
        // Edit menu says. The field's redo is made here for every redo key: the fields know only
        // the desktop's own key (Ctrl+Shift+Z alone on some).
        if (field != FFieldUndone || !FieldTakesUndoKey(field, false))
            return true; // unaccepted: the window's Redo
        if (override)
            key->accept();
        else
            RedoField(field);
        return true;
    }
    return QObject::eventFilter(Watched, Event);
}

void TUndoKeys::RedoField(QWidget *Field)
{
    if (auto *spin = qobject_cast<QAbstractSpinBox *>(Field))
        Field = spin->findChild<QLineEdit *>();
    if (auto *edit = qobject_cast<QLineEdit *>(Field))
        edit->redo();
    else if (auto *text = qobject_cast<QPlainTextEdit *>(Field))
        text->redo();
    else if (auto *text = qobject_cast<QTextEdit *>(Field))
        text->redo();
}

bool TUndoKeys::FieldTakesUndoKey(QWidget *Field, bool Undo)
{
    if (auto *spin = qobject_cast<QAbstractSpinBox *>(Field))
        Field = spin->findChild<QLineEdit *>();
    if (auto *edit = qobject_cast<QLineEdit *>(Field)) {
        // In multi-edit mode Ctrl+Z brings back the differing values; that stays the edit's.
        if (auto *validate = qobject_cast<TValidateEdit *>(edit);
            validate && validate->InMultiEditMode())
            return true;
        return Undo ? edit->isUndoAvailable() : edit->isRedoAvailable();
    }
    if (auto *text = qobject_cast<QPlainTextEdit *>(Field))
        return Undo ? text->document()->isUndoAvailable() : text->document()->isRedoAvailable();
    if (auto *text = qobject_cast<QTextEdit *>(Field))
        return Undo ? text->document()->isUndoAvailable() : text->document()->isRedoAvailable();
    return false;
}
