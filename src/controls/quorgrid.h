#pragma once

#include "grideditors.h"

#include <QColor>
#include <QTableView>

#include <functional>

class TQuorGridDelegate;
class TQuorGridHeader;
class TQuorGridModel;

/// The program's table. Cells that a page binds to one of the cell editors (TQuorGridIntegerEdit,
/// TQuorGridDoubleEdit, TQuorGridStringEdit) are validated, coloured and formatted by that
/// editor's rules: invalid text written by program is refused, typed invalid text turns the cell
/// red with the error as the grid's tool-tip, the selection stays on the first invalid cell and
/// the focus returns to the grid while Validator.ErrorKeepsFocus() is on.
///
/// Coordinates: every operation with ACol/ARow uses grid coordinates, in which the fixed header
/// row (FixedRows() = 1) is row 0 and the fixed title column (FixedCols() = 1) is column 0, so
/// ColCount()/RowCount() count them too. Fixed cells are drawn by the table's headers; cell
/// (0, 0) is the corner. The grid's model counts data cells only; prefer the functions below.
///
/// The grid is a view over a model that keeps its cells: a number written to a cell of a double
/// editor is kept as the number and formatted the first time its text is painted or asked for,
/// so that filling thousands of cells formats only those that show. Writing a cell the text or
/// value it already holds changes nothing, and the cells written between two paints are
/// repainted together.
///
/// Pages customise the grid with hooks (std::function, all optional): editor type, can-edit,
/// alignment, cell note, edit done, before-paste, after-paste-cell and paste-left-out.
class TQuorGrid : public QTableView
{
    Q_OBJECT
public:
    using TGetEditorTypeHook = std::function<TQuorGridEditLink *(int ACol, int ARow)>;
    using TCanEditCellHook = std::function<bool(int ACol, int ARow)>;
    using TGetAlignmentHook = std::function<void(int ACol, int ARow, Qt::Alignment &Align)>;
    using TCellHook = std::function<void(int ACol, int ARow)>;
    using TAfterPasteCellHook = std::function<void(int ACol, int ARow, const QString &Value)>;
    using TBeforePasteHook = std::function<bool(int ACol, int ARow, int Cols, int Rows)>;
    using TPasteLeftOutHook = std::function<void(const QString &What)>;
    using TGetCellNoteHook = std::function<QString(int ACol, int ARow)>;

    explicit TQuorGrid(QWidget *parent = nullptr);
    ~TQuorGrid() override;

    // --- Shape (grid coordinates) ------------------------------------------------------------
    int ColCount() const;
    void SetColCount(int Value);
    int RowCount() const;
    void SetRowCount(int Value);
    /// 0 or 1 fixed title column(s).
    int FixedCols() const { return FFixedCols; }
    void SetFixedCols(int Value);
    /// 0 or 1 fixed header row(s).
    int FixedRows() const { return FFixedRows; }
    void SetFixedRows(int Value);
    bool IsFixedCell(int ACol, int ARow) const;
    int ColWidth(int ACol) const;
    void SetColWidth(int ACol, int Width);
    /// Sets the width of every column, the fixed one included.
    void SetDefaultColWidth(int Width);
    int DefaultRowHeight() const { return FDefaultRowHeight; }
    /// Removes Count data rows from ARow on.
    void RemoveRows(int ARow, int Count);

    // --- Cells ----------------------------------------------------------------------------
    /// The text of any cell, fixed ones included.
    QString Cells(int ACol, int ARow) const;
    /// Writes any cell as it is, without validation.
    void SetCells(int ACol, int ARow, const QString &Text);
    /// Writes a cell. A cell with a numeric editor refuses text its editor rejects (the old text
    /// stays) and stores accepted text reformatted (12.50 becomes 12.5 with 1 decimal).
    void SetCellQUOR(int ACol, int ARow, const QString &Value);
    /// Reads a cell through its double editor (EmptyString and "" give EmptyValue), else in the
    /// user's locale; 0 when the text is no number.
    double GetFloats(int ACol, int ARow) const;
    /// Writes DoubleToString(Value) through SetCellQUOR for a cell with a double editor (so the
    /// empty value and values out of range show EmptyString), else the shortest locale form.
    void SetFloats(int ACol, int ARow, double Value);
    int GetInts(int ACol, int ARow) const;
    void SetInts(int ACol, int ARow, int Value);

