/*
 * Puts the items of the session's catalogue into a table that a view can sort and filter. The
 * model holds a pointer per item, follows the session's signals and serves cells, sort keys and
 * case-folded search texts. After a reload a thread ranks copied texts; a column wanted sooner is
 * ranked on the spot. The proxy over it keeps the list's order and the rows that pass the filter,
 * and sorts by comparing numbers, never texts. Keys, search texts and row tables run parallel to
 * the source rows, so an insertion, removal or edit has to reach them all in step.
 */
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
#include <QPointer>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

/// A column title and, where two titles read alike, what tells them apart.
struct TColumnHeader
{
    const char *Text;
    const char *Comment;
};

// headerData indexes this array by section number, so the entries must stand in the order of
// TItemColumn. The macro only marks the strings for translation and yields a {text, comment} pair;
// tr() looks them up when a header is drawn, and needs the same comment to tell the two equal
// titles apart.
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

// A text of 200 characters or fewer comes back as it is; a longer one as its first 200 and an
// ellipsis, 201 in all. Only display uses this: the SortRole and the search work on the whole
// text.
QString CellText(const QString &text)
{
    if (text.size() <= MaxCellCharacters)
        return text;
    qsizetype cut = MaxCellCharacters;
    // A cut between the two halves of a surrogate pair would leave a broken character before the
    // ellipsis, so the cut moves back to 199 and the pair goes as a whole.
    if (text.at(cut - 1).isHighSurrogate())
        --cut;
    return text.left(cut) + QChar(0x2026);
}

// Asked for both cells and titles, so that a title lines up with its column. The date is a number
// to the sort but stands on the left here.
bool IsRightAligned(TItemColumn column)
{
    return column == TItemColumn::icHubHeight || column == TItemColumn::icLwMin ||
           column == TItemColumn::icLwMax;
}

/// The Lw value as the list shows it, to one decimal; none for no value.
double ShownLw(double value)
{
    // For example 104.26 gives round(1042.6) / 10 = 104.3. The callers test IsShownLevel first,
    // since a marker for no value must not be rounded into a level.
    return std::round(value * 10.0) / 10.0;
}

} // namespace

// Shorter than the item's own description of its bands, so that it fits the list's column.
QString TItemListModel::BandsText(const TTurbineInfo &Item)
{
    // Any band count other than OctaveBandCount reads as one-third octave.
    return Item.SpectrumSize() == OctaveBandCount ? tr("倍频程") : tr("1/3倍频程");
}

// Only connects the signals: the model has no rows until Reload runs, through catalogueReplaced or
// a direct call.
TItemListModel::TItemListModel(TCatalogueSession &Session, QObject *Parent)
    : QAbstractTableModel(Parent), FSession(Session)
{
    FNumberLocale.setNumberOptions(QLocale::OmitGroupSeparator);
    // The rows follow the session's catalogue.
    connect(&Session, &TCatalogueSession::catalogueReplaced, this, &TItemListModel::Reload);
    connect(&Session, &TCatalogueSession::itemAdded, this, &TItemListModel::InsertRow);
    // Comes while the item still exists, so that the row and its pointer are gone from the list
    // before the item is.
    connect(&Session, &TCatalogueSession::itemAboutToBeRemoved, this, &TItemListModel::RemoveRow);
    // A replaced item is a matter of its index, because the row's stored pointer has to be fetched
    // again; other changes leave the pointer valid and find the row by it. Changes that touch
    // neither the list's columns nor the results are ignored.
    connect(&Session, &TCatalogueSession::itemChanged, this, [this](int Index, TItemAspects What) {
        if (What.testFlag(TItemAspect::iaReplaced))
            ReplaceRow(Index);
        else if (What & (TItemAspect::iaListColumns | TItemAspect::iaResults))
            RefreshItem(FSession.Catalogue().GetItems(Index));
    });
}

// Destroying a std::jthread requests a stop and joins it, so a job still running ends here. A
// hand-over already queued is dropped by Qt together with its receiver.
TItemListModel::~TItemListModel() = default;

int TItemListModel::rowCount(const QModelIndex &Parent) const
{
    // The table is flat: a valid parent is a cell, and cells have no rows below them.
    return Parent.isValid() ? 0 : static_cast<int>(FItems.size());
}

int TItemListModel::columnCount(const QModelIndex &Parent) const
{
    return Parent.isValid() ? 0 : ColumnCount;
}

// Serves alignment, the shown text and the SortRole. The last gives the value behind the text:
// uncut strings, plain numbers and dates, and an invalid variant where a number is missing, which
// NumericKey turns into NoKey.
QVariant TItemListModel::data(const QModelIndex &Index, int Role) const
{
    // An invalid index has row -1, for which ItemAt gives null, so it needs no test of its own.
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
        return sort ? item->CVType() : CellText(item->CVType());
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
        // Rounded as shown, so that levels that look the same also sort the same: 104.26 and
        // 104.31 both count as 104.3 and keep the order they had, instead of being ordered by a
        // difference nobody can see.
        if (sort)
            return IsShownLevel(value) ? QVariant(ShownLw(value)) : QVariant();
        return LevelText(value, FNumberLocale, 'f', 1);
    }
    case TItemColumn::icCount:
        break;
    }
    return {};
}

// Rows and sections out of range go to the base class, which numbers them from 1 for display.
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

// Null for a row out of range. SortText and SearchText use the result untested, so their callers
// must pass a row that exists.
TTurbineInfo *TItemListModel::ItemAt(int Row) const
{
    return Row >= 0 && Row < rowCount() ? FItems[static_cast<std::size_t>(Row)] : nullptr;
}

// Looks through the rows one by one and gives -1 for null or an item not in the list. That is fine
// for a single edit, but too slow to call for every row.
int TItemListModel::RowOf(const TTurbineInfo *Item) const
{
    if (!Item)
        return -1;
    const auto found = std::find(FItems.begin(), FItems.end(), Item);
    return found == FItems.end() ? -1 : static_cast<int>(found - FItems.begin());
}

// --- What sorting and filtering keep -----------------------------------------------------------

