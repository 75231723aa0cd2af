#include "cataloguehistory.h"

#include "binarystreamer.h"
#include "turbinedatabase.h"
#include "turbineinfo.h"
#include "uiguards.h"

#include <QBuffer>

#include <utility>

namespace {

QString ItemText(const TTurbineInfo &Item)
{
    return Item.Name().isEmpty() ? TCatalogueHistory::tr("项目", "a step's unnamed item")
                                 : QStringLiteral("“%1”").arg(Item.Name());
}

} // namespace

/// One change of an item: the item's state before and after it.
class TItemStateCommand : public QUndoCommand
{
public:
    TItemStateCommand(TCatalogueHistory &History, int Index,
                      std::shared_ptr<const TTurbineInfo> Before, QByteArray BeforeForm,
                      std::shared_ptr<const TTurbineInfo> After, QByteArray AfterForm,
                      quint64 Typing)
        : QUndoCommand(TCatalogueHistory::tr("修改%1").arg(ItemText(*After))), FHistory(History),
          FIndex(Index), FBefore(std::move(Before)), FAfter(std::move(After)),
          FBeforeForm(std::move(BeforeForm)), FAfterForm(std::move(AfterForm)), FTyping(Typing)
    {
    }

    int id() const override { return FTyping != 0 ? 1 : -1; }

    bool mergeWith(const QUndoCommand *Other) override
    {
        // The keys typed into one field while it keeps the focus are one change.
        const auto *next = dynamic_cast<const TItemStateCommand *>(Other);
        if (!next || next->FTyping != FTyping || next->FIndex != FIndex)
            return false;
        FAfter = next->FAfter;
        FAfterForm = next->FAfterForm;
        setText(next->text());
        // Typing that ends where it began is no change at all.
        setObsolete(FAfterForm == FBeforeForm);
        return true;
    }

    void undo() override { FHistory.Replace(FIndex, *FBefore); }

    void redo() override
    {
        // The first run is the edit itself, which the item already holds.
        if (std::exchange(FFirstRun, false))
            return;
        FHistory.Replace(FIndex, *FAfter);
    }

private:
    TCatalogueHistory &FHistory;
    int FIndex;
    std::shared_ptr<const TTurbineInfo> FBefore;
    std::shared_ptr<const TTurbineInfo> FAfter;
    QByteArray FBeforeForm;
    QByteArray FAfterForm;
    quint64 FTyping;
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
    FWatched = nullptr;
    FWatchedState.reset();
    FWatchedForm.clear();
    FGroupDepth = 0;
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

void TCatalogueHistory::Watch(const TTurbineInfo *Item)
{
    FWatched = Item;
    FWatchedForm = SavedForm(Item);
    FWatchedState = Item ? std::shared_ptr<const TTurbineInfo>(Snapshot(*Item)) : nullptr;
}

bool TCatalogueHistory::NoteChange(quint64 Typing)
{
    if (FGroupDepth > 0 || FApplying || !FWatched || !FDatabase)
        return false;
    const int index = FDatabase->indexOf(FWatched);
    if (index < 0)
        return false;
    QByteArray form = SavedForm(FWatched);
    if (form == FWatchedForm)
        return false;
    std::shared_ptr<const TTurbineInfo> after = Snapshot(*FWatched);
    auto *command =
        new TItemStateCommand(*this, index, FWatchedState, FWatchedForm, after, form, Typing);
    FWatchedState = std::move(after);
    FWatchedForm = std::move(form);
    Push(command);
    return true;
}

void TCatalogueHistory::BeginGroup()
{
    ++FGroupDepth;
}

void TCatalogueHistory::EndGroup()
{
    if (FGroupDepth > 0 && --FGroupDepth == 0)
        NoteChange();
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
    TFlagScope applying(FApplying, true);
    if (FOnBeforeChange)
        FOnBeforeChange(TItemChange::icReplace, Index);
    if (FDatabase->GetItems(Index) == FWatched)
        FWatched = nullptr;
    FDatabase->SetItems(Index, Snapshot(State));
    if (FOnAfterChange)
        FOnAfterChange(TItemChange::icReplace, Index);
}

void TCatalogueHistory::Insert(int Index, const TTurbineInfo &State)
{
    TFlagScope applying(FApplying, true);
    if (FOnBeforeChange)
        FOnBeforeChange(TItemChange::icInsert, Index);
    FDatabase->Insert(Index, Snapshot(State));
    if (FOnAfterChange)
        FOnAfterChange(TItemChange::icInsert, Index);
}

void TCatalogueHistory::Remove(int Index)
{
    TFlagScope applying(FApplying, true);
    if (FOnBeforeChange)
        FOnBeforeChange(TItemChange::icRemove, Index);
    if (FDatabase->GetItems(Index) == FWatched)
        FWatched = nullptr;
    FDatabase->Delete(Index);
    if (FOnAfterChange)
        FOnAfterChange(TItemChange::icRemove, Index);
}
