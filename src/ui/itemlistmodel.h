#pragma once

#include <QAbstractTableModel>
#include <QCollator>
#include <QLocale>
#include <QSortFilterProxyModel>
#include <QString>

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
class TItemListModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    static constexpr int SortRole = Qt::UserRole + 1;
    static constexpr int ColumnCount = static_cast<int>(TItemColumn::icCount);

    explicit TItemListModel(TCatalogueSession &Session, QObject *Parent = nullptr);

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

    /// Orders two rows by Column as the sort does: a negative number, 0 or a positive number.
    int Compare(TItemColumn Column, int RowA, int RowB) const;
    /// Whether Row's name, manufacturer or type holds Text (ignoring case).
    bool Matches(int Row, const QString &Text) const;

    /// The text of the bands column.
    static QString BandsText(const TTurbineInfo &Item);

private:
    /// The sort key of one cell: a number, a day or the rank of a text; cells without a value
    /// (shown as "--") sort first.
    struct TKey
    {
        bool Present = false;
        double Value = 0;
    };
    /// The keys of one column, made on first use after any change of the rows.
    const std::vector<TKey> &Keys(TItemColumn Column) const;
    QString SortText(TItemColumn Column, int Row) const;
    static bool IsNumeric(TItemColumn Column);
    static QCollator CollatorFor(TItemColumn Column);
    /// Gives Row a new rank in the text column after its text changed; false when the keys must
    /// be made again.
    bool RankAgain(TItemColumn Column, int Row) const;
    TKey NumericKey(TItemColumn Column, int Row) const;
    void Invalidate();

    TCatalogueSession &FSession;
    std::vector<TTurbineInfo *> FItems;
    QLocale FLocale;
    QLocale FNumberLocale;
    mutable std::vector<TKey> FKeys[ColumnCount];
    /// The collated texts of a text column in their order, with their ranks.
    struct TRankedText
    {
        QCollatorSortKey Key;
        double Rank;
    };
    mutable std::vector<TRankedText> FRanked[ColumnCount];
};

/// The item list as shown: sorted by one column either way (stably) and narrowed by the filter
/// text. Rows added after a sort are appended, as the list has always done; only a header click
/// sorts again.
class TItemListProxy : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit TItemListProxy(TItemListModel &Source, QObject *Parent = nullptr);

    void SetFilterText(const QString &Text);
    const QString &FilterText() const { return FFilterText; }

protected:
    bool lessThan(const QModelIndex &Left, const QModelIndex &Right) const override;
    bool filterAcceptsRow(int SourceRow, const QModelIndex &SourceParent) const override;

private:
    TItemListModel &FSource;
    QString FFilterText;
};