/// The copies the background thread works from, taken on the window's thread (the items
/// themselves may change meanwhile), and what it makes of them.
struct TItemListModel::TBackgroundJob
{
    // Indexed by column. The numeric columns stay empty here, which makes the thread skip them and
    // leaves their ranks empty too; AcceptBackgroundJob then passes them over because the sizes
    // differ.
    std::vector<QString> Texts[ColumnCount];
    TTextRanks Ranks[ColumnCount];
    std::vector<TSearchText> Search;
    bool Done = false;
};

// Decides how a column gets its keys: numeric ones from the SortRole value or the levels, a date
// as its day number, the others by ranking their texts.
bool TItemListModel::IsNumeric(TItemColumn Column)
{
    return Column == TItemColumn::icHubHeight || Column == TItemColumn::icDate ||
           Column == TItemColumn::icLwMin || Column == TItemColumn::icLwMax;
}

// RankTexts and RankAgain must both take their collator from here: sort keys can be compared only
// when made by collators with the same settings.
QCollator TItemListModel::CollatorFor(TItemColumn Column)
{
    // Texts in the user's language; the manufacturer and the type with their numbers compared
    // as numbers ("T9" before "T10") and ignoring case, as the list has always sorted them.
    QCollator collator;
    if (Column == TItemColumn::icManufacturer || Column == TItemColumn::icType) {
        collator.setNumericMode(true);
        collator.setCaseSensitivity(Qt::CaseInsensitive);
    }
    return collator;
}

// Gives each row a number that orders like its text. For the texts b, a, b the distinct ones are b
// = 0 and a = 1, the rows refer to 0, 1, 0, the sorted order is 1, 0, and the rows get the ranks
// 1, 0, 1. A requested stop gives an empty result, which must not be taken for ranks; a caller
// that passes no token always gets them all.
TItemListModel::TTextRanks TItemListModel::RankTexts(TItemColumn Column,
                                                     const std::vector<QString> &Texts,
                                                     const std::stop_token &Stop)
{
    // Each distinct text is collated once and ranked; the sort then compares the ranks.
    const QCollator collator = CollatorFor(Column);
    // Maps a text to its place in sortKeys, in the order first met; textOfRow then leads from the
    // row to that place.
    QHash<QString, int> distinct;
    std::vector<int> textOfRow(Texts.size());
    std::vector<QCollatorSortKey> sortKeys;
    for (std::size_t r = 0; r < Texts.size(); ++r) {
        // Looks at the stop request once every 1024 rows, so that Invalidate, which waits for the
        // thread, need not wait for all the texts to be collated.
        if ((r & 1023) == 0 && Stop.stop_requested())
            return {};
        auto found = distinct.constFind(Texts[r]);
        if (found == distinct.cend()) {
            found = distinct.insert(Texts[r], static_cast<int>(sortKeys.size()));
            sortKeys.push_back(collator.sortKey(Texts[r]));
        }
        textOfRow[r] = *found;
    }
    std::vector<int> order(sortKeys.size());
    for (std::size_t k = 0; k < order.size(); ++k)
        order[k] = static_cast<int>(k);
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        return sortKeys[static_cast<std::size_t>(a)].compare(
                   sortKeys[static_cast<std::size_t>(b)]) < 0;
    });
    // Ranks are doubles though they start as whole numbers: the gaps leave room for RankAgain to
    // put a new text between two neighbours.
    std::vector<double> rank(sortKeys.size());
    double current = 0;
    for (std::size_t k = 0; k < order.size(); ++k) {
        // The rank rises only where the key really grows. Distinct texts that collate alike, such
        // as manufacturers differing only in case, share a rank, so a stable sort leaves them in
        // the order they had.
        if (k > 0 && sortKeys[static_cast<std::size_t>(order[k - 1])].compare(
                         sortKeys[static_cast<std::size_t>(order[k])]) < 0)
            ++current;
        rank[static_cast<std::size_t>(order[k])] = current;
    }
    TTextRanks ranks;
    ranks.Keys.resize(Texts.size());
    for (std::size_t r = 0; r < Texts.size(); ++r)
        ranks.Keys[r] = rank[static_cast<std::size_t>(textOfRow[r])];
    // Kept in ascending order of key, which the binary search in RankAgain relies on.
    ranks.Ranked.reserve(order.size());
    for (const int k : order)
        ranks.Ranked.push_back(
            {sortKeys[static_cast<std::size_t>(k)], rank[static_cast<std::size_t>(k)]});
    return ranks;
}

// The uncut text that a text column is ranked by; a numeric column gives an empty one. The kind
// and the bands sort by their translated words, not by an underlying code.
QString TItemListModel::SortText(TItemColumn Column, int Row) const
{
    const TTurbineInfo *item = ItemAt(Row);
    switch (Column) {
    case TItemColumn::icName:
        return item->Name();
    case TItemColumn::icManufacturer:
        return item->Manufacturer();
    case TItemColumn::icType:
        return item->CVType();
    case TItemColumn::icKind:
        return item->getClassType();
    case TItemColumn::icBands:
        return BandsText(*item);
    default:
        return {};
    }
}

// Must give the same numbers as NumericKey: SortKeys fills a whole column through this method,
// while RekeyRow later replaces single entries through NumericKey. A difference between them would
// sort an edited row by another measure than its neighbours.
void TItemListModel::LevelKeys(const TTurbineInfo &Item, double &Min, double &Max)
{
    double least = EmptyValue;
    double greatest = EmptyValue;
    LevelExtremesInsideData(Item, least, greatest);
    // As the SortRole gives them: to the decimal shown.
    Min = IsShownLevel(least) ? ShownLw(least) : NoKey;
    Max = IsShownLevel(greatest) ? ShownLw(greatest) : NoKey;
}

// Goes through data(), so the key follows whatever the SortRole gives. A date becomes its Julian
// day: 1 January 2000 is 2451545, the next day 2451546. No value becomes NoKey.
double TItemListModel::NumericKey(TItemColumn Column, int Row) const
{
    const QVariant value = data(index(Row, static_cast<int>(Column)), SortRole);
    if (!value.isValid())
        return NoKey;
    return value.typeId() == QMetaType::QDate ? static_cast<double>(value.toDate().toJulianDay())
                                              : value.toDouble();
}

