/*
 * Lets the user edit a product item's Lw and power in two grids, with a row per mode and a column
 * per wind speed, and choose which wind speed they refer to. DisplayItem fills the controls from
 * the item; changes go back only through Edit, which hands the session a function to apply, so the
 * item is never written to directly here. Typed and pasted cells end in the same two handlers,
 * which check position and validity first. A paste passes AddModesForPaste before that, which may
 * add modes and refill both grids. The grids are measured together so that their columns line up.
 */
#include "productinfoform.h"

#include "appinfo.h"
#include "cataloguesession.h"
#include "grideditors.h"
#include "pagegrid.h"
#include "quorcombobox.h"
#include "quorgrid.h"
#include "turbinedatabase.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int ColumnWidth = 48;
constexpr int FixedColumnWidth = 112;
/// The most modes an item has (the General page offers 1 to 6).
constexpr int MaxModes = 6;

// Zero means 10 m and any other value hub height, the same reading that DisplayItem uses for the
// selection box. A free function has no tr of its own, so it borrows the form's.
QString CornerText(std::int32_t InputType)
{
    return InputType != 0 ? TProductInfoForm::tr("V 轮毂高度 [m/s]")
                          : TProductInfoForm::tr("V10米 [m/s]");
}

} // namespace

TProductInfoForm::TProductInfoForm(TCatalogueSession &Session, QWidget *Parent)
    : QWidget(Parent), FSession(Session)
{
    setObjectName(QStringLiteral("ProductInfoForm"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto *top = new QWidget(this);
    top->setObjectName(QStringLiteral("RzPanel1"));
    top->setFixedHeight(41);
    auto *topLayout = new QHBoxLayout(top);
    topLayout->setContentsMargins(8, 0, 8, 0);
    FLabel1 = new QLabel(tr("风速"), top);
    FResultTypeBox = new TQuorComboBox(top);
    FResultTypeBox->setObjectName(QStringLiteral("ResultTypeBox"));
    // The order of the entries matters: the position is what ResultTypeBoxChange stores as the
    // input type, 0 for the first and 1 for the second. Swapping them would turn the meaning of
    // stored items around.
    FResultTypeBox->addItems({tr("V10米"), tr("V轮毂高度")});
    FResultTypeBox->setAccessibleName(tr("风速"));
    FLabel1->setBuddy(FResultTypeBox);
    topLayout->addWidget(FLabel1);
    topLayout->addWidget(FResultTypeBox);
    topLayout->addStretch(1);
    layout->addWidget(top);

    FLwGrid = new TQuorGrid(this);
    FLwGrid->setObjectName(QStringLiteral("LwGrid"));
    FLwGrid->setAccessibleName(QStringLiteral("Lw"));
    FPowerGrid = new TQuorGrid(this);
    FPowerGrid->setObjectName(QStringLiteral("PowerGrid"));
    FPowerGrid->setAccessibleName(tr("功率"));
    SetupGrid(FLwGrid);
    SetupGrid(FPowerGrid);
    // The Lw grid takes no tool tips, the power grid does.
    FLwGrid->SetShowHints(false);
    layout->addWidget(FLwGrid);
    layout->addWidget(FPowerGrid);
    layout->addStretch(1);

    // One editor serves all value cells of its grid, so its limits hold for every mode and speed:
    // 0 to 200 with one decimal here, whole numbers from 0 to 99999 for the power.
    FLwEditor = new TQuorGridDoubleEdit(FLwGrid);
    FLwEditor->SetEmptyValue(EmptyValue);
    FLwEditor->SetMinValue(0);
    FLwEditor->SetMaxValue(200);
    FLwEditor->SetNumberOfDecimals(1);
    FLwEditor->SetEmptyString(QStringLiteral("--"));
    FPowerEditor = new TQuorGridIntegerEdit(FPowerGrid);
    FPowerEditor->SetEmptyValue(EmptyPower);
    FPowerEditor->SetMinValue(0);
    FPowerEditor->SetMaxValue(99999);
    FPowerEditor->SetEmptyString(QStringLiteral("--"));

    // Row 0 and column 0 hold titles and get no editor. SetOnCanEditCell in SetupGrid draws the
    // same border, and the two must agree.
    FLwGrid->SetOnGetEditorType([this](int ACol, int ARow) -> TQuorGridEditLink * {
        return ACol >= 1 && ARow >= 1 ? FLwEditor : nullptr;
    });
    FPowerGrid->SetOnGetEditorType([this](int ACol, int ARow) -> TQuorGridEditLink * {
        return ACol >= 1 && ARow >= 1 ? FPowerEditor : nullptr;
    });
    FLwGrid->SetOnEditCellDone([this](int ACol, int ARow) { LwGridEditCellDone(ACol, ARow); });
    FPowerGrid->SetOnEditCellDone(
        [this](int ACol, int ARow) { PowerGridEditCellDone(ACol, ARow); });
    // A pasted cell counts as an edited one: stored, marked as a change and recalculated.
    FLwGrid->SetOnClipboardAfterPasteCell(
        [this](int ACol, int ARow, const QString &) { LwGridEditCellDone(ACol, ARow); });
    FPowerGrid->SetOnClipboardAfterPasteCell(
        [this](int ACol, int ARow, const QString &) { PowerGridEditCellDone(ACol, ARow); });
    for (TQuorGrid *grid : {FLwGrid, FPowerGrid})
        GroupPastes(FSession, grid);
    // The hook gets the first row and the number of rows, and passes on the last row touched: 3
    // rows pasted at row 2 end at row 4. Its false result calls the paste off.
    for (TQuorGrid *grid : {FLwGrid, FPowerGrid})
        grid->SetOnBeforePaste(
            [this](int, int ARow, int, int Rows) { return AddModesForPaste(ARow + Rows - 1); });

    connect(FResultTypeBox, &TQuorComboBox::changed, this, &TProductInfoForm::ResultTypeBoxChange);
    setTabOrder(FResultTypeBox, FLwGrid);
    setTabOrder(FLwGrid, FPowerGrid);
}

// Gives a grid one title column and 25 speed columns. The two rows are a start only, since
// SetGridProps sets the real number for each item.
void TProductInfoForm::SetupGrid(TQuorGrid *Grid)
{
    Grid->SetColCount(26);
    Grid->SetRowCount(2);
    Grid->SetEditing(true);
    Grid->SetDefaultColWidth(ColumnWidth);
    Grid->SetColWidth(0, FixedColumnWidth);
    // The column index is the wind speed itself, so column 8 holds 8 m/s. SetGridProps and the
    // edit handlers index the mode's values by column without an offset because of this.
    for (int v = TWindSpeeds::First; v <= TWindSpeeds::Last; ++v)
        Grid->SetCells(v, 0, QString::number(v));
    // The columns share the page's width, never narrower than their design width.
    Grid->horizontalHeader()->setMinimumSectionSize(ColumnWidth);
    Grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // No vertical bar is needed because FitGridHeight makes the grid tall enough for its rows.
    Grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Grid->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    Grid->SetOnCanEditCell([](int ACol, int ARow) { return ARow >= 1 && ACol >= 1; });
    // Replaces just the horizontal part of the alignment, so the vertical part set by the grid is
    // kept. Titles in column 0 are left alone.
    Grid->SetOnGetAlignment([](int ACol, int, Qt::Alignment &Align) {
        if (ACol >= 1)
            Align = (Align & ~Qt::AlignHorizontal_Mask) | Qt::AlignRight;
    });
}

// An item of another kind, or null, makes CurrentItem null. The grids then keep their old text,
// but the edit handlers see the null and store nothing. CurrentItem must be set before
// LabelCorners, which reads it.
void TProductInfoForm::DisplayItem(const TTurbineInfo *Item)
{
    RunGuarded(this, [&] {
        CurrentItem = dynamic_cast<const TTurbineProductInformation *>(Item);
        if (!CurrentItem)
            return;
        LabelCorners();
        // Any nonzero input type selects the second entry, since the box has no others.
        FResultTypeBox->SetValue(CurrentItem->InputType() != 0 ? 1 : 0);
        SetGridProps(CurrentItem);
    });
}

// Refits the title columns at the end, because the corner text can be wider than the mode titles
// below it.
void TProductInfoForm::LabelCorners()
{
    const QString corner = CornerText(CurrentItem ? CurrentItem->InputType() : 0);
    FLwGrid->SetCells(0, 0, corner);
    FPowerGrid->SetCells(0, 0, corner);
    FitTitleColumns();
}

void TProductInfoForm::SetGridProps(const TTurbineProductInformation *Item)
{
    if (!Item)
        return;
    const TModeInformationList &modes = Item->ModeInformationList();
    // The smaller number wins, so the loop cannot read past the list: an item that states 4 modes
    // but holds 3 gets 3 rows. With no modes just the title row remains.
    const int count = std::min<int>(Item->NrOfModes(), modes.Count());
    FLwGrid->SetRowCount(count + 1);
    FPowerGrid->SetRowCount(count + 1);
    for (int m = 0; m < count; ++m) {
        const int r = m + 1;
        const TModeInfo &mode = modes[static_cast<std::size_t>(m)];
        // Modes are numbered from 1, as everywhere the user meets them.
        FLwGrid->SetCells(0, r, tr("Lw  模式 %1 [dB(A)]").arg(m + 1));
        FPowerGrid->SetCells(0, r, tr("功率 模式 %1 kW").arg(m + 1));
        for (int v = TWindSpeeds::First; v <= TWindSpeeds::Last; ++v) {
            FLwGrid->SetFloats(v, r, mode.Lw[v]);
            FPowerGrid->SetInts(v, r, mode.Power[v]);
        }
    }
    // These come after the loop because they measure its outcome: the height follows the new row
    // count, and the widths follow the texts just written.
    FitGridHeight(FLwGrid);
    FitGridHeight(FPowerGrid);
    FitTitleColumns();
    FitValueColumns();
}

// If the Lw values need 48 pixels and the power values 55, both grids get 55. The design width is
// passed for the first grid only, which is enough because the larger result counts for both.
void TProductInfoForm::FitValueColumns()
{
    // The columns stretch over the page, each at least as wide as the widest value of both
    // grids, so that the speed columns of the two stay aligned.
    const int width =
        std::max(WidestValueColumn(FLwGrid, ColumnWidth), WidestValueColumn(FPowerGrid, 0));
    // Set only on a real change, as this runs after each finished cell and again for each cell of
    // a paste.
    for (TQuorGrid *grid : {FLwGrid, FPowerGrid})
        if (grid->horizontalHeader()->minimumSectionSize() != width)
            grid->horizontalHeader()->setMinimumSectionSize(width);
}

// Works like FitValueColumns, for column 0: titles that need 112 and 130 pixels make both columns
// 130 wide.
void TProductInfoForm::FitTitleColumns()
{
    // Both grids keep one title width, so that their speed columns stay aligned.
    const int title =
        std::max(TitleColumnWidth(FLwGrid, FixedColumnWidth), TitleColumnWidth(FPowerGrid, 0));
    if (FLwGrid->ColWidth(0) != title)
        FLwGrid->SetColWidth(0, title);
    if (FPowerGrid->ColWidth(0) != title)
        FPowerGrid->SetColWidth(0, title);
}

// RowCount includes the title row, so an item with 3 modes has 4 rows and gets the height of 5. It
// must be called again whenever the row count changes.
void TProductInfoForm::FitGridHeight(TQuorGrid *Grid)
{
    // One row more than the grid holds leaves room for the horizontal scroll bar.
    Grid->setFixedHeight((Grid->RowCount() + 1) * Grid->DefaultRowHeight());
}

// Stores one Lw cell, typed or pasted. The columns are fitted before the checks, so text that is
// then refused can be read in full as well. The row must have a mode behind it: row 3 needs at
// least three modes.
void TProductInfoForm::LwGridEditCellDone(int ACol, int ARow)
{
    RunGuarded(this, [&] {
        // A typed value shows whole, also one with more digits than the column had room for.
        FitValueColumns();
        if (!CurrentItem || ACol < 1 || ACol > TWindSpeeds::Last || ARow < 1 ||
            ARow > CurrentItem->ModeInformationList().Count())
            return;
        // Out-of-range text stays red in its cell until corrected; it never reaches the item.
        if (!FLwGrid->IsCellValid(ACol, ARow))
            return;
        const double value = FLwGrid->GetFloats(ACol, ARow);
        // The name tells the session which cell changed, row first: mode 2 at 8 m/s is "Lw2,8".
        // The change holds its own copies of row, column and value, so it does not depend on the
        // variables of this call. Row 2 is list entry 1.
        Edit(QStringLiteral("Lw%1,%2").arg(ARow).arg(ACol), [=](TTurbineProductInformation &I) {
            I.ModeInformationList()[static_cast<std::size_t>(ARow - 1)].Lw[ACol] = value;
        });
    });
}

// Takes the same path as LwGridEditCellDone, with whole numbers. The field name starts with
// "Power", so an edit at the same row and column is not mistaken for one of the Lw grid.
void TProductInfoForm::PowerGridEditCellDone(int ACol, int ARow)
{
    RunGuarded(this, [&] {
        // A typed value shows whole, also one with more digits than the column had room for.
        FitValueColumns();
        if (!CurrentItem || ACol < 1 || ACol > TWindSpeeds::Last || ARow < 1 ||
            ARow > CurrentItem->ModeInformationList().Count())
            return;
        if (!FPowerGrid->IsCellValid(ACol, ARow))
            return;
        const auto value = FPowerGrid->GetInts(ACol, ARow);
        Edit(QStringLiteral("Power%1,%2").arg(ARow).arg(ACol), [=](TTurbineProductInformation &I) {
            I.ModeInformationList()[static_cast<std::size_t>(ARow - 1)].Power[ACol] = value;
        });
    });
}

// Only Cancel gives false. No leaves the modes as they are and lets the paste fill the rows there
// are. The answer is kept in a variable outside the lambda because a return inside it leaves the
// lambda alone, not this method.
bool TProductInfoForm::AddModesForPaste(int LastRow)
{
    bool paste = true;
    RunGuarded(this, [&] {
        if (!CurrentItem)
            return;
        // Grid row r holds mode r - 1.
        const int count = CurrentItem->ModeInformationList().Count();
        // Since modes start at row 1, the last row is also the number of modes the paste needs.
        // With 2 modes and a paste down to row 8, the question offers 6. With 6 modes already
        // there, nothing is asked, even though rows 7 and 8 find no place.
        const int wanted = std::min(LastRow, MaxModes);
        if (wanted <= count)
            return;
        QString question = tr("粘贴的数据超出了最后一个模式。是否增加模式，使项目有 %1 个模式？\n"
                              "选择“否”时只粘贴现有模式的数据。")
                               .arg(wanted);
        if (LastRow > MaxModes)
            question +=
                QLatin1Char('\n') + tr("一个项目最多有 %1 个模式，超出的行不粘贴。").arg(MaxModes);
        const auto answer = QMessageBox::question(
            this, ProgramTitle(), question,
            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
        if (answer == QMessageBox::Cancel) {
            paste = false;
            return;
        }
        if (answer != QMessageBox::Yes)
            return;
        Edit(QStringLiteral("NrOfModes"),
             [wanted](TTurbineProductInformation &I) { I.SetNrOfModes(wanted); });
        // Adds the new rows to both grids before the method returns, so that the paste finds them
        // when it goes on to write its cells.
        SetGridProps(CurrentItem);
    });
    return paste;
}

void TProductInfoForm::ResultTypeBoxChange()
{
    RunGuarded(this, [&] {
        // While an item is being shown, or without any item, the choice changes nothing.
        if (FSession.Catalogue().Count() < 1 || !FSession.ItemShown() || !CurrentItem)
            return;
        // The chosen entry is read once, when the change is made, so the change carries a fixed
        // value and not a link to the box.
        Edit(QStringLiteral("InputType"),
             [type = FResultTypeBox->Value()](TTurbineProductInformation &I) {
                 I.SetInputType(type);
             });
        // Has to follow the edit, because the corner text is taken from the item's input type and
        // not from the box.
        LabelCorners();
    });
}

// The parameter hides the method of the same name, so the inner call runs the given change and
// does not recurse. The wrapper keeps a copy of that change. Its cast to a reference throws
// std::bad_cast if the session passes an item of another kind. Both aspects are named because the
// inputs edited here also alter the results.
void TProductInfoForm::Edit(const QString &Field,
                            const std::function<void(TTurbineProductInformation &)> &Edit)
{
    FSession.EditItem(
        CurrentItem, Field,
        [Edit](TTurbineInfo &I) { Edit(dynamic_cast<TTurbineProductInformation &>(I)); },
        TItemAspect::iaData | TItemAspect::iaResults);
}
