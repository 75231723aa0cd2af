#include "itemlistmodel.h"

#include "datarange.h"

#include "bandtables.h"
#include "cataloguesession.h"
#include "tdatetime.h"
#include "turbinedatabase.h"
#include "turbineinfo.h"
#include "valuetext.h"

#include <QCollator>
#include <QHash>

#include <algorithm>
#include <cmath>

namespace {

/// A column title and, where two titles read alike, what tells them apart.
struct TColumnHeader
{
    const char *Text;
    const char *Comment;
};

const TColumnHeader ColumnHeaders[TItemListModel::ColumnCount] = {
    QT_TRANSLATE_NOOP3("TItemListModel", "名称", ""),
    QT_TRANSLATE_NOOP3("TItemListModel", "制造商", ""),
    QT_TRANSLATE_NOOP3("TItemListModel", "类型", "turbine type"),
    QT_TRANSLATE_NOOP3("TItemListModel", "高度 [米]", ""),
    QT_TRANSLATE_NOOP3("TItemListModel", "类型", "item kind"),
    QT_TRANSLATE_NOOP3("TItemListModel", "倍频程 风格", ""),
    QT_TRANSLATE_NOOP3("TItemListModel", "输入日期", ""),
    QT_TRANSLATE_NOOP3("TItemListModel", "Lw最小[dB(A)]", ""),
    QT_TRANSLATE_NOOP3("TItemListModel", "Lw最大[dB(A)]", "")};

// A list cell shows one short line. A name may hold millions of characters, and laying them out
// for every paint and size hint would stall the window, so only the start is shown.
constexpr qsizetype MaxCellCharacters = 200;

QString CellText(const QString &text)
{
    if (text.size() <= MaxCellCharacters)
        return text;
    qsizetype cut = MaxCellCharacters;
    if (text.at(cut - 1).isHighSurrogate())
        --cut;
    return text.left(cut) + QChar(0x2026);
}

bool IsRightAligned(TItemColumn column)
{
    return column == TItemColumn::icHubHeight || column == TItemColumn::icLwMin ||
           column == TItemColumn::icLwMax;
}

/// The Lw value as the list shows it, to one decimal; none for no value.
double ShownLw(double value)
{
    return std::round(value * 10.0) / 10.0;
}

} // namespace

// Shorter than the item's own description of its bands, so that it fits the list's column.
QString TItemListModel::BandsText(const TTurbineInfo &Item)
{
    return Item.SpectrumSize() == OctaveBandCount ? tr("倍频程") : tr("1/3倍频程");
}

TItemListModel::TItemListModel(TCatalogueSession &Session, QObject *Parent)
    : QAbstractTableModel(Parent), FSession(Session)
{
    FNumberLocale.setNumberOptions(QLocale::OmitGroupSeparator);
    // The rows follow the session's catalogue.
    connect(&Session, &TCatalogueSession::catalogueReplaced, this, &TItemListModel::Reload);
    connect(&Session, &TCatalogueSession::itemAdded, this, &TItemListModel::InsertRow);
    connect(&Session, &TCatalogueSession::itemAboutToBeRemoved, this, &TItemListModel::RemoveRow);
    connect(&Session, &TCatalogueSession::itemChanged, this, [this](int Index, TItemAspects What) {
        if (What.testFlag(TItemAspect::iaReplaced))
            ReplaceRow(Index);
        else if (What & (TItemAspect::iaListColumns | TItemAspect::iaResults))
            RefreshItem(FSession.Catalogue().GetItems(Index));
    });
}

int TItemListModel::rowCount(const QModelIndex &Parent) const
{
    return Parent.isValid() ? 0 : static_cast<int>(FItems.size());
}

int TItemListModel::columnCount(const QModelIndex &Parent) const
{
    return Parent.isValid() ? 0 : ColumnCount;
}

