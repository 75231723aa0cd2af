#include "itemlistpanel.h"

#include "apphelp.h"
#include "appinfo.h"
#include "catalogueform.h"
#include "cataloguesession.h"
#include "errorguard.h"
#include "itemlistmodel.h"
#include "pagehost.h"
#include "turbinedatabase.h"
#include "uiguards.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QScopedValueRollback>
#include <QShortcut>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

constexpr int RowHeight = 24;
/// The widest a stored column of the list may be; a wider one comes from a damaged store.
constexpr int MaxColumnWidth = 5000;

} // namespace

bool TItemListPanel::Guarded(const std::function<void()> &Work)
{
    return RunGuarded(Work, [this](const QString &Message) {
        QMessageBox::critical(window(), ProgramTitle(), Message);
    });
}

TItemListPanel::TItemListPanel(TCatalogueSession &Session, TPageHost &Pages, QWidget *Parent)
    : QWidget(Parent), FSession(Session), FPages(Pages)
{
    setObjectName(QStringLiteral("ItemListPanel"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    CreateFilterBox();
    CreateList();
    layout->addWidget(FFilterEdit);
    layout->addWidget(FList, 1);
    setTabOrder(FFilterEdit, FList);
    FollowListRows();
    FollowSession();
}

// The window's session may be gone when the panel goes with the window's children; the
// connections to it went with it.
TItemListPanel::~TItemListPanel() = default;

void TItemListPanel::Detach()
{
    disconnect(FFocusWatch);
    FSession.disconnect(this);
}

void TItemListPanel::CreateFilterBox()
{
    // The filter above the list narrows it to the items whose name, manufacturer or type holds
    // the text typed; Ctrl+F goes to it from anywhere, Escape in it clears it.
    FFilterEdit = new QLineEdit(this);
    FFilterEdit->setObjectName(QStringLiteral("ItemFilter"));
    FFilterEdit->setAccessibleName(TCatalogueForm::tr("筛选项目"));
    FFilterEdit->setPlaceholderText(TCatalogueForm::tr("筛选名称、制造商或类型 (Ctrl+F)"));
    FFilterEdit->setClearButtonEnabled(true);
    FFilterEdit->installEventFilter(this);
    SetHelpAnchor(FFilterEdit, QStringLiteral("item-list"));
    connect(FFilterEdit, &QLineEdit::textChanged, this,
            [this](const QString &Text) { Guarded([&] { ApplyFilter(Text); }); });
    auto *findShortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F), this);
    connect(findShortcut, &QShortcut::activated, this, [this] {
        FFilterEdit->setFocus(Qt::ShortcutFocusReason);
        FFilterEdit->selectAll();
    });
}

void TItemListPanel::CreateList()
{
    FModel = new TItemListModel(FSession, this);
    FProxy = new TItemListProxy(*FModel, this);
    FList = new QTableView(this);
    FList->setObjectName(QStringLiteral("ItemList"));
    FList->setAccessibleName(TCatalogueForm::tr("项目列表"));
    FList->setModel(FProxy);
    FList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FList->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Several rows can be selected (Shift and Ctrl with the mouse or the keys) for the analyses
    // over several items; the current row is the item on the pages.
    FList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    FList->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    FList->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    FList->setWordWrap(false);
    // Tab goes on to the next control, as everywhere else in the window; walking the cells with
    // it would make another item current at the end of each row.
    FList->setTabKeyNavigation(false);
    FList->verticalHeader()->hide();
    FList->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    FList->verticalHeader()->setDefaultSectionSize(RowHeight);
    QHeaderView *header = FList->horizontalHeader();
    // Each column is as wide as its texts until the user drags it wider or narrower; the widths
    // the user chose stay, also through the next start.
    header->setSectionResizeMode(QHeaderView::Interactive);
    connect(header, &QHeaderView::sectionResized, this, [this, header] {
        if (FSizingColumns)
            return;
        FColumnWidths.clear();
        for (int c = 0; c < header->count(); ++c)
            FColumnWidths << header->sectionSize(c);
    });
    header->setSectionsClickable(true);
    // The list always selects a whole row; highlighting would set every title in bold, which
    // no longer fits its column.
    header->setHighlightSections(false);
    header->setSortIndicatorShown(true);
    header->setSortIndicator(-1, Qt::AscendingOrder);
    // A header click sorts by its column, the second click on it the other way round.
    connect(header, &QHeaderView::sectionClicked, this,
            [this](int Column) { Guarded([&] { ClickSort(Column); }); });
    // Delete removes the current item.
    FList->installEventFilter(this);
}

void TItemListPanel::FollowListRows()
{
    connect(FList->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &Now, const QModelIndex &Before) {
                const int row = Now.isValid() ? Now.row() : -1;
                const int oldRow = Before.isValid() ? Before.row() : -1;
                // While a step changes the catalogue the rows move under the list; the step
                // makes the row of its item current itself.
                if (row == oldRow || FSession.History().Applying())
                    return;
                // A row without an item (the list emptied) or the current item's own row (the
                // list selecting it after a sort, a filter or a step, or after the item was made
                // current) is no choice of the user's.
                const TTurbineInfo *item = ItemOfRow(row);
                if (!item || item == FSession.Current())
                    return;
                Guarded([&] { RowChanged(oldRow, row); });
            });
    FFocusWatch =
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget *Old, QWidget *Now) {
            if (Old && Now && FPages.isAncestorOf(Old) &&
                (Now == FList || FList->isAncestorOf(Now)))
                FLeftEntry = Old;
        });
}

