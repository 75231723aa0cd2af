/*
 * Keeps one open catalogue together with its file name, current item and undo history, and turns
 * what the history does into Qt signals. An edit, addition or removal goes to the history as a
 * step; the history calls back through the hooks set in the constructor, which update FDerived and
 * emit the item signals. FDerived holds the items whose results are up to date, by address, so an
 * entry has to go before its item is destroyed. Replace swaps the whole catalogue, and there the
 * order of the calls matters.
 */
#include "cataloguesession.h"

#include "turbinedatabase.h"
#include "turbineinfo.h"

#include <QUndoStack>

TCatalogueSession::TCatalogueSession(QObject *Parent)
    : QObject(Parent), FCatalogue(std::make_unique<TTurbineDatabase>())
{
    FHistory.Reset(FCatalogue.get());
    // A step, an undo, a save and a result derived anew can each move the stack to or away from
    // its saved state.
    connect(&FHistory, &TCatalogueHistory::savedStateChanged, this, [this] {
        // The history signals on every move of the stack, so the last value is kept and
        // modifiedChanged goes out only on a real flip: three edits after a save emit it once.
        const bool modified = Modified();
        if (modified != FLastModified) {
            FLastModified = modified;
            emit modifiedChanged(modified);
        }
    });
    FHistory.SetOnBeforeChange([this](TItemChange Change, int Index) {
        if (Change == TItemChange::icInsert)
            return;
        // Done while the item still exists: a later item could be allocated at the same address
        // and would then pass for derived.
        FDerived.remove(FCatalogue->GetItems(Index));
        if (Change == TItemChange::icReplace)
            emit itemAboutToBeReplaced(Index);
        else
            emit itemAboutToBeRemoved(Index);
    });
    FHistory.SetOnAfterChange([this](TItemChange Change, int Index) {
        switch (Change) {
        case TItemChange::icInsert:
            // A step derives the results of the item it puts into the catalogue.
            FDerived.insert(FCatalogue->GetItems(Index));
            emit itemAdded(Index);
            break;
        case TItemChange::icRemove:
            emit itemRemoved(Index);
            break;
        case TItemChange::icReplace:
            FDerived.insert(FCatalogue->GetItems(Index));
            emit itemChanged(Index, TItemAspect::iaListColumns | TItemAspect::iaData |
                                        TItemAspect::iaResults | TItemAspect::iaReplaced);
            break;
        }
    });
    FHistory.SetOnEdited([this](int Index, TItemAspects What) {
        if (What.testFlag(TItemAspect::iaResults))
            FDerived.insert(FCatalogue->GetItems(Index));
        emit itemChanged(Index, What);
    });
}

TCatalogueSession::~TCatalogueSession()
{
    // The hooks and the connection go first, so that the final Reset emits nothing from a session
    // being destroyed.
    FHistory.disconnect(this);
    FHistory.SetOnBeforeChange(nullptr);
    FHistory.SetOnAfterChange(nullptr);
    FHistory.SetOnEdited(nullptr);
    FHistory.Reset(nullptr);
    FCurrent = nullptr;
}

bool TCatalogueSession::Modified() const
{
    return !FHistory.Stack()->isClean();
}

void TCatalogueSession::SetFileName(const QString &FileName)
{
    if (FileName == FFileName)
        return;
    FFileName = FileName;
    emit fileNameChanged(FFileName);
}

void TCatalogueSession::SetCurrent(TTurbineInfo *Item)
{
    if (Item == FCurrent)
        return;
    // Derived before the switch, so receivers of currentChanged find results that are up to date.
    Derive(Item);
    FCurrent = Item;
    emit currentChanged(Item);
}

void TCatalogueSession::Derive(TTurbineInfo *Item)
{
    // The item is entered in the set before the work and the signal, so a slot that asks for the
    // same item again returns at once.
    if (Item && !FDerived.contains(Item)) {
        FDerived.insert(Item);
        const QByteArray stored = TCatalogueHistory::SavedForm(Item);
        FHistory.Derive(*Item);
        // Results derived anew are no step the user made: the catalogue just no longer equals
        // its file.
        if (TCatalogueHistory::SavedForm(Item) != stored && !FHistory.Applying())
            FHistory.MarkUnsaved();
        emit itemChanged(FCatalogue->indexOf(Item), TItemAspect::iaResults);
    }
}

bool TCatalogueSession::EditItem(const TTurbineInfo *Item, const QString &Field,
                                 const TItemEdit &Edit, TItemAspects What, TEditMerge Merge)
{
    const int index = Item ? FCatalogue->indexOf(Item) : -1;
    if (index < 0)
        return false;
    return FHistory.EditItem(index, Field, Edit, What, Merge);
}

void TCatalogueSession::AddItem(std::unique_ptr<TTurbineInfo> Item, const QString &Text)
{
    FHistory.AddItem(std::move(Item), Text);
}

void TCatalogueSession::RemoveItem(int Index)
{
    FHistory.RemoveItem(Index);
}

void TCatalogueSession::Replace(std::unique_ptr<TTurbineDatabase> Catalogue,
                                const QString &FileName)
{
    // Views let go of the old item while its catalogue still exists; catalogueReplaced comes last,
    // when history and file name already fit the new one.
    SetCurrent(nullptr);
    FItemShown = false;
    FDerived.clear();
    // The steps refer to the catalogue going away.
    FHistory.Reset(nullptr);
    FCatalogue = Catalogue ? std::move(Catalogue) : std::make_unique<TTurbineDatabase>();
    FHistory.Reset(FCatalogue.get());
    SetFileName(FileName);
    emit catalogueReplaced();
}
