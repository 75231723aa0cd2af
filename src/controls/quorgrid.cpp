#include "quorgrid.h"

#include "validateedit.h"
#include "visualizer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QCollator>
#include <QContextMenuEvent>
#include <QDate>
#include <QHash>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QMetaProperty>
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <optional>

namespace {

const char LinkProperty[] = "quorEditLink";

TquorGridEditLink *LinkOf(const QWidget *Editor)
{
    return Editor ? qobject_cast<TquorGridEditLink *>(
                        Editor->property(LinkProperty).value<QObject *>())
                  : nullptr;
}

/// Numbers in order as a short list of ranges: 2, 4–6.
QString RangesText(const QList<int> &Numbers)
{
    QStringList ranges;
    for (qsizetype i = 0; i < Numbers.size();) {
        qsizetype j = i;
        while (j + 1 < Numbers.size() && Numbers[j + 1] == Numbers[j] + 1)
            ++j;
        ranges << (i == j ? QString::number(Numbers[i])
                          : QStringLiteral("%1–%2").arg(Numbers[i]).arg(Numbers[j]));
        i = j + 1;
    }
    return ranges.join(QStringLiteral(", "));
}

bool ParseLocaleNumber(const QString &Text, double &Value)
{
    bool ok = false;
    Value = QLocale().toDouble(Text.trimmed(), &ok);
    return ok && std::isfinite(Value);
}

/// The sort key of one cell: its kind first, then its number or date, then its text.
struct TSortKey
{
    enum TKind
    {
        Text,
        Date,
        Number
    };
    TKind Kind = Text;
    double Value = 0;
    std::optional<QCollatorSortKey> Collated; // none where texts count as equal
};

/// Makes the sort keys of one column by its sort style. Under automatic sorting, numbers sort by
/// value after all dates, dates by day after all other texts, and the other texts alphabetically.
/// The numeric and date styles put texts that are no number (no date) first, all equal.
class TSortKeyMaker
{
public:
    explicit TSortKeyMaker(TSortStyle Style) : FStyle(Style)
    {
        FCollator.setNumericMode(Style == ssAlphaNumeric || Style == ssAlphaNumericNoCase);
        FCollator.setCaseSensitivity(Style == ssAlphaNoCase || Style == ssAlphaNumericNoCase
                                         ? Qt::CaseInsensitive
                                         : Qt::CaseSensitive);
        const QString exponent = FLocale.exponential();
        FExponent = exponent.isEmpty() ? QLatin1Char('e') : exponent.front().toLower();
        FDateFormat = FLocale.dateFormat(QLocale::ShortFormat);
        // A short date written only with digits (d, M, y) can hold no letter: texts with one
        // need not go through the slow date parser. Month and day names, and any other letter
        // in the format, turn this short cut off.
        FDateMayHoldLetters = FDateFormat.contains(QLatin1String("MMM")) ||
                              FDateFormat.contains(QLatin1String("ddd")) ||
                              std::any_of(FDateFormat.begin(), FDateFormat.end(), [](QChar c) {
                                  return c.isLetter() && c != QLatin1Char('d') &&
                                         c != QLatin1Char('M') && c != QLatin1Char('y');
                              });
    }

    TSortKey Make(const QString &Text)
    {
        // Many cells of a column share their text (dates, manufacturers, levels), and parsing
        // and collating are slow: each text is made into a key once.
        auto known = FKeys.constFind(Text);
        if (known == FKeys.cend())
            known = FKeys.insert(Text, MakeNew(Text));
        return *known;
    }

    static int Compare(const TSortKey &a, const TSortKey &b)
    {
        if (a.Kind != b.Kind)
            return a.Kind < b.Kind ? -1 : 1;
        if (a.Value != b.Value)
            return a.Value < b.Value ? -1 : 1;
        if (a.Collated && b.Collated)
            return a.Collated->compare(*b.Collated);
        return 0;
    }

private:
    TSortKey MakeNew(const QString &Text) const
    {
        TSortKey key;
        switch (FStyle) {
        case ssNumeric:
            if (ParseNumber(Text, key.Value))
                key.Kind = TSortKey::Number;
            return key;
        case ssDate:
            if (ParseDate(Text, key.Value))
                key.Kind = TSortKey::Date;
            return key;
        case ssAutomatic:
            if (ParseNumber(Text, key.Value))
                key.Kind = TSortKey::Number;
            else if (ParseDate(Text, key.Value))
                key.Kind = TSortKey::Date;
            else
                key.Collated = FCollator.sortKey(Text);
            return key;
        case ssAlphabetic:
        case ssAlphaNoCase:
        case ssAlphaNumeric:
        case ssAlphaNumericNoCase:
            break;
        }
        key.Collated = FCollator.sortKey(Text);
        return key;
    }

    bool ParseNumber(const QString &Text, double &Value) const
    {
        // The only letter a finite number can hold is the exponent's: names and other texts
        // need not go through the parser.
        if (std::any_of(Text.begin(), Text.end(),
                        [&](QChar c) { return c.isLetter() && c.toLower() != FExponent; }))
            return false;
        bool ok = false;
        Value = FLocale.toDouble(Text.trimmed(), &ok);
        return ok && std::isfinite(Value);
    }

    bool ParseDate(const QString &Text, double &Day) const
    {
        const QString text = Text.trimmed();
        if (!FDateMayHoldLetters &&
            std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); }))
            return false;
        QDate date = FLocale.toDate(text, FDateFormat);
        if (!date.isValid())
            date = QDate::fromString(text, Qt::ISODate);
        Day = static_cast<double>(date.toJulianDay());
        return date.isValid();
    }

    TSortStyle FStyle;
    QLocale FLocale;
    QString FDateFormat;
    bool FDateMayHoldLetters = true;
    QChar FExponent;
    QCollator FCollator;
    QHash<QString, TSortKey> FKeys;
};

} // namespace

// Every cell of the grid. While the grid sorts, the cells of the sort column carry their rank in
// the new order (equal keys share a rank), so that the table's own stable reordering compares two
// integers; otherwise cells compare by the sort style of their column.
class TquorGridItem : public QTableWidgetItem
{
public:
    static constexpr int ItemType = QTableWidgetItem::UserType + 1;

