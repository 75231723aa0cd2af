#include "windresultform.h"

#include "bandtables.h"
#include "datarange.h"
#include "grideditors.h"
#include "itemspectra.h"
#include "pagegrid.h"
#include "quorchart.h"
#include "quorgrid.h"
#include "resultchart.h"
#include "spectratable.h"
#include "styling.h"

#include <QHBoxLayout>
#include <QLocale>
#include <QVBoxLayout>

namespace {

constexpr int ColumnWidth = 48;
constexpr int FixedColumnWidth = 88;

const QString LwTitle = QStringLiteral("Lw  [dB(A)]");
// A function rather than a constant like LwTitle, so that the text is translated at each call and
// not during static initialisation, before a translator can be installed.
QString PowerTitle()
{
    return TWindResultForm::tr("功率 kW");
}

} // namespace

TWindResultForm::TWindResultForm(QWidget *Parent) : QWidget(Parent)
{
    setObjectName(QStringLiteral("WindResultForm"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *upper = new QHBoxLayout;
    upper->setContentsMargins(0, 0, 0, 0);
    upper->setSpacing(0);

    FViewBox = new TQuorRadioGroup(QString(), this);
    FViewBox->setObjectName(QStringLiteral("ViewBox"));
    FViewBox->setAccessibleName(tr("视图"));
    FViewBox->setFixedWidth(118);
    FViewBox->SetItems({QStringLiteral("Lw"), tr("功率")});
    upper->addWidget(FViewBox);

    FGraph = new TQuorChart(this);
    FGraph->setObjectName(QStringLiteral("Graph"));
    FGraph->SetAxisTitle(caBottom, tr("风速 [m/s]"));
    FGraph->SetAxisTitle(caLeft, LwTitle);
    FGraph->SetAxisTitle(caRight, tr("功率 [kW]"));
    // Below this the axes leave no room for the curves; the page scrolls instead.
    FGraph->setMinimumSize(360, 200);
    upper->addWidget(FGraph, 1);
    layout->addLayout(upper, 1);

    FListGrid = new TQuorGrid(this);
    FListGrid->setObjectName(QStringLiteral("ListGrid"));
    FListGrid->setAccessibleName(tr("结果"));
    FListGrid->SetColCount(26);
    FListGrid->SetRowCount(2);
    FListGrid->SetEditing(false);
    FListGrid->SetDefaultColWidth(ColumnWidth);
    FListGrid->SetColWidth(0, FixedColumnWidth);
    FListGrid->SetCells(0, 0, tr("V 轮毂高度 [m/s]"));
    for (int v = TWindSpeeds::First; v <= TWindSpeeds::Last; ++v)
        FListGrid->SetCells(v, 0, QString::number(v));
    FListGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FListGrid->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    layout->addWidget(FListGrid);

    // Formatters only: the table is read-only.
    FLwEditor = new TQuorGridDoubleEdit(FListGrid);
    FLwEditor->SetEmptyString(QStringLiteral("--"));
    FLwEditor->SetEmptyValue(0);
    FLwEditor->SetMinValue(0);
    FLwEditor->SetMaxValue(200);
    FLwEditor->SetNumberOfDecimals(1);
    FLwEditor->SetKeepsDigits(false);
    FPowerEditor = new TQuorGridDoubleEdit(FListGrid);
    // 0 kW is a power, and so is a negative one (what a turbine draws at standstill); only the
    // empty value shows as "--".
    FPowerEditor->SetEmptyString(QStringLiteral("--"));
    FPowerEditor->SetEmptyValue(EmptyValue);
    FPowerEditor->SetMinValue(-99999);
    FPowerEditor->SetMaxValue(99999);
    FPowerEditor->SetNumberOfDecimals(0);
    FPowerEditor->SetKeepsDigits(false);

    FListGrid->SetOnCanEditCell([](int, int) { return false; });
    // A level or power at a speed outside the speeds it was given for is held: it says so.
    FListGrid->SetOnGetCellNote([this](int ACol, int ARow) -> QString {
        if (!CurrentItem || ACol < 1 || ACol > TWindSpeeds::Last || ARow < 1)
            return {};
        const bool single = FView >= vwFirstMode;
        const int mode = single ? FView - vwFirstMode : ARow - 1;
        const bool power = single ? ARow == 2 : FView == vwPower;
        if (mode < 0 || mode >= CurrentItem->ModeInformationList().Count())
            return {};
        const TModeInfo &info = CurrentItem->ModeInformationList()[std::size_t(mode)];
        if (!power && !(info.LwHubHeight[ACol] > 0))
            return {};
        const TDataRange range =
            power ? ProductPowerRange(*CurrentItem, mode) : ProductLevelRange(*CurrentItem, mode);
        if (power &&
            (range.Empty() || ProductPowerAtHubHeight(*CurrentItem, mode)[ACol] == EmptyValue))
            return {};
        return OutsideDataNote(ACol, range, false);
    });
    FListGrid->SetOnGetEditorType([this](int ACol, int ARow) -> TQuorGridEditLink * {
        if (ACol < 1 || ARow < 1)
            return nullptr;
        if (FView == vwLw || (FView >= vwFirstMode && ARow != 2))
            return FLwEditor;
        return FPowerEditor;
    });
    FListGrid->SetOnGetAlignment([](int ACol, int, Qt::Alignment &Align) {
        if (ACol >= 1)
            Align = (Align & ~Qt::AlignHorizontal_Mask) | Qt::AlignRight;
    });
    ListGridResize();

    connect(FViewBox, &TQuorRadioGroup::clicked, this, &TWindResultForm::ViewBoxClick);
}

QColor TWindResultForm::ModeColor(int Mode)
{
    // The leading :: selects the free function; without it the method would call itself without
    // end.
    return ::ModeColor(Mode);
}

void TWindResultForm::DisplayItem(const TTurbineInfo *Item)
{
    RunGuarded(this, [&] {
        CurrentItem = dynamic_cast<const TTurbineProductInformation *>(Item);
        const QStringList items = CurrentItem ? ProductViewTexts(*CurrentItem)
                                              : QStringList{QStringLiteral("Lw"), tr("功率")};
        // Rebuilding the buttons only when the modes changed keeps the keyboard focus on them.
        if (FViewBox->Items() != items)
            FViewBox->SetItems(items);
        FViewBox->SetItemIndex(vwLw);
    });
    ViewBoxClick();
}

void TWindResultForm::ViewBoxClick()
{
    RunGuarded(this, [&] {
        CleanForm();
        if (!CurrentItem)
            return;
        int index = FViewBox->ItemIndex();
        if (index < vwLw || index >= vwFirstMode + CurrentItem->ModeInformationList().Count())
            index = vwLw;
        FGraph->SetChart(ProductResultChart(*CurrentItem, index));
        FillGrid(index);
    });
}

void TWindResultForm::CleanForm()
{
    FGraph->RemoveAllSeries();
    FGraph->SetAxisTitle(caLeft, QString());
    FGraph->SetAxisTitle(caRight, QString());
}

// The table of a view: one row per mode with its Lw or its power, or the Lw and the power of
// the one mode, every value through the view's formatter.
void TWindResultForm::FillGrid(int View)
{
    FView = View;
    const TModeInformationList &modes = CurrentItem->ModeInformationList();
    if (View >= vwFirstMode) {
        const int m = View - vwFirstMode;
        const TModeInfo &mode = modes[static_cast<std::size_t>(m)];
        // The power stands at the hub-height speed of the columns, as the levels do: moved from
        // the speeds it was entered at.
        const TWindSpeeds power = ProductPowerAtHubHeight(*CurrentItem, m);
        // Below them the weighted totals of the mode's bands at each speed, the bands the
        // spectra export writes: spread from Lw, so that L_WA is Lw itself.
        const QStringList totals =
            WeightedTotalTitles(CurrentItem->SpectrumSize() == ThirdOctaveBandCount);
        FListGrid->SetRowCount(3 + int(totals.size()));
        FListGrid->SetCells(0, 1, LwTitle);
        FListGrid->SetCells(0, 2, PowerTitle());
        for (int t = 0; t < totals.size(); ++t)
            FListGrid->SetCells(0, 3 + t, totals[t]);
        for (int v = TWindSpeeds::First; v <= TWindSpeeds::Last; ++v) {
            FListGrid->SetFloats(v, 1, mode.LwHubHeight[v]);
            FListGrid->SetFloats(v, 2, power[v]);
            for (int t = 0; t < totals.size(); ++t)
                FListGrid->SetFloats(v, 3 + t, 0);
        }
        for (const TSpectraBlock &block : RecalculatedHubHeightSpectra(*CurrentItem, false)) {
            if (block.Mode != m + 1)
                continue;
            for (std::size_t r = 0; r < block.WindSpeeds.size(); ++r) {
                const int v = int(block.WindSpeeds[r]);
                const TWeightedTotals &w = block.Weighted[r];
                const std::optional<double> values[] = {w.A, w.C, w.Z, w.LowFrequencyA};
                for (int t = 0; t < totals.size(); ++t)
                    FListGrid->SetFloats(v, 3 + t, values[t].value_or(0));
            }
        }
    } else {
        const QString unit = View == vwPower ? QStringLiteral("kW") : QStringLiteral("[dB(A)]");
        FListGrid->SetRowCount(modes.Count() + 1);
        for (int m = 0; m < modes.Count(); ++m) {
            const TModeInfo &mode = modes[static_cast<std::size_t>(m)];
            const TWindSpeeds power = ProductPowerAtHubHeight(*CurrentItem, m);
            FListGrid->SetCells(0, m + 1, tr("模式  %1 %2").arg(m + 1).arg(unit));
            for (int v = TWindSpeeds::First; v <= TWindSpeeds::Last; ++v)
                FListGrid->SetFloats(v, m + 1, View == vwPower ? power[v] : mode.LwHubHeight[v]);
        }
    }
    FListGrid->SetColWidth(0, TitleColumnWidth(FListGrid, FixedColumnWidth));
    FitValueColumns(FListGrid, ColumnWidth);
    ListGridResize();
}

// Has to run after every change of the row count, since a fixed height does not follow the
// contents. Two modes make 3 rows and a height of 4 default rows.
void TWindResultForm::ListGridResize()
{
    // One row more than the grid holds leaves room for the horizontal scroll bar.
    FListGrid->setFixedHeight((FListGrid->RowCount() + 1) * FListGrid->DefaultRowHeight());
}

QImage TWindResultForm::GraphImage()
{
    // A page on a hidden tab has its size but was never laid out: place the chart first.
    if (testAttribute(Qt::WA_Resized) && layout())
        layout()->activate();
    return FGraph->GraphImage();
}

QString TWindResultForm::ViewText()
{
    const int index = FViewBox->ItemIndex();
    const QStringList items = FViewBox->Items();
    // With nothing selected the index is negative and the text is empty.
    return index >= 0 && index < items.size() ? items[index] : QString();
}

QImage TWindResultForm::DefaultViewImage(const TTurbineProductInformation *Item, QSize PageSize)
{
    TWindResultForm page;
    if (PageSize.isValid())
        page.resize(PageSize);
    page.DisplayItem(Item);
    return page.GraphImage();
}

TReportChart TWindResultForm::ReportChart()
{
    const TTurbineProductInformation *item = CurrentItem;
    if (!item)
        return {};
    const int view = FViewBox->ItemIndex();
    return [item, view](QPainter &Painter, const QRectF &Target, const QFont &Font) {
        PaintReportChart(item, view, Painter, Target, Font);
    };
}

QString TWindResultForm::ReportViewText()
{
    // A mode is named as the report's chart numbers it, from 1.
    const int index = FViewBox->ItemIndex();
    // Only single-mode views carry a number, so the Lw and power views, and an index past the
    // list, use the screen's text.
    if (CurrentItem && index >= vwFirstMode && index < FViewBox->Items().size())
        return ::ReportViewText(*CurrentItem, index);
    return ViewText();
}

void TWindResultForm::PaintReportChart(const TTurbineProductInformation *Item, int View,
                                       QPainter &Painter, const QRectF &Target, const QFont &Font)
{
    ::PaintReportChart(*Item, View, Painter, Target, Font);
}
