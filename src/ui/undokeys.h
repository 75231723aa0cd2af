#pragma once

#include <QObject>
#include <QPointer>

class QWidget;
class TCatalogueSession;
class TPageHost;
class TItemListPanel;

/// Undo and redo in the window: the commands that undo or redo one step of the catalogue, and the
/// keys. Ctrl+Z in a field that holds typed text is the field's own, and so are the redo keys
/// right after it; elsewhere they are the window's commands (the keys the field does not take
/// are left unaccepted, so that they reach the window's actions).
class TUndoKeys : public QObject
{
public:
    /// Window is the main window whose fields the keys are watched in; the filter is installed
    /// on the application for the object's lifetime.
    TUndoKeys(TCatalogueSession &Session, TPageHost &Pages, TItemListPanel &List, QWidget &Window);
    ~TUndoKeys() override;

    /// Undoes (Undo true) or redoes one step and shows the catalogue as it then is, on the tab
    /// that was open, the focus in the same place.
    void ApplyStep(bool Undo);

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    /// Puts the focus back on the control at FocusIndex among the open page's (of class
    /// FocusClass) once the step has refilled the page.
    void RestoreFocus(qsizetype FocusIndex, const QByteArray &FocusClass);
    /// Gives the list the focus when no control of the window has it.
    void FocusListIfOutside();
    /// Whether the focused field Field has its own undo (Undo) or redo for the key: text typed
    /// since the field was filled. Without it the key undoes the last change to the catalogue;
    /// a redo key is the field's only while the field's own undo was the last undo made.
    static bool FieldTakesUndoKey(QWidget *Field, bool Undo);
    /// Redoes what the field Field's own undo took back.
    static void RedoField(QWidget *Field);

    TCatalogueSession &FSession;
    TPageHost &FPages;
    TItemListPanel &FList;
    QWidget &FWindow;
    /// The field whose own undo was the last undo made; only it takes the redo keys for itself.
    QPointer<QWidget> FFieldUndone;
};