    TquorGridItem() : QTableWidgetItem(ItemType) {}
    QTableWidgetItem *clone() const override { return new TquorGridItem(*this); }
    bool operator<(const QTableWidgetItem &other) const override
    {
        if (FSortRank >= 0 && other.type() == ItemType) {
            const int otherRank = static_cast<const TquorGridItem &>(other).FSortRank;
            if (otherRank >= 0)
                return FSortRank < otherRank;
        }
        if (auto *grid = qobject_cast<TquorGrid *>(tableWidget()))
            return grid->SortLessThan(column() + grid->FixedCols(), text(), other.text());
        return QTableWidgetItem::operator<(other);
    }

    int FSortRank = -1;
};

// Draws the fixed row and column from the grid's own texts and alignment hook.
class TquorGridHeader : public QHeaderView
{
public:
    TquorGridHeader(Qt::Orientation Orientation, TquorGrid *Grid)
        : QHeaderView(Orientation, Grid), FGrid(Grid)
    {
    }

protected:
    void initStyleOptionForIndex(QStyleOptionHeader *option, int logicalIndex) const override
    {
        QHeaderView::initStyleOptionForIndex(option, logicalIndex);
        const bool horizontal = orientation() == Qt::Horizontal;
        const int col = horizontal ? logicalIndex + FGrid->FixedCols() : 0;
        const int row = horizontal ? 0 : logicalIndex + FGrid->FixedRows();
        option->text = FGrid->Cells(col, row);
        option->textAlignment = FGrid->CellAlignment(col, row);
    }

private:
    TquorGrid *FGrid;
};

// Refuses to move the current cell away from the first invalid cell.
class TquorGridSelectionModel : public QItemSelectionModel
{
public:
    TquorGridSelectionModel(QAbstractItemModel *Model, TquorGrid *Grid)
        : QItemSelectionModel(Model, Grid), FGrid(Grid)
    {
    }

    /// Called by the grid's destructor: the views reset their selection while the grid's children
    /// are deleted, when the grid itself can no longer be asked.
    void Detach() { FGrid = nullptr; }

    void setCurrentIndex(const QModelIndex &index, SelectionFlags command) override
    {
        if (FGrid && index.isValid() && index != currentIndex() &&
            !FGrid->SelectCellAllowed(index.column() + FGrid->FixedCols(),
                                      index.row() + FGrid->FixedRows()))
            return;
        QItemSelectionModel::setCurrentIndex(index, command);
    }

    void select(const QModelIndex &index, SelectionFlags command) override
    {
        select(QItemSelection(index, index), command);
    }

    void select(const QItemSelection &selection, SelectionFlags command) override
    {
        // A selection elsewhere follows a refused move of the current cell: refuse it too.
        if (FGrid && !FGrid->IsValid()) {
            const QModelIndex current = currentIndex();
            if (selection.isEmpty() ? bool(command & Clear)
                                    : !(current.isValid() && selection.contains(current)))
                return;
        }
        QItemSelectionModel::select(selection, command);
    }

private:
    TquorGrid *FGrid;
};

// Colours, aligns and edits cells by the grid's rules and the page's cell editors.
class TquorGridDelegate : public QStyledItemDelegate
{
public:
    explicit TquorGridDelegate(TquorGrid *Grid) : QStyledItemDelegate(Grid), FGrid(Grid) {}

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override
    {
        const int col = FGrid->GridCol(index);
        const int row = FGrid->GridRow(index);
        if (TquorGridEditLink *link = FGrid->CellEditor(col, row)) {
            link->Attach(FGrid, col, row);
            QWidget *editor = link->CreateEditor(parent);
            editor->setProperty(LinkProperty, QVariant::fromValue<QObject *>(link));
            return editor;
        }
        return QStyledItemDelegate::createEditor(parent, option, index);
    }

    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        if (TquorGridEditLink *link = LinkOf(editor))
            link->SetEditorValue(FGrid->Cells(FGrid->GridCol(index), FGrid->GridRow(index)));
        else
            QStyledItemDelegate::setEditorData(editor, index);
    }

    void setModelData(QWidget *editor, QAbstractItemModel *,
                      const QModelIndex &index) const override
    {
        FGrid->CommitEditor(FGrid->GridCol(index), FGrid->GridRow(index), editor);
    }

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        const int col = FGrid->GridCol(index);
        const int row = FGrid->GridRow(index);
        option->displayAlignment = FGrid->CellAlignment(col, row);
        QColor background, text;
        FGrid->CellColors(col, row, background, text);
        option->backgroundBrush = background;
        // A noted value is told apart without colour alone: grey and in italics.
        if (!FGrid->CellNote(col, row).isEmpty()) {
            option->font.setItalic(true);
            text = Visualizer.NotedTextColor();
        }
        option->palette.setColor(QPalette::Text, text);
        if (!FGrid->ShowSelection())
            option->state &= ~QStyle::State_Selected;
    }

    bool eventFilter(QObject *object, QEvent *event) override
    {
        // Enter accepts the shown value in multi-edit mode before the editor closes.
        if (event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
                if (TquorGridEditLink *link = LinkOf(qobject_cast<QWidget *>(object)))
                    link->PressEnter();
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    TquorGrid *FGrid;
};

// ---------------------------------------------------------------------------------------------

TquorGrid::TquorGrid(QWidget *parent) : QTableWidget(parent)
{
    FHorizontalHeader = new TquorGridHeader(Qt::Horizontal, this);
    FVerticalHeader = new TquorGridHeader(Qt::Vertical, this);
    setHorizontalHeader(FHorizontalHeader);
    setVerticalHeader(FVerticalHeader);
    for (QHeaderView *header : {static_cast<QHeaderView *>(FHorizontalHeader),
                                static_cast<QHeaderView *>(FVerticalHeader)}) {
        // Headers stay in the normal font, also for the columns of the selection.
        header->setHighlightSections(false);
        QFont font = header->font();
        font.setBold(false);
        header->setFont(font);
        header->setMinimumSectionSize(1);
    }
    FHorizontalHeader->setSectionsClickable(true);
    // A click on a row's title selects the row, as a click on a column's header selects the
    // column, so a whole table can be copied with its labels.
    FVerticalHeader->setSectionsClickable(true);
    FHorizontalHeader->setDefaultSectionSize(64);
    FVerticalHeader->setSectionResizeMode(QHeaderView::Fixed);
    SetDefaultRowHeight(FDefaultRowHeight);

    setItemPrototype(new TquorGridItem);
    FDelegate = new TquorGridDelegate(this);
    setItemDelegate(FDelegate);
    QItemSelectionModel *previous = selectionModel();
    setSelectionModel(new TquorGridSelectionModel(model(), this));
    delete previous;

    setTabKeyNavigation(true);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setWordWrap(false);
    FReadOnlyColor = Visualizer.ReadOnlyColor();
    FOrgSelectionColor = palette().color(QPalette::Active, QPalette::Highlight);

    SetFixedCols(1);
    SetFixedRows(1);
    SetColCount(5);
    SetRowCount(5);
    SetEditing(false);

    if (auto *corner = findChild<QAbstractButton *>(QString(), Qt::FindDirectChildrenOnly))
        corner->installEventFilter(this);

    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current, const QModelIndex &previousIndex) {
                if (FSorting)
                    return;
                emit currentCellMoved(GridCol(current), GridRow(current), GridCol(previousIndex),
                                      GridRow(previousIndex));
            });
    connect(FHorizontalHeader, &QHeaderView::sectionResized, this, &TquorGrid::colWidthsChanged);
    connect(FHorizontalHeader, &QHeaderView::sectionClicked, this, &TquorGrid::OnHeaderClicked);
    connect(qApp, &QApplication::focusChanged, this, &TquorGrid::OnFocusChanged);
}