QVariant TItemListModel::data(const QModelIndex &Index, int Role) const
{
    const TTurbineInfo *item = ItemAt(Index.row());
    if (!item || Index.column() < 0 || Index.column() >= ColumnCount)
        return {};
    const auto column = static_cast<TItemColumn>(Index.column());
    if (Role == Qt::TextAlignmentRole)
        return QVariant::fromValue((IsRightAligned(column) ? Qt::AlignRight : Qt::AlignLeft) |
                                   Qt::AlignVCenter);
    if (Role != Qt::DisplayRole && Role != SortRole)
        return {};
    const bool sort = Role == SortRole;
    switch (column) {
    case TItemColumn::icName:
        return sort ? item->Name() : CellText(item->Name());
    case TItemColumn::icManufacturer:
        return sort ? item->Manufacturer() : CellText(item->Manufacturer());
    case TItemColumn::icType:
        return sort ? item->CVTYpe() : CellText(item->CVTYpe());
    case TItemColumn::icHubHeight:
        // A height that is not a number (a damaged or hand-made file) shows as no value.
        if (sort)
            return std::isfinite(item->HubHeight()) ? QVariant(item->HubHeight()) : QVariant();
        return NumberText(item->HubHeight(), FLocale);
    case TItemColumn::icKind:
        return item->getClassType();
    case TItemColumn::icBands:
        return BandsText(*item);
    case TItemColumn::icDate: {
        const QDate date = DateTimeToDate(item->Modified());
        // In the program's language, as the report dates it.
        return sort ? QVariant(date) : QVariant(DateText(date, FLocale));
    }
    case TItemColumn::icLwMin:
    case TItemColumn::icLwMax: {
        double least = EmptyValue;
        double greatest = EmptyValue;
        // Over the levels inside the data only: a measurement's held totals are no results.
        LevelExtremesInsideData(*item, least, greatest);
        const double value = column == TItemColumn::icLwMin ? least : greatest;
        if (sort)
            return IsShownLevel(value) ? QVariant(ShownLw(value)) : QVariant();
        return LevelText(value, FNumberLocale, 'f', 1);
    }
    case TItemColumn::icCount:
        break;
    }
    return {};
}

QVariant TItemListModel::headerData(int Section, Qt::Orientation Orientation, int Role) const
{
    if (Orientation != Qt::Horizontal || Section < 0 || Section >= ColumnCount)
        return QAbstractTableModel::headerData(Section, Orientation, Role);
    if (Role == Qt::DisplayRole)
        return tr(ColumnHeaders[Section].Text, ColumnHeaders[Section].Comment);
    if (Role == Qt::TextAlignmentRole)
        return QVariant::fromValue(
            (IsRightAligned(static_cast<TItemColumn>(Section)) ? Qt::AlignRight : Qt::AlignLeft) |
            Qt::AlignVCenter);
    return {};
}

TTurbineInfo *TItemListModel::ItemAt(int Row) const
{
    return Row >= 0 && Row < rowCount() ? FItems[static_cast<std::size_t>(Row)] : nullptr;
}

int TItemListModel::RowOf(const TTurbineInfo *Item) const
{
    if (!Item)
        return -1;
    const auto found = std::find(FItems.begin(), FItems.end(), Item);
    return found == FItems.end() ? -1 : static_cast<int>(found - FItems.begin());
}

void TItemListModel::Invalidate()
{
    for (auto &keys : FKeys)
        keys.clear();
    for (auto &ranked : FRanked)
        ranked.clear();
}

void TItemListModel::Reload()
{
    beginResetModel();

    const TTurbineDatabase &catalogue = FSession.Catalogue();
    FItems.clear();
    FItems.reserve(static_cast<std::size_t>(catalogue.Count()));
    for (int i = 0; i < catalogue.Count(); ++i)
        FItems.push_back(catalogue.GetItems(i));
    Invalidate();
    endResetModel();
}

void TItemListModel::Clear()
{
    beginResetModel();
    FItems.clear();

    Invalidate();
    endResetModel();
}

void TItemListModel::InsertRow(int Index)
{
    Index = std::clamp(Index, 0, rowCount());
    beginInsertRows({}, Index, Index);
    FItems.insert(FItems.begin() + Index, FSession.Catalogue().GetItems(Index));
    Invalidate();
    endInsertRows();
}

void TItemListModel::RemoveRow(int Index)
{
    if (Index < 0 || Index >= rowCount())
        return;
    beginRemoveRows({}, Index, Index);
    FItems.erase(FItems.begin() + Index);
    Invalidate();
    endRemoveRows();
}

