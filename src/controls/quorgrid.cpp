#include "quorgrid.h"

#include "validateedit.h"
#include "visualizer.h"

#include <QAbstractButton>
#include <QAbstractTableModel>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHash>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QMetaProperty>
#include <QPainter>
#include <QStaticText>
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

// The dynamic property under which createEditor leaves the edit link on the editor widget. LinkOf
// reads it back, because the later delegate calls receive only the widget.
const char LinkProperty[] = "quorEditLink";

TQuorGridEditLink *LinkOf(const QWidget *Editor)
{
    return Editor ? qobject_cast<TQuorGridEditLink *>(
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

// Reads a number by the rules of the user's locale, blanks around it ignored. Infinity and NaN are
// refused even where the parser takes them, so Value may be used only after a true result.
bool ParseLocaleNumber(const QString &Text, double &Value)
{
    bool ok = false;
    Value = QLocale().toDouble(Text.trimmed(), &ok);
    return ok && std::isfinite(Value);
}

/// The plain double editor (not a page's own kind of it), whose cells hold the text that its
/// format's CellText gives.
const TQuorGridDoubleEdit *PlainDoubleEdit(const TQuorGridEditLink *Link)
{
    const auto *link = qobject_cast<const TQuorGridDoubleEdit *>(Link);
    return link && link->metaObject() == &TQuorGridDoubleEdit::staticMetaObject ? link : nullptr;
}

} // namespace

// The cells of a grid, in data coordinates (the fixed row and column are the header titles). A
// cell holds a text, or a number with the rules of the double editor it was written under; the
// number is formatted the first time its text is asked for, by the view's painting or by the
// program. Cells written between two paints are repainted together, as the box that holds them,
// and a cell written with what it already holds is not repainted at all.
class TQuorGridModel : public QAbstractTableModel
{
public:
    explicit TQuorGridModel(TQuorGrid *Grid) : QAbstractTableModel(Grid), FGrid(Grid) {}

    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : FRows;
    }
    int columnCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : FCols;
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if ((role == Qt::DisplayRole || role == Qt::EditRole) && index.isValid())
            return Text(index.row(), index.column());
        return {};
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (role != Qt::DisplayRole)
            return {};
        const QStringList &titles = orientation == Qt::Horizontal ? FColumnTitles : FRowTitles;
        return section >= 0 && section < titles.size() ? titles[section] : QString();
    }
    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        // Whether a cell can be edited is the grid's to say (TQuorGrid::IsCellEditable).
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable
                               : Qt::NoItemFlags;
    }

    void SetRowCount(int Rows)
    {
        Rows = std::max(0, Rows);
        if (Rows == FRows)
            return;
        if (Rows > FRows)
            beginInsertRows({}, FRows, Rows - 1);
        else
            beginRemoveRows({}, Rows, FRows - 1);
        FCells.resize(static_cast<std::size_t>(Rows) * static_cast<std::size_t>(FCols));
        FRowTitles.resize(Rows);
        const bool growing = Rows > FRows;
        FRows = Rows;
        growing ? endInsertRows() : endRemoveRows();
    }

    void SetColumnCount(int Cols)
    {
        Cols = std::max(0, Cols);
        if (Cols == FCols)
            return;
        const bool growing = Cols > FCols;
        if (growing)
            beginInsertColumns({}, FCols, Cols - 1);
        else
            beginRemoveColumns({}, Cols, FCols - 1);
        std::vector<TCell> cells(static_cast<std::size_t>(FRows) * static_cast<std::size_t>(Cols));
        const int kept = std::min(Cols, FCols);
        for (int r = 0; r < FRows; ++r)
            for (int c = 0; c < kept; ++c)
                cells[Offset(r, c, Cols)] = std::move(FCells[Offset(r, c, FCols)]);
        FCells = std::move(cells);
        FColumnTitles.resize(Cols);
        FCols = Cols;
        growing ? endInsertColumns() : endRemoveColumns();
    }

    void RemoveRows(int Row, int Count)
    {
        Count = std::min(Count, FRows - Row);
        if (Row < 0 || Count <= 0)
            return;
        beginRemoveRows({}, Row, Row + Count - 1);
        const auto first = FCells.begin() + static_cast<std::ptrdiff_t>(Offset(Row, 0, FCols));
        FCells.erase(first, first + static_cast<std::ptrdiff_t>(Count) * FCols);
        FRowTitles.remove(Row, Count);
        FRows -= Count;
        endRemoveRows();
    }

    const QString &Text(int Row, int Col) const
    {
        const TCell &cell = FCells[Offset(Row, Col, FCols)];
        if (cell.Pending) {
            // SetValue wrote the number only when its format certainly gives a text
            // (HasCellText); this runs while the view paints, where nothing may throw.
            const TDoubleFormat &format = FFormats[static_cast<std::size_t>(cell.Format)];
            const std::optional<QString> text = format.CellText(cell.Value);
            Q_ASSERT(text);
            cell.Text = text ? *text : format.DoubleToString(cell.Value);
            cell.Pending = false;
        }
        return cell.Text;
    }

    void SetText(int Row, int Col, const QString &Text)
    {
        TCell &cell = FCells[Offset(Row, Col, FCols)];
        const bool same = !cell.Pending && cell.Text == Text;
        cell.Format = -1;
        if (same)
            return;
        cell.Pending = false;
        cell.Text = Text;
        Changed(Row, Col);
    }

    /// Writes a number that Format.CellText shows (TDoubleFormat::HasCellText holds).
    void SetValue(int Row, int Col, double Value, const TDoubleFormat &Format)
    {
        const int format = FormatIndex(Format);
        TCell &cell = FCells[Offset(Row, Col, FCols)];
        if (cell.Format == format && cell.Value == Value)
            return;
        cell.Format = format;
        cell.Value = Value;
        cell.Pending = true;
        cell.Text = QString();
        Changed(Row, Col);
    }

    /// The rules under which the cell's text was made from a number, or none for a cell that
    /// was written as text.
    const TDoubleFormat *ValueFormat(int Row, int Col) const
    {
        const int format = FCells[Offset(Row, Col, FCols)].Format;
        return format < 0 ? nullptr : &FFormats[static_cast<std::size_t>(format)];
    }

    void SetTitle(Qt::Orientation Orientation, int Section, const QString &Text)
    {
        QStringList &titles = Orientation == Qt::Horizontal ? FColumnTitles : FRowTitles;
        if (titles[Section] == Text)
            return;
        titles[Section] = Text;
        std::pair<int, int> &dirty = Orientation == Qt::Horizontal ? FDirtyColumns : FDirtyRows;
        dirty = {std::min(dirty.first, Section), std::max(dirty.second, Section)};
        PostFlush();
    }

