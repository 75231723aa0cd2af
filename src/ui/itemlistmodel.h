#pragma once

#include <QAbstractProxyModel>
#include <QAbstractTableModel>
#include <QCollator>
#include <QLocale>
#include <QString>

#include <limits>
#include <memory>
#include <stop_token>
#include <thread>
#include <vector>

class TCatalogueSession;
class TTurbineInfo;

/// The columns of the item list, in their order on screen.
enum class TItemColumn
{
    icName,
    icManufacturer,
    icType,
    icHubHeight,
    icKind,
    icBands,
    icDate,
    icLwMin,
    icLwMax,
    icCount
};

/// The item list's rows: one per item of the session's catalogue, in the catalogue's order. The
/// model follows the session's signals: it lets a row go before its item leaves the catalogue,
/// adds one after an item has come and shows a row again after its item changed.
///
/// Besides the texts (Qt::DisplayRole) every cell answers SortRole with a typed value: the texts
/// as they are, the hub height and the Lw columns as numbers (none for "--"), the entry date as a
/// date.
///
/// For a list of many items the model keeps what sorting and filtering need: a sort key per row
/// and column (the rank of the collated text, or the number) and each row's texts folded for a
/// search that ignores case. After Reload a background thread collates the texts and folds them
/// from copies taken on the window's thread; the results are handed over on the window's thread
/// (SortKeysMade). A sort asked for before they arrive makes its column's keys at once. Every row
/// function keeps what is made up to date for the rows it changes.
class TItemListModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    static constexpr int SortRole = Qt::UserRole + 1;
    static constexpr int ColumnCount = static_cast<int>(TItemColumn::icCount);
    /// The sort key of a cell without a value (shown as "--"): before every value.
    static constexpr double NoKey = -std::numeric_limits<double>::infinity();

    explicit TItemListModel(TCatalogueSession &Session, QObject *Parent = nullptr);
    ~TItemListModel() override;

    int rowCount(const QModelIndex &Parent = {}) const override;
    int columnCount(const QModelIndex &Parent = {}) const override;
    QVariant data(const QModelIndex &Index, int Role = Qt::DisplayRole) const override;
    QVariant headerData(int Section, Qt::Orientation Orientation,
                        int Role = Qt::DisplayRole) const override;

    /// The item of a row, or none.
    TTurbineInfo *ItemAt(int Row) const;
    /// The row of an item, or -1.
    int RowOf(const TTurbineInfo *Item) const;

    /// Shows the session's catalogue as it now is.
    void Reload();
    /// Shows no rows.
    void Clear();
    /// The catalogue gained the item at Index.
    void InsertRow(int Index);
    /// The item at Index is about to leave the catalogue.
    void RemoveRow(int Index);
    /// The catalogue's slot Index holds another item now.
    void ReplaceRow(int Index);
    /// Shows the item's row again after a change.
    void RefreshItem(const TTurbineInfo *Item);

    /// The sort key of every row by Column, made now if not yet made: the rank of the row's
    /// text in the collation order, or its number (a date as its day), NoKey for no value.
    /// Equal keys mean rows that sort alike.
    const std::vector<double> &SortKeys(TItemColumn Column) const;
    /// Whether the background thread is still making the text columns' keys.
    bool SortKeysPending() const { return FJob != nullptr; }
    /// Whether Row's name, manufacturer or type holds Text (ignoring case).
    bool Matches(int Row, const QString &Text) const;
    /// The same for a text already folded by FoldCase.
    bool MatchesFolded(int Row, const QString &Folded) const;
    /// Text with each character replaced by its case folding, as QString compares texts that
    /// ignore case: a folded text holds a folded part exactly where the texts hold each other
    /// ignoring case. Returns Text itself (sharing its characters) when nothing changes.
    static QString FoldCase(const QString &Text);

    /// The text of the bands column.
    static QString BandsText(const TTurbineInfo &Item);

signals:
    /// The sort keys and folded texts made in the background have arrived.
    void SortKeysMade();

