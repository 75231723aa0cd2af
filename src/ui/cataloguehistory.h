#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUndoStack>

#include <functional>
#include <memory>
#include <vector>

class TTurbineDatabase;
class TTurbineInfo;

/// An edit of an item: changes the item handed to it.
using TItemEdit = std::function<void(TTurbineInfo &Item)>;

/// What an edit of an item changes, so that each view redraws only what it shows of it.
enum class TItemAspect
{
    iaListColumns = 0x1, ///< what the item list shows: name, manufacturer, type, hub height, date
    iaData = 0x2,        ///< the entered data the results are derived from
    iaResults = 0x4,     ///< the derived results (the edit recalculates the item)
    iaReplaced = 0x8,    ///< the slot holds another item object now (a step undone or redone)
};
Q_DECLARE_FLAGS(TItemAspects, TItemAspect)
Q_DECLARE_OPERATORS_FOR_FLAGS(TItemAspects)

/// Whether an edit can join the step before it.
enum class TEditMerge
{
    emNone,  ///< the edit is a step of its own
    emTyping ///< a key typed into a field: it joins the step of the keys typed into that field
};

/// What an undo step does to one slot of the catalogue.
enum class TItemChange
{
    icReplace, ///< the item at the index is replaced by another state of it
    icInsert,  ///< an item is inserted at the index
    icRemove   ///< the item at the index is removed
};

/// The undo history of the open catalogue. Every change to the catalogue is one command on a
/// QUndoStack that makes the change itself: an edit runs its change on the item and derives the
/// item's results once, and holds snapshots of the item before and after, so undoing and redoing
/// restore exactly what the file would hold. The stack's clean state is the saved file: the
/// session's modified state follows it.
///
/// The history refers to items by their index in the catalogue: every step runs on the state the
/// catalogue had when the step was made, so the index is always the right one.
class TCatalogueHistory : public QObject
{
    Q_OBJECT
public:
    /// Told before and after a step changes a slot of the catalogue, so that the window can let
    /// go of an item before it is destroyed and show the catalogue as it now is.
    using TChangeHook = std::function<void(TItemChange Change, int Index)>;

    explicit TCatalogueHistory(QObject *Parent = nullptr);
    ~TCatalogueHistory() override;

    QUndoStack *Stack() { return &FStack; }
    const QUndoStack *Stack() const { return &FStack; }
    TTurbineDatabase *Database() const { return FDatabase; }
    void SetOnBeforeChange(TChangeHook Hook) { FOnBeforeChange = std::move(Hook); }
    void SetOnAfterChange(TChangeHook Hook) { FOnAfterChange = std::move(Hook); }

    /// Starts over on Database (New, Open): no steps, nothing watched, the catalogue as saved.
    void Reset(TTurbineDatabase *Database);
    /// The catalogue now equals its file (after a save or a load).
    void SetSaved();
    /// The catalogue now differs from its file in a way that no step returns from.
    void MarkUnsaved();
    /// Whether a step is being undone or redone.
    bool Applying() const { return FApplying; }

    /// Changes the item at Index by Edit as one step, then derives its results once when What
    /// holds iaResults. Edits with Merge emTyping of the same Field of the same item follow on
    /// as one step while no other step comes between. Returns whether the item changed what the
    /// file holds of it.
    bool EditItem(int Index, const QString &Field, const TItemEdit &Edit, TItemAspects What,
                  TEditMerge Merge = TEditMerge::emNone);
    /// Edits between BeginGroup and the matching EndGroup (a paste of many cells) change the
    /// item at once and become one step when the outermost group ends, with one derivation.
    void BeginGroup();
    void EndGroup();

    /// Adds Item at the end of the catalogue as one step; Text names the step.
    void AddItem(std::unique_ptr<TTurbineInfo> Item, const QString &Text);
    /// Removes the item at Index as one step.
    void RemoveItem(int Index);

    /// The form in which the file holds the item (empty for none).
    static QByteArray SavedForm(const TTurbineInfo *Item);
    /// A copy of Item that the file holds exactly as it holds Item (a clone keeps its name).
    static std::unique_ptr<TTurbineInfo> Snapshot(const TTurbineInfo &Item);
    /// Derives the results of Item (RecalculateItem); every derivation of the program's items
    /// runs through here and is counted.
    void Derive(TTurbineInfo &Item);
    /// How many derivations ran since the history was made.
    quint64 Derivations() const { return FDerivations; }
    /// Told after an edit changed the item at Index in place.
    using TEditHook = std::function<void(int Index, TItemAspects What)>;
    void SetOnEdited(TEditHook Hook) { FOnEdited = std::move(Hook); }

signals:
    /// The saved state may have changed (a reset, a save, a change no step returns from).
    void savedStateChanged();

private:
    friend class TItemEditCommand;
    friend class TItemListCommand;

    void Replace(int Index, const TTurbineInfo &State);
    void Insert(int Index, const TTurbineInfo &State);
    void Remove(int Index);
    void Push(QUndoCommand *Command);
    void SyncModified();
    void Edited(int Index, TItemAspects What);

    QUndoStack FStack;
    TTurbineDatabase *FDatabase = nullptr;
    TChangeHook FOnBeforeChange;
    TChangeHook FOnAfterChange;
    TEditHook FOnEdited;
    int FGroupDepth = 0;
    /// The open group's item: its index and its state when the group's first edit came.
    int FGroupIndex = -1;
    std::shared_ptr<const TTurbineInfo> FGroupBefore;
    QByteArray FGroupBeforeForm;
    TItemAspects FGroupWhat;
    quint64 FDerivations = 0;
    bool FApplying = false;
    /// Whether the last edit run by EditItem changed what the file holds (set by its first redo).
    bool FLastEditChanged = false;
};