TquorGrid::~TquorGrid()
{
    FDestroying = true;
    if (auto *selection = dynamic_cast<TquorGridSelectionModel *>(selectionModel()))
        selection->Detach();
}

// --- Coordinates ------------------------------------------------------------------------------

QModelIndex TquorGrid::IndexOf(int ACol, int ARow) const
{
    return model()->index(ARow - FFixedRows, ACol - FFixedCols);
}

int TquorGrid::GridCol(const QModelIndex &index) const
{
    return index.isValid() ? index.column() + FFixedCols : -1;
}

int TquorGrid::GridRow(const QModelIndex &index) const
{
    return index.isValid() ? index.row() + FFixedRows : -1;
}

bool TquorGrid::IsDataCell(int ACol, int ARow) const
{
    return ACol >= FFixedCols && ARow >= FFixedRows && ACol < ColCount() && ARow < RowCount();
}

bool TquorGrid::IsFixedCell(int ACol, int ARow) const
{
    return ACol < FFixedCols || ARow < FFixedRows;
}

// --- Shape ------------------------------------------------------------------------------------

int TquorGrid::ColCount() const
{
    return columnCount() + FFixedCols;
}

void TquorGrid::SetColCount(int Value)
{
    setColumnCount(std::max(0, Value - FFixedCols));
}

int TquorGrid::RowCount() const
{
    return rowCount() + FFixedRows;
}

void TquorGrid::SetRowCount(int Value)
{
    setRowCount(std::max(0, Value - FFixedRows));
}

void TquorGrid::SetFixedCols(int Value)
{
    const int total = ColCount();
    FFixedCols = std::clamp(Value, 0, 1);
    SetColCount(total);
    FVerticalHeader->setVisible(FFixedCols == 1);
    FVerticalHeader->setFixedWidth(FFixedColWidth);
}

void TquorGrid::SetFixedRows(int Value)
{
    const int total = RowCount();
    FFixedRows = std::clamp(Value, 0, 1);
    SetRowCount(total);
    FHorizontalHeader->setVisible(FFixedRows == 1);
}

int TquorGrid::ColWidth(int ACol) const
{
    return ACol < FFixedCols ? FFixedColWidth : columnWidth(ACol - FFixedCols);
}

void TquorGrid::SetColWidth(int ACol, int Width)
{
    if (ACol < FFixedCols) {
        FFixedColWidth = Width;
        FVerticalHeader->setFixedWidth(Width);
        emit colWidthsChanged();
    } else {
        setColumnWidth(ACol - FFixedCols, Width);
    }
}

void TquorGrid::SetDefaultColWidth(int Width)
{
    FHorizontalHeader->setDefaultSectionSize(Width);
    for (int c = 0; c < ColCount(); ++c)
        SetColWidth(c, Width);
}

void TquorGrid::SetDefaultRowHeight(int Height)
{
    FDefaultRowHeight = Height;
    FVerticalHeader->setDefaultSectionSize(Height);
    FHorizontalHeader->setFixedHeight(Height);
}

void TquorGrid::InsertRows(int ARow, int Count)
{
    for (int i = 0; i < Count; ++i)
        insertRow(std::max(0, ARow - FFixedRows));
}

void TquorGrid::RemoveRows(int ARow, int Count)
{
    for (int i = 0; i < Count && ARow - FFixedRows < rowCount(); ++i)
        removeRow(ARow - FFixedRows);
}

// --- Cells ------------------------------------------------------------------------------------

QTableWidgetItem *TquorGrid::EnsureItem(int ACol, int ARow)
{
    QTableWidgetItem *cell = item(ARow - FFixedRows, ACol - FFixedCols);
    if (!cell) {
        cell = new TquorGridItem;
        setItem(ARow - FFixedRows, ACol - FFixedCols, cell);
    }
    return cell;
}

QString TquorGrid::Cells(int ACol, int ARow) const
{
    if (ACol < 0 || ARow < 0 || ACol >= ColCount() || ARow >= RowCount())
        return {};
    if (ACol < FFixedCols && ARow < FFixedRows)
        return FCornerText;
    if (ARow < FFixedRows) {
        const QTableWidgetItem *header = horizontalHeaderItem(ACol - FFixedCols);
        return header ? header->text() : QString();
    }
    if (ACol < FFixedCols) {
        const QTableWidgetItem *header = verticalHeaderItem(ARow - FFixedRows);
        return header ? header->text() : QString();
    }
    const QTableWidgetItem *cell = item(ARow - FFixedRows, ACol - FFixedCols);
    return cell ? cell->text() : QString();
}

