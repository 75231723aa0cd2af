#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUndoStack>

#include <functional>
#include <memory>

class TTurbineDatabase;
class TTurbineInfo;

/// What an undo step does to one slot of the catalogue.
enum class TItemChange
{
    icReplace, ///< the item at the index is replaced by another state of it
    icInsert,  ///< an item is inserted at the index
    icRemove   ///< the item at the index is removed
};

/// The undo history of the open catalogue. Every change to the catalogue is one step on a
/// QUndoStack; a step holds snapshots of the item it changes (or of the item it adds or removes),
/// so undoing and redoing restore exactly what the file would hold. The stack's clean state is
/// the saved file: the session's modified state follows it.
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

    /// Takes Item (of the catalogue) as it now is as the state its next change starts from.
    void Watch(const TTurbineInfo *Item);
    /// Records the change of the watched item since it was watched (or since its last recorded
    /// change) as one step. Does nothing while a group is open, while a step is applied, or when
    /// the saved form of the item is unchanged; returns whether it differed. Changes with the
    /// same non-zero Typing key (keys typed into one field) follow on as one step.
    bool NoteChange(quint64 Typing = 0);
    /// Changes made between BeginGroup and the matching EndGroup (a paste of many cells) become
    /// one step, recorded when the outermost group ends.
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

signals:
    /// The saved state may have changed (a reset, a save, a change no step returns from).
    void savedStateChanged();

private:
    friend class TItemStateCommand;
    friend class TItemListCommand;

    void Replace(int Index, const TTurbineInfo &State);
    void Insert(int Index, const TTurbineInfo &State);
    void Remove(int Index);
    void Push(QUndoCommand *Command);
    void SyncModified();

    QUndoStack FStack;
    TTurbineDatabase *FDatabase = nullptr;
    TChangeHook FOnBeforeChange;
    TChangeHook FOnAfterChange;
    const TTurbineInfo *FWatched = nullptr;
    std::shared_ptr<const TTurbineInfo> FWatchedState;
    QByteArray FWatchedForm;
    int FGroupDepth = 0;
    bool FApplying = false;
};
