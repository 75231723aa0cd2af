/*
 * Turns a list of measured points into an editable table and writes the user's changes back to the
 * item. TPointListForm owns the widgets and the flow, while a derived class such as TMeasureForm
 * says which list of the item is meant and what the choice box does. DisplayItem fills the grid
 * from FMeasureItem, which is const here; cell edits, pastes and the two buttons go through Edit,
 * which hands the session a function that changes the item. Grid row k holds point k - 1, so rows
 * and points must grow and shrink together.
 */
#include "measureform.h"

#include "bandtables.h"
#include "cataloguesession.h"
#include "geometry.h"
#include "grideditors.h"
#include "pagegrid.h"
#include "quorcombobox.h"
#include "quorgrid.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

/// The glyph of the add (plus) and remove (minus) buttons beside a grid.
QIcon RowGlyph(bool Plus)
{
    QIcon icon;
    // Drawn at two sizes with every measure a fraction of the size: at 16 the bar is 10.88 long
    // and 2.56 thick, at 32 twice that.
    for (int size : {16, 32}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor colour = Plus ? QColor(0, 128, 0) : QColor(192, 0, 0);
        const double m = size * 0.5;
        const double arm = size * 0.34;
        const double thickness = size * 0.16;
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawRoundedRect(QRectF(m - arm, m - thickness / 2, 2 * arm, thickness), 1, 1);
        if (Plus)
            painter.drawRoundedRect(QRectF(m - thickness / 2, m - arm, thickness, 2 * arm), 1, 1);
        // The painter has to let go of the pixmap before the icon takes it.
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

/// The centre frequency as the column header shows it: the shortest form and "Hz" (31.5Hz).
QString BandHeader(double Centre)
{
    // 'g' with 15 digits drops trailing zeros, and without the group separator 1000 reads
    // "1000Hz", not "1,000Hz". The decimal sign is that of the default locale.
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(Centre, 'g', 15) + QStringLiteral("Hz");
}

QToolButton *RowButton(bool Plus, const QString &Name, QWidget *Parent)
{
    auto *button = new QToolButton(Parent);
    button->setIcon(RowGlyph(Plus));
    button->setAutoRaise(true);
    button->setToolTip(Name);
    button->setAccessibleName(Name);
    // Strong focus lets the button be reached with the Tab key as well as by a click.
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

} // namespace

// --- TPointListForm ---------------------------------------------------------------------------

TPointListForm::TPointListForm(TCatalogueSession &Session, const QString &BoxLabel,
                               const QStringList &BoxItems, double MaxWindSpeed, QWidget *Parent)
    : QWidget(Parent), FSession(Session)
{
    // A plain child widget does not paint its own background, so the white palette needs the
    // automatic fill to show.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    resize(361, 318);

    FBoxLabel = new QLabel(BoxLabel, this);
    FResultTypeBox = new TQuorComboBox(this);
    FResultTypeBox->setObjectName(QStringLiteral("ResultTypeBox"));
    FResultTypeBox->addItems(BoxItems);
    FResultTypeBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    FBoxLabel->setBuddy(FResultTypeBox);
    FResultTypeBox->setAccessibleName(BoxLabel);

    FGrid = new TQuorGrid(this);
    FGrid->setAccessibleName(BoxLabel);
    // Row 0 holds the titles and column 0 the row numbers, so data cells start at (1, 1). The
    // handlers below rely on both.
    FGrid->SetFixedRows(1);
    FGrid->SetFixedCols(1);
    FGrid->SetEditing(true);
    FGrid->setTabKeyNavigation(true);

    FAddButton = RowButton(true, tr("增加一行"), this);
    FRemoveButton = RowButton(false, tr("删除选择的行"), this);

    FedtWindSpeed = new TQuorGridDoubleEdit(FGrid);
    // EmptyValue stands for "no level" in the points as well, so a missing value shows as "--" and
    // not as a number.
    FedtWindSpeed->SetEmptyValue(EmptyValue);
    FedtWindSpeed->SetMinValue(0);
    FedtWindSpeed->SetMaxValue(MaxWindSpeed);
    FedtWindSpeed->SetNumberOfDecimals(1);
    FedtWindSpeed->SetEmptyString(QStringLiteral("--"));
    FedtWindLw = new TQuorGridDoubleEdit(FGrid);
    FedtWindLw->SetEmptyValue(EmptyValue);
    FedtWindLw->SetMinValue(0);
    FedtWindLw->SetMaxValue(200);
    FedtWindLw->SetNumberOfDecimals(1);
    FedtWindLw->SetEmptyString(QStringLiteral("--"));
    // The point's total is derived from its bands, never entered: it shows rounded.
    FedtTotalLw = new TQuorGridDoubleEdit(FGrid);
    FedtTotalLw->SetEmptyValue(EmptyValue);
    FedtTotalLw->SetMinValue(0);
    FedtTotalLw->SetMaxValue(200);
    FedtTotalLw->SetNumberOfDecimals(1);
    FedtTotalLw->SetEmptyString(QStringLiteral("--"));
    FedtTotalLw->SetKeepsDigits(false);

    auto *top = new QHBoxLayout;
    top->addWidget(FBoxLabel);
    top->addWidget(FResultTypeBox);
    top->addStretch(1);
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(FAddButton);
    buttons->addWidget(FRemoveButton);
    buttons->addStretch(1);
    auto *layout = new QGridLayout(this);
    layout->addLayout(top, 0, 0, 1, 2);
    layout->addWidget(FGrid, 1, 0);
    layout->addLayout(buttons, 1, 1);
    layout->setRowStretch(1, 1);
    layout->setColumnStretch(0, 1);

    // The total column gets an editor link too, although the next check refuses to edit it: the
    // link carries the limits and the rounding with which the total is shown.
    FGrid->SetOnGetEditorType([this](int ACol, int ARow) -> TQuorGridEditLink * {
        if (ARow < 1 || ACol < 1)
            return nullptr;
        if (ACol == 1)
            return FedtWindSpeed;
        return ACol == TotalColumn() ? FedtTotalLw : FedtWindLw;
    });
    FGrid->SetOnCanEditCell(
        [this](int ACol, int ARow) { return ARow >= 1 && ACol >= 1 && ACol < TotalColumn(); });
    ConnectDataGrid(this, FGrid, [this](int ACol, int ARow) { EditCellDone(ACol, ARow); });
    GroupPastes(FSession, FGrid);
    // A pasted block gets as many points as it has rows, so that no pasted row is lost.
    FGrid->SetOnBeforePaste([this](int, int ARow, int, int Rows) {
        // The last row the block reaches: 4 rows pasted at row 3 end at row 6. The points must
        // exist before the cells arrive, because EditCellDone ignores rows beyond PointCount().
        RunGuarded(this, [&] { GrowForPaste(ARow + Rows - 1); });
        return true;
    });
    // The viewport also changes its width when a scroll bar comes or goes.
    connect(FGrid, &TQuorGrid::resized, this, [this] { GridResize(); });
    // GridResize depends on the viewport's width, which can change while the grid itself keeps its
    // size, so the viewport is watched separately.
    FGrid->viewport()->installEventFilter(this);
    connect(FResultTypeBox, &TQuorComboBox::changed, this,
            [this] { RunGuarded(this, [this] { BoxChanged(); }); });
    connect(FAddButton, &QToolButton::clicked, this,
            [this] { RunGuarded(this, [this] { AddPointClick(); }); });
    connect(FRemoveButton, &QToolButton::clicked, this,
            [this] { RunGuarded(this, [this] { RemovePointClick(); }); });

    // Without a current item the page starts with octave bands and A-weighting; DisplayItem
    // corrects both later. The header comes first, because setResultType writes into the last
    // column and that column's place depends on the band count.
    const TTurbineInfo *current = FSession.Current();
    BuildHeader(current ? current->SpectrumSize() : OctaveBandCount);
    setResultType(current ? current->ResultType() : mtAWeighted);
}

TPointListForm::~TPointListForm() = default;

// Taken from the column count, so it moves with the number of bands: 8 bands give 11 columns and
// the total in column 10.
int TPointListForm::TotalColumn() const
{
    return FGrid->ColCount() - 1;
}

// Sets the column count, the V10 title and the band titles, but not the title of the total. A
// caller has to follow up with setResultType, since the last column may have moved.
void TPointListForm::BuildHeader(int Bands)
{
    FBands = Bands;
    const auto centres = BandCentres(Bands);
    // Three columns besides the bands: row number, V10 and total. Band b therefore sits in column
    // b + 2.
    FGrid->SetColCount(Bands + 3);
    FGrid->SetCells(1, 0, tr("V10米 [m/s]"));
    // The second bound covers a band count for which the table holds fewer centres.
    for (int b = 0; b < Bands && b < static_cast<int>(centres.size()); ++b)
        FGrid->SetCells(b + 2, 0, BandHeader(centres[static_cast<std::size_t>(b)]));
    GridResize();
}

// Changes the title only; the levels in the column are left as they are.
void TPointListForm::setResultType(TResultType Style)
{
    FGrid->SetCells(TotalColumn(), 0,
                    Style == mtLinear ? QStringLiteral("[dB]") : QStringLiteral("[dB(A)]"));
}

// Writes one point into a row that must already exist. A spectrum shorter than FBands is filled up
// with EmptyValue in the grid only, and the total is the stored one, not a new sum.
void TPointListForm::FillRow(int Row, const TBackgroundMeasurement &Point)
{
    FGrid->SetCells(0, Row, QString::number(Row));
    FGrid->SetFloats(1, Row, Point.V10);
    for (int b = 0; b < FBands; ++b) {
        const auto i = static_cast<std::size_t>(b);
        FGrid->SetFloats(b + 2, Row,
                         i < Point.LwSpectrum.size() ? Point.LwSpectrum[i] : EmptyValue);
    }
    FGrid->SetFloats(TotalColumn(), Row, Point.Lw);
}

// An item of another kind sets FMeasureItem to null and leaves the grid untouched; the edit
// handlers then return at their first check.
void TPointListForm::DisplayItem(const TTurbineInfo *Item)
{
    FMeasureItem = dynamic_cast<const TTurbineMeasurementInformation *>(Item);
    if (!FMeasureItem)
        return;
    // Must precede the rows: FillRow takes both FBands and the total's column from the header.
    if (FMeasureItem->SpectrumSize() != FBands)
        BuildHeader(FMeasureItem->SpectrumSize());
    const int count = PointCount();
    FGrid->SetRowCount(count + 1);
    for (int k = 0; k < count; ++k)
        FillRow(k + 1, Point(k));
    FResultTypeBox->SetValue(BoxIndexOf(*FMeasureItem));
    setResultType(FMeasureItem->ResultType());
}

// The cast to const selects the virtual accessor of the derived class. Without it the call would
// resolve to this same function and never end.
TBackgroundMeasurement &TPointListForm::PointOf(TTurbineMeasurementInformation &Item,
                                                int Index) const
{
    // The item is the caller's to change; the list's own accessor finds the point.
    return const_cast<TBackgroundMeasurement &>(
        PointOf(static_cast<const TTurbineMeasurementInformation &>(Item), Index));
}

// Wraps the change for the session, which works on TTurbineInfo. Inside the body the name Edit
// means the parameter, not this method. The cast is to a reference, so an item of the wrong kind
// throws std::bad_cast instead of being changed.
void TPointListForm::Edit(const QString &Field,
                          const std::function<void(TTurbineMeasurementInformation &)> &Edit)
{
    FSession.EditItem(
        FMeasureItem, Field,
        [Edit](TTurbineInfo &I) { Edit(dynamic_cast<TTurbineMeasurementInformation &>(I)); },
        TItemAspect::iaData | TItemAspect::iaResults);
}

// Moves one cell into the item. Column 1 sets V10 and leaves the total alone; a band column sets
// its level and derives the total again in the same edit, after which the total's cell is
// refreshed.
void TPointListForm::EditCellDone(int ACol, int ARow)
{
    if (!FMeasureItem || ARow < 1 || ARow > PointCount() || ACol < 1 || ACol >= TotalColumn())
        return;
    // A value outside the editor's range stays in the cell, red, for correction; the point
    // keeps its old value until then.
    if (!FGrid->IsCellValid(ACol, ARow))
        return;
    const double value = FGrid->GetFloats(ACol, ARow);
    const int bands = FBands;
    // The field name tells the cells apart: the first band of the third point on the measurement
    // page is "MeasureForm:3,2".
    Edit(QStringLiteral("%1:%2,%3").arg(objectName()).arg(ARow).arg(ACol),
         [this, value, bands, ACol, ARow](TTurbineMeasurementInformation &I) {
             // The point is looked up in the item passed in, as FMeasureItem gives read access
             // only.
             TBackgroundMeasurement &point = PointOf(I, ARow - 1);
             if (ACol == 1) {
                 point.V10 = value;
                 return;
             }
             const auto band = static_cast<std::size_t>(ACol - 2);
             // The spectrum may be shorter than the grid. Padding it to all bands first keeps the
             // index in range, and the bands not yet entered count as empty rather than zero.
             if (point.LwSpectrum.size() < static_cast<std::size_t>(bands))
                 point.LwSpectrum.resize(static_cast<std::size_t>(bands), EmptyValue);
             point.LwSpectrum[band] = value;
             point.Lw = PointTotal(point);
         });
    // The point's total as the item now holds it.
    if (ACol != 1 && ARow <= PointCount())
        FGrid->SetFloats(TotalColumn(), ARow, Point(ARow - 1).Lw);
}

// The item grows first, then the grid, so that the new row can be filled from the stored point.
void TPointListForm::AddPointClick()
{
    if (!FMeasureItem)
        return;
    Edit(QStringLiteral("%1:add").arg(objectName()),
         [this](TTurbineMeasurementInformation &I) { AppendPointTo(I); });
    // The old row count is the index of the new row: a title row and 3 points make 4 rows, and the
    // fourth point goes into row 4.
    const int row = FGrid->RowCount();
    FGrid->SetRowCount(row + 1);
    FillRow(row, Point(PointCount() - 1));
}

// LastRow is also the number of points needed, as row 0 is the title. With 3 points and LastRow 6,
// three are appended in one edit and rows 4 to 6 are filled; enough points means no edit at all.
void TPointListForm::GrowForPaste(int LastRow)
{
    if (!FMeasureItem || LastRow <= PointCount())
        return;
    const int first = PointCount();
    Edit(QStringLiteral("%1:add").arg(objectName()),
         [this, LastRow](TTurbineMeasurementInformation &I) {
             while (PointCountOf(I) < LastRow)
                 AppendPointTo(I);
         });
    FGrid->SetRowCount(PointCount() + 1);
    for (int k = first; k < PointCount(); ++k)
        FillRow(k + 1, Point(k));
}

void TPointListForm::RemovePointClick()
{
    if (!FMeasureItem || FGrid->RowCount() <= 1)
        return;
    const QList<int> rows = FGrid->SelectedRows();
    if (rows.isEmpty())
        return;
    // Even with several rows selected, just the first of the list is removed. The check after it
    // keeps the title row and rows without a point away from ErasePointOf.
    const int row = rows.first();
    if (row < 1 || row > PointCount())
        return;
    FGrid->RemoveRows(row, 1);
    Edit(QStringLiteral("%1:remove").arg(objectName()),
         [this, row](TTurbineMeasurementInformation &I) { ErasePointOf(I, row - 1); });
}

// Only looks at the resize; the event is passed on so that the viewport still handles it.
bool TPointListForm::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Watched == FGrid->viewport() && Event->type() == QEvent::Resize)
        GridResize();
    return QWidget::eventFilter(Watched, Event);
}