private:
    struct TCell
    {
        mutable QString Text;
        double Value = 0;
        int Format = -1;              // index in FFormats: the text is (or will be) this number's
        mutable bool Pending = false; // the number is not formatted yet
    };

    static std::size_t Offset(int Row, int Col, int Cols)
    {
        return static_cast<std::size_t>(Row) * static_cast<std::size_t>(Cols) +
               static_cast<std::size_t>(Col);
    }

    int FormatIndex(const TDoubleFormat &Format)
    {
        if (FLastFormat >= 0 && FFormats[static_cast<std::size_t>(FLastFormat)] == Format)
            return FLastFormat;
        const auto known = std::find(FFormats.begin(), FFormats.end(), Format);
        if (known == FFormats.end()) {
            // The rules a cell was written under stay as they were, also when the page changes
            // its editor afterwards, as a formatted text would.
            FFormats.push_back(Format);
            FLastFormat = static_cast<int>(FFormats.size()) - 1;
        } else {
            FLastFormat = static_cast<int>(known - FFormats.begin());
        }
        return FLastFormat;
    }

    void Changed(int Row, int Col)
    {
        // The cell being edited shows its new text in the editor at once, as before.
        if (FGrid->state() == QAbstractItemView::EditingState) {
            const QModelIndex index = this->index(Row, Col);
            if (index == FGrid->currentIndex()) {
                emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
                return;
            }
        }
        FTop = std::min(FTop, Row);
        FBottom = std::max(FBottom, Row);
        FLeft = std::min(FLeft, Col);
        FRight = std::max(FRight, Col);
        PostFlush();
    }

    void PostFlush()
    {
        if (FFlushPosted)
            return;
        FFlushPosted = true;
        QMetaObject::invokeMethod(
            this, [this] { Flush(); }, Qt::QueuedConnection);
    }

    /// Tells the view and the headers what changed since the last time, each as one range.
    void Flush()
    {
        FFlushPosted = false;
        const int bottom = std::min(FBottom, FRows - 1), right = std::min(FRight, FCols - 1);
        if (FTop <= bottom && FLeft <= right)
            emit dataChanged(index(FTop, FLeft), index(bottom, right), {Qt::DisplayRole});
        FTop = FLeft = std::numeric_limits<int>::max();
        FBottom = FRight = -1;
        const std::pair<int, int> none{std::numeric_limits<int>::max(), -1};
        if (FDirtyColumns.first <= std::min(FDirtyColumns.second, FCols - 1))
            emit headerDataChanged(Qt::Horizontal, FDirtyColumns.first,
                                   std::min(FDirtyColumns.second, FCols - 1));
        if (FDirtyRows.first <= std::min(FDirtyRows.second, FRows - 1))
            emit headerDataChanged(Qt::Vertical, FDirtyRows.first,
                                   std::min(FDirtyRows.second, FRows - 1));
        FDirtyColumns = FDirtyRows = none;
    }

    TQuorGrid *FGrid;
    int FRows = 0;
    int FCols = 0;
    std::vector<TCell> FCells; // row by row
    QStringList FColumnTitles;
    QStringList FRowTitles;
    std::vector<TDoubleFormat> FFormats;
    int FLastFormat = -1;
    int FTop = std::numeric_limits<int>::max();
    int FLeft = std::numeric_limits<int>::max();
    int FBottom = -1;
    int FRight = -1;
    std::pair<int, int> FDirtyColumns{std::numeric_limits<int>::max(), -1};
    std::pair<int, int> FDirtyRows{std::numeric_limits<int>::max(), -1};
    bool FFlushPosted = false;
};

