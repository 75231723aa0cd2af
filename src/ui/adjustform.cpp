/*
 * Shows the measuring points of one measurement item in a grid, one column per point, together
 * with the correction ΔL computed from them. DisplayItem chooses the item and fills the widgets;
 * FMeasureItem then serves all the handlers, which do nothing while it is null. A change by the
 * user is checked, passed through Edit to the session, and followed by ShowDeltaL, which reads the
 * derived values afresh from the item. The item is held as const here, so changes to it go through
 * the session and not through the page's pointer.
 */
#include "adjustform.h"

#include "cataloguesession.h"

#include "directivity.h"
#include "discardquestion.h"
#include "grideditors.h"
#include "pagegrid.h"
#include "quorcombobox.h"
#include "quorgrid.h"
#include "validateedit.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace {

constexpr int ColumnWidth = 48;

// Makes a cell editor with two decimals. EmptyValue is the number registered as the empty one,
// with "--" as its text, the same mark that FillColumn and ShowDeltaL write into cells without a
// sample.
TQuorGridDoubleEdit *CellEditor(QObject *Owner, double EmptyValue, double MinValue, double MaxValue)
{
    auto *editor = new TQuorGridDoubleEdit(Owner);
    editor->SetEmptyValue(EmptyValue);
    editor->SetMinValue(MinValue);
    editor->SetMaxValue(MaxValue);
    editor->SetNumberOfDecimals(2);
    editor->SetEmptyString(QStringLiteral("--"));
    return editor;
}

} // namespace