// Spreads the width over the columns. With 880 px and 11 columns the share is 80; if the V10 title
// needs 110, the other ten get (880 - 110) / 10 = 77.
void TPointListForm::GridResize()
{
    const int count = FGrid->ColCount();
    if (count <= 0)
        return;
    // Every column, the title column outside the viewport included, gets an equal share of the
    // width; up to twelve columns fit without scrolling, so the share is rounded down.
    const int width =
        FGrid->viewport()->width() + (FGrid->FixedCols() > 0 ? FGrid->ColWidth(0) : 0);
    // More than twelve columns keep the share of twelve, and the grid scrolls.
    const int visible = std::min(count, 12);
    int share = width / visible;
    if (share <= 0)
        return;
    // The wind speed's title ("V10米 [m/s]") is the longest; its column is never narrower than it,
    // and the others share what is left.
    const QHeaderView *header = FGrid->horizontalHeader();
    // The header's own margin on both sides, plus 4 px of slack, keeps the title from being cut
    // off.
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    const int speedWidth = std::max(
        share, header->fontMetrics().horizontalAdvance(FGrid->Cells(1, 0)) + 2 * margin + 4);
    if (speedWidth > share && visible > 1)
        share = std::max(1, (width - speedWidth) / (visible - 1));
    for (int c = 0; c < count; ++c) {
        const int wanted = c == 1 ? speedWidth : share;
        // A new width for the title column changes the viewport and so leads back here through
        // eventFilter. Their sum stays the same, so the next pass finds nothing to set and the
        // loop ends.
        if (FGrid->ColWidth(c) != wanted)
            FGrid->SetColWidth(c, wanted);
    }
}