// Only these three fields are searched. They are folded by the same FoldCase as the filter text,
// since MatchesFolded compares them exactly.
TItemListModel::TSearchText TItemListModel::SearchText(int Row) const
{
    const TTurbineInfo *item = ItemAt(Row);
    return {FoldCase(item->Name()), FoldCase(item->Manufacturer()), FoldCase(item->CVType())};
}

// One key per source row, made at the first request and then kept up to date by RekeyRow,
// InsertRow and RemoveRow. The reference leads into the cache itself, so it must not be held
// across a change of the model.
const std::vector<double> &TItemListModel::SortKeys(TItemColumn Column) const
{
    const int c = static_cast<int>(Column);
    std::vector<double> &keys = FKeys[c];
    if (FKeysMade[c])
        return keys;
    // Asked for before the background thread has sent them (or a column it does not make):
    // made here, the plain way.
    if (Column == TItemColumn::icLwMin || Column == TItemColumn::icLwMax) {
        // Both Lw columns come from one look at each item's levels.
        std::vector<double> &least = FKeys[static_cast<int>(TItemColumn::icLwMin)];
        std::vector<double> &greatest = FKeys[static_cast<int>(TItemColumn::icLwMax)];
        least.resize(FItems.size());
        greatest.resize(FItems.size());
        // Fills both columns and marks both as made, so sorting by the other one afterwards costs
        // no second pass over the levels.
        for (std::size_t r = 0; r < FItems.size(); ++r)
            LevelKeys(*FItems[r], least[r], greatest[r]);
        FKeysMade[static_cast<int>(TItemColumn::icLwMin)] = true;
        FKeysMade[static_cast<int>(TItemColumn::icLwMax)] = true;
    } else if (IsNumeric(Column)) {
        keys.resize(FItems.size());
        for (int r = 0; r < rowCount(); ++r)
            keys[static_cast<std::size_t>(r)] = NumericKey(Column, r);
    } else {
        std::vector<QString> texts(FItems.size());
        for (int r = 0; r < rowCount(); ++r)
            texts[static_cast<std::size_t>(r)] = SortText(Column, r);
        // Without a stop token this runs to its end on the calling thread, which is the price of
        // sorting before the background job is in.
        TTextRanks ranks = RankTexts(Column, texts);
        keys = std::move(ranks.Keys);
        FRanked[c] = std::move(ranks.Ranked);
    }
    FKeysMade[c] = true;
    return keys;
}

// Gives one row a new rank within a column already ranked, or returns false, with nothing changed,
// when no number fits. The row's former text stays in the ranked list, since other rows may share
// it, and it does no harm to the order.
bool TItemListModel::RankAgain(TItemColumn Column, int Row) const
{
    // The new text goes between the ranks of its neighbours in the collation order: the other
    // rows keep their ranks, so that a sort right after an edit need not collate every text.
    std::vector<TRankedText> &ranked = FRanked[static_cast<int>(Column)];
    const QCollatorSortKey key = CollatorFor(Column).sortKey(SortText(Column, Row));
    const auto place = std::lower_bound(ranked.begin(), ranked.end(), key,
                                        [](const TRankedText &Known, const QCollatorSortKey &New) {
                                            return Known.Key.compare(New) < 0;
                                        });
    double rank = 0;
    // A text that collates the same as a known one takes its rank, so the two rows tie as they
    // would after a full ranking.
    if (place != ranked.end() && place->Key.compare(key) == 0) {
        rank = place->Rank;
    } else {
        // Between ranks 3 and 4 the new one is 3.5, and a further text between 3 and 3.5 gets
        // 3.25. Before a first rank of 0 the bounds are -1 and 0, giving -0.5; after a last rank
        // of 7 they are 7 and 9, giving 8; in an empty list they are 0 and 2, giving 1.
        const double below = place == ranked.begin()
                                 ? (place == ranked.end() ? 0.0 : place->Rank - 1.0)
                                 : std::prev(place)->Rank;
        const double above = place == ranked.end() ? below + 2.0 : place->Rank;
        rank = (below + above) / 2.0;
        // Repeated halving at one spot uses up the digits of a double until the middle rounds to
        // one of its neighbours. Accepting that number would make two different texts tie.
        if (!(rank > below && rank < above))
            return false;
        // Goes in at the place found, so the list stays sorted for the next search.
        ranked.insert(place, {key, rank});
    }
    FKeys[static_cast<int>(Column)][static_cast<std::size_t>(Row)] = rank;
    return true;
}

// Renews what is cached for one row after its item changed. Columns not made yet are passed over,
// as they will read the item's present values when made. The row must exist, and the caches must
// already have an entry for it.
void TItemListModel::RekeyRow(int Row)
{
    const auto row = static_cast<std::size_t>(Row);
    for (int c = 0; c < ColumnCount; ++c) {
        if (!FKeysMade[c])
            continue;
        const auto column = static_cast<TItemColumn>(c);
        if (IsNumeric(column)) {
            FKeys[c][row] = NumericKey(column, Row);
        } else if (!RankAgain(column, Row)) {
            // No room left between the neighbours' ranks: the column is ranked anew when next
            // sorted.
            FKeysMade[c] = false;
            FKeys[c].clear();
            FRanked[c].clear();
        }
    }
    if (FSearchMade)
        FSearch[row] = SearchText(Row);
    // The job works from copies that hold the row's old texts. AcceptBackgroundJob calls this
    // method again for the rows noted here, after it has taken over the job's results.
    if (FJob)
        FChangedDuringJob.push_back(Row);
}

