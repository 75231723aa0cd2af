#include "cataloguehistory.h"

#include "binarystreamer.h"
#include "recalculate.h"
#include "turbinedatabase.h"
#include "turbineinfo.h"
#include "uiguards.h"

#include <QBuffer>
#include <QScopedValueRollback>

#include <utility>

namespace {

QString ItemText(const TTurbineInfo &Item)
{
    return Item.Name().isEmpty() ? TCatalogueHistory::tr("项目", "a step's unnamed item")
                                 : QStringLiteral("“%1”").arg(Item.Name());
}

} // namespace

/// One edit of an item. The first redo runs the edit on the item and derives its results (a
/// group's edits have run already; it derives once for all of them); it then keeps the item's
/// state before and after, which undo and the later redos put back.
class TItemEditCommand : public QUndoCommand
{
public:
    TItemEditCommand(TCatalogueHistory &History, int Index, QString Field, TItemEdit Edit,
                     TItemAspects What, TEditMerge Merge)
        : FHistory(History), FIndex(Index), FField(std::move(Field)), FEdit(std::move(Edit)),
          FWhat(What), FMerge(Merge)
    {
        const TTurbineInfo &item = *FHistory.FDatabase->GetItems(FIndex);
        FBefore = TCatalogueHistory::Snapshot(item);
        FBeforeForm = TCatalogueHistory::SavedForm(&item);
    }

    /// A group's edits, which the item holds already: Before is its state before the first.
    TItemEditCommand(TCatalogueHistory &History, int Index,
                     std::shared_ptr<const TTurbineInfo> Before, QByteArray BeforeForm,
                     TItemAspects What)
        : FHistory(History), FIndex(Index), FWhat(What), FMerge(TEditMerge::emNone),
          FBefore(std::move(Before)), FBeforeForm(std::move(BeforeForm))
    {
    }

    int id() const override { return FMerge == TEditMerge::emTyping ? 1 : -1; }

    bool mergeWith(const QUndoCommand *Other) override
    {
        // The keys typed into one field of one item are one change, wherever the focus went
        // between them, until another step comes between.
        const auto *next = dynamic_cast<const TItemEditCommand *>(Other);
        if (!next || next->FMerge != TEditMerge::emTyping || next->FField != FField ||
            next->FIndex != FIndex)
            return false;
        FAfter = next->FAfter;
        FAfterForm = next->FAfterForm;
        FWhat |= next->FWhat;
        setText(next->text());
        // Typing that ends where it began is no change at all.
        setObsolete(FAfterForm == FBeforeForm);
        return true;
    }

    void undo() override { FHistory.Replace(FIndex, *FBefore); }

    void redo() override
    {
        if (!std::exchange(FFirstRun, false)) {
            FHistory.Replace(FIndex, *FAfter);
            return;
        }
        TTurbineInfo &item = *FHistory.FDatabase->GetItems(FIndex);
        if (FEdit)
            FEdit(item);
        if (FWhat.testFlag(TItemAspect::iaResults))
            FHistory.Derive(item);
        FAfter = TCatalogueHistory::Snapshot(item);
        FAfterForm = TCatalogueHistory::SavedForm(&item);
        setText(TCatalogueHistory::tr("修改%1").arg(ItemText(item)));
        // An edit that changes nothing the file holds is no step; the stack drops it.
        setObsolete(FAfterForm == FBeforeForm);
        FHistory.FLastEditChanged = !isObsolete();
        FHistory.Edited(FIndex, FWhat);
    }

private:
    TCatalogueHistory &FHistory;
    int FIndex;
    QString FField;
    TItemEdit FEdit;
    TItemAspects FWhat;
    TEditMerge FMerge;
    std::shared_ptr<const TTurbineInfo> FBefore;
    std::shared_ptr<const TTurbineInfo> FAfter;
    QByteArray FBeforeForm;
    QByteArray FAfterForm;
    bool FFirstRun = true;
};

/// An item added to or removed from the catalogue, with a snapshot of the item.
class TItemListCommand : public QUndoCommand
{
public:
    TItemListCommand(TCatalogueHistory &History, int Index, std::unique_ptr<TTurbineInfo> Item,
                     bool Adds, const QString &Text)
        : QUndoCommand(Text), FHistory(History), FIndex(Index), FItem(std::move(Item)), FAdds(Adds)
    {
    }

    void undo() override { FAdds ? FHistory.Remove(FIndex) : FHistory.Insert(FIndex, *FItem); }
    void redo() override { FAdds ? FHistory.Insert(FIndex, *FItem) : FHistory.Remove(FIndex); }

private:
    TCatalogueHistory &FHistory;
    int FIndex;
    std::unique_ptr<TTurbineInfo> FItem;
    bool FAdds;
};

// ---------------------------------------------------------------------------------------------

TCatalogueHistory::TCatalogueHistory(QObject *Parent) : QObject(Parent)
{
    FStack.setObjectName(QStringLiteral("UndoStack"));
    // Every step holds a copy of an item; the oldest go once there are this many.
    FStack.setUndoLimit(1000);
    connect(&FStack, &QUndoStack::cleanChanged, this, [this] { SyncModified(); });
    connect(&FStack, &QUndoStack::indexChanged, this, [this] { SyncModified(); });
}

TCatalogueHistory::~TCatalogueHistory()
{
    // The steps go before the hooks and the catalogue they refer to.
    FStack.disconnect(this);
    FStack.clear();
}