// Draws the fixed row and column from the grid's own texts and alignment hook.
class TQuorGridHeader : public QHeaderView
{
public:
    TQuorGridHeader(Qt::Orientation Orientation, TQuorGrid *Grid)
        : QHeaderView(Orientation, Grid), FGrid(Grid)
    {
    }

protected:
    // The header counts its sections without the fixed row or column, the grid counts with them:
    // with one title column, section 0 is grid column 1.
    void initStyleOptionForIndex(QStyleOptionHeader *option, int logicalIndex) const override
    {
        QHeaderView::initStyleOptionForIndex(option, logicalIndex);
        const bool horizontal = orientation() == Qt::Horizontal;
        const int col = horizontal ? logicalIndex + FGrid->FixedCols() : 0;
        const int row = horizontal ? 0 : logicalIndex + FGrid->FixedRows();
        // Replaces the text the base class put in. A header that was never written therefore shows
        // empty, where the table itself would show a running number.
        option->text = FGrid->Cells(col, row);
        option->textAlignment = FGrid->CellAlignment(col, row);
    }

private:
    TQuorGrid *FGrid;
};

// Refuses to move the current cell away from the first invalid cell.
class TQuorGridSelectionModel : public QItemSelectionModel
{
public:
    TQuorGridSelectionModel(QAbstractItemModel *Model, TQuorGrid *Grid)
        : QItemSelectionModel(Model, Grid), FGrid(Grid)
    {
    }

    /// Called by the grid's destructor: the views reset their selection while the grid's children
    /// are deleted, when the grid itself can no longer be asked.
    void Detach() { FGrid = nullptr; }

    // The move is checked before anything changes, so a refused move leaves both the current cell
    // and the selection alone. An invalid index passes unchecked, which lets the view drop its
    // current cell. The check also sets the grid's error hint and highlight colour.
    void setCurrentIndex(const QModelIndex &index, SelectionFlags command) override
    {
        if (FGrid && index.isValid() && index != currentIndex() &&
            !FGrid->SelectCellAllowed(index.column() + FGrid->FixedCols(),
                                      index.row() + FGrid->FixedRows()))
            return;
        QItemSelectionModel::setCurrentIndex(index, command);
    }

    // Forwards to the other overload, so that a selection given as one index meets the same
    // refusal.
    void select(const QModelIndex &index, SelectionFlags command) override
    {
        select(QItemSelection(index, index), command);
    }

    void select(const QItemSelection &selection, SelectionFlags command) override
    {
        // A selection elsewhere follows a refused move of the current cell: refuse it too.
        if (FGrid && !FGrid->IsValid()) {
            const QModelIndex current = currentIndex();
            // While some cell is invalid, a selection must contain the current cell, and an empty
            // one must not clear what is selected. With cell (2, 3) current, extending the
            // selection around it still works, but selecting another row does nothing.
            if (selection.isEmpty() ? bool(command & Clear)
                                    : !(current.isValid() && selection.contains(current)))
                return;
        }
        QItemSelectionModel::select(selection, command);
    }

private:
    TQuorGrid *FGrid;
};