void TquorGrid::SetCells(int ACol, int ARow, const QString &Text)
{
    if (ACol < 0 || ARow < 0 || ACol >= ColCount() || ARow >= RowCount())
        return;
    if (ACol < FFixedCols && ARow < FFixedRows) {
        FCornerText = Text;
        if (auto *corner = findChild<QAbstractButton *>(QString(), Qt::FindDirectChildrenOnly))
            corner->update();
    } else if (ARow < FFixedRows) {
        QTableWidgetItem *header = horizontalHeaderItem(ACol - FFixedCols);
        if (!header) {
            header = new TquorGridItem;
            setHorizontalHeaderItem(ACol - FFixedCols, header);
        }
        header->setText(Text);
    } else if (ACol < FFixedCols) {
        QTableWidgetItem *header = verticalHeaderItem(ARow - FFixedRows);
        if (!header) {
            header = new TquorGridItem;
            setVerticalHeaderItem(ARow - FFixedRows, header);
        }
        header->setText(Text);
    } else {
        EnsureItem(ACol, ARow)->setText(Text);
    }
}

void TquorGrid::SetCellQUOR(int ACol, int ARow, const QString &Value)
{
    if (!IsFixedCell(ACol, ARow))
        if (TquorGridEditLink *link = CellEditor(ACol, ARow); link && link->IsNumeric()) {
            // Invalid text written by program is dropped silently.
            if (link->IsValid(Value))
                SetCells(ACol, ARow, link->ReformatString(Value));
            return;
        }
    SetCells(ACol, ARow, Value);
}

QVariant TquorGrid::Objects(int ACol, int ARow) const
{
    if (!IsDataCell(ACol, ARow))
        return {};
    const QTableWidgetItem *cell = item(ARow - FFixedRows, ACol - FFixedCols);
    return cell ? cell->data(Qt::UserRole) : QVariant();
}

void TquorGrid::SetObjects(int ACol, int ARow, const QVariant &Value)
{
    if (IsDataCell(ACol, ARow))
        EnsureItem(ACol, ARow)->setData(Qt::UserRole, Value);
}

double TquorGrid::GetFloats(int ACol, int ARow) const
{
    const QString text = Cells(ACol, ARow);
    if (auto *link = qobject_cast<TquorGridDoubleEdit *>(CellEditor(ACol, ARow)))
        return link->StringToDouble(text);
    double value = 0;
    return ParseLocaleNumber(text, value) ? value : 0.0;
}

void TquorGrid::SetFloats(int ACol, int ARow, double Value)
{
    TquorGridEditLink *editor = CellEditor(ACol, ARow);
    if (auto *link = qobject_cast<TquorGridDoubleEdit *>(editor)) {
        // A data cell of the plain double editor gets the text that checking and reformatting
        // DoubleToString(Value) would leave, formatted once: pages fill thousands of cells.
        if (link->metaObject() == &TquorGridDoubleEdit::staticMetaObject &&
            !IsFixedCell(ACol, ARow)) {
            if (const std::optional<QString> text = link->Format().CellText(Value))
                SetCells(ACol, ARow, *text);
            return;
        }
        SetCellQUOR(ACol, ARow, link->DoubleToString(Value));
    } else
        SetCells(ACol, ARow, QLocale().toString(Value, 'g', QLocale::FloatingPointShortest));
}

int TquorGrid::GetInts(int ACol, int ARow) const
{
    const QString text = Cells(ACol, ARow);
    if (auto *link = qobject_cast<TquorGridIntegerEdit *>(CellEditor(ACol, ARow)))
        return link->StringToInteger(text);
    bool ok = false;
    const int value = QLocale().toInt(text.trimmed(), &ok);
    return ok ? value : 0;
}

void TquorGrid::SetInts(int ACol, int ARow, int Value)
{
    if (auto *link = qobject_cast<TquorGridIntegerEdit *>(CellEditor(ACol, ARow)))
        SetCellQUOR(ACol, ARow, link->IntegerToString(Value));
    else
        SetCells(ACol, ARow, QString::number(Value));
}

// --- Current cell -----------------------------------------------------------------------------

int TquorGrid::Col() const
{
    return GridCol(currentIndex());
}

int TquorGrid::Row() const
{
    return GridRow(currentIndex());
}

void TquorGrid::SetCurrentCell(int ACol, int ARow)
{
    if (IsDataCell(ACol, ARow))
        setCurrentCell(ARow - FFixedRows, ACol - FFixedCols);
}

QList<int> TquorGrid::SelectedRows() const
{
    QList<int> rows;
    for (const QModelIndex &index : selectionModel()->selectedIndexes())
        if (!rows.contains(GridRow(index)))
            rows.append(GridRow(index));
    std::sort(rows.begin(), rows.end());
    return rows;
}

void TquorGrid::SetShowSelection(bool Value)
{
    FShowSelection = Value;
    viewport()->update();
}

// --- Editing and validity -----------------------------------------------------------------

void TquorGrid::SetEditing(bool Value)
{
    FEditing = Value;
    setEditTriggers(Value ? (DoubleClicked | EditKeyPressed | AnyKeyPressed) : NoEditTriggers);
    viewport()->update();
}

bool TquorGrid::IsCellEditable(int ACol, int ARow) const
{
    if (!IsDataCell(ACol, ARow) || !FEditing)
        return false;
    if (const QTableWidgetItem *cell = item(ARow - FFixedRows, ACol - FFixedCols);
        cell && !(cell->flags() & Qt::ItemIsEditable))
        return false;
    return !FOnCanEditCell || FOnCanEditCell(ACol, ARow);
}

TquorGridEditLink *TquorGrid::CellEditor(int ACol, int ARow) const
{
    if (!FOnGetEditorType || !IsDataCell(ACol, ARow))
        return nullptr;
    return FOnGetEditorType(ACol, ARow);
}

bool TquorGrid::IsCellValid(int ACol, int ARow) const
{
    QString ignored;
    return IsCellValid(ACol, ARow, ignored);
}

bool TquorGrid::IsCellValid(int ACol, int ARow, QString &ErrorStr) const
{
    ErrorStr.clear();
    if (FDestroying || IsFixedCell(ACol, ARow))
        return true;
    TquorGridEditLink *link = CellEditor(ACol, ARow);
    if (!link || link->IsValid(Cells(ACol, ARow)))
        return true;
    ErrorStr = link->ErrorText();
    return false;
}