QByteArray TCatalogueHistory::SavedForm(const TTurbineInfo *Item)
{
    if (!Item)
        return {};
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    TBinaryStreamer streamer(&buffer);
    Item->SaveToStream(streamer, buffer);
    streamer.Flush();
    // The extension data is saved after the record: a change to it is a change of the item too.
    if (!Item->Extension().IsEmpty())
        buffer.write(Item->Extension().ToJsonText());
    return buffer.buffer();
}

std::unique_ptr<TTurbineInfo> TCatalogueHistory::Snapshot(const TTurbineInfo &Item)
{
    return Item.Copy();
}

void TCatalogueHistory::Reset(TTurbineDatabase *Database)
{
    FStack.clear();
    FDatabase = Database;
    FGroupDepth = 0;
    FGroupIndex = -1;
    FGroupBefore.reset();
    FGroupBeforeForm.clear();
    FGroupWhat = {};
    SyncModified();
}

void TCatalogueHistory::SetSaved()
{
    FStack.setClean();
    SyncModified();
}

void TCatalogueHistory::MarkUnsaved()
{
    FStack.resetClean();
    SyncModified();
}

void TCatalogueHistory::SyncModified()
{
    emit savedStateChanged();
}

void TCatalogueHistory::Derive(TTurbineInfo &Item)
{
    ++FDerivations;
    RecalculateItem(Item);
}

void TCatalogueHistory::Edited(int Index, TItemAspects What)
{
    if (FOnEdited)
        FOnEdited(Index, What);
}

bool TCatalogueHistory::EditItem(int Index, const QString &Field, const TItemEdit &Edit,
                                 TItemAspects What, TEditMerge Merge)
{
    if (FApplying || !FDatabase || Index < 0 || Index >= FDatabase->Count() || !Edit)
        return false;
    if (FGroupDepth > 0) {
        // In a group the edits change the item at once; the group's end makes them one step.
        TTurbineInfo &item = *FDatabase->GetItems(Index);
        if (FGroupIndex < 0) {
            FGroupIndex = Index;
            FGroupBefore = Snapshot(item);
            FGroupBeforeForm = SavedForm(&item);
        } else if (FGroupIndex != Index) {
            return false;
        }
        Edit(item);
        FGroupWhat |= What;
        return true;
    }
    // The command's first redo, inside the push, compares the saved forms before and after the
    // edit; whether the step then stands, merges into the one before or is dropped, that says
    // whether the edit changed the item.
    FLastEditChanged = false;
    Push(new TItemEditCommand(*this, Index, Field, Edit, What, Merge));
    return FLastEditChanged;
}

void TCatalogueHistory::BeginGroup()
{
    ++FGroupDepth;
}

void TCatalogueHistory::EndGroup()
{
    if (FGroupDepth <= 0 || --FGroupDepth > 0)
        return;
    const int index = std::exchange(FGroupIndex, -1);
    std::shared_ptr<const TTurbineInfo> before = std::move(FGroupBefore);
    const QByteArray beforeForm = std::exchange(FGroupBeforeForm, {});
    const TItemAspects what = std::exchange(FGroupWhat, {});
    if (index < 0 || !FDatabase || index >= FDatabase->Count())
        return;
    Push(new TItemEditCommand(*this, index, std::move(before), beforeForm, what));
}

void TCatalogueHistory::AddItem(std::unique_ptr<TTurbineInfo> Item, const QString &Text)
{
    if (!FDatabase || !Item)
        return;
    Push(new TItemListCommand(*this, FDatabase->Count(), std::move(Item), true, Text));
}

void TCatalogueHistory::RemoveItem(int Index)
{
    if (!FDatabase || Index < 0 || Index >= FDatabase->Count())
        return;
    const TTurbineInfo &item = *FDatabase->GetItems(Index);
    Push(new TItemListCommand(*this, Index, Snapshot(item), false,
                              tr("删除%1").arg(ItemText(item))));
}

void TCatalogueHistory::Push(QUndoCommand *Command)
{
    FStack.push(Command);
}

void TCatalogueHistory::Replace(int Index, const TTurbineInfo &State)
{
    const QScopedValueRollback<bool> applying(FApplying, true);
    if (FOnBeforeChange)
        FOnBeforeChange(TItemChange::icReplace, Index);
    std::unique_ptr<TTurbineInfo> item = Snapshot(State);
    // The snapshot holds what the file holds; the rest is derived again.
    Derive(*item);
    FDatabase->SetItems(Index, std::move(item));
    if (FOnAfterChange)
        FOnAfterChange(TItemChange::icReplace, Index);
}

void TCatalogueHistory::Insert(int Index, const TTurbineInfo &State)
{
    const QScopedValueRollback<bool> applying(FApplying, true);
    if (FOnBeforeChange)
        FOnBeforeChange(TItemChange::icInsert, Index);
    std::unique_ptr<TTurbineInfo> item = Snapshot(State);
    Derive(*item);
    FDatabase->Insert(Index, std::move(item));
    if (FOnAfterChange)
        FOnAfterChange(TItemChange::icInsert, Index);
}

void TCatalogueHistory::Remove(int Index)
{
    const QScopedValueRollback<bool> applying(FApplying, true);
    if (FOnBeforeChange)
        FOnBeforeChange(TItemChange::icRemove, Index);
    FDatabase->Delete(Index);
    if (FOnAfterChange)
        FOnAfterChange(TItemChange::icRemove, Index);
}