// Colours, aligns and edits cells by the grid's rules and the page's cell editors.
class TQuorGridDelegate : public QStyledItemDelegate
{
public:
    explicit TQuorGridDelegate(TQuorGrid *Grid) : QStyledItemDelegate(Grid), FGrid(Grid) {}

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override
    {
        const int col = FGrid->GridCol(index);
        const int row = FGrid->GridRow(index);
        if (TQuorGridEditLink *link = FGrid->CellEditor(col, row)) {
            QWidget *editor = link->CreateEditor(parent);
            editor->setProperty(LinkProperty, QVariant::fromValue<QObject *>(link));
            return editor;
        }
        return QStyledItemDelegate::createEditor(parent, option, index);
    }

    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        if (TQuorGridEditLink *link = LinkOf(editor))
            link->SetEditorValue(FGrid->Cells(FGrid->GridCol(index), FGrid->GridRow(index)));
        else
            QStyledItemDelegate::setEditorData(editor, index);
    }

    // Does not write to the model itself. CommitEditor decides whether the text is stored at all,
    // runs the page's hooks and refreshes the error display.
    void setModelData(QWidget *editor, QAbstractItemModel *,
                      const QModelIndex &index) const override
    {
        FGrid->CommitEditor(FGrid->GridCol(index), FGrid->GridRow(index), editor);
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        QStyle *style = FGrid->style();
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, FGrid) + 1;
        const QRect textRect = opt.rect.adjusted(margin, 0, -margin, 0);
        const QStaticText *text = nullptr;
        // A cell of one line of text that fits is drawn as the style draws it, but from a text
        // laid out once for all cells that show it (a grid shows the same numbers many times):
        // laying out and eliding each cell's text anew is most of a grid's painting. Anything
        // else (an editor's cell, the current cell with its focus frame over the text, a text to
        // elide) goes the style's way.
        if (!opt.text.isEmpty() &&
            !(opt.state & (QStyle::State_Editing | QStyle::State_HasFocus)) &&
            !(opt.features &
              (QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration)) &&
            !opt.text.contains(QChar::LineFeed) && !opt.text.contains(QChar::LineSeparator))
            text = LaidOut(opt.text, opt.font, textRect.width(), opt.textElideMode);
        if (!text) {
            style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, FGrid);
            return;
        }
        // The background and the selection.
        const QString shown = opt.text;
        opt.text.clear();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, FGrid);
        QPalette::ColorGroup group =
            opt.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
        if (group == QPalette::Normal && !(opt.state & QStyle::State_Active))
            group = QPalette::Inactive;
        painter->save();
        painter->setPen(opt.palette.color(group, opt.state & QStyle::State_Selected
                                                     ? QPalette::HighlightedText
                                                     : QPalette::Text));
        painter->setFont(opt.font);
        painter->setClipRect(opt.rect, Qt::IntersectClip);
        const QSizeF size = text->size();
        const Qt::Alignment align = QStyle::visualAlignment(opt.direction, opt.displayAlignment);
        double x = textRect.left();
        if (align & Qt::AlignRight)
            x += textRect.width() - size.width();
        else if (align & Qt::AlignHCenter)
            x += (textRect.width() - size.width()) / 2;
        const QRect line =
            QStyle::alignedRect(opt.direction, align & Qt::AlignVertical_Mask,
                                QSize(textRect.width(), int(size.height())), textRect);
        painter->drawStaticText(QPointF(x, line.top()), *text);
        painter->restore();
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

private:
    /// A text laid out in a font as a cell of the given width shows it (elided as the style
    /// elides it when it does not fit), made once and kept for the next cells that show it; none
    /// for a text that does not fit and is not to be elided.
    const QStaticText *LaidOut(const QString &Text, const QFont &Font, int Width,
                               Qt::TextElideMode Mode) const
    {
        auto cache = std::find_if(FLaidOut.begin(), FLaidOut.end(),
                                  [&](const TLaidOut &c) { return c.Font == Font; });
        if (cache == FLaidOut.end()) {
            // A grid draws in its font and in its italics (noted cells); others are few.
            if (FLaidOut.size() >= 4)
                FLaidOut.erase(FLaidOut.begin());
            FLaidOut.push_back({Font, {}, {}});
            cache = FLaidOut.end() - 1;
        }
        if (cache->Texts.size() >= 4096 || cache->Elided.size() >= 4096) {
            cache->Texts.clear();
            cache->Elided.clear();
        }
        const QStaticText &whole = Prepared(cache->Texts, Text, Font);
        if (whole.size().width() <= Width)
            return &whole;
        if (Mode == Qt::ElideNone)
            return nullptr;
        auto elided = cache->Elided.constFind({Text, Width});
        if (elided == cache->Elided.cend())
            elided = cache->Elided.insert({Text, Width},
                                          QFontMetrics(Font).elidedText(Text, Mode, Width));
        return &Prepared(cache->Texts, *elided, Font);
    }

    static const QStaticText &Prepared(QHash<QString, QStaticText> &Texts, const QString &Text,
                                       const QFont &Font)
    {
        auto known = Texts.constFind(Text);
        if (known == Texts.cend()) {
            QStaticText text(Text);
            text.setTextFormat(Qt::PlainText);
            text.setPerformanceHint(QStaticText::AggressiveCaching);
            text.prepare(QTransform(), Font);
            known = Texts.insert(Text, text);
        }
        return *known;
    }

    struct TLaidOut
    {
        QFont Font;
        QHash<QString, QStaticText> Texts;
        QHash<std::pair<QString, int>, QString> Elided;
    };

    TQuorGrid *FGrid;
    mutable std::vector<TLaidOut> FLaidOut;
};