bool TquorGrid::FirstInvalidCell(int &ACol, int &ARow, QString &ErrorStr) const
{
    if (!FOnGetEditorType || FDestroying)
        return false;
    for (int c = FFixedCols; c < ColCount(); ++c)
        for (int r = FFixedRows; r < RowCount(); ++r)
            if (!IsCellValid(c, r, ErrorStr)) {
                ACol = c;
                ARow = r;
                return true;
            }
    return false;
}

bool TquorGrid::IsValid() const
{
    int col = 0, row = 0;
    QString error;
    return !FirstInvalidCell(col, row, error);
}

void TquorGrid::SetSelectionColor(const QColor &Color)
{
    if (palette().color(QPalette::Active, QPalette::Highlight) == Color)
        return;
    QPalette p = palette();
    for (auto group : {QPalette::Active, QPalette::Inactive})
        p.setColor(group, QPalette::Highlight, Color);
    setPalette(p);
}

void TquorGrid::SetErrorHint(const QString &Hint)
{
    FErrorHint = Hint;
    setToolTip(Hint);
}

bool TquorGrid::SelectCellAllowed(int ACol, int ARow)
{
    if (FOnSelectCell && !FOnSelectCell(ACol, ARow))
        return false;
    QString error;
    if (!IsCellValid(ACol, ARow, error)) {
        SetErrorHint(error);
        SetSelectionColor(Visualizer.ErrorColor());
        return true;
    }
    int col = 0, row = 0;
    if (FirstInvalidCell(col, row, error)) {
        SetErrorHint(error);
        SetSelectionColor(Visualizer.ErrorColor());
        return col == ACol && row == ARow;
    }
    SetSelectionColor(FOrgSelectionColor);
    SetErrorHint({});
    return true;
}

void TquorGrid::UpdateErrorState()
{
    QString error;
    int col = Col(), row = Row();
    if ((col >= 0 && !IsCellValid(col, row, error)) || FirstInvalidCell(col, row, error)) {
        SetErrorHint(error);
        SetSelectionColor(Visualizer.ErrorColor());
    } else {
        SetErrorHint({});
        SetSelectionColor(FOrgSelectionColor);
    }
    viewport()->update();
}

void TquorGrid::SetReadOnlyColor(const QColor &Value)
{
    FReadOnlyColor = Value;
    viewport()->update();
}

void TquorGrid::CellColors(int ACol, int ARow, QColor &Background, QColor &Text) const
{
    Text = palette().color(QPalette::Active, QPalette::Text);
    Background = palette().color(QPalette::Active, QPalette::Base);
    if (FDestroying)
        return;
    if (!IsCellEditable(ACol, ARow))
        Background = FReadOnlyColor;
    else if (!IsCellValid(ACol, ARow))
        Background = Visualizer.ErrorColor();
    else if (FDifRows > 0)
        Background = Visualizer.DifferenceColor();
    // A cell whose items hold different values shows no text.
    if (FDifRows > 0 && GetDifferentValues(ACol, ARow))
        Text = Background;
    if (FOnGetCellColor)
        FOnGetCellColor(ACol, ARow, Background, Text);
}

QString TquorGrid::CellNote(int ACol, int ARow) const
{
    return FOnGetCellNote && !FDestroying ? FOnGetCellNote(ACol, ARow) : QString();
}

Qt::Alignment TquorGrid::CellAlignment(int ACol, int ARow) const
{
    Qt::Alignment align = Qt::AlignLeft;
    if (!FDestroying && !IsFixedCell(ACol, ARow))
        if (TquorGridEditLink *link = CellEditor(ACol, ARow); link && link->IsNumeric())
            align = link->Alignment();
    align |= Qt::AlignVCenter;
    if (FOnGetAlignment)
        FOnGetAlignment(ACol, ARow, align);
    return align;
}

void TquorGrid::CommitEditor(int ACol, int ARow, QWidget *Editor)
{
    QString value;
    bool touched = false;
    if (TquorGridEditLink *link = LinkOf(Editor)) {
        value = link->GetEditorValue();
        touched = link->EditorModified();
    } else {
        const QMetaProperty user = Editor->metaObject()->userProperty();
        value = user.isValid() ? user.read(Editor).toString() : QString();
        const auto *line = qobject_cast<QLineEdit *>(Editor);
        touched = !line || line->isModified();
    }
    // An editor the user did not touch changes nothing, not even "" into "--".
    if (!touched)
        return;
    bool valid = true;
    if (FOnCellValidate)
        FOnCellValidate(ACol, ARow, value, valid);
    if (!valid)
        return;
    // Typed text is stored as typed when it is invalid, so that the cell shows red.
    SetCells(ACol, ARow, value);
    UpdateErrorState();
    if (FOnEditCellDone)
        FOnEditCellDone(ACol, ARow);
}

bool TquorGrid::CommitEdit()
{
    if (state() == QAbstractItemView::EditingState)
        if (QWidget *editor = indexWidget(currentIndex())) {
            commitData(editor);
            closeEditor(editor, QAbstractItemDelegate::NoHint);
        }
    return IsValid();
}

bool TquorGrid::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
{
    if (index.isValid()) {
        const int col = GridCol(index);
        const int row = GridRow(index);
        if (!IsCellEditable(col, row))
            return false;
        // Moving on to edit another cell is refused while an invalid cell holds the selection.
        if (index != currentIndex() && !SelectCellAllowed(col, row))
            return false;
    }
    return QTableWidget::edit(index, trigger, event);
}

bool TquorGrid::AtLastCell() const
{
    return currentIndex().isValid() && currentIndex().row() == rowCount() - 1 &&
           currentIndex().column() == columnCount() - 1;
}

bool TquorGrid::AtFirstCell() const
{
    return currentIndex().isValid() && currentIndex().row() == 0 && currentIndex().column() == 0;
}

void TquorGrid::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    // Tab from the last cell (Shift+Tab from the first) goes on to the next control.
    if ((hint == QAbstractItemDelegate::EditNextItem && AtLastCell()) ||
        (hint == QAbstractItemDelegate::EditPreviousItem && AtFirstCell())) {
        QTableWidget::closeEditor(editor, QAbstractItemDelegate::NoHint);
        QWidget::focusNextPrevChild(hint == QAbstractItemDelegate::EditNextItem);
        return;
    }
    QTableWidget::closeEditor(editor, hint);
}