void TItemListPanel::FollowSession()
{
    // The model listens itself (it was connected first, so its rows are up to date here).
    connect(&FSession, &TCatalogueSession::itemAboutToBeReplaced, this,
            [this](int Index) { Guarded([&] { BeforeStep(TItemChange::icReplace, Index); }); });
    connect(&FSession, &TCatalogueSession::itemAboutToBeRemoved, this,
            [this](int Index) { Guarded([&] { BeforeStep(TItemChange::icRemove, Index); }); });
    connect(&FSession, &TCatalogueSession::itemAdded, this,
            [this](int Index) { Guarded([&] { AfterStep(TItemChange::icInsert, Index); }); });
    connect(&FSession, &TCatalogueSession::itemRemoved, this,
            [this](int Index) { Guarded([&] { AfterStep(TItemChange::icRemove, Index); }); });
    connect(&FSession, &TCatalogueSession::itemChanged, this, [this](int Index, TItemAspects What) {
        // The page host refreshes its pages from an edit itself.
        if (What.testFlag(TItemAspect::iaReplaced))
            Guarded([&] { AfterStep(TItemChange::icReplace, Index); });
    });
}

void TItemListPanel::RowChanged(int OldRow, int NewRow)
{
    // Clicking another item while an entry on the pages is invalid keeps the item and returns
    // to the entry.
    const QPointer<QWidget> left = std::exchange(FLeftEntry, nullptr);
    if (left && !TPageHost::EntryAcceptable(left)) {
        SelectRow(OldRow);
        left->setFocus(Qt::OtherFocusReason);
        // A click selects its row after making it current: select the item's row again once
        // the click is over.
        QMetaObject::invokeMethod(
            this, [this] { SelectRow(CurrentRow()); }, Qt::QueuedConnection);
        return;
    }
    ShowRow(NewRow);
}

void TItemListPanel::ShowRow(int Row)
{
    TTurbineInfo *item = ItemOfRow(Row);
    if (!item)
        return;
    {
        // Showing an item derives nothing: the session derives an item's results once, when it
        // first becomes current, and every edit derives them again in its step.
        TItemShownScope displaying(FSession, false);
        // The page host shows the item as it becomes current.
        FSession.SetCurrent(item);
    }
    FSession.SetItemShown(true);
}

bool TItemListPanel::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(Watched, Event);
    const auto *key = static_cast<QKeyEvent *>(Event);
    if (Watched == FFilterEdit && key->key() == Qt::Key_Escape && !FFilterEdit->text().isEmpty()) {
        FFilterEdit->clear();
        return true;
    }
    if (Watched == FList && key->key() == Qt::Key_Delete && key->modifiers() == Qt::NoModifier) {
        emit removeRequested();
        return true;
    }
    return QWidget::eventFilter(Watched, Event);
}

// --- Rows and items ---------------------------------------------------------------------------

TTurbineInfo *TItemListPanel::ItemOfRow(int Row) const
{
    if (Row < 0 || Row >= FProxy->rowCount())
        return nullptr;
    return FModel->ItemAt(FProxy->mapToSource(FProxy->index(Row, 0)).row());
}

int TItemListPanel::RowOfItem(const TTurbineInfo *Item) const
{
    const int source = FModel->RowOf(Item);
    if (source < 0)
        return -1;
    return FProxy->mapFromSource(FModel->index(source, 0)).row();
}

std::vector<TTurbineInfo *> TItemListPanel::SelectedItems() const
{
    QModelIndexList rows = FList->selectionModel()->selectedRows();
    std::sort(rows.begin(), rows.end(),
              [](const QModelIndex &a, const QModelIndex &b) { return a.row() < b.row(); });
    std::vector<TTurbineInfo *> items;
    for (const QModelIndex &row : rows)
        if (TTurbineInfo *item = ItemOfRow(row.row()))
            items.push_back(item);
    return items;
}

int TItemListPanel::CurrentRow() const
{
    return RowOfItem(FSession.Current());
}

int TItemListPanel::SelectedRow() const
{
    const QModelIndex current = FList->currentIndex();
    return current.isValid() && FList->selectionModel()->isRowSelected(current.row())
               ? current.row()
               : -1;
}

void TItemListPanel::SelectRow(int Row)
{
    if (Row < 0 || Row >= FProxy->rowCount()) {
        // No row stands for the item: the keys start from the top of the list.
        FList->selectionModel()->clear();
        return;
    }
    const int column = std::max(FList->currentIndex().column(), 0);
    FList->selectionModel()->setCurrentIndex(FProxy->index(Row, column),
                                             QItemSelectionModel::ClearAndSelect |
                                                 QItemSelectionModel::Rows);
}