void TItemListModel::ReplaceRow(int Index)
{
    if (Index < 0 || Index >= rowCount())
        return;
    FItems[static_cast<std::size_t>(Index)] = FSession.Catalogue().GetItems(Index);
    Invalidate();
    emit dataChanged(index(Index, 0), index(Index, ColumnCount - 1));
}

void TItemListModel::RefreshItem(const TTurbineInfo *Item)
{
    const int row = RowOf(Item);
    if (row < 0)
        return;
    // An edit changes one row: only its keys are made again.
    for (int c = 0; c < ColumnCount; ++c) {
        std::vector<TKey> &keys = FKeys[c];
        if (keys.size() != FItems.size())
            continue;
        if (IsNumeric(static_cast<TItemColumn>(c)))
            keys[static_cast<std::size_t>(row)] = NumericKey(static_cast<TItemColumn>(c), row);
        else if (!RankAgain(static_cast<TItemColumn>(c), row))
            keys.clear();
    }
    emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
}

bool TItemListModel::IsNumeric(TItemColumn Column)
{
    return Column == TItemColumn::icHubHeight || Column == TItemColumn::icDate ||
           Column == TItemColumn::icLwMin || Column == TItemColumn::icLwMax;
}

TItemListModel::TKey TItemListModel::NumericKey(TItemColumn Column, int Row) const
{
    const QVariant value = data(index(Row, static_cast<int>(Column)), SortRole);
    TKey key;
    if (value.isValid()) {
        key.Present = true;
        key.Value = value.typeId() == QMetaType::QDate
                        ? static_cast<double>(value.toDate().toJulianDay())
                        : value.toDouble();
    }
    return key;
}

QString TItemListModel::SortText(TItemColumn Column, int Row) const
{
    const TTurbineInfo *item = ItemAt(Row);
    switch (Column) {
    case TItemColumn::icName:
        return item->Name();
    case TItemColumn::icManufacturer:
        return item->Manufacturer();
    case TItemColumn::icType:
        return item->CVTYpe();
    case TItemColumn::icKind:
        return item->getClassType();
    case TItemColumn::icBands:
        return BandsText(*item);
    default:
        return {};
    }
}

const std::vector<TItemListModel::TKey> &TItemListModel::Keys(TItemColumn Column) const
{
    std::vector<TKey> &keys = FKeys[static_cast<int>(Column)];
    if (keys.size() == FItems.size())
        return keys;
    keys.assign(FItems.size(), TKey());
    if (IsNumeric(Column)) {
        for (int r = 0; r < rowCount(); ++r)
            keys[static_cast<std::size_t>(r)] = NumericKey(Column, r);
        return keys;
    }
    // Texts in the user's language; the manufacturer and the type with their numbers compared
    // as numbers ("T9" before "T10") and ignoring case, as the list has always sorted them.
    // Each distinct text is collated once and ranked; the sort then compares the ranks.
    const QCollator collator = CollatorFor(Column);
    QHash<QString, int> distinct;
    std::vector<int> textOfRow(FItems.size());
    std::vector<QCollatorSortKey> sortKeys;
    for (int r = 0; r < rowCount(); ++r) {
        const QString text = SortText(Column, r);
        auto found = distinct.constFind(text);
        if (found == distinct.cend()) {
            found = distinct.insert(text, static_cast<int>(sortKeys.size()));
            sortKeys.push_back(collator.sortKey(text));
        }
        textOfRow[static_cast<std::size_t>(r)] = *found;
    }
    std::vector<int> order(sortKeys.size());
    for (std::size_t k = 0; k < order.size(); ++k)
        order[k] = static_cast<int>(k);
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        return sortKeys[static_cast<std::size_t>(a)].compare(
                   sortKeys[static_cast<std::size_t>(b)]) < 0;
    });
    std::vector<double> rank(sortKeys.size());
    double current = 0;
    for (std::size_t k = 0; k < order.size(); ++k) {
        if (k > 0 && sortKeys[static_cast<std::size_t>(order[k - 1])].compare(
                         sortKeys[static_cast<std::size_t>(order[k])]) < 0)
            ++current;
        rank[static_cast<std::size_t>(order[k])] = current;
    }
    for (std::size_t r = 0; r < keys.size(); ++r)
        keys[r] = TKey{true, rank[static_cast<std::size_t>(textOfRow[r])]};
    std::vector<TRankedText> &ranked = FRanked[static_cast<int>(Column)];
    ranked.clear();
    ranked.reserve(order.size());
    for (const int k : order)
        ranked.push_back(
            {sortKeys[static_cast<std::size_t>(k)], rank[static_cast<std::size_t>(k)]});
    return keys;
}

