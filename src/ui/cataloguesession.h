#pragma once

#include "cataloguehistory.h"

#include <QObject>
#include <QSet>
#include <QString>

#include <memory>

class QUndoStack;
class TTurbineDatabase;
class TTurbineInfo;

/// The open catalogue and what the window works on: the catalogue itself, its file name, the
/// current item and the undo history. The session is the only owner of that state; the main
/// window and the editor pages get it by reference and hear of its changes through its signals.
///
/// Every change of the catalogue goes through the session as one undo command (EditItem,
/// AddItem, RemoveItem): the pages hold their item read-only and ask the session for each
/// change. The views (the item list, the pages, the title, the commands' states) follow the
/// session's signals.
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
    /// Makes Item current. An item that shows for the first time since the catalogue was read
    /// has its results derived then (once); when that changes what the file holds of it (a file
    /// written by another program) the catalogue no longer equals its file, though no step was
    /// made.
    void SetCurrent(TTurbineInfo *Item);
    /// Derives Item's results as showing it for the first time would (once), without making it
    /// current: the analyses over several items read results that are up to date.
    void Derive(TTurbineInfo *Item);

    /// Changes Item (of the catalogue) by Edit as one undo step and derives its results once
    /// when What holds iaResults; Field names the field for merging typed keys (Merge). Does
    /// nothing for an item outside the catalogue. Returns whether the item changed.
    bool EditItem(const TTurbineInfo *Item, const QString &Field, const TItemEdit &Edit,
                  TItemAspects What, TEditMerge Merge = TEditMerge::emNone);
    /// Edits between BeginEdit and the matching EndEdit (a paste of many cells) are one step
    /// with one derivation; the views hear of them once, at the end.
    void BeginEdit() { FHistory.BeginGroup(); }
    void EndEdit() { FHistory.EndGroup(); }
    /// Adds Item at the end of the catalogue as one step named Text.
    void AddItem(std::unique_ptr<TTurbineInfo> Item, const QString &Text);
    /// Removes the item at Index as one step.
    void RemoveItem(int Index);
    /// How many times an item's results were derived (RecalculateItem) in this session.
    quint64 Derivations() const { return FHistory.Derivations(); }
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
    /// The catalogue gained the item at Index.
    void itemAdded(int Index);
    /// The item at Index is about to leave the catalogue (it still exists).
    void itemAboutToBeRemoved(int Index);
    /// The item that was at Index has left the catalogue.
    void itemRemoved(int Index);
    /// The item at Index is about to be replaced by another state of it (a step undone or
    /// redone): whoever holds it lets it go.
    void itemAboutToBeReplaced(int Index);
    /// The item at Index changed in What (with iaReplaced it is another object now).
    void itemChanged(int Index, TItemAspects What);

private:
    std::unique_ptr<TTurbineDatabase> FCatalogue;
    QString FFileName;
    TTurbineInfo *FCurrent = nullptr;
    bool FItemShown = false;
    bool FLastModified = false;
    /// The items whose results were derived since they came into the catalogue.
    QSet<const TTurbineInfo *> FDerived;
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