// Drops the keys, ranks and search texts and ends a running job. Needed before the rows are
// replaced as a whole, because SortKeys trusts the made flags and would otherwise return keys for
// the old rows.
void TItemListModel::Invalidate()
{
    for (int c = 0; c < ColumnCount; ++c) {
        FKeysMade[c] = false;
        FKeys[c].clear();
        FRanked[c].clear();
    }
    FSearchMade = false;
    FSearch.clear();
    // Blocks until the thread has seen the request; it looks between columns and every 1024 rows,
    // but not inside a sort of the keys.
    if (FWorker.joinable()) {
        FWorker.request_stop();
        FWorker.join();
    }
    // The job may have finished and queued its hand-over just before the stop. With FJob reset,
    // AcceptBackgroundJob sees that the job is no longer the current one and ignores it.
    FJob.reset();
    FChangedDuringJob.clear();
    FJobOutOfDate = false;
}

// Expects no worker to be running: Reload ends it through Invalidate, and AcceptBackgroundJob
// joins it first. An empty list needs no job, and then SortKeysMade is not emitted either.
void TItemListModel::StartBackgroundJob()
{
    if (FItems.empty())
        return;
    // Shared by the model, the thread and the queued hand-over, so it lives until the last of them
    // lets go, even if the model drops it early.
    auto job = std::make_shared<TBackgroundJob>();
    // Copies of the texts (they share their characters with the items'), taken here in one
    // pass over the items: the window may change an item while the thread works. The kind's
    // and the bands' few texts are translated once each.
    const auto rows = FItems.size();
    std::vector<QString> &names = job->Texts[static_cast<int>(TItemColumn::icName)];
    std::vector<QString> &makers = job->Texts[static_cast<int>(TItemColumn::icManufacturer)];
    std::vector<QString> &types = job->Texts[static_cast<int>(TItemColumn::icType)];
    std::vector<QString> &kinds = job->Texts[static_cast<int>(TItemColumn::icKind)];
    std::vector<QString> &bands = job->Texts[static_cast<int>(TItemColumn::icBands)];
    for (std::vector<QString> *texts : {&names, &makers, &types, &kinds, &bands})
        texts->resize(rows);
    QString kindText[2];
    QString bandsText[2];
    for (std::size_t r = 0; r < rows; ++r) {
        const TTurbineInfo &item = *FItems[r];
        names[r] = item.Name();
        makers[r] = item.Manufacturer();
        types[r] = item.CVType();
        // Each slot is filled by the first item that falls into it and then shared by the others.
        // A null string marks a slot still to be filled.
        QString &kind = kindText[dynamic_cast<const TTurbineProductInformation *>(&item) ? 1 : 0];
        if (kind.isNull())
            kind = item.getClassType();
        kinds[r] = kind;
        QString &band = bandsText[item.SpectrumSize() == OctaveBandCount ? 1 : 0];
        if (band.isNull())
            band = BandsText(item);
        bands[r] = band;
    }
    FJob = job;
    FChangedDuringJob.clear();
    FJobOutOfDate = false;
    // The thread touches only the job and static methods; it uses the model's pointer for nothing
    // but queuing the hand-over. Anything added here must keep away from FItems and the caches,
    // which the window's thread changes without a lock.
    FWorker = std::jthread([this, job](std::stop_token Stop) {
        for (int c = 0; c < ColumnCount; ++c) {
            if (!job->Texts[c].empty())
                job->Ranks[c] = RankTexts(static_cast<TItemColumn>(c), job->Texts[c], Stop);
            // A stopped ranking returns empty ranks, so the thread has to leave here before it
            // could hand over a half-made job.
            if (Stop.stop_requested())
                return;
        }
        const auto &names = job->Texts[static_cast<int>(TItemColumn::icName)];
        const auto &makers = job->Texts[static_cast<int>(TItemColumn::icManufacturer)];
        const auto &types = job->Texts[static_cast<int>(TItemColumn::icType)];
        job->Search.resize(names.size());
        for (std::size_t r = 0; r < names.size(); ++r) {
            if ((r & 1023) == 0 && Stop.stop_requested())
                return;
            job->Search[r] = {FoldCase(names[r]), FoldCase(makers[r]), FoldCase(types[r])};
        }
        job->Done = true;
        // Handed over on the window's thread; the model joins this thread before it goes, so
        // that it is still there.
        QMetaObject::invokeMethod(
            this, [this, job] { AcceptBackgroundJob(job); }, Qt::QueuedConnection);
    });
}

// Runs on the window's thread through the queued call and moves the job's results into the caches.
// The order matters: first the results, then the rows changed meanwhile, and the signal last, when
// the keys are current.
void TItemListModel::AcceptBackgroundJob(const std::shared_ptr<TBackgroundJob> &Job)
{
    if (Job != FJob)
        return;
    // A short wait at most, since queuing this call is the last thing the thread does.
    if (FWorker.joinable())
        FWorker.join();
    // Reset before the rows are redone below: with FJob still set, RekeyRow would note them as
    // changed during a job once more.
    FJob.reset();
    if (FJobOutOfDate) {
        // Rows came or went meanwhile: the copies no longer match the rows.
        StartBackgroundJob();
        return;
    }
    for (int c = 0; c < ColumnCount; ++c) {
        // A column sorted meanwhile has keys of its own, kept up to date since.
        if (FKeysMade[c] || Job->Ranks[c].Keys.size() != FItems.size())
            continue;
        FKeys[c] = std::move(Job->Ranks[c].Keys);
        FRanked[c] = std::move(Job->Ranks[c].Ranked);
        FKeysMade[c] = true;
    }
    // If a filter has already made the search texts, those are kept: RekeyRow has followed the
    // edits in them, while the job's copies are older.
    if (!FSearchMade) {
        FSearch = std::move(Job->Search);
        FSearchMade = true;
    }
    // The numbers are read from the items themselves, which only the window's thread may do:
    // they are quick enough to make on the first sort by their column.
    std::vector<int> changed = std::move(FChangedDuringJob);
    // A moved-from vector has no promised content, so it is cleared to be surely empty for the
    // next job.
    FChangedDuringJob.clear();
    std::sort(changed.begin(), changed.end());
    // A row edited several times during the job is noted each time; one renewal is enough, as it
    // reads the item's present state.
    changed.erase(std::unique(changed.begin(), changed.end()), changed.end());
    for (const int row : changed)
        if (row < rowCount())
            RekeyRow(row);
    emit SortKeysMade();
}