    // --- Current cell and selection ---------------------------------------------------------
    /// The current cell, or -1 when there is none.
    int Col() const;
    int Row() const;
    /// Makes a data cell current; refused while another cell is invalid.
    void SetCurrentCell(int ACol, int ARow);
    /// The rows touched by the selection, in order.
    QList<int> SelectedRows() const;
    /// Whether selected cells are highlighted (on by default).
    bool ShowSelection() const { return FShowSelection; }
    void SetShowSelection(bool Value);

    // --- Editing and validity ---------------------------------------------------------------
    /// The grid's editing switch (off by default): without it no cell is editable.
    bool Editing() const { return FEditing; }
    void SetEditing(bool Value);
    /// Not fixed, editing on, and the can-edit hook (when set) agrees.
    bool IsCellEditable(int ACol, int ARow) const;
    /// The cell editor that the editor-type hook names for the cell, or none.
    TQuorGridEditLink *CellEditor(int ACol, int ARow) const;
    bool IsCellValid(int ACol, int ARow) const;
    /// Fills ErrorStr with "<min> <= 值 <= <max>" (numeric editors) or "值无效" when invalid.
    bool IsCellValid(int ACol, int ARow, QString &ErrorStr) const;
    /// Every cell valid, checked column by column from the left, top to bottom.
    bool IsValid() const;
    /// Stores the text of an open cell editor as leaving the cell does (closing the editor), for
    /// a command that runs while the user is still typing in a cell. False when the grid then
    /// holds an invalid cell: the cell stays red and selected and the command must stop.
    bool CommitEdit();
    /// Whether the grid shows tool-tips at all (on by default).
    bool ShowHints() const { return FShowHints; }
    void SetShowHints(bool Value) { FShowHints = Value; }
    /// Background of cells that cannot be edited.
    QColor ReadOnlyColor() const { return FReadOnlyColor; }
    /// The background and text colour a data cell is drawn with.
    void CellColors(int ACol, int ARow, QColor &Background, QColor &Text) const;
    /// The alignment a cell is drawn with, after the alignment hook.
    Qt::Alignment CellAlignment(int ACol, int ARow) const;

    // --- Clipboard --------------------------------------------------------------------------
    /// The selected block (or the current cell) as tab-separated lines, one per row, as
    /// spreadsheet programs paste a table. When the selection is made of whole rows or whole
    /// columns, the header row and the title column come along (with the corner cell where both
    /// do), so the table keeps its labels.
    QString SelectionText() const;
    /// Whether a grid of one data row takes a pasted column (one value a line) as a row, so that
    /// a list of values pastes whichever way it was copied (off by default).
    void SetPastesColumnAsRow(bool Value) { FPastesColumnAsRow = Value; }
    /// Copies SelectionText() to the clipboard.
    void CopyToClipboard() const;
    /// Pastes the clipboard's tab-separated block at the current cell.
    void PasteFromClipboard();
    /// Pastes a tab-separated block at the current cell: adds no rows or columns itself (the
    /// before-paste hook may add rows to hold the block, or call the paste off), skips cells that
    /// cannot be edited, stores numbers reformatted and runs the after-paste hook per cell.
    /// Invalid text is pasted as it is and shows red. A first line that repeats this grid's
    /// headers (as a copy of whole rows or columns carries them) is left out, and with it a title
    /// column that came along. Values that found no cell to edit (outside the grid or on a
    /// read-only cell) are never dropped unsaid: once the paste is done, the left-out hook gets
    /// the text that names them, or without a hook a message box shows it.
    void PasteText(const QString &Text);