// ---------------------------------------------------------------------------------------------

TQuorGrid::TQuorGrid(QWidget *parent) : QTableView(parent)
{
    FModel = new TQuorGridModel(this);
    setModel(FModel);
    FHorizontalHeader = new TQuorGridHeader(Qt::Horizontal, this);
    FVerticalHeader = new TQuorGridHeader(Qt::Vertical, this);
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

    FDelegate = new TQuorGridDelegate(this);
    setItemDelegate(FDelegate);
    QItemSelectionModel *previous = selectionModel();
    setSelectionModel(new TQuorGridSelectionModel(model(), this));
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
                emit currentCellMoved(GridCol(current), GridRow(current), GridCol(previousIndex),
                                      GridRow(previousIndex));
            });
    connect(FHorizontalHeader, &QHeaderView::sectionResized, this, &TQuorGrid::colWidthsChanged);
    connect(qApp, &QApplication::focusChanged, this, &TQuorGrid::OnFocusChanged);
}

TQuorGrid::~TQuorGrid()
{
    FDestroying = true;
    if (auto *selection = dynamic_cast<TQuorGridSelectionModel *>(selectionModel()))
        selection->Detach();
}

void TQuorGrid::dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                            const QList<int> &roles)
{
    // The cell being edited (its text changes in its editor too) goes the view's way.
    if (roles.contains(Qt::EditRole) || !topLeft.isValid() || !bottomRight.isValid()) {
        QTableView::dataChanged(topLeft, bottomRight, roles);
        return;
    }
    // The box of cells written since the last paint: only it is painted again. An editor opened
    // since then already shows its cell's new text, and the model reports the edited cell on
    // its own: no editor is refreshed from the box.
    if (isVisible())
        viewport()->update(visualRect(topLeft).united(visualRect(bottomRight)));
    if (QAccessible::isActive()) {
        QAccessibleTableModelChangeEvent event(this, QAccessibleTableModelChangeEvent::DataChanged);
        event.setFirstRow(topLeft.row());
        event.setFirstColumn(topLeft.column());
        event.setLastRow(bottomRight.row());
        event.setLastColumn(bottomRight.column());
        QAccessible::updateAccessibility(&event);
    }
}

// --- Coordinates ------------------------------------------------------------------------------

QModelIndex TQuorGrid::IndexOf(int ACol, int ARow) const
{
    return FModel->index(ARow - FFixedRows, ACol - FFixedCols);
}

int TQuorGrid::GridCol(const QModelIndex &index) const
{
    return index.isValid() ? index.column() + FFixedCols : -1;
}

int TQuorGrid::GridRow(const QModelIndex &index) const
{
    return index.isValid() ? index.row() + FFixedRows : -1;
}

bool TQuorGrid::IsDataCell(int ACol, int ARow) const
{
    return ACol >= FFixedCols && ARow >= FFixedRows && ACol < ColCount() && ARow < RowCount();
}

bool TQuorGrid::IsFixedCell(int ACol, int ARow) const
{
    return ACol < FFixedCols || ARow < FFixedRows;
}

// --- Shape ------------------------------------------------------------------------------------

int TQuorGrid::ColCount() const
{
    return FModel->columnCount() + FFixedCols;
}

void TQuorGrid::SetColCount(int Value)
{
    FModel->SetColumnCount(Value - FFixedCols);
}

int TQuorGrid::RowCount() const
{
    return FModel->rowCount() + FFixedRows;
}

void TQuorGrid::SetRowCount(int Value)
{
    FModel->SetRowCount(Value - FFixedRows);
}

void TQuorGrid::SetFixedCols(int Value)
{
    const int total = ColCount();
    FFixedCols = std::clamp(Value, 0, 1);
    SetColCount(total);
    FVerticalHeader->setVisible(FFixedCols == 1);
    FVerticalHeader->setFixedWidth(FFixedColWidth);
}

void TQuorGrid::SetFixedRows(int Value)
{
    const int total = RowCount();
    FFixedRows = std::clamp(Value, 0, 1);
    SetRowCount(total);
    FHorizontalHeader->setVisible(FFixedRows == 1);
}

