#include "windresultform.h"

#include "grideditors.h"
#include "pagegrid.h"
#include "quorchart.h"
#include "quorgrid.h"
#include "styling.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>
#include <memory>

namespace {

constexpr int ColumnWidth = 48;
constexpr int FixedColumnWidth = 88;

const QString LwTitle = QStringLiteral("Lw  [dB(A)]");
const QString PowerTitle = QStringLiteral("功率 kW");

/// The smallest and largest value over the series that have points.
struct TExtremes
{
    double Minimum = std::numeric_limits<double>::infinity();
    double Maximum = -std::numeric_limits<double>::infinity();
    bool Any = false;

    void Add(const TQuorSeries &Series)
    {
        if (Series.IsEmpty())
            return;
        Any = true;
        Minimum = std::min(Minimum, Series.MinYValue());
        Maximum = std::max(Maximum, Series.MaxYValue());
    }
};

/// The value axis of a view: 5 % of room above the largest value and below the smallest.
void SetValueRange(TQuorChart &Chart, TChartAxis Axis, double Minimum, double Maximum)
{
    Chart.SetAxisMinMax(Axis, 0.95 * Minimum, std::max(0.0, 1.05 * Maximum));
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

    FViewBox = new TquorRadioGroup(QString(), this);
    FViewBox->setObjectName(QStringLiteral("ViewBox"));
    FViewBox->setAccessibleName(QStringLiteral("视图"));
    FViewBox->setFixedWidth(118);
    FViewBox->SetItems({QStringLiteral("Lw"), QStringLiteral("功率")});
    upper->addWidget(FViewBox);

    FGraph = new TQuorChart(this);
    FGraph->setObjectName(QStringLiteral("Graph"));
    FGraph->SetAxisTitle(caBottom, QStringLiteral("风速 [m/s]"));
    FGraph->SetAxisTitle(caLeft, LwTitle);
    FGraph->SetAxisTitle(caRight, QStringLiteral("功率 [kW]"));
    // Below this the axes leave no room for the curves; the page scrolls instead.
    FGraph->setMinimumSize(360, 200);
    upper->addWidget(FGraph, 1);
    layout->addLayout(upper, 1);

    FListGrid = new TquorGrid(this);
    FListGrid->setObjectName(QStringLiteral("ListGrid"));
    FListGrid->setAccessibleName(QStringLiteral("结果"));
    FListGrid->SetColCount(26);
    FListGrid->SetRowCount(2);
    FListGrid->SetEditing(false);
    FListGrid->SetDefaultColWidth(ColumnWidth);
    FListGrid->SetColWidth(0, FixedColumnWidth);
    FListGrid->SetCells(0, 0, QStringLiteral("V 水平轴 [m/s]"));
    for (int v = 1; v <= 25; ++v)
        FListGrid->SetCells(v, 0, QString::number(v));
    FListGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FListGrid->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    layout->addWidget(FListGrid);

    // Formatters only: the table is read-only.
    FLwEditor = new TquorGridDoubleEdit(FListGrid);
    FLwEditor->SetEmptyString(QStringLiteral("--"));
    FLwEditor->SetEmptyValue(0);
    FLwEditor->SetMinValue(0);
    FLwEditor->SetMaxValue(200);
    FLwEditor->SetNumberOfDecimals(1);
    FPowerEditor = new TquorGridDoubleEdit(FListGrid);
    FPowerEditor->SetEmptyString(QStringLiteral("--"));
    FPowerEditor->SetEmptyValue(0);
    FPowerEditor->SetMinValue(0);
    FPowerEditor->SetMaxValue(99999);
    FPowerEditor->SetNumberOfDecimals(0);

    FListGrid->SetOnCanEditCell([](int, int) { return false; });
    FListGrid->SetOnGetEditorType([this](int ACol, int ARow) -> TquorGridEditLink * {
        if (ACol < 1 || ARow < 1)
            return nullptr;
        if (FView == vwLw || (FView >= vwFirstMode && ARow == 1))
            return FLwEditor;
        return FPowerEditor;
    });
    FListGrid->SetOnGetAlignment([](int ACol, int, Qt::Alignment &Align) {
        if (ACol >= 1)
            Align = (Align & ~Qt::AlignHorizontal_Mask) | Qt::AlignRight;
    });
    ListGridResize();

    connect(FViewBox, &TquorRadioGroup::clicked, this, &TWindResultForm::ViewBoxClick);
}

QColor TWindResultForm::ModeColor(int Mode)
{
    switch (Mode) {
    case 1:
        return Qt::blue;
    case 2:
        return QColor(0, 128, 0);
    case 3:
        return Qt::black;
    case 4:
        return QColor(128, 0, 128);
    default:
        return Qt::red;
    }
}

void TWindResultForm::DisplayItem(TTurbineInfo *Item)
{
    RunGuarded(this, [&] {
        CurrentItem = dynamic_cast<TTurbineProductInformation *>(Item);
        QStringList items{QStringLiteral("Lw"), QStringLiteral("功率")};
        if (CurrentItem)
            for (int m = 0; m < CurrentItem->ModeInformationList().Count(); ++m)
                items << QStringLiteral("模式  %1").arg(m);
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
        const int index = FViewBox->ItemIndex();
        if (index == vwPower)
            ShowPowerView();
        else if (index >= vwFirstMode &&
                 index - vwFirstMode < CurrentItem->ModeInformationList().Count())
            ShowModeView(index - vwFirstMode);
        else
            ShowLwView();
    });
}

void TWindResultForm::CleanForm()
{
    FGraph->RemoveAllSeries();
    FGraph->SetAxisTitle(caLeft, QString());
    FGraph->SetAxisTitle(caRight, QString());
}

void TWindResultForm::ShowLwView()
{
    ShowAllModesView(vwLw, LwTitle, QStringLiteral("[dB(A)]"), [](const TModeInfo &mode, int v) {
        const double lw = mode.LwHubHeight[v];
        return std::pair(lw, lw > 0);
    });
}

void TWindResultForm::ShowPowerView()
{
    // An empty power (-200) gets no point: it would stretch the axis down to -200 kW.
    ShowAllModesView(vwPower, PowerTitle, QStringLiteral("kW"), [](const TModeInfo &mode, int v) {
        const double power = mode.Power[v];
        return std::pair(power, power >= 0);
    });
}

// One line per mode and one grid row per mode. Value gives the value of a mode at a wind speed
// and whether the chart draws a point for it; the grid shows every value through the view's
// formatter.
void TWindResultForm::ShowAllModesView(
    TView View, const QString &AxisTitle, const QString &RowUnit,
    const std::function<std::pair<double, bool>(const TModeInfo &, int)> &Value)
{
    FView = View;
    const TModeInformationList &modes = CurrentItem->ModeInformationList();
    TExtremes extremes;
    FListGrid->SetRowCount(modes.Count() + 1);
    for (int m = 0; m < modes.Count(); ++m) {
        const TModeInfo &mode = modes[static_cast<std::size_t>(m)];
        // Filled before it joins the chart, which then lays out its points once.
        auto series = std::make_unique<TQuorSeries>(
            TQuorSeries::skLine, QStringLiteral("模式 %1").arg(m + FFirstModeNumber), ModeColor(m));
        FListGrid->SetCells(0, m + 1, QStringLiteral("模式  %1 %2").arg(m).arg(RowUnit));
        for (int v = TWindSpeeds::First; v <= TWindSpeeds::Last; ++v) {
            const auto [value, drawn] = Value(mode, v);
            if (drawn)
                series->AddXY(v, value);
            FListGrid->SetFloats(v, m + 1, value);
        }
        extremes.Add(*series);
        FGraph->AddSeries(std::move(series));
    }
    FGraph->SetAxisTitle(caLeft, AxisTitle);
    if (extremes.Any)
        SetValueRange(*FGraph, caLeft, extremes.Minimum, extremes.Maximum);
    else
        FGraph->SetAxisMinMax(caLeft, 0, 0);
    ListGridResize();
}

void TWindResultForm::ShowModeView(int Mode)
{
    FView = vwFirstMode + Mode;
    const TModeInfo &mode = CurrentItem->ModeInformationList()[static_cast<std::size_t>(Mode)];
    const QColor lwColour = Qt::red;
    const QColor powerColour(0, 128, 0);

    // A line is drawn only when its values are not all the same (nor all empty).
    auto lw = std::make_unique<TQuorSeries>(TQuorSeries::skLine, QStringLiteral("噪声"), lwColour);
    for (int v = TWindSpeeds::First; v <= TWindSpeeds::Last; ++v)
        if (mode.LwHubHeight[v] > 0)
            lw->AddXY(v, mode.LwHubHeight[v], lwColour);
    if (lw->MinYValue() != lw->MaxYValue()) {
        const double minimum = lw->MinYValue();
        const double maximum = lw->MaxYValue();
        FGraph->AddSeries(std::move(lw), caLeft);
        FGraph->SetAxisTitle(caLeft, LwTitle);
        SetValueRange(*FGraph, caLeft, minimum, maximum);
    }
    auto power =
        std::make_unique<TQuorSeries>(TQuorSeries::skLine, QStringLiteral("功率"), powerColour);
    // As in the power view, an empty power gets no point.
    for (int v = TWindSpeeds::First; v <= TWindSpeeds::Last; ++v)
        if (mode.Power[v] >= 0)
            power->AddXY(v, mode.Power[v], powerColour);
    if (power->MinYValue() != power->MaxYValue()) {
        const double minimum = power->MinYValue();
        const double maximum = power->MaxYValue();
        FGraph->AddSeries(std::move(power), caRight);
        FGraph->SetAxisTitle(caRight, PowerTitle);
        SetValueRange(*FGraph, caRight, minimum, maximum);
    }

    FListGrid->SetRowCount(3);
    FListGrid->SetCells(0, 1, LwTitle);
    FListGrid->SetCells(0, 2, PowerTitle);
    for (int v = TWindSpeeds::First; v <= TWindSpeeds::Last; ++v) {
        FListGrid->SetFloats(v, 1, mode.LwHubHeight[v]);
        FListGrid->SetFloats(v, 2, mode.Power[v]);
    }
    ListGridResize();
}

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
    return index >= 0 && index < items.size() ? items[index] : QString();
}