    // --- Hooks -----------------------------------------------------------------------------
    void SetOnGetEditorType(TGetEditorTypeHook Hook) { FOnGetEditorType = std::move(Hook); }
    void SetOnCanEditCell(TCanEditCellHook Hook) { FOnCanEditCell = std::move(Hook); }
    void SetOnGetAlignment(TGetAlignmentHook Hook) { FOnGetAlignment = std::move(Hook); }
    /// A note on a cell's value (a level that was held, not measured, say): a cell with a note
    /// shows in grey italics and gives the note as its tool-tip.
    void SetOnGetCellNote(TGetCellNoteHook Hook) { FOnGetCellNote = std::move(Hook); }
    /// The note of a cell, empty for none.
    QString CellNote(int ACol, int ARow) const;
    /// Runs after an edited cell was stored.
    void SetOnEditCellDone(TCellHook Hook) { FOnEditCellDone = std::move(Hook); }
    void SetOnClipboardAfterPasteCell(TAfterPasteCellHook Hook)
    {
        FOnClipboardAfterPasteCell = std::move(Hook);
    }
    /// Runs before a block of Cols x Rows cells is pasted at (ACol, ARow); the page may add rows
    /// to hold it. False calls the paste off: nothing is pasted and nothing reported.
    void SetOnBeforePaste(TBeforePasteHook Hook) { FOnBeforePaste = std::move(Hook); }
    /// Tells the user which pasted values were left out, in place of the grid's message box.
    void SetOnPasteLeftOut(TPasteLeftOutHook Hook) { FOnPasteLeftOut = std::move(Hook); }

    /// Whether a cell may become current: not while another cell holds the selection invalid.
    bool SelectCellAllowed(int ACol, int ARow);

signals:
    /// The current cell moved (grid coordinates; -1 for none).
    void currentCellMoved(int ACol, int ARow, int OldCol, int OldRow);
    /// A column width changed.
    void colWidthsChanged();
    /// The grid was resized.
    void resized();
    /// A paste into the grid begins: the cells it stores follow, then pasteFinished.
    void pasteStarted();
    /// The paste that pasteStarted announced has stored its last cell.
    void pasteFinished();

protected:
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent *event) override;
    /// The grid's menu: 复制, and 粘贴 while editing is on.
    void contextMenuEvent(QContextMenuEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                     const QList<int> &roles = QList<int>()) override;

private:
    friend class TQuorGridDelegate;
    friend class TQuorGridModel;
    QModelIndex IndexOf(int ACol, int ARow) const;
    int GridCol(const QModelIndex &index) const;
    int GridRow(const QModelIndex &index) const;
    bool IsDataCell(int ACol, int ARow) const;
    /// Whether a data cell is valid without its editor being asked: a value written through
    /// SetFloats under the same rules as its editor's is valid by construction.
    bool KnownValid(int ACol, int ARow, const TQuorGridEditLink *Link) const;
    bool FirstInvalidCell(int &ACol, int &ARow, QString &ErrorStr) const;
    void UpdateErrorState();
    void SetSelectionColor(const QColor &Color);
    void SetErrorHint(const QString &Hint);
    void CommitEditor(int ACol, int ARow, QWidget *Editor);
    void OnFocusChanged(QWidget *Old, QWidget *Now);
    bool AtLastCell() const;
    bool AtFirstCell() const;
    void SetDefaultRowHeight(int Height);
    /// The text that names the values of a paste that were left out: the rows and the columns
    /// of the pasted block (counted from 1) that found no cell to edit, and how many other
    /// values fell on read-only cells.
    static QString LeftOutText(const QList<int> &Rows, const QList<int> &Cols, int Others);

    TQuorGridModel *FModel = nullptr;
    QColor FReadOnlyColor;
    QColor FOrgSelectionColor;

    int FFixedCols = 0;
    int FFixedRows = 0;
    int FFixedColWidth = 64;
    int FDefaultRowHeight = 24;
    QString FCornerText;
    bool FEditing = false;
    bool FShowSelection = true;
    bool FShowHints = true;
    /// The grid's tool-tip: the error of the held cell, empty while all cells are valid.
    QString FErrorHint;
    bool FPastesColumnAsRow = false;
    bool FDestroying = false;
    TQuorGridDelegate *FDelegate = nullptr;
    TQuorGridHeader *FHorizontalHeader = nullptr;
    TQuorGridHeader *FVerticalHeader = nullptr;

    TGetEditorTypeHook FOnGetEditorType;
    TCanEditCellHook FOnCanEditCell;
    TGetAlignmentHook FOnGetAlignment;
    TGetCellNoteHook FOnGetCellNote;
    TCellHook FOnEditCellDone;
    TAfterPasteCellHook FOnClipboardAfterPasteCell;
    TBeforePasteHook FOnBeforePaste;
    TPasteLeftOutHook FOnPasteLeftOut;
};