int TQuorGrid::ColWidth(int ACol) const
{
    return ACol < FFixedCols ? FFixedColWidth : columnWidth(ACol - FFixedCols);
}

void TQuorGrid::SetColWidth(int ACol, int Width)
{
    if (ACol < FFixedCols) {
        FFixedColWidth = Width;
        FVerticalHeader->setFixedWidth(Width);
        emit colWidthsChanged();
    } else {
        setColumnWidth(ACol - FFixedCols, Width);
    }
}

void TQuorGrid::SetDefaultColWidth(int Width)
{
    FHorizontalHeader->setDefaultSectionSize(Width);
    for (int c = 0; c < ColCount(); ++c)
        SetColWidth(c, Width);
}

void TQuorGrid::SetDefaultRowHeight(int Height)
{
    FDefaultRowHeight = Height;
    FVerticalHeader->setDefaultSectionSize(Height);
    FHorizontalHeader->setFixedHeight(Height);
}

void TQuorGrid::RemoveRows(int ARow, int Count)
{
    FModel->RemoveRows(ARow - FFixedRows, Count);
}

// --- Cells ------------------------------------------------------------------------------------

QString TQuorGrid::Cells(int ACol, int ARow) const
{
    if (ACol < 0 || ARow < 0 || ACol >= ColCount() || ARow >= RowCount())
        return {};
    if (ACol < FFixedCols && ARow < FFixedRows)
        return FCornerText;
    if (ARow < FFixedRows)
        return FModel->headerData(ACol - FFixedCols, Qt::Horizontal, Qt::DisplayRole).toString();
    if (ACol < FFixedCols)
        return FModel->headerData(ARow - FFixedRows, Qt::Vertical, Qt::DisplayRole).toString();
    return FModel->Text(ARow - FFixedRows, ACol - FFixedCols);
}

void TQuorGrid::SetCells(int ACol, int ARow, const QString &Text)
{
    if (ACol < 0 || ARow < 0 || ACol >= ColCount() || ARow >= RowCount())
        return;
    if (ACol < FFixedCols && ARow < FFixedRows) {
        if (FCornerText == Text)
            return;
        FCornerText = Text;
        if (auto *corner = findChild<QAbstractButton *>(QString(), Qt::FindDirectChildrenOnly))
            corner->update();
    } else if (ARow < FFixedRows) {
        FModel->SetTitle(Qt::Horizontal, ACol - FFixedCols, Text);
    } else if (ACol < FFixedCols) {
        FModel->SetTitle(Qt::Vertical, ARow - FFixedRows, Text);
    } else {
        FModel->SetText(ARow - FFixedRows, ACol - FFixedCols, Text);
    }
}

void TQuorGrid::SetCellQUOR(int ACol, int ARow, const QString &Value)
{
    if (!IsFixedCell(ACol, ARow))
        if (TQuorGridEditLink *link = CellEditor(ACol, ARow); link && link->IsNumeric()) {
            // Invalid text written by program is dropped silently.
            if (link->IsValid(Value))
                SetCells(ACol, ARow, link->ReformatString(Value));
            return;
        }
    SetCells(ACol, ARow, Value);
}

double TQuorGrid::GetFloats(int ACol, int ARow) const
{
    const QString text = Cells(ACol, ARow);
    if (auto *link = qobject_cast<TQuorGridDoubleEdit *>(CellEditor(ACol, ARow)))
        return link->StringToDouble(text);
    double value = 0;
    return ParseLocaleNumber(text, value) ? value : 0.0;
}

void TQuorGrid::SetFloats(int ACol, int ARow, double Value)
{
    TQuorGridEditLink *editor = CellEditor(ACol, ARow);
    if (auto *link = qobject_cast<TQuorGridDoubleEdit *>(editor)) {
        // A data cell of the plain double editor gets the text that checking and reformatting
        // DoubleToString(Value) would leave. The number is kept and formatted when its text is
        // first needed (pages fill thousands of cells, few of which show), unless its format
        // may give no text for it: then it is formatted now, and the cell keeps its old text
        // where it gives none.
        if (const TQuorGridDoubleEdit *plain = PlainDoubleEdit(link);
            plain && IsDataCell(ACol, ARow)) {
            const TDoubleFormat &format = plain->Format();
            if (format.HasCellText(Value))
                FModel->SetValue(ARow - FFixedRows, ACol - FFixedCols, Value, format);
            else if (const std::optional<QString> text = format.CellText(Value))
                SetCells(ACol, ARow, *text);
            return;
        }
        SetCellQUOR(ACol, ARow, link->DoubleToString(Value));
    } else
        SetCells(ACol, ARow, QLocale().toString(Value, 'g', QLocale::FloatingPointShortest));
}