bool TquorGrid::focusNextPrevChild(bool next)
{
    // Tab moves between the cells of an editable grid; a list of whole rows, the last cell and
    // the first cell (backwards) hand the focus on.
    const bool betweenCells = tabKeyNavigation() && FEditing && selectionBehavior() != SelectRows &&
                              currentIndex().isValid() && !(next ? AtLastCell() : AtFirstCell());
    if (betweenCells)
        return QTableWidget::focusNextPrevChild(next);
    return QWidget::focusNextPrevChild(next);
}

void TquorGrid::OnFocusChanged(QWidget *Old, QWidget *Now)
{
    // Focus going nowhere (another program, or the page being torn down) and a hidden grid
    // need no check; the page's hooks may already be gone then.
    if (!Old || !Now || FDestroying || !isVisible())
        return;
    const bool wasInside = Old == this || isAncestorOf(Old);
    const bool nowInside = Now && (Now == this || isAncestorOf(Now));
    if (wasInside && !nowInside && !IsValid())
        Validator.KeepFocus(this, [this] { return !IsValid(); });
}

void TquorGrid::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Copy)) {
        CopyToClipboard();
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        if (FEditing)
            PasteFromClipboard();
        event->accept();
        return;
    }
    // Shift+F10 and the menu key open the grid's menu at the current cell.
    if (event->key() == Qt::Key_Menu ||
        (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier)) {
        const QRect cell = visualRect(currentIndex());
        const QPoint at = cell.isValid() ? cell.center() : viewport()->rect().center();
        QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, at, viewport()->mapToGlobal(at));
        contextMenuEvent(&menuEvent);
        event->accept();
        return;
    }
    QTableWidget::keyPressEvent(event);
}

void TquorGrid::resizeEvent(QResizeEvent *event)
{
    QTableWidget::resizeEvent(event);
    emit resized();
}

bool TquorGrid::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        if (!FShowHints) {
            event->ignore();
            return true;
        }
        if (!FErrorHint.isEmpty()) {
            QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), FErrorHint,
                               viewport());
            return true;
        }
        const auto *help = static_cast<QHelpEvent *>(event);
        const QModelIndex index = indexAt(help->pos());
        if (index.isValid()) {
            const QString note = CellNote(GridCol(index), GridRow(index));
            if (!note.isEmpty()) {
                QToolTip::showText(help->globalPos(), note, viewport());
                return true;
            }
        }
    }
    return QTableWidget::viewportEvent(event);
}

bool TquorGrid::eventFilter(QObject *watched, QEvent *event)
{
    // The corner cell (0, 0) shows its text like the other header cells.
    if (event->type() == QEvent::Paint && FFixedCols == 1 && FFixedRows == 1)
        if (auto *corner = qobject_cast<QAbstractButton *>(watched)) {
            QStyleOptionHeader option;
            option.initFrom(corner);
            option.rect = corner->rect();
            option.position = QStyleOptionHeader::OnlyOneSection;
            option.text = FCornerText;
            option.textAlignment = CellAlignment(0, 0);
            option.state |= QStyle::State_Raised;
            QStylePainter painter(corner);
            painter.setFont(FHorizontalHeader->font());
            painter.drawControl(QStyle::CE_Header, option);
            return true;
        }
    return QTableWidget::eventFilter(watched, event);
}

// --- Multi-edit and snapshot ----------------------------------------------------------------

void TquorGrid::SetDifferentValues(int ACol, int ARow, bool Value)
{
    FMultiEditMode = true;
    if (ColCount() > FDifCols) {
        FDifCols = ColCount();
        FDifferentValues.resize(static_cast<std::size_t>(FDifCols),
                                std::vector<bool>(static_cast<std::size_t>(FDifRows), false));
    }
    if (RowCount() > FDifRows) {
        FDifRows = RowCount();
        for (auto &column : FDifferentValues)
            column.resize(static_cast<std::size_t>(FDifRows), false);
    }
    if (ACol < 0 || ARow < 0 || ACol >= FDifCols || ARow >= FDifRows)
        return;
    std::vector<bool> &column = FDifferentValues[static_cast<std::size_t>(ACol)];
    const auto row = static_cast<std::size_t>(ARow);
    // Once its values were merged, the cell counts as modified even with its old text.
    if (column[row] && !Value && ACol < FOrigCols && ARow < FOrigRows)
        FOriginalValues[ACol * FOrigRows + ARow] = QStringLiteral("!mod!");
    column[row] = Value;
    viewport()->update();
}

bool TquorGrid::GetDifferentValues(int ACol, int ARow) const
{
    if (ACol < 0 || ARow < 0 || ACol >= FDifCols || ARow >= FDifRows)
        return false;
    return FDifferentValues[static_cast<std::size_t>(ACol)][static_cast<std::size_t>(ARow)];
}

void TquorGrid::AddMultiEditValue(int ACol, int ARow, const QString &AValue)
{
    SetDifferentValues(ACol, ARow, GetDifferentValues(ACol, ARow) || AValue != Cells(ACol, ARow));
}

void TquorGrid::AddMultiEditValue(int ACol, int ARow, int AValue)
{
    SetDifferentValues(ACol, ARow, GetDifferentValues(ACol, ARow) || AValue != GetInts(ACol, ARow));
}

void TquorGrid::AddMultiEditValue(int ACol, int ARow, double AValue)
{
    SetDifferentValues(ACol, ARow,
                       GetDifferentValues(ACol, ARow) ||
                           std::abs(AValue - GetFloats(ACol, ARow)) > TDoubleFormat::Tolerance);
}

void TquorGrid::ResetDifferentValues()
{
    FMultiEditMode = false;
    FDifRows = 0;
    FDifCols = 0;
    FDifferentValues.clear();
    viewport()->update();
}

void TquorGrid::StartRegisteringModifications()
{
    FOriginalValues.clear();
    FOrigCols = ColCount();
    FOrigRows = RowCount();
    for (int c = 0; c < FOrigCols; ++c)
        for (int r = 0; r < FOrigRows; ++r)
            FOriginalValues.append(Cells(c, r));
}

