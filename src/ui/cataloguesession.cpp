#include "cataloguesession.h"

#include "turbinedatabase.h"

#include <QUndoStack>

TCatalogueSession::TCatalogueSession(QObject *Parent)
    : QObject(Parent), FCatalogue(std::make_unique<TTurbineDatabase>())
{
    FHistory.Reset(FCatalogue.get());
    // A step, an undo, a save and a result derived anew can each move the stack to or away from
    // its saved state.
    connect(&FHistory, &TCatalogueHistory::savedStateChanged, this, [this] {
        const bool modified = Modified();
        if (modified != FLastModified) {
            FLastModified = modified;
            emit modifiedChanged(modified);
        }
    });
}

TCatalogueSession::~TCatalogueSession()
{
    FHistory.disconnect(this);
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
    FCurrent = Item;
    emit currentChanged(Item);
}

void TCatalogueSession::Replace(std::unique_ptr<TTurbineDatabase> Catalogue,
                                const QString &FileName)
{
    SetCurrent(nullptr);
    FItemShown = false;
    // The steps refer to the catalogue going away.
    FHistory.Reset(nullptr);
    FCatalogue = Catalogue ? std::move(Catalogue) : std::make_unique<TTurbineDatabase>();
    FHistory.Reset(FCatalogue.get());
    SetFileName(FileName);
    emit catalogueReplaced();
}