// --- TMeasureForm -----------------------------------------------------------------------------

TMeasureForm::TMeasureForm(TCatalogueSession &Session, QWidget *Parent)
    : TPointListForm(Session, tr("测量类型"), {tr("A计权"), tr("线性 (Linear)")}, 50, Parent)
{
    // The object name is more than a label: it begins the field names of the point edits, as in
    // "MeasureForm:add".
    setObjectName(QStringLiteral("MeasureForm"));
    Grid()->setObjectName(QStringLiteral("ListGrid"));
    AddButton()->setObjectName(QStringLiteral("AddMeasurement"));
    RemoveButton()->setObjectName(QStringLiteral("RemoveMeasurement"));
    AddButton()->setAccessibleName(tr("增加测量点"));
    AddButton()->setToolTip(tr("增加测量点"));
    RemoveButton()->setAccessibleName(tr("删除测量点"));
    RemoveButton()->setToolTip(tr("删除测量点"));
    Grid()->setAccessibleName(tr("测量数据"));
}

int TMeasureForm::PointCountOf(const TTurbineMeasurementInformation &Item) const
{
    return static_cast<int>(Item.MeasurementList.size());
}

// at() throws on an index outside the list, so a wrong row cannot read past its end.
const TBackgroundMeasurement &TMeasureForm::PointOf(const TTurbineMeasurementInformation &Item,
                                                    int Index) const
{
    return Item.MeasurementList.at(static_cast<std::size_t>(Index));
}