// The caches go before endResetModel, because the proxy answers that signal at once by asking for
// sort keys and search texts of the new rows. Whatever it makes then is kept when the job, started
// afterwards, comes in.
void TItemListModel::Reload()
{
    beginResetModel();
    Invalidate();
    const TTurbineDatabase &catalogue = FSession.Catalogue();
    FItems.clear();
    FItems.reserve(static_cast<std::size_t>(catalogue.Count()));
    for (int i = 0; i < catalogue.Count(); ++i)
        FItems.push_back(catalogue.GetItems(i));
    endResetModel();
    StartBackgroundJob();
}

// Lets go of the item pointers without reading the catalogue. No job is started; the list stays
// empty until a Reload or further insertions.
void TItemListModel::Clear()
{
    beginResetModel();
    Invalidate();
    FItems.clear();
    endResetModel();
}

// Runs after the catalogue has taken the item in, as it fetches the item from there by its index.
// An index out of range is brought to the nearest end, so 7 in a list of 3 rows becomes 3, an
// append.
void TItemListModel::InsertRow(int Index)
{
    Index = std::clamp(Index, 0, rowCount());
    beginInsertRows({}, Index, Index);
    FItems.insert(FItems.begin() + Index, FSession.Catalogue().GetItems(Index));
    const auto at = static_cast<std::ptrdiff_t>(Index);
    for (int c = 0; c < ColumnCount; ++c) {
        if (!FKeysMade[c])
            continue;
        // A placeholder that keeps the keys as long as the rows; RekeyRow below puts the real key
        // in its place. Without it, the keys of all later rows would be read one row off.
        FKeys[c].insert(FKeys[c].begin() + at, NoKey);
    }
    if (FSearchMade)
        FSearch.insert(FSearch.begin() + at, TSearchText());
    // The job's copies go by row number, and those behind this row have now shifted. The job is
    // left to finish, and AcceptBackgroundJob then starts a new one.
    if (FJob)
        FJobOutOfDate = true;
    // After the item is in FItems, since NumericKey goes through index(), which refuses a row not
    // yet counted; and before endInsertRows, since the proxy answers that signal by searching the
    // new row's text.
    RekeyRow(Index);
    endInsertRows();
}

void TItemListModel::RemoveRow(int Index)
{
    if (Index < 0 || Index >= rowCount())
        return;
    // Announced before anything is erased: the proxy takes its shown rows away at this signal and
    // needs the old numbering for it.
    beginRemoveRows({}, Index, Index);
    FItems.erase(FItems.begin() + Index);
    const auto at = static_cast<std::ptrdiff_t>(Index);
    // The row's text stays among the ranked ones: the others' ranks stay in their order.
    for (int c = 0; c < ColumnCount; ++c)
        if (FKeysMade[c])
            FKeys[c].erase(FKeys[c].begin() + at);
    if (FSearchMade)
        FSearch.erase(FSearch.begin() + at);
    // Rows noted as changed during the job may now be numbered wrongly as well, but the new job
    // begins with an empty list of them.
    if (FJob)
        FJobOutOfDate = true;
    endRemoveRows();
}

void TItemListModel::ReplaceRow(int Index)
{
    if (Index < 0 || Index >= rowCount())
        return;
    // The catalogue now holds another object at this index. The stored pointer has to be renewed
    // before the keys, or they would be read from the former item.
    FItems[static_cast<std::size_t>(Index)] = FSession.Catalogue().GetItems(Index);
    RekeyRow(Index);
    emit dataChanged(index(Index, 0), index(Index, ColumnCount - 1));
}

// For an item changed in place. Null or an item not in the list is ignored.
void TItemListModel::RefreshItem(const TTurbineInfo *Item)
{
    const int row = RowOf(Item);
    if (row < 0)
        return;
    // An edit changes one row: only its keys are made again.
    RekeyRow(row);
    emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
}

// Returns the text itself, with no copy of its characters, if nothing needs folding. Otherwise it
// folds a copy in place, which works because the length stays the same. Model texts and filter
// texts both go through here, so a plain contains() ignores case.
QString TItemListModel::FoldCase(const QString &Text)
{
    // Character by character (a pair of surrogates as one), as QString's comparisons that
    // ignore case fold them: a folding never changes the length.
    const qsizetype size = Text.size();
    const auto *text = reinterpret_cast<const char16_t *>(Text.constData());
    qsizetype i = 0;
    // Reads the whole character at a position into Code, joining a surrogate pair, and returns its
    // folding. An unpaired half is taken as it stands. It captures the text pointer by reference
    // and so follows it to the copy below.
    auto folded = [&](qsizetype At, char32_t &Code) {
        Code = text[At];
        if (QChar::isHighSurrogate(Code) && At + 1 < size && QChar::isLowSurrogate(text[At + 1]))
            Code = QChar::surrogateToUcs4(text[At], text[At + 1]);
        return QChar::toCaseFolded(Code);
    };
    // Most texts fold to themselves: find the first character that does not.
    for (; i < size; ++i) {
        const char16_t c = text[i];
        // ASCII is settled without the Unicode tables: only A to Z change there, so digits, signs
        // and small letters pass at once.
        if (c < 0x80) {
            if (c >= u'A' && c <= u'Z')
                break;
            continue;
        }
        char32_t code = 0;
        if (folded(i, code) != code)
            break;
        // Steps over the second half of a pair, which was judged together with the first.
        if (code > 0xFFFF)
            ++i;
    }
    if (i == size)
        return Text;
    QString result = Text;
    // The non-const data() makes the copy's characters its own, so that the writes below do not
    // reach the caller's text. What lies before i folds to itself and is already right.
    char16_t *out = reinterpret_cast<char16_t *>(result.data());
    // From here on characters are read from the buffer being written. That is sound, since only
    // positions already passed have been changed.
    text = out;
    for (; i < size; ++i) {
        const char16_t c = out[i];
        if (c < 0x80) {
            if (c >= u'A' && c <= u'Z')
                out[i] = static_cast<char16_t>(c + (u'a' - u'A'));
            continue;
        }
        char32_t code = 0;
        const char32_t fold = folded(i, code);
        // A folding is stored only if it takes as many units as the original: a pair is replaced
        // by a pair, a single unit by a single one, and anything else stays as it was.
        if (code > 0xFFFF) {
            if (QChar::requiresSurrogates(fold)) {
                out[i] = QChar::highSurrogate(fold);
                out[i + 1] = QChar::lowSurrogate(fold);
            }
            ++i;
        } else if (!QChar::requiresSurrogates(fold)) {
            out[i] = static_cast<char16_t>(fold);
        }
    }
    return result;
}