int TQuorGrid::GetInts(int ACol, int ARow) const
{
    const QString text = Cells(ACol, ARow);
    if (auto *link = qobject_cast<TQuorGridIntegerEdit *>(CellEditor(ACol, ARow)))
        return link->StringToInteger(text);
    bool ok = false;
    const int value = QLocale().toInt(text.trimmed(), &ok);
    return ok ? value : 0;
}

void TQuorGrid::SetInts(int ACol, int ARow, int Value)
{
    if (auto *link = qobject_cast<TQuorGridIntegerEdit *>(CellEditor(ACol, ARow)))
        SetCellQUOR(ACol, ARow, link->IntegerToString(Value));
    else
        SetCells(ACol, ARow, QString::number(Value));
}

// --- Current cell -----------------------------------------------------------------------------

int TQuorGrid::Col() const
{
    return GridCol(currentIndex());
}

int TQuorGrid::Row() const
{
    return GridRow(currentIndex());
}

void TQuorGrid::SetCurrentCell(int ACol, int ARow)
{
    if (IsDataCell(ACol, ARow))
        setCurrentIndex(IndexOf(ACol, ARow));
}

QList<int> TQuorGrid::SelectedRows() const
{
    QList<int> rows;
    for (const QModelIndex &index : selectionModel()->selectedIndexes())
        if (!rows.contains(GridRow(index)))
            rows.append(GridRow(index));
    std::sort(rows.begin(), rows.end());
    return rows;
}

void TQuorGrid::SetShowSelection(bool Value)
{
    FShowSelection = Value;
    viewport()->update();
}

// --- Editing and validity -----------------------------------------------------------------

void TQuorGrid::SetEditing(bool Value)
{
    FEditing = Value;
    setEditTriggers(Value ? (DoubleClicked | EditKeyPressed | AnyKeyPressed) : NoEditTriggers);
    viewport()->update();
}

bool TQuorGrid::IsCellEditable(int ACol, int ARow) const
{
    if (!IsDataCell(ACol, ARow) || !FEditing)
        return false;
    return !FOnCanEditCell || FOnCanEditCell(ACol, ARow);
}

TQuorGridEditLink *TQuorGrid::CellEditor(int ACol, int ARow) const
{
    if (!FOnGetEditorType || !IsDataCell(ACol, ARow))
        return nullptr;
    return FOnGetEditorType(ACol, ARow);
}

bool TQuorGrid::IsCellValid(int ACol, int ARow) const
{
    QString ignored;
    return IsCellValid(ACol, ARow, ignored);
}

bool TQuorGrid::KnownValid(int ACol, int ARow, const TQuorGridEditLink *Link) const
{
    // CellText gives only texts that its own rules accept.
    const auto *link = qobject_cast<const TQuorGridDoubleEdit *>(Link);
    const TDoubleFormat *format = FModel->ValueFormat(ARow - FFixedRows, ACol - FFixedCols);
    return link && format && *format == link->Format();
}

bool TQuorGrid::IsCellValid(int ACol, int ARow, QString &ErrorStr) const
{
    ErrorStr.clear();
    if (FDestroying || IsFixedCell(ACol, ARow))
        return true;
    TQuorGridEditLink *link = CellEditor(ACol, ARow);
    if (!link || KnownValid(ACol, ARow, link) || link->IsValid(Cells(ACol, ARow)))
        return true;
    ErrorStr = link->ErrorText();
    return false;
}

bool TQuorGrid::FirstInvalidCell(int &ACol, int &ARow, QString &ErrorStr) const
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

bool TQuorGrid::IsValid() const
{
    int col = 0, row = 0;
    QString error;
    return !FirstInvalidCell(col, row, error);
}

void TQuorGrid::SetSelectionColor(const QColor &Color)
{
    if (palette().color(QPalette::Active, QPalette::Highlight) == Color)
        return;
    QPalette p = palette();
    for (auto group : {QPalette::Active, QPalette::Inactive})
        p.setColor(group, QPalette::Highlight, Color);
    setPalette(p);
}

void TQuorGrid::SetErrorHint(const QString &Hint)
{
    FErrorHint = Hint;
    setToolTip(Hint);
}