private:
    /// A text's collation key and its rank among the texts of its column.
    struct TRankedText
    {
        QCollatorSortKey Key;
        double Rank;
    };
    /// The folded texts the filter looks into.
    struct TSearchText
    {
        QString Name;
        QString Manufacturer;
        QString Type;
    };
    /// A text column's sort keys and its distinct texts in their collation order.
    struct TTextRanks
    {
        std::vector<double> Keys;
        std::vector<TRankedText> Ranked;
    };
    struct TBackgroundJob;

    static bool IsNumeric(TItemColumn Column);
    static QCollator CollatorFor(TItemColumn Column);
    /// Collates Texts (one per row) and ranks them; empty when Stop is asked for.
    static TTextRanks RankTexts(TItemColumn Column, const std::vector<QString> &Texts,
                                const std::stop_token &Stop = {});
    QString SortText(TItemColumn Column, int Row) const;
    double NumericKey(TItemColumn Column, int Row) const;
    /// The sort keys of the Lw columns of Item.
    static void LevelKeys(const TTurbineInfo &Item, double &Min, double &Max);
    TSearchText SearchText(int Row) const;
    /// Gives Row a new rank in the text column after its text changed; false when the keys must
    /// be made again.
    bool RankAgain(TItemColumn Column, int Row) const;
    /// Makes Row's keys and folded texts again wherever they are made.
    void RekeyRow(int Row);
    /// Forgets everything made, stops the background thread and ignores what it still sends.
    void Invalidate();
    /// Starts making the text columns' keys and the folded texts in the background.
    void StartBackgroundJob();
    void AcceptBackgroundJob(const std::shared_ptr<TBackgroundJob> &Job);

    TCatalogueSession &FSession;
    std::vector<TTurbineInfo *> FItems;
    QLocale FLocale;
    QLocale FNumberLocale;
    mutable bool FKeysMade[ColumnCount] = {};
    mutable std::vector<double> FKeys[ColumnCount];
    /// A text column's distinct texts in their collation order, for RankAgain.
    mutable std::vector<TRankedText> FRanked[ColumnCount];
    mutable bool FSearchMade = false;
    mutable std::vector<TSearchText> FSearch;
    /// The job the background thread works on; null when none is running.
    std::shared_ptr<TBackgroundJob> FJob;
    /// The rows changed while the job ran, made again when it arrives.
    std::vector<int> FChangedDuringJob;
    /// Rows came or went while the job ran: its results are out of date.
    bool FJobOutOfDate = false;
    /// Last, so that it is stopped and joined before anything it may reach goes.
    std::jthread FWorker;
};

/// The item list as shown: sorted by one column either way (stably, starting from the order
/// shown) and narrowed by the filter text. Rows added after a sort are appended, as the list
/// has always done; only a header click sorts again, and an edit neither moves nor hides a row
/// until the next sort or filter.
///
/// The list keeps every row's place in its order, so that a filter only picks the rows to show
/// and a sort reorders keys already made. While the filter text grows, only the rows shown (and
/// those changed since the last filter) are searched.
class TItemListProxy : public QAbstractProxyModel
{
    Q_OBJECT
public:
    explicit TItemListProxy(TItemListModel &Source, QObject *Parent = nullptr);

    TItemListModel &Source() const { return FSource; }

    QModelIndex index(int Row, int Column, const QModelIndex &Parent = {}) const override;
    QModelIndex parent(const QModelIndex &Child) const override;
    int rowCount(const QModelIndex &Parent = {}) const override;
    int columnCount(const QModelIndex &Parent = {}) const override;
    bool hasChildren(const QModelIndex &Parent = {}) const override;
    QModelIndex sibling(int Row, int Column, const QModelIndex &Index) const override;
    QVariant headerData(int Section, Qt::Orientation Orientation,
                        int Role = Qt::DisplayRole) const override;
    QModelIndex mapToSource(const QModelIndex &ProxyIndex) const override;
    QModelIndex mapFromSource(const QModelIndex &SourceIndex) const override;

    /// Sorts by Column, or back into the catalogue's order for -1.
    void sort(int Column, Qt::SortOrder Order = Qt::AscendingOrder) override;
    int sortColumn() const { return FSortColumn; }
    Qt::SortOrder sortOrder() const { return FSortOrder; }

    void SetFilterText(const QString &Text);

private:
    bool Accepts(int SourceRow) const;
    /// Shows the rows of FOrder that Show accepts, in that order, keeping the indexes the
    /// views hold on the rows that stay.
    template <typename TShow> void ShowRows(TShow Show);
    void NumberShownRows();
    void SourceReset();
    void SourceRowsInserted(int First, int Last);
    void SourceRowsAboutToBeRemoved(int First, int Last);
    void SourceRowsRemoved(int First, int Last);
    void SourceDataChanged(const QModelIndex &TopLeft, const QModelIndex &BottomRight,
                           const QList<int> &Roles);

    TItemListModel &FSource;
    QString FFilterText;
    /// FFilterText folded.
    QString FFolded;
    int FSortColumn = -1;
    Qt::SortOrder FSortOrder = Qt::AscendingOrder;
    /// Every source row in the list's order, hidden or shown.
    std::vector<int> FOrder;
    /// The source row of each row shown.
    std::vector<int> FShown;
    /// The row shown of each source row, or -1.
    std::vector<int> FShownRow;
    /// Per source row: changed since the filter was last applied, so to be searched again
    /// even if hidden.
    std::vector<char> FChanged;
};
