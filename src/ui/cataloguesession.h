#pragma once

#include "cataloguehistory.h"

#include <QObject>
#include <QString>

#include <memory>

class QUndoStack;
class TTurbineDatabase;
class TTurbineInfo;

/// The open catalogue and what the window works on: the catalogue itself, its file name, the
/// current item and the undo history. The session is the only owner of that state; the main
/// window and the editor pages get it by reference and hear of its changes through its signals.
///
/// The modified state has one writer: the undo stack. The catalogue differs from its file exactly
/// when the stack is away from its clean index (a real change, undone back to the saved state,
/// clears it again); a recalculation that changes nothing stored marks nothing.
class TCatalogueSession : public QObject
{
    Q_OBJECT
public:
    explicit TCatalogueSession(QObject *Parent = nullptr);
    ~TCatalogueSession() override;

    /// The open catalogue; a session always holds one (empty at first).
    TTurbineDatabase &Catalogue() const { return *FCatalogue; }
    /// The path of the open catalogue file; empty for an unnamed catalogue.
    const QString &FileName() const { return FFileName; }
    void SetFileName(const QString &FileName);
    /// The item shown on the pages, or none; it belongs to the catalogue.
    TTurbineInfo *Current() const { return FCurrent; }
    void SetCurrent(TTurbineInfo *Item);
    /// Whether the catalogue differs from its file.
    bool Modified() const;
    /// True once an item is shown and its pages take edits; false while an item is being
    /// displayed and recalculated, when the pages ignore their own change events.
    bool ItemShown() const { return FItemShown; }
    void SetItemShown(bool Shown) { FItemShown = Shown; }

    TCatalogueHistory &History() { return FHistory; }
    QUndoStack *UndoStack() { return FHistory.Stack(); }

    /// Replaces the catalogue by Catalogue (a new, empty one when null) named FileName: no
    /// current item, no steps, the catalogue as saved.
    void Replace(std::unique_ptr<TTurbineDatabase> Catalogue, const QString &FileName);

signals:
    /// The whole catalogue was replaced (New, Open).
    void catalogueReplaced();
    void currentChanged(TTurbineInfo *Item);
    void fileNameChanged(const QString &FileName);
    void modifiedChanged(bool Modified);

private:
    std::unique_ptr<TTurbineDatabase> FCatalogue;
    QString FFileName;
    TTurbineInfo *FCurrent = nullptr;
    bool FItemShown = false;
    bool FLastModified = false;
    // Declared last: its steps refer to the catalogue, so it goes first.
    TCatalogueHistory FHistory;
};

/// Sets the session's ItemShown state for its lifetime and puts the old one back.
class TItemShownScope
{
public:
    TItemShownScope(TCatalogueSession &Session, bool Shown)
        : FSession(Session), FOld(Session.ItemShown())
    {
        FSession.SetItemShown(Shown);
    }
    ~TItemShownScope() { FSession.SetItemShown(FOld); }
    TItemShownScope(const TItemShownScope &) = delete;
    TItemShownScope &operator=(const TItemShownScope &) = delete;

private:
    TCatalogueSession &FSession;
    bool FOld;
};