QImage TWindResultForm::DefaultViewImage(TTurbineProductInformation *Item, QSize PageSize)
{
    TWindResultForm page;
    if (PageSize.isValid())
        page.resize(PageSize);
    page.DisplayItem(Item);
    return page.GraphImage();
}

TReportChart TWindResultForm::ReportChart()
{
    TTurbineProductInformation *item = CurrentItem;
    if (!item)
        return {};
    const int view = FViewBox->ItemIndex();
    return [item, view](QPainter &Painter, const QRectF &Target, const QFont &Font) {
        PaintReportChart(item, view, Painter, Target, Font);
    };
}

QString TWindResultForm::ReportViewText()
{
    const int index = FViewBox->ItemIndex();
    if (index >= vwFirstMode && index < FViewBox->Items().size())
        return QStringLiteral("模式  %1").arg(index - vwFirstMode + 1);
    return ViewText();
}

void TWindResultForm::PaintReportChart(TTurbineProductInformation *Item, int View,
                                       QPainter &Painter, const QRectF &Target, const QFont &Font)
{
    TWindResultForm page;
    page.FFirstModeNumber = 1;
    page.DisplayItem(Item);
    if (View >= 0 && View < page.FViewBox->Items().size() && View != vwLw) {
        page.FViewBox->SetItemIndex(View);
        page.ViewBoxClick();
    }
    page.FGraph->PaintForReport(Painter, Target, Font);
}