// The new point is built for the item's own band count, which is also the count the header was
// built for.
void TMeasureForm::AppendPointTo(TTurbineMeasurementInformation &Item) const
{
    Item.MeasurementList.emplace_back(Item.SpectrumSize());
}

// erase does not check the index; RemovePointClick makes sure that it names an existing point.
void TMeasureForm::ErasePointOf(TTurbineMeasurementInformation &Item, int Index) const
{
    auto &list = Item.MeasurementList;
    list.erase(list.begin() + Index);
}

// The numbers follow the order of the entries given to the constructor, A-weighted first.
// BoxChanged maps them back, so the three must change together.
int TMeasureForm::BoxIndexOf(const TTurbineMeasurementInformation &Item) const
{
    return Item.ResultType() == mtLinear ? 1 : 0;
}

void TMeasureForm::BoxChanged()
{
    if (!FMeasureItem)
        return;
    const TResultType type = ResultTypeBox()->Value() != 0 ? mtLinear : mtAWeighted;
    // The weighting of the band levels is an input of the results.
    if (FSession.ItemShown())
        Edit(QStringLiteral("ResultType"),
             [type](TTurbineMeasurementInformation &I) { I.SetResultType(type); });
    // The type is read back from the item, not taken from the box, so without an edit the listener
    // gets the type the item still has.
    if (OnStyleChanged)
        OnStyleChanged(FMeasureItem->ResultType());
}