bool TQuorGrid::SelectCellAllowed(int ACol, int ARow)
{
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

void TQuorGrid::UpdateErrorState()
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

void TQuorGrid::CellColors(int ACol, int ARow, QColor &Background, QColor &Text) const
{
    Text = palette().color(QPalette::Active, QPalette::Text);
    Background = palette().color(QPalette::Active, QPalette::Base);
    if (FDestroying)
        return;
    if (!IsCellEditable(ACol, ARow))
        Background = FReadOnlyColor;
    else if (!IsCellValid(ACol, ARow))
        Background = Visualizer.ErrorColor();
}

QString TQuorGrid::CellNote(int ACol, int ARow) const
{
    return FOnGetCellNote && !FDestroying ? FOnGetCellNote(ACol, ARow) : QString();
}

Qt::Alignment TQuorGrid::CellAlignment(int ACol, int ARow) const
{
    Qt::Alignment align = Qt::AlignLeft;
    if (!FDestroying && !IsFixedCell(ACol, ARow))
        if (TQuorGridEditLink *link = CellEditor(ACol, ARow); link && link->IsNumeric())
            align = link->Alignment();
    align |= Qt::AlignVCenter;
    if (FOnGetAlignment)
        FOnGetAlignment(ACol, ARow, align);
    return align;
}

void TQuorGrid::CommitEditor(int ACol, int ARow, QWidget *Editor)
{
    QString value;
    bool touched = false;
    if (TQuorGridEditLink *link = LinkOf(Editor)) {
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
    // Typed text is stored as typed when it is invalid, so that the cell shows red.
    SetCells(ACol, ARow, value);
    UpdateErrorState();
    if (FOnEditCellDone)
        FOnEditCellDone(ACol, ARow);
}

bool TQuorGrid::CommitEdit()
{
    if (state() == QAbstractItemView::EditingState)
        if (QWidget *editor = indexWidget(currentIndex())) {
            commitData(editor);
            closeEditor(editor, QAbstractItemDelegate::NoHint);
        }
    return IsValid();
}

bool TQuorGrid::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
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
    return QTableView::edit(index, trigger, event);
}

bool TQuorGrid::AtLastCell() const
{
    return currentIndex().isValid() && currentIndex().row() == FModel->rowCount() - 1 &&
           currentIndex().column() == FModel->columnCount() - 1;
}

bool TQuorGrid::AtFirstCell() const
{
    return currentIndex().isValid() && currentIndex().row() == 0 && currentIndex().column() == 0;
}

void TQuorGrid::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    // Tab from the last cell (Shift+Tab from the first) goes on to the next control.
    if ((hint == QAbstractItemDelegate::EditNextItem && AtLastCell()) ||
        (hint == QAbstractItemDelegate::EditPreviousItem && AtFirstCell())) {
        QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
        QWidget::focusNextPrevChild(hint == QAbstractItemDelegate::EditNextItem);
        return;
    }
    QTableView::closeEditor(editor, hint);
}

bool TQuorGrid::focusNextPrevChild(bool next)
{
    // Tab moves between the cells of an editable grid; a list of whole rows, the last cell and
    // the first cell (backwards) hand the focus on.
    const bool betweenCells = tabKeyNavigation() && FEditing && selectionBehavior() != SelectRows &&
                              currentIndex().isValid() && !(next ? AtLastCell() : AtFirstCell());
    if (betweenCells)
        return QTableView::focusNextPrevChild(next);
    return QWidget::focusNextPrevChild(next);
}

void TQuorGrid::OnFocusChanged(QWidget *Old, QWidget *Now)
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

void TQuorGrid::keyPressEvent(QKeyEvent *event)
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
    QTableView::keyPressEvent(event);
}

void TQuorGrid::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    emit resized();
}

bool TQuorGrid::viewportEvent(QEvent *event)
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
    return QTableView::viewportEvent(event);
}

bool TQuorGrid::eventFilter(QObject *watched, QEvent *event)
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
    return QTableView::eventFilter(watched, event);
}

// --- Clipboard --------------------------------------------------------------------------------

QString TQuorGrid::SelectionText() const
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

void TQuorGrid::CopyToClipboard() const
{
    const QString text = SelectionText();
    if (!text.isEmpty() || currentIndex().isValid())
        QGuiApplication::clipboard()->setText(text);
}

void TQuorGrid::contextMenuEvent(QContextMenuEvent *event)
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

void TQuorGrid::PasteFromClipboard()
{
    PasteText(QGuiApplication::clipboard()->text());
}

void TQuorGrid::PasteText(const QString &Text)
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
    if (FPastesColumnAsRow && FModel->rowCount() == 1 && lines.size() > 1 &&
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
            TQuorGrid *Grid;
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
                if (TQuorGridEditLink *link = CellEditor(col, row); link && link->IsValid(value))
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

QString TQuorGrid::LeftOutText(const QList<int> &Rows, const QList<int> &Cols, int Others)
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