bool TquorGrid::GetCellModified(int ACol, int ARow) const
{
    if (ACol < 0 || ARow < 0 || ACol >= FOrigCols || ARow >= FOrigRows)
        return true;
    return Cells(ACol, ARow) != FOriginalValues[ACol * FOrigRows + ARow];
}

// --- Sorting ----------------------------------------------------------------------------------

void TquorGrid::SetSortOnHeaderClick(bool Value)
{
    FSortOnHeaderClick = Value;
    FHorizontalHeader->setSortIndicatorShown(Value);
}

void TquorGrid::OnHeaderClicked(int Section)
{
    if (!FSortOnHeaderClick)
        return;
    const int col = Section + FFixedCols;
    if (FOnCanSort && !FOnCanSort(col))
        return;
    const Qt::SortOrder order = col == FSortColumn && FSortOrder == Qt::AscendingOrder
                                    ? Qt::DescendingOrder
                                    : Qt::AscendingOrder;
    SortByColumn(col, order);
    if (FOnClickSort)
        FOnClickSort(col);
}

void TquorGrid::SortByColumn(int ACol, Qt::SortOrder Order)
{
    if (ACol < FFixedCols || ACol >= ColCount())
        return;
    const int col = Col();
    const int row = Row();
    const int column = ACol - FFixedCols;
    FSorting = true;
    FSortColumn = ACol;
    FSortOrder = Order;

    // Each cell's key is made once and the keys sorted once; the cells then carry their rank,
    // and the table reorders its rows in one go by the ranks (stably, so equal cells keep their
    // order either way). A cell never written sorts as an empty one: the table would put it last.
    TSortKeyMaker maker(FOnGetFormat ? FOnGetFormat(ACol) : ssAutomatic);
    std::vector<TquorGridItem *> cells;
    std::vector<TSortKey> keys;
    cells.reserve(static_cast<std::size_t>(rowCount()));
    keys.reserve(static_cast<std::size_t>(rowCount()));
    bool ranked = true;
    for (int r = 0; r < rowCount() && ranked; ++r) {
        QTableWidgetItem *cell = EnsureItem(ACol, r + FFixedRows);
        // A cell put in by hand as a plain table item cannot carry a rank: compare one by one.
        ranked = cell->type() == TquorGridItem::ItemType;
        cells.push_back(static_cast<TquorGridItem *>(cell));
        keys.push_back(maker.Make(cell->text()));
    }
    if (ranked) {
        std::vector<std::size_t> order(cells.size());
        std::iota(order.begin(), order.end(), std::size_t{0});
        std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            return TSortKeyMaker::Compare(keys[a], keys[b]) < 0;
        });
        int rank = 0;
        for (std::size_t k = 0; k < order.size(); ++k) {
            if (k > 0 && TSortKeyMaker::Compare(keys[order[k - 1]], keys[order[k]]) < 0)
                ++rank;
            cells[order[k]]->FSortRank = rank;
        }
    }
    sortItems(column, Order);
    if (ranked)
        for (TquorGridItem *cell : cells)
            cell->FSortRank = -1;

    FHorizontalHeader->setSortIndicator(column, Order);
    // The current cell keeps its place; the item that the sort moved there becomes current.
    if (row >= 0) {
        QItemSelectionModel::SelectionFlags command = QItemSelectionModel::ClearAndSelect;
        if (selectionBehavior() == SelectRows)
            command |= QItemSelectionModel::Rows;
        selectionModel()->setCurrentIndex(IndexOf(col, row), command);
    }
    FSorting = false;
}

bool TquorGrid::SortLessThan(int ACol, const QString &a, const QString &b) const
{
    TSortKeyMaker maker(FOnGetFormat ? FOnGetFormat(ACol) : ssAutomatic);
    return TSortKeyMaker::Compare(maker.Make(a), maker.Make(b)) < 0;
}

// --- Clipboard --------------------------------------------------------------------------------

QString TquorGrid::SelectionText() const
{
    QModelIndexList indexes = selectionModel()->selectedIndexes();
    if (indexes.isEmpty() && currentIndex().isValid())
        indexes.append(currentIndex());
    if (indexes.isEmpty())
        return {};
    int top = std::numeric_limits<int>::max(), left = top, bottom = -1, right = -1;
    bool wholeRows = true, wholeColumns = true;
    for (const QModelIndex &index : indexes) {
        top = std::min(top, GridRow(index));
        bottom = std::max(bottom, GridRow(index));
        left = std::min(left, GridCol(index));
        right = std::max(right, GridCol(index));
        wholeRows = wholeRows && selectionModel()->isRowSelected(index.row(), QModelIndex());
        wholeColumns =
            wholeColumns && selectionModel()->isColumnSelected(index.column(), QModelIndex());
    }
    // Whole rows or columns are a table of their own: they take the labels along.
    const bool labels = wholeRows || wholeColumns;
    QList<int> rows, cols;
    if (labels && FFixedRows > 0)
        rows.append(0);
    if (labels && FFixedCols > 0)
        cols.append(0);
    for (int r = top; r <= bottom; ++r)
        rows.append(r);
    for (int c = left; c <= right; ++c)
        cols.append(c);
    QStringList lines;
    for (int r : rows) {
        QStringList cells;
        for (int c : cols)
            cells.append(Cells(c, r));
        lines.append(cells.join(QLatin1Char('\t')));
    }
    return lines.join(QLatin1Char('\n'));
}

void TquorGrid::CopyToClipboard() const
{
    const QString text = SelectionText();
    if (!text.isEmpty() || currentIndex().isValid())
        QGuiApplication::clipboard()->setText(text);
}