// Folded must already have gone through FoldCase, or its capitals would match nothing. The first
// search makes the texts of all rows if the background job has not delivered them yet.
bool TItemListModel::MatchesFolded(int Row, const QString &Folded) const
{
    if (Row < 0 || Row >= rowCount())
        return false;
    if (!FSearchMade) {
        FSearch.resize(FItems.size());
        for (int r = 0; r < rowCount(); ++r)
            FSearch[static_cast<std::size_t>(r)] = SearchText(r);
        FSearchMade = true;
    }
    const TSearchText &search = FSearch[static_cast<std::size_t>(Row)];
    return search.Name.contains(Folded) || search.Manufacturer.contains(Folded) ||
           search.Type.contains(Folded);
}

// Folds the text at each call. To test many rows against one text, fold it once and use
// MatchesFolded, as the proxy does.
bool TItemListModel::Matches(int Row, const QString &Text) const
{
    return MatchesFolded(Row, FoldCase(Text));
}

// ---------------------------------------------------------------------------------------------

TItemListProxy::TItemListProxy(TItemListModel &Source, QObject *Parent)
    : QAbstractProxyModel(Parent), FSource(Source)
{
    // FOrder holds every source row in the list's order, FShown those of them that pass the
    // filter, in the same order. FShownRow leads back from a source row to its shown row, or -1 if
    // hidden, and FChanged marks source rows edited since the last filter. Each method below must
    // leave these four in agreement.
    setSourceModel(&Source);
    connect(&Source, &QAbstractItemModel::modelAboutToBeReset, this, [this] { beginResetModel(); });
    // The tables are rebuilt between the two halves of the proxy's own reset, so that views never
    // read them half-made.
    connect(&Source, &QAbstractItemModel::modelReset, this, [this] {
        SourceReset();
        endResetModel();
    });
    // One signal is enough here: whether a new row passes the filter can be told only once the
    // source has it.
    connect(&Source, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex &, int First, int Last) { SourceRowsInserted(First, Last); });
    // A removal is followed in two steps: the shown rows go while the old source numbers still
    // hold, and the rest is renumbered once the source has closed the gap.
    connect(&Source, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex &, int First, int Last) {
                SourceRowsAboutToBeRemoved(First, Last);
            });
    connect(&Source, &QAbstractItemModel::rowsRemoved, this,
            [this](const QModelIndex &, int First, int Last) { SourceRowsRemoved(First, Last); });
    connect(&Source, &QAbstractItemModel::dataChanged, this, &TItemListProxy::SourceDataChanged);
    connect(&Source, &QAbstractItemModel::headerDataChanged, this,
            &QAbstractItemModel::headerDataChanged);
    SourceReset();
}

// The index carries only row and column; the source row is looked up in FShown when needed, so
// nothing in an index goes stale through a renumbering.
QModelIndex TItemListProxy::index(int Row, int Column, const QModelIndex &Parent) const
{
    if (Parent.isValid() || Row < 0 || Row >= rowCount() || Column < 0 ||
        Column >= TItemListModel::ColumnCount)
        return {};
    return createIndex(Row, Column);
}

QModelIndex TItemListProxy::parent(const QModelIndex &Child) const
{
    Q_UNUSED(Child);
    return {};
}

int TItemListProxy::rowCount(const QModelIndex &Parent) const
{
    return Parent.isValid() ? 0 : static_cast<int>(FShown.size());
}

int TItemListProxy::columnCount(const QModelIndex &Parent) const
{
    return Parent.isValid() ? 0 : TItemListModel::ColumnCount;
}

bool TItemListProxy::hasChildren(const QModelIndex &Parent) const
{
    return !Parent.isValid() && !FShown.empty();
}

// In a flat table the sibling depends on nothing but the row and column asked for, so no parent is
// looked up.
QModelIndex TItemListProxy::sibling(int Row, int Column, const QModelIndex &Index) const
{
    Q_UNUSED(Index);
    return index(Row, Column);
}

QVariant TItemListProxy::headerData(int Section, Qt::Orientation Orientation, int Role) const
{
    // The titles are the columns': they stay when the filter shows no row.
    if (Orientation == Qt::Horizontal)
        return FSource.headerData(Section, Orientation, Role);
    if (Section < 0 || Section >= rowCount())
        return {};
    // A row's title is that of its source row: if source row 4 is shown first, its number reads 5,
    // its place in the catalogue.
    return FSource.headerData(FShown[static_cast<std::size_t>(Section)], Orientation, Role);
}

// An index of another model or one past the shown rows gives an invalid index instead of a read
// outside FShown.
QModelIndex TItemListProxy::mapToSource(const QModelIndex &ProxyIndex) const
{
    if (!ProxyIndex.isValid() || ProxyIndex.model() != this || ProxyIndex.row() >= rowCount())
        return {};
    return FSource.index(FShown[static_cast<std::size_t>(ProxyIndex.row())], ProxyIndex.column());
}

QModelIndex TItemListProxy::mapFromSource(const QModelIndex &SourceIndex) const
{
    if (!SourceIndex.isValid() || SourceIndex.model() != &FSource ||
        SourceIndex.row() >= static_cast<int>(FShownRow.size()))
        return {};
    // -1 means that the filter hides the row, so it has no index here.
    const int row = FShownRow[static_cast<std::size_t>(SourceIndex.row())];
    return row < 0 ? QModelIndex() : index(row, SourceIndex.column());
}