TAdjustForm::TAdjustForm(TCatalogueSession &Session, QWidget *Parent)
    : QWidget(Parent), FSession(Session)
{
    setObjectName(QStringLiteral("AdjustForm"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    resize(721, 362);

    FTitle = new QLabel(tr("方向修正"), this);
    QFont titleFont = FTitle->font();
    titleFont.setBold(true);
    FTitle->setFont(titleFont);

    FNrOfPointsLabel = new QLabel(tr("点的数目"), this);
    FcmbNrOfPoints = new TQuorComboBox(this);
    FcmbNrOfPoints->setObjectName(QStringLiteral("cmbNrOfPoints"));
    // The entry at index k − 1 reads k, so other methods convert with index + 1 and points − 1.
    for (int k = 1; k <= MaxPoints; ++k)
        FcmbNrOfPoints->addItem(QString::number(k));
    FNrOfPointsLabel->setBuddy(FcmbNrOfPoints);
    FcmbNrOfPoints->setAccessibleName(FNrOfPointsLabel->text());

    FlblDeltaL = new QLabel(QStringLiteral("ΔL"), this);
    FedtDeltaL = new TQuorDoubleEdit(this);
    FedtDeltaL->setObjectName(QStringLiteral("edtDeltaL"));
    FedtDeltaL->SetNumberOfDecimals(5);
    FedtDeltaL->SetMinValue(-99999);
    FedtDeltaL->SetMaxValue(99999);
    // ΔL is always a number: 0 (one point, or no reference distance) shows as 0.00000, as the
    // item holds it.
    FedtDeltaL->SetEmptyValue(0);
    FedtDeltaL->SetReadOnly(true);
    // Tab passes over this derived, read-only value, but it can still be clicked into.
    FedtDeltaL->setFocusPolicy(Qt::ClickFocus);
    FlblDeltaL->setBuddy(FedtDeltaL);
    FedtDeltaL->setAccessibleName(FlblDeltaL->text());
    FedtDeltaL->SetValue(0);

    FDeltaLGrid = new TQuorGrid(this);
    FDeltaLGrid->setObjectName(QStringLiteral("DeltaLGrid"));
    FDeltaLGrid->setAccessibleName(FTitle->text());
    FDeltaLGrid->SetFixedRows(1);
    FDeltaLGrid->SetFixedCols(1);
    // Column 0 holds the row titles and row 0 the point numbers, so point k stands in column k and
    // its sample at index k − 1: six points need seven columns.
    FDeltaLGrid->SetColCount(MaxPoints + 1);
    FDeltaLGrid->SetRowCount(DeltaLRow + 1);
    FDeltaLGrid->SetEditing(true);
    FDeltaLGrid->setTabKeyNavigation(true);
    FDeltaLGrid->SetCells(0, 0, tr("点"));
    FDeltaLGrid->SetCells(0, DistanceRow, tr("R [米]"));
    FDeltaLGrid->SetCells(0, LAeqRow, QStringLiteral("LAeq"));
    FDeltaLGrid->SetCells(0, BGLAeqRow, tr("背景 LAeq"));
    FDeltaLGrid->SetCells(0, DeltaLRow, FlblDeltaL->text() + QStringLiteral("i"));
    for (int k = 1; k <= MaxPoints; ++k)
        FDeltaLGrid->SetCells(k, 0, QString::number(k));
    // A point less than 3 dB above its own background went into ΔL as it was measured: its
    // ΔLi says so.
    FDeltaLGrid->SetOnGetCellNote([this](int ACol, int ARow) -> QString {
        // The item is looked up at each call, so the note follows whichever item is displayed and
        // its current samples.
        if (!FMeasureItem || ARow != DeltaLRow || ACol < 1)
            return {};
        const std::vector<bool> near = DirectivityPointsNearBackground(*FMeasureItem);
        // The grid always has MaxPoints columns while the item may have fewer points, so the index
        // is checked first. Column 3 asks for near[2].
        if (std::size_t(ACol - 1) >= near.size() || !near[std::size_t(ACol - 1)])
            return {};
        return tr("这个点的 LAeq 比背景高不到 3 dB：未做背景修正就计入 ΔL。");
    });
    // The columns are 48 px wide, or as wide as a distance of 99999.00 m or the longest title
    // needs in the font in use.
    const QFontMetrics metrics(FDeltaLGrid->verticalHeader()->font());
    // If "99999.00" takes 52 px, the column becomes max(48, 52 + 12) = 64 px wide.
    const int columnWidth = std::max(
        ColumnWidth,
        QFontMetrics(FDeltaLGrid->font()).horizontalAdvance(QStringLiteral("99999.00")) + 12);
    int titleWidth = columnWidth;
    // Measures the titles already in the grid, so the SetCells calls for column 0 must come before
    // this loop.
    for (int r = 0; r <= DeltaLRow; ++r)
        titleWidth = std::max(titleWidth, metrics.horizontalAdvance(FDeltaLGrid->Cells(0, r)) + 12);
    FDeltaLGrid->SetDefaultColWidth(columnWidth);
    FDeltaLGrid->SetColWidth(0, titleWidth);
    FDeltaLGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    FDeltaLGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FDeltaLGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const int frame = 2 * FDeltaLGrid->frameWidth();
    // With both scroll bars off, the grid must be exactly as large as its cells and frame, or the
    // last ones would be cut off. A title column of 80 px, six columns of 64 px and a 1 px frame
    // give 80 + 384 + 2 = 466 px.
    FDeltaLGrid->setFixedSize(titleWidth + MaxPoints * columnWidth + frame,
                              (DeltaLRow + 1) * FDeltaLGrid->DefaultRowHeight() + frame);

    FedtDistance = CellEditor(FDeltaLGrid, 0, 0, 99999);
    // FedtWindSpeed edits the LAeq row and FedDBVal the background row, as the callback below
    // assigns them. The empty value −200 lies outside the LAeq range 0 to 200, so no valid entry
    // can coincide with it.
    FedtWindSpeed = CellEditor(FDeltaLGrid, -200, 0, 200);
    FedDBVal = CellEditor(FDeltaLGrid, -200, -200, 200);
    // ΔLi is derived from the other rows, never entered: it shows rounded.
    FedtDeltaLi = CellEditor(FDeltaLGrid, -200, -200, 200);
    FedtDeltaLi->SetKeepsDigits(false);

    // One editor serves a whole row, whatever the column. The ΔLi row has one too, although
    // CanEditCell refuses that row; column 0 has none.
    FDeltaLGrid->SetOnGetEditorType([this](int ACol, int ARow) -> TQuorGridEditLink * {
        if (ACol < 1)
            return nullptr;
        switch (ARow) {
        case DistanceRow:
            return FedtDistance;
        case LAeqRow:
            return FedtWindSpeed;
        case BGLAeqRow:
            return FedDBVal;
        case DeltaLRow:
            return FedtDeltaLi;
        default:
            return nullptr;
        }
    });
    FDeltaLGrid->SetOnCanEditCell([this](int ACol, int ARow) { return CanEditCell(ACol, ARow); });
    ConnectDataGrid(this, FDeltaLGrid, [this](int ACol, int ARow) { EditCellDone(ACol, ARow); });
    GroupPastes(FSession, FDeltaLGrid);
    // A choice in the list passes true; DisplayItem calls the same method with false, which keeps
    // mere display from counting as an edit.
    connect(FcmbNrOfPoints, &TQuorComboBox::changed, this,
            [this] { RunGuarded(this, [this] { cmbNrOfPointsChange(true); }); });

    auto *points = new QHBoxLayout;
    points->addWidget(FNrOfPointsLabel);
    points->addWidget(FcmbNrOfPoints);
    points->addStretch(1);
    auto *deltaL = new QHBoxLayout;
    deltaL->addWidget(FlblDeltaL);
    deltaL->addWidget(FedtDeltaL);
    deltaL->addStretch(1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(FTitle);
    layout->addLayout(points);
    layout->addWidget(FDeltaLGrid);
    layout->addLayout(deltaL);
    layout->addStretch(1);
}

// Any other kind of item, or null, makes the cast give null; the method then returns with the
// widgets as they were. The pointer is kept for later callbacks, so the item must stay alive until
// another call replaces it.
void TAdjustForm::DisplayItem(const TTurbineInfo *Item)
{
    FMeasureItem = dynamic_cast<const TTurbineMeasurementInformation *>(Item);
    if (!FMeasureItem)
        return;
    const int points = FMeasureItem->NrOfPoints();
    // Three points select index 2; a number outside the list, such as 0, selects none (−1).
    FcmbNrOfPoints->SetValue(points >= 1 && points <= MaxPoints ? points - 1 : -1);
    cmbNrOfPointsChange(false);
    for (int c = 1; c <= MaxPoints; ++c)
        FillColumn(c);
    ShowDeltaL();
}

// Fills the three measured rows of one column; the ΔLi row is left to ShowDeltaL. The length of
// DeltaLList decides, not NrOfPoints: with three samples, column 4 gives k = 3 and shows "--".
void TAdjustForm::FillColumn(int ACol)
{
    const int k = ACol - 1;
    if (!FMeasureItem || k < 0 || k >= FMeasureItem->DeltaLList.Count()) {
        for (int r = DistanceRow; r <= BGLAeqRow; ++r)
            FDeltaLGrid->SetCells(ACol, r, QStringLiteral("--"));
        return;
    }
    const TLaEQSample &sample = FMeasureItem->DeltaLList[static_cast<std::size_t>(k)];
    FDeltaLGrid->SetFloats(ACol, DistanceRow, sample.Distance);
    FDeltaLGrid->SetFloats(ACol, LAeqRow, sample.LAeq);
    FDeltaLGrid->SetFloats(ACol, BGLAeqRow, sample.BGLAeq);
}

// Takes over a new number of points. Only a reduction by the user asks first, as it drops samples.
// Afterwards just the columns between the old and the new number are refilled: going from 5 to 3
// refreshes columns 4 and 5, going from 2 to 4 refreshes 3 and 4.
void TAdjustForm::cmbNrOfPointsChange(bool FromUser)
{
    if (!FMeasureItem)
        return;
    // A stored number outside 1 .. 6 selects no entry; the samples then stay as they are.
    const int index = FcmbNrOfPoints->Value();
    if (index < 0)
        return;
    const int before = FMeasureItem->DeltaLList.Count();
    const int count = index + 1;
    if (FromUser && count < before && !AskDiscardPoints(this, FMeasureItem->DeltaLList, count)) {
        // Refused: the list goes back to the number the item holds and nothing is dropped.
        const int points = FMeasureItem->NrOfPoints();
        FcmbNrOfPoints->SetValue(points >= 1 && points <= MaxPoints ? points - 1 : -1);
        return;
    }
    if (!FromUser)
        return;
    // Every point counts in ΔL, so the number of points is an input of the results.
    Edit(QStringLiteral("NrOfPoints"), [count](TTurbineMeasurementInformation &I) {
        // The number and the list change within one edit, so the two stay in step.
        I.SetNrOfPoints(count);
        I.DeltaLList.Resize(count);
    });
    // The columns of added and dropped points show what the item now holds.
    for (int c = std::min(before, count) + 1; c <= std::max(before, count) && c <= MaxPoints; ++c)
        FillColumn(c);
    ShowDeltaL();
}

// Says which cells take input: the measured rows of columns that have a sample. The test relies on
// the row constants from DistanceRow to BGLAeqRow being consecutive.
bool TAdjustForm::CanEditCell(int ACol, int ARow) const
{
    if (!FMeasureItem || ACol < 1 || ARow < DistanceRow || ARow > BGLAeqRow)
        return false;
    // This limit also protects the access to DeltaLList[ACol − 1] in EditCellDone.
    if (ACol > FMeasureItem->DeltaLList.Count())
        return false;
    // The first point's distance is R1, which the General page edits.
    return !(ACol == 1 && ARow == DistanceRow);
}

// Takes a finished cell over into the item. It repeats the CanEditCell test because the sample is
// indexed without any further check.
void TAdjustForm::EditCellDone(int ACol, int ARow)
{
    if (!CanEditCell(ACol, ARow))
        return;
    // A value outside the editor's range stays red in the cell and is not taken over.
    if (!FDeltaLGrid->IsCellValid(ACol, ARow))
        return;
    const double value = FDeltaLGrid->GetFloats(ACol, ARow);
    // The field name holds column and row, so each cell has its own: column 3, row 2 gives
    // "Sample3,2".
    Edit(QStringLiteral("Sample%1,%2").arg(ACol).arg(ARow),
         [value, ACol, ARow](TTurbineMeasurementInformation &I) {
             TLaEQSample &sample = I.DeltaLList[static_cast<std::size_t>(ACol - 1)];
             switch (ARow) {
             case DistanceRow:
                 sample.Distance = value;
                 break;
             case LAeqRow:
                 sample.LAeq = value;
                 break;
             // Only BGLAeqRow can arrive here, as CanEditCell has ruled out the other rows.
             default:
                 sample.BGLAeq = value;
                 break;
             }
         });
    ShowDeltaL();
}

// Adapts a change written for a measurement item to the session's general item type. Callers must
// have checked that FMeasureItem is not null. The lambda holds its own copy of the function, so it
// does not depend on the caller's argument staying alive; the reference cast would throw
// std::bad_cast for another kind of item.
void TAdjustForm::Edit(const QString &Field,
                       const std::function<void(TTurbineMeasurementInformation &)> &Edit)
{
    FSession.EditItem(
        FMeasureItem, Field,
        [Edit](TTurbineInfo &I) { Edit(dynamic_cast<TTurbineMeasurementInformation &>(I)); },
        TItemAspect::iaData | TItemAspect::iaResults);
}

// Redraws the whole ΔLi row and the total, since a change to one point can alter the derived
// values. With two point values, columns 1 and 2 show numbers and the rest "--"; without an item
// every column shows "--" and the total is 0. Nothing is written back to the item.
void TAdjustForm::ShowDeltaL()
{
    const std::vector<double> pointValues =
        FMeasureItem ? DeltaLPointValues(*FMeasureItem) : std::vector<double>{};
    for (int k = 0; k < MaxPoints; ++k) {
        const auto i = static_cast<std::size_t>(k);
        if (i < pointValues.size())
            FDeltaLGrid->SetFloats(k + 1, DeltaLRow, pointValues[i]);
        else
            FDeltaLGrid->SetCells(k + 1, DeltaLRow, QStringLiteral("--"));
    }
    FedtDeltaL->SetValue(FMeasureItem ? FMeasureItem->DirectionCorrection() : 0.0);
}
