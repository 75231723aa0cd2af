/*
 * Shows the derived results of a measurement item as a read-only table by wind speed and as a
 * chart of one box entry. DisplayItem stores the item, refills the box, the table and the line of
 * missing bands, and ends in ResFreqBoxChange, which also runs when the user picks another entry.
 * That method draws at once on a visible page and otherwise leaves a deferred drawing with the
 * chart. The report takes a separate path: ReportChart returns a function that paints from the
 * item and the entry, without this page's widgets.
 */
#include "measurewindresultform.h"

#include "bandtables.h"
#include "datarange.h"
#include "errorguard.h"
#include "grideditors.h"
#include "itemspectra.h"
#include "measurementlw.h"
#include "pagegrid.h"
#include "quorchart.h"
#include "quorcombobox.h"
#include "quorgrid.h"
#include "resultchart.h"
#include "spectratable.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QScrollBar>

#include <algorithm>
#include <exception>

namespace {

// A speed doubles as its column number, since column 0 holds the row titles: 8 m/s is in column 8.
constexpr int FirstSpeed = 1;
constexpr int LastSpeed = TWindSpeeds::Last;

} // namespace

TMeasureWindResultForm::TMeasureWindResultForm(QWidget *Parent) : QWidget(Parent)
{
    setObjectName(QStringLiteral("MeasureWindResultForm"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    resize(614, 445);

    FResFreqBox = new TQuorComboBox(this);
    FResFreqBox->setObjectName(QStringLiteral("ResFreqBox"));
    FResFreqBox->setAccessibleName(tr("频率"));
    FResFreqBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);

    FGraph = new TQuorChart(this);
    FGraph->setObjectName(QStringLiteral("Graph"));
    FGraph->setAccessibleName(tr("结果图"));
    FGraph->setFocusPolicy(Qt::StrongFocus);
    FGraph->SetAxisTitle(caBottom, tr("风速 [m/s]"));
    // The level axis is fixed here at 0 to 150 in steps of 25.
    FGraph->SetAxisMinMax(caLeft, 0, 150);
    FGraph->SetAxisIncrement(caLeft, 25);
    FGraph->SetAxisTitle(caRight, tr("功率 [kW]"));
    // Below this the axes leave no room for the curves; the page scrolls instead.
    FGraph->setMinimumSize(360, 200);

    FListGrid = new TQuorGrid(this);
    FListGrid->setObjectName(QStringLiteral("ListGrid"));
    FListGrid->setAccessibleName(QStringLiteral("Lw ") + QStringLiteral(" [dB(A)]"));
    FListGrid->SetFixedRows(1);
    FListGrid->SetFixedCols(1);
    FListGrid->SetColCount(LastSpeed + 1);
    FListGrid->SetRowCount(3);
    FListGrid->SetEditing(false);
    FListGrid->SetCells(0, 0, tr("V 轮毂高度 [m/s]"));
    for (int v = FirstSpeed; v <= LastSpeed; ++v)
        FListGrid->SetCells(v, 0, QString::number(v));
    // Each total with ΔL, as the item holds it, and without, so that the correction can be undone.
    FListGrid->SetCells(0, 1, tr("Lw 含 ΔL [dB(A)]"));
    FListGrid->SetCells(0, 2, tr("Lw 不含 ΔL [dB(A)]"));
    FListGrid->SetDefaultColWidth(48);
    FListGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The scroll bar is always there because SetTotalRows counts it in the grid's fixed height.
    FListGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Provisional rows until DisplayItem picks the titles that suit the item's band count.
    SetTotalRows(WeightedTotalTitles(true));
    // A level at a speed outside the measured speeds is held or extrapolated: it says so.
    FListGrid->SetOnGetCellNote([this](int ACol, int ARow) -> QString {
        // A cell without a level gets no note. Written as a negated "greater than", the test also
        // turns away NaN.
        if (!FMeasureItem || ARow < 1 || ACol < FirstSpeed || ACol > LastSpeed ||
            !(FMeasureItem->Lw[ACol] > 0))
            return {};
        return OutsideDataNote(ACol, MeasurementDataRange(*FMeasureItem), true);
    });
    FlblMissingBands = new QLabel(this);
    FlblMissingBands->setObjectName(QStringLiteral("lblMissingBands"));
    FlblMissingBands->setWordWrap(true);
    FlblMissingBands->setVisible(false);

    FLwEditor = new TQuorGridDoubleEdit(FListGrid);
    // Here 0 means "no level", unlike the EmptyValue of the entry pages. DisplayItem writes 0
    // wherever a total is missing, and the cell shows "--".
    FLwEditor->SetEmptyValue(0);
    FLwEditor->SetMinValue(0);
    FLwEditor->SetMaxValue(200);
    FLwEditor->SetNumberOfDecimals(1);
    FLwEditor->SetEmptyString(QStringLiteral("--"));
    // Derived levels, shown rounded.
    FLwEditor->SetKeepsDigits(false);
    FListGrid->SetOnGetEditorType([this](int ACol, int ARow) -> TQuorGridEditLink * {
        return ACol >= 1 && ARow >= 1 ? FLwEditor : nullptr;
    });
    // No cell can be edited; the editor link above serves to format the levels.
    FListGrid->SetOnCanEditCell([](int, int) { return false; });

    connect(FResFreqBox, &TQuorComboBox::changed, this,
            [this] { RunGuarded(this, [this] { ResFreqBoxChange(); }); });

    auto *layout = new QGridLayout(this);
    layout->addWidget(FResFreqBox, 0, 0, Qt::AlignTop);
    layout->addWidget(FGraph, 0, 1);
    layout->addWidget(FListGrid, 1, 0, 1, 2);
    layout->addWidget(FlblMissingBands, 2, 0, 1, 2);
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(0, 1);
}

void TMeasureWindResultForm::DisplayItem(const TTurbineInfo *Item)
{
    // Read before clear(), which drops the current index; it is put back once the box is filled
    // again.
    const int selected = FResFreqBox->currentIndex();
    FMeasureItem = dynamic_cast<const TTurbineMeasurementInformation *>(Item);
    if (!FMeasureItem)
        return;
    FResFreqBox->clear();
    FResFreqBox->addItems(MeasurementViewTexts(*FMeasureItem));
    FResFreqBox->setMaxVisibleItems(FResFreqBox->count());
    const double deltaL = FMeasureItem->DirectionCorrection();
    // Below the totals the weighted totals of the band levels with ΔL at each speed, the bands
    // the spectra export writes; a speed with a band without a level has none.
    const QStringList totals =
        WeightedTotalTitles(FMeasureItem->SpectrumSize() == ThirdOctaveBandCount);
    SetTotalRows(totals);
    for (int v = FirstSpeed; v <= LastSpeed; ++v) {
        const double lw = FMeasureItem->Lw[v];
        FListGrid->SetFloats(v, 1, lw);
        // With a level of 105.3 and a ΔL of 1.5 this row shows 103.8. A missing level is passed on
        // unchanged, as subtracting would turn the 0 into a false -1.5.
        FListGrid->SetFloats(v, 2, lw > 0 ? lw - deltaL : lw);
        // Emptied first, because the loop below writes only the speeds its blocks contain; values
        // of the item shown before would otherwise remain.
        for (int t = 0; t < totals.size(); ++t)
            FListGrid->SetFloats(v, 3 + t, 0);
    }
    for (const TSpectraBlock &block : RecalculatedHubHeightSpectra(*FMeasureItem, false))
        for (std::size_t r = 0; r < block.WindSpeeds.size(); ++r) {
            const TWeightedTotals &w = block.Weighted[r];
            // The order must match that of the titles, and there can be at most four of them,
            // since t indexes this array.
            const std::optional<double> values[] = {w.A, w.C, w.Z, w.LowFrequencyA};
            for (int t = 0; t < totals.size(); ++t)
                FListGrid->SetFloats(int(block.WindSpeeds[r]), 3 + t, values[t].value_or(0));
        }
    // Bands without a usable measured point have no level, and the totals lack them.
    QStringList missing;
    // The check against the table's size skips a band for which there is no centre. Six digits are
    // enough to show 31.5 in full.
    const auto centres = BandCentres(FMeasureItem->SpectrumSize());
    for (const int b : BandsWithoutLevels(*FMeasureItem))
        if (std::size_t(b) < centres.size())
            missing << QLocale().toString(centres[std::size_t(b)], 'g', 6) + QStringLiteral(" Hz");
    FlblMissingBands->setText(tr("缺少频带 %1：没有可用的测量点，这些频带没有声级，总声级不完整。")
                                  .arg(missing.join(tr("、", "between the names of a list"))));
    FlblMissingBands->setVisible(!missing.isEmpty());
    // The entry is kept by its index. On the first display the box was empty, so the index is -1
    // and the last entry, the total, is chosen; the same happens when the new item has fewer
    // entries.
    FResFreqBox->SetValue(
        selected >= 0 && selected < FResFreqBox->count() ? selected : FResFreqBox->count() - 1);
    // Called directly, because the item can be new while the chosen entry stays the same.
    ResFreqBoxChange();
}

// Fits the grid to three fixed rows, the speeds and the two totals, plus one row per title. Column
// width and height are set again each time, as they depend on the titles and their number.
void TMeasureWindResultForm::SetTotalRows(const QStringList &Titles)
{
    FListGrid->SetRowCount(3 + int(Titles.size()));
    for (int t = 0; t < Titles.size(); ++t)
        FListGrid->SetCells(0, 3 + t, Titles[t]);
    // The title column is 64 px, or as wide as its longest title needs.
    const QFontMetrics metrics(FListGrid->verticalHeader()->font());
    // Measured in the vertical header's font, in which the titles are drawn, with 12 px to spare.
    int titleWidth = 64;
    for (int r = 0; r < FListGrid->RowCount(); ++r)
        titleWidth = std::max(titleWidth, metrics.horizontalAdvance(FListGrid->Cells(0, r)) + 12);
    FListGrid->SetColWidth(0, titleWidth);
    // There is no vertical scroll bar, so the height has to hold every row: four titles make 7 row
    // heights, plus the frame above and below and the horizontal scroll bar.
    FListGrid->setFixedHeight(FListGrid->RowCount() * FListGrid->DefaultRowHeight() +
                              2 * FListGrid->frameWidth() +
                              FListGrid->horizontalScrollBar()->sizeHint().height());
}

void TMeasureWindResultForm::ResFreqBoxChange()
{
    if (!FMeasureItem || FResFreqBox->currentIndex() < 0)
        return;
    // Building the page set and each recalculation show the item again; on a hidden tab the
    // chart is drawn only when it is next seen or asked for.
    const TTurbineMeasurementInformation *item = FMeasureItem;
    // Item and entry are copied into the deferred drawing, so it does not follow later changes of
    // the box; a new call replaces it. The item is held by plain pointer and must live until the
    // drawing is done or dropped.
    const int band = FResFreqBox->currentIndex();
    if (FGraph->isVisible()) {
        // This drawing replaces the one a hidden page left.
        FGraph->DeferDrawing({});
        DrawChart(*item, band);
    } else
        FGraph->DeferDrawing([this, item, band] { DrawChart(*item, band); });
}

void TMeasureWindResultForm::DrawChart(const TTurbineMeasurementInformation &item, int Band)
{
    FGraph->SetChart(MeasurementResultChart(item, Band));
}

// The deferred drawing goes first, or it could bring the removed curves back later. The table and
// FMeasureItem are left alone.
void TMeasureWindResultForm::CleanForm()
{
    FGraph->DeferDrawing({});
    FGraph->RemoveAllSeries();
    FGraph->SetAxisTitle(caLeft, QString());
    FGraph->SetAxisTitle(caRight, QString());
}

QImage TMeasureWindResultForm::GraphImage()
{
    return FGraph->GraphImage();
}

QString TMeasureWindResultForm::ViewText()
{
    return FResFreqBox->currentText();
}

// The returned function holds the item's pointer and the entry chosen now, not the page, so a
// later choice does not alter it. The item must still exist when it is called. Without an item the
// result is an empty function, which the caller has to test for.
TReportChart TMeasureWindResultForm::ReportChart()
{
    const TTurbineMeasurementInformation *item = FMeasureItem;
    if (!item)
        return {};
    const int band = FResFreqBox->currentIndex();
    return [item, band](QPainter &Painter, const QRectF &Target, const QFont &Font) {
        PaintReportChart(item, band, Painter, Target, Font);
    };
}

void TMeasureWindResultForm::PaintReportChart(const TTurbineMeasurementInformation *Item, int Band,
                                              QPainter &Painter, const QRectF &Target,
                                              const QFont &Font)
{
    // The total is the last entry, so its index is the number of bands. With 9 entries it is 8:
    // band 3 stays 3, while -1 and 12 both become 8. The leading :: below is needed, as the bare
    // name would find this member instead of the free function.
    const int total = static_cast<int>(MeasurementViewTexts(*Item).size()) - 1;
    ::PaintReportChart(*Item, Band >= 0 && Band < total ? Band : total, Painter, Target, Font);
}