// With no filter every row passes without a look at the search texts, which therefore need not
// exist yet.
bool TItemListProxy::Accepts(int SourceRow) const
{
    return FFolded.isEmpty() || FSource.MatchesFolded(SourceRow, FFolded);
}

// Rebuilds the way back from FShown as a whole. It has to follow every change of FShown, and
// FShownRow must by then have one entry for each source row, as the numbers in FShown index it.
void TItemListProxy::NumberShownRows()
{
    std::fill(FShownRow.begin(), FShownRow.end(), -1);
    for (std::size_t p = 0; p < FShown.size(); ++p)
        FShownRow[static_cast<std::size_t>(FShown[p])] = static_cast<int>(p);
}

// Makes FShown anew from FOrder with the rows that Show lets through. Show may ask FShownRow
// whether a row was shown before, so that table is renumbered only after the loop.
template <typename TShow> void TItemListProxy::ShowRows(TShow Show)
{
    // One change of the layout, not a removal for every run of hidden rows: the views update
    // the few indexes they hold instead of shifting every row after each run.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Selections and current cells are held as persistent indexes and must follow their items.
    // Their source rows are noted while FShown is still the old one: with FShown {2, 0} an index
    // on row 0 stands for source row 2, and if FShown becomes {0, 2} it moves to row 1.
    const QModelIndexList held = persistentIndexList();
    std::vector<int> heldSource;
    heldSource.reserve(static_cast<std::size_t>(held.size()));
    for (const QModelIndex &index : held)
        heldSource.push_back(
            index.row() < rowCount() ? FShown[static_cast<std::size_t>(index.row())] : -1);
    std::vector<int> shown;
    shown.reserve(FShown.size());
    for (const int row : FOrder)
        if (Show(row))
            shown.push_back(row);
    FShown = std::move(shown);
    NumberShownRows();
    QModelIndexList moved;
    moved.reserve(held.size());
    for (qsizetype i = 0; i < held.size(); ++i) {
        const int source = heldSource[static_cast<std::size_t>(i)];
        // An index whose row the filter now hides becomes invalid, and with it a selection on that
        // row ends.
        const int row = source < 0 ? -1 : FShownRow[static_cast<std::size_t>(source)];
        moved << (row < 0 ? QModelIndex() : index(row, held[i].column()));
    }
    changePersistentIndexList(held, moved);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void TItemListProxy::SetFilterText(const QString &Text)
{
    if (Text == FFilterText)
        return;
    const QString folded = TItemListModel::FoldCase(Text);
    // A row that holds the longer text holds the shorter one too: when the text grows, only
    // the rows shown need searching (and those changed since, which no filter has seen).
    const bool narrowing = folded.contains(FFolded);
    // Set only after the comparison with the former filter, and before ShowRows, since Accepts
    // reads the new one.
    FFilterText = Text;
    FFolded = folded;
    ShowRows([&](int Row) {
        // Going from t to t9, a row hidden under t cannot hold t9 and is skipped. A row edited
        // since may have gained the text, so its mark makes it searched again. When the text is
        // shortened or replaced, every row is searched.
        const auto row = static_cast<std::size_t>(Row);
        if (narrowing && FShownRow[row] < 0 && !FChanged[row])
            return false;
        return Accepts(Row);
    });
    // Every row has now been judged by its present texts, so the marks can go.
    std::fill(FChanged.begin(), FChanged.end(), char(0));
}

// Reorders FOrder and then has ShowRows apply it. FOrder may change before the layout signal
// because outside calls are answered from FShown, which is still the old one until then.
void TItemListProxy::sort(int Column, Qt::SortOrder Order)
{
    // Any column out of range, such as the -1 that views use for no sorting, counts as unsorted.
    FSortColumn = Column >= 0 && Column < TItemListModel::ColumnCount ? Column : -1;
    FSortOrder = Order;
    if (FSortColumn < 0) {
        // Back into the catalogue's order.
        for (std::size_t r = 0; r < FOrder.size(); ++r)
            FOrder[r] = static_cast<int>(r);
    } else {
        // Stably from the order shown, as the list has always sorted: rows that sort alike
        // keep their order, either way round.
        const std::vector<double> &keys = FSource.SortKeys(static_cast<TItemColumn>(FSortColumn));
        // Carries each key next to its row. With the keys 2, 1, 2 and the order 0, 1, 2, ascending
        // gives 1, 0, 2 and descending 0, 2, 1: rows 0 and 2 tie and stay in that order both
        // times, which sorting upwards and reversing would not do.
        std::vector<std::pair<double, int>> keyed;
        keyed.reserve(FOrder.size());
        for (const int row : FOrder)
            keyed.emplace_back(keys[static_cast<std::size_t>(row)], row);
        if (Order == Qt::AscendingOrder)
            std::stable_sort(keyed.begin(), keyed.end(),
                             [](const auto &A, const auto &B) { return A.first < B.first; });
        else
            std::stable_sort(keyed.begin(), keyed.end(),
                             [](const auto &A, const auto &B) { return A.first > B.first; });
        for (std::size_t i = 0; i < keyed.size(); ++i)
            FOrder[i] = keyed[i].second;
    }
    // The rows shown stay the same ones.
    ShowRows([this](int Row) { return FShownRow[static_cast<std::size_t>(Row)] >= 0; });
}

// Builds all the tables anew for the source's present rows. The chosen sort column and the filter
// outlast a reset and are applied again. No signals are sent from here; the caller brackets the
// call, or, in the constructor, no view is attached yet.
void TItemListProxy::SourceReset()
{
    const auto rows = static_cast<std::size_t>(FSource.rowCount());
    FOrder.resize(rows);
    for (std::size_t r = 0; r < rows; ++r)
        FOrder[r] = static_cast<int>(r);
    FChanged.assign(rows, 0);
    FShownRow.assign(rows, -1);
    // Starts from the catalogue's order, so rows that tie fall back to it rather than to the order
    // shown before the reset.
    if (FSortColumn >= 0) {
        const std::vector<double> &keys = FSource.SortKeys(static_cast<TItemColumn>(FSortColumn));
        std::stable_sort(FOrder.begin(), FOrder.end(), [&](int A, int B) {
            const double a = keys[static_cast<std::size_t>(A)];
            const double b = keys[static_cast<std::size_t>(B)];
            return FSortOrder == Qt::AscendingOrder ? a < b : a > b;
        });
    }
    FShown.clear();
    for (const int row : FOrder)
        if (Accepts(row))
            FShown.push_back(row);
    NumberShownRows();
}

// Makes room for the new source numbers, then places the new rows and shows those that pass the
// filter. If row 2 is inserted after a sort, the order 3, 0, 2, 1 first becomes 4, 0, 3, 1 and
// then gets 2 at its end.
void TItemListProxy::SourceRowsInserted(int First, int Last)
{
    const int count = Last - First + 1;
    for (int &row : FOrder)
        if (row >= First)
            row += count;
    // Only the source numbers change: the shown rows keep their count and places, so the views
    // need not be told.
    for (int &row : FShown)
        if (row >= First)
            row += count;
    const auto first = static_cast<std::ptrdiff_t>(First);
    FChanged.insert(FChanged.begin() + first, static_cast<std::size_t>(count), char(0));
    // New rows start as hidden, which keeps them out of the count of shown rows below.
    FShownRow.insert(FShownRow.begin() + first, static_cast<std::size_t>(count), -1);
    // In the catalogue's order the new rows take their place in it; after a sort they are
    // appended.
    std::vector<int> added;
    for (int row = First; row <= Last; ++row)
        added.push_back(row);
    // The binary search works only without a sort, when FOrder ascends; it finds the first row
    // behind the new ones.
    std::size_t place = FOrder.size();
    if (FSortColumn < 0)
        place = static_cast<std::size_t>(std::lower_bound(FOrder.begin(), FOrder.end(), First) -
                                         FOrder.begin());
    FOrder.insert(FOrder.begin() + static_cast<std::ptrdiff_t>(place), added.begin(), added.end());
    std::vector<int> shownAdded;
    for (const int row : added)
        if (Accepts(row))
            shownAdded.push_back(row);
    // New rows that the filter hides change nothing in the shown table, so no insertion is
    // announced.
    if (shownAdded.empty()) {
        NumberShownRows();
        return;
    }
    // The rows shown before the new ones in the list's order.
    std::size_t shownPlace = 0;
    for (std::size_t i = 0; i < place; ++i)
        if (FShownRow[static_cast<std::size_t>(FOrder[i])] >= 0)
            ++shownPlace;
    const int proxyFirst = static_cast<int>(shownPlace);
    // The new rows stand side by side in FOrder, with nothing between them, so the ones shown form
    // a single run and one announcement covers them.
    beginInsertRows({}, proxyFirst, proxyFirst + static_cast<int>(shownAdded.size()) - 1);
    FShown.insert(FShown.begin() + static_cast<std::ptrdiff_t>(shownPlace), shownAdded.begin(),
                  shownAdded.end());
    NumberShownRows();
    endInsertRows();
}

void TItemListProxy::SourceRowsAboutToBeRemoved(int First, int Last)
{
    // The rows shown go from the last up, one run of neighbouring rows at a time.
    std::vector<int> rows;
    for (int row = First; row <= Last; ++row) {
        const int shown = FShownRow[static_cast<std::size_t>(row)];
        if (shown >= 0)
            rows.push_back(shown);
    }
    // From the highest down, so that removing one run does not shift the numbers of the runs still
    // to come. For the shown rows 7, 6 and 3 the first run is 6 to 7, the second 3 alone.
    std::sort(rows.begin(), rows.end(), std::greater<>());
    for (std::size_t i = 0; i < rows.size();) {
        std::size_t end = i + 1;
        while (end < rows.size() && rows[end] == rows[end - 1] - 1)
            ++end;
        // The numbers descend, so the run's last entry is the smallest row, the upper one on
        // screen, and goes first in beginRemoveRows.
        const int top = rows[end - 1];
        const int bottom = rows[i];
        beginRemoveRows({}, top, bottom);
        FShown.erase(FShown.begin() + top, FShown.begin() + bottom + 1);
        // Renumbered before endRemoveRows, since views may map indexes as soon as that signal
        // reaches them. FShownRow keeps its old length here because the source still has its rows.
        NumberShownRows();
        endRemoveRows();
        i = end;
    }
    // The rows leave the order now, but those behind them keep their old numbers until
    // SourceRowsRemoved.
    FOrder.erase(std::remove_if(FOrder.begin(), FOrder.end(),
                                [&](int Row) { return Row >= First && Row <= Last; }),
                 FOrder.end());
}

// Closes the gap in the source numbers: after rows 2 to 3 are removed, row 5 becomes 3. The shown
// table itself does not change any more, so nothing is announced.
void TItemListProxy::SourceRowsRemoved(int First, int Last)
{
    const int count = Last - First + 1;
    for (int &row : FOrder)
        if (row > Last)
            row -= count;
    for (int &row : FShown)
        if (row > Last)
            row -= count;
    FChanged.erase(FChanged.begin() + First, FChanged.begin() + Last + 1);
    FShownRow.erase(FShownRow.begin() + First, FShownRow.begin() + Last + 1);
    // Last, because it needs both the lowered numbers in FShown and the shortened FShownRow; with
    // only one of them done it could write to the wrong entry.
    NumberShownRows();
}

void TItemListProxy::SourceDataChanged(const QModelIndex &TopLeft, const QModelIndex &BottomRight,
                                       const QList<int> &Roles)
{
    for (int row = TopLeft.row(); row <= BottomRight.row(); ++row) {
        if (row < 0 || row >= static_cast<int>(FChanged.size()))
            continue;
        // The row keeps its place until the next filter, which searches it again.
        FChanged[static_cast<std::size_t>(row)] = 1;
        // Neighbouring source rows may lie far apart in the list, so each shown one is reported by
        // itself. A hidden row is only marked, for the next filter to look at.
        const int shown = FShownRow[static_cast<std::size_t>(row)];
        if (shown >= 0)
            emit dataChanged(index(shown, TopLeft.column()), index(shown, BottomRight.column()),
                             Roles);
    }
}