void TItemListPanel::MakeRowCurrent(int Row)
{
    // The item is current before its row is: the list's current row then stands for the item
    // already shown, and is taken for no choice of the user's.
    ShowRow(Row);
    SelectRow(Row);
}

void TItemListPanel::KeepCurrentInView()
{
    SelectRow(CurrentRow());
    if (FList->currentIndex().isValid())
        FList->scrollTo(FList->currentIndex());
}

// --- The catalogue as a whole -----------------------------------------------------------------

void TItemListPanel::Clear()
{
    FModel->Clear();
}

void TItemListPanel::ShowCatalogue()
{
    // A new catalogue shows in its own order.
    FProxy->sort(-1);
    FList->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    FitColumns();
    if (FProxy->rowCount() > 0)
        MakeRowCurrent(FProxy->rowCount() - 1);
}

// --- Sorting and filtering --------------------------------------------------------------------

void TItemListPanel::ClickSort(int Column)
{
    if (Column < 0 || Column >= TItemListModel::ColumnCount)
        return;
    const Qt::SortOrder order =
        Column == FProxy->sortColumn() && FProxy->sortOrder() == Qt::AscendingOrder
            ? Qt::DescendingOrder
            : Qt::AscendingOrder;
    FProxy->sort(Column, order);
    FList->horizontalHeader()->setSortIndicator(Column, order);
    // The current item stays current wherever the sort has put it.
    if (FSession.Current())
        KeepCurrentInView();
}

void TItemListPanel::ApplyFilter(const QString &Text)
{
    // The item shown stays shown while the list narrows and widens around it: the proxy keeps
    // the list's current row on its item, and a row moved to by the list stands for no choice.
    FProxy->SetFilterText(Text);
    // A hidden item leaves the list without a current row, which the list takes as set on
    // purpose: moving the focus into it then makes no row current by itself.
    if (CurrentRow() < 0)
        FList->setCurrentIndex({});
    KeepCurrentInView();
}

// --- Column widths ----------------------------------------------------------------------------

void TItemListPanel::FitColumns()
{
    const QScopedValueRollback<bool> sizing(FSizingColumns, true);
    QHeaderView *header = FList->horizontalHeader();
    if (FColumnWidths.size() != header->count()) {
        FList->resizeColumnsToContents();
        return;
    }
    for (int c = 0; c < header->count(); ++c)
        header->resizeSection(c, FColumnWidths[c]);
}

QString TItemListPanel::ColumnWidthsText() const
{
    QStringList widths;
    for (int width : FColumnWidths)
        widths << QString::number(width);
    return widths.join(QLatin1Char(','));
}

void TItemListPanel::RestoreColumnWidths(const QString &Text)
{
    // "120,96,...": one width for each column; anything else is no choice of the user's.
    QList<int> columns;
    for (const QString &width : Text.split(QLatin1Char(','))) {
        bool number = false;
        const int value = width.toInt(&number);
        if (!number || value < FList->horizontalHeader()->minimumSectionSize() ||
            value > MaxColumnWidth)
            break;
        columns << value;
    }
    if (columns.size() == TItemListModel::ColumnCount) {
        FColumnWidths = columns;
        FitColumns();
    }
}

// --- Steps ------------------------------------------------------------------------------------

void TItemListPanel::BeforeStep(TItemChange Change, int Index)
{
    if (Change == TItemChange::icInsert)
        return;
    TTurbineInfo *item = FSession.Catalogue().GetItems(Index);
    FStepRow = RowOfItem(item);
    if (Change == TItemChange::icReplace) {
        if (item == FSession.Current()) {
            // The pages let go of the item before it is replaced.
            TItemShownScope displaying(FSession, false);
            FSession.SetCurrent(nullptr);
        }
        return;
    }
    // The list has let the row go (its model follows the session).
    if (item != FSession.Current())
        return;
    if (FProxy->rowCount() == 0) {
        FSession.SetCurrent(nullptr);
        FPages.Clear();
    } else {
        // The row that the list selects after the removal becomes current, so that the pages
        // leave the removed item before it is destroyed.
        int next = FList->currentIndex().row();
        if (next < 0)
            next = std::clamp(FStepRow, 0, FProxy->rowCount() - 1);
        MakeRowCurrent(next);
    }
}

void TItemListPanel::AfterStep(TItemChange Change, int Index)
{
    switch (Change) {
    case TItemChange::icReplace:
        // The item whose change was undone or redone is shown as it now is.
        if (FStepRow >= 0)
            MakeRowCurrent(RowOfItem(FSession.Catalogue().GetItems(Index)));
        break;
    case TItemChange::icInsert: {
        TTurbineInfo *item = FSession.Catalogue().GetItems(Index);
        // An item added or brought back is shown, also where the filter would hide it.
        if (RowOfItem(item) < 0)
            FFilterEdit->clear();
        MakeRowCurrent(RowOfItem(item));
        break;
    }
    case TItemChange::icRemove:
        if (FSession.Current())
            SelectRow(CurrentRow());
        break;
    }
    FStepRow = -1;
    // An item added, brought back or removed may change the widest text of a column.
    FitColumns();
}