QCollator TItemListModel::CollatorFor(TItemColumn Column)
{
    QCollator collator;
    if (Column == TItemColumn::icManufacturer || Column == TItemColumn::icType) {
        collator.setNumericMode(true);
        collator.setCaseSensitivity(Qt::CaseInsensitive);
    }
    return collator;
}

bool TItemListModel::RankAgain(TItemColumn Column, int Row) const
{
    // The new text goes between the ranks of its neighbours in the collation order: the other
    // rows keep their ranks, so that a sort right after an edit need not collate every text.
    std::vector<TRankedText> &ranked = FRanked[static_cast<int>(Column)];
    if (ranked.empty())
        return false;
    const QCollatorSortKey key = CollatorFor(Column).sortKey(SortText(Column, Row));
    const auto place = std::lower_bound(ranked.begin(), ranked.end(), key,
                                        [](const TRankedText &Known, const QCollatorSortKey &New) {
                                            return Known.Key.compare(New) < 0;
                                        });
    double rank = 0;
    if (place != ranked.end() && place->Key.compare(key) == 0) {
        rank = place->Rank;
    } else {
        const double below = place == ranked.begin()
                                 ? (place == ranked.end() ? 0.0 : place->Rank - 1.0)
                                 : std::prev(place)->Rank;
        const double above = place == ranked.end() ? below + 2.0 : place->Rank;
        rank = (below + above) / 2.0;
        if (!(rank > below && rank < above))
            return false;
        ranked.insert(place, {key, rank});
    }
    FKeys[static_cast<int>(Column)][static_cast<std::size_t>(Row)] = TKey{true, rank};
    return true;
}

int TItemListModel::Compare(TItemColumn Column, int RowA, int RowB) const
{
    const std::vector<TKey> &keys = Keys(Column);
    const TKey &a = keys[static_cast<std::size_t>(RowA)];
    const TKey &b = keys[static_cast<std::size_t>(RowB)];
    if (a.Present != b.Present)
        return a.Present ? 1 : -1;
    if (!a.Present || a.Value == b.Value)
        return 0;
    return a.Value < b.Value ? -1 : 1;
}

bool TItemListModel::Matches(int Row, const QString &Text) const
{
    const TTurbineInfo *item = ItemAt(Row);
    if (!item)
        return false;
    return item->Name().contains(Text, Qt::CaseInsensitive) ||
           item->Manufacturer().contains(Text, Qt::CaseInsensitive) ||
           item->CVTYpe().contains(Text, Qt::CaseInsensitive);
}

// ---------------------------------------------------------------------------------------------

TItemListProxy::TItemListProxy(TItemListModel &Source, QObject *Parent)
    : QSortFilterProxyModel(Parent), FSource(Source)
{
    setSourceModel(&Source);
    setSortRole(TItemListModel::SortRole);
    // The list sorts on a header click only, as it always has: an edit does not move its row.
    setDynamicSortFilter(false);
}

void TItemListProxy::SetFilterText(const QString &Text)
{
    if (Text == FFilterText)
        return;
    FFilterText = Text;
    invalidateFilter();
}

bool TItemListProxy::lessThan(const QModelIndex &Left, const QModelIndex &Right) const
{
    return FSource.Compare(static_cast<TItemColumn>(Left.column()), Left.row(), Right.row()) < 0;
}

bool TItemListProxy::filterAcceptsRow(int SourceRow, const QModelIndex &SourceParent) const
{
    Q_UNUSED(SourceParent);
    return FFilterText.isEmpty() || FSource.Matches(SourceRow, FFilterText);
}