void TquorGrid::contextMenuEvent(QContextMenuEvent *event)
{
    // One menu per grid, kept for the next time.
    auto *menu = findChild<QMenu *>(QStringLiteral("GridContextMenu"), Qt::FindDirectChildrenOnly);
    if (!menu) {
        menu = new QMenu(this);
        menu->setObjectName(QStringLiteral("GridContextMenu"));
        QAction *copy = menu->addAction(tr("复制"), this, [this] { CopyToClipboard(); });
        copy->setObjectName(QStringLiteral("actGridCopy"));
        copy->setShortcut(QKeySequence::Copy);
        QAction *paste = menu->addAction(tr("粘贴"), this, [this] { PasteFromClipboard(); });
        paste->setObjectName(QStringLiteral("actGridPaste"));
        paste->setShortcut(QKeySequence::Paste);
    }
    // The menu's entries work like the keys: the grid has the keyboard meanwhile.
    for (QAction *action : menu->actions())
        action->setShortcutContext(Qt::WidgetShortcut);
    menu->findChild<QAction *>(QStringLiteral("actGridPaste"))->setVisible(FEditing);
    menu->popup(event->globalPos());
    event->accept();
}

void TquorGrid::PasteFromClipboard()
{
    PasteText(QGuiApplication::clipboard()->text());
}

void TquorGrid::PasteText(const QString &Text)
{
    int left = Col(), top = Row();
    for (const QModelIndex &index : selectionModel()->selectedIndexes()) {
        left = std::min(left, GridCol(index));
        top = std::min(top, GridRow(index));
    }
    if (left < 0 || top < 0)
        return;
    QStringList lines = QString(Text).remove(QLatin1Char('\r')).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    if (FPastesColumnAsRow && rowCount() == 1 && lines.size() > 1 &&
        std::none_of(lines.begin(), lines.end(),
                     [](const QString &line) { return line.contains(QLatin1Char('\t')); }))
        lines = QStringList{lines.join(QLatin1Char('\t'))};
    // A copy of whole rows or columns starts with the header row: the labels are not pasted.
    // With a title column that copy starts at the corner, so a line of values that happens to
    // equal some column headers is still pasted.
    if (FFixedRows > 0 && lines.size() > 1) {
        const QStringList first = lines.first().split(QLatin1Char('\t'));
        const int lastStart = FFixedCols > 0 ? 0 : ColCount() - static_cast<int>(first.size());
        for (int start = 0; start <= lastStart; ++start) {
            bool same = true, anyText = false;
            for (int j = 0; j < first.size() && same; ++j) {
                same = first[j] == Cells(start + j, 0);
                anyText = anyText || !first[j].isEmpty();
            }
            if (!same || !anyText)
                continue;
            lines.removeFirst();
            // The header row began with the corner: each line begins with its row's title.
            if (start == 0 && FFixedCols > 0)
                for (QString &line : lines)
                    line = line.section(QLatin1Char('\t'), 1);
            break;
        }
    }
    if (lines.isEmpty())
        return;
    // Which rows and columns of the block found a cell to edit, and which values none.
    std::vector<bool> rowPasted(static_cast<std::size_t>(lines.size()), false);
    std::vector<bool> rowLost(rowPasted.size(), false);
    std::vector<bool> colPasted, colLost;
    std::vector<QPoint> lost;
    {
        // The paste is announced as a whole, also when a hook throws.
        emit pasteStarted();
        struct TFinish
        {
            TquorGrid *Grid;
            ~TFinish() { emit Grid->pasteFinished(); }
        } finish{this};
        if (FOnBeforePaste) {
            qsizetype cols = 0;
            for (const QString &line : lines)
                cols = std::max(cols, line.count(QLatin1Char('\t')) + 1);
            if (!FOnBeforePaste(left, top, static_cast<int>(cols), static_cast<int>(lines.size())))
                return;
        }
        for (int i = 0; i < lines.size(); ++i) {
            const QStringList values = lines[i].split(QLatin1Char('\t'));
            if (colPasted.size() < static_cast<std::size_t>(values.size())) {
                colPasted.resize(static_cast<std::size_t>(values.size()), false);
                colLost.resize(colPasted.size(), false);
            }
            for (int j = 0; j < values.size(); ++j) {
                const int col = left + j;
                const int row = top + i;
                QString value = values[j].trimmed();
                const auto r = static_cast<std::size_t>(i);
                const auto c = static_cast<std::size_t>(j);
                // Cells outside the grid and read-only ones are left alone; a value for them
                // is reported once the paste is done.
                if (!IsCellEditable(col, row)) {
                    if (!value.isEmpty()) {
                        rowLost[r] = colLost[c] = true;
                        lost.push_back(QPoint(j, i));
                    }
                    continue;
                }
                rowPasted[r] = colPasted[c] = true;
                if (TquorGridEditLink *link = CellEditor(col, row); link && link->IsValid(value))
                    value = link->ReformatString(value);
                SetCells(col, row, value);
                if (FOnClipboardAfterPasteCell)
                    FOnClipboardAfterPasteCell(col, row, value);
            }
        }
        UpdateErrorState();
    }
    if (lost.empty())
        return;
    // Whole rows and columns of the block that found no cell are named; the values that fell on
    // read-only cells among pasted ones are counted.
    QList<int> rows, cols;
    for (std::size_t i = 0; i < rowLost.size(); ++i)
        if (rowLost[i] && !rowPasted[i])
            rows << static_cast<int>(i) + 1;
    for (std::size_t j = 0; j < colLost.size(); ++j)
        if (colLost[j] && !colPasted[j])
            cols << static_cast<int>(j) + 1;
    const auto others = std::count_if(lost.begin(), lost.end(), [&](const QPoint &p) {
        return rowPasted[static_cast<std::size_t>(p.y())] &&
               colPasted[static_cast<std::size_t>(p.x())];
    });
    const QString text = LeftOutText(rows, cols, static_cast<int>(others));
    if (FOnPasteLeftOut)
        FOnPasteLeftOut(text);
    else
        QMessageBox::information(this, QCoreApplication::applicationName(), text);
}

QString TquorGrid::LeftOutText(const QList<int> &Rows, const QList<int> &Cols, int Others)
{
    QStringList parts{tr("粘贴的数据有一部分没有粘贴。")};
    if (!Rows.isEmpty())
        parts << tr("表格在这些行没有可以编辑的单元格（按粘贴的数据计）：%1").arg(RangesText(Rows));
    if (!Cols.isEmpty())
        parts << tr("表格在这些列没有可以编辑的单元格（按粘贴的数据计）：%1").arg(RangesText(Cols));
    if (Others > 0)
        parts << tr("其他落在不能编辑的单元格上的值：%1").arg(Others);
    return parts.join(QLatin1Char('\n'));
}
