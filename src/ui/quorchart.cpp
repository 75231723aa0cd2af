#include "quorchart.h"

#include <QPainter>

#include <cmath>

TQuorChart::TQuorChart(QWidget *Parent) : QWidget(Parent), FAxes(TChartData().Axes)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    // A picture only: the table beside it holds the same values for the keyboard.
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(QStringLiteral("图表"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

TQuorChart::~TQuorChart() = default;

void TQuorChart::DeferDrawing(std::function<void()> Draw)
{
    FDeferredDrawing = std::move(Draw);
    if (FDeferredDrawing && isVisible())
        update();
}

void TQuorChart::DrawDeferred() const
{
    if (!FDeferredDrawing)
        return;
    // Taken out first: the drawing calls members that would run it again.
    const std::function<void()> draw = std::move(FDeferredDrawing);
    FDeferredDrawing = nullptr;
    draw();
}

void TQuorChart::Changed()
{
    update();
}

void TQuorChart::showEvent(QShowEvent *Event)
{
    DrawDeferred();
    QWidget::showEvent(Event);
}

void TQuorChart::paintEvent(QPaintEvent *)
{
    DrawDeferred();
    QPainter painter(this);
    const QFont titles = TitleFont();
    ::PaintChart(painter, QRectF(rect()), font(), Data(), &titles);
}

QFont TQuorChart::TitleFont() const
{
    // The screen sets the axes' titles in bold.
    QFont bold = font();
    bold.setBold(true);
    return bold;
}

void TQuorChart::SetChart(const TChartData &Chart)
{
    DrawDeferred();
    FSeries.clear();
    for (const TQuorSeries &series : Chart.Series)
        FSeries.push_back(std::make_unique<TQuorSeries>(series));
    FAxes = Chart.Axes;
    Changed();
}

TChartData TQuorChart::Data() const
{
    DrawDeferred();
    TChartData data;
    data.Axes = FAxes;
    data.Series.reserve(FSeries.size());
    for (const auto &series : FSeries)
        data.Series.push_back(*series);
    return data;
}

TQuorSeries *TQuorChart::AddLineSeries(const QString &Title, const QColor &Color, TChartAxis Axis)
{
    return AddSeries(std::make_unique<TQuorSeries>(TQuorSeries::skLine, Title, Color), Axis);
}

TQuorSeries *TQuorChart::AddPointSeries(const QString &Title, const QColor &Color, TChartAxis Axis)
{
    return AddSeries(std::make_unique<TQuorSeries>(TQuorSeries::skPoints, Title, Color), Axis);
}

TQuorSeries *TQuorChart::AddSeries(std::unique_ptr<TQuorSeries> Series, TChartAxis Axis)
{
    DrawDeferred();
    if (!Series)
        return nullptr;
    Series->SetVerticalAxis(Axis);
    FSeries.push_back(std::move(Series));
    Changed();
    return FSeries.back().get();
}

void TQuorChart::RemoveAllSeries()
{
    DrawDeferred();
    FSeries.clear();
    Changed();
}

void TQuorChart::SetAxisMinimum(TChartAxis Axis, double Value)
{
    DrawDeferred();
    State(Axis).Minimum = Value;
    Changed();
}

void TQuorChart::SetAxisMaximum(TChartAxis Axis, double Value)
{
    DrawDeferred();
    State(Axis).Maximum = Value;
    Changed();
}

void TQuorChart::SetAxisMinMax(TChartAxis Axis, double Minimum, double Maximum)
{
    DrawDeferred();
    State(Axis).Minimum = Minimum;
    State(Axis).Maximum = Maximum;
    Changed();
}

double TQuorChart::AxisMinimum(TChartAxis Axis) const
{
    DrawDeferred();
    return State(Axis).Minimum;
}

double TQuorChart::AxisMaximum(TChartAxis Axis) const
{
    DrawDeferred();
    return State(Axis).Maximum;
}

void TQuorChart::SetAxisIncrement(TChartAxis Axis, double Increment)
{
    DrawDeferred();
    State(Axis).Increment = Increment > 0 && std::isfinite(Increment) ? Increment : 0;
    Changed();
}

double TQuorChart::AxisIncrement(TChartAxis Axis) const
{
    DrawDeferred();
    return State(Axis).Increment;
}

void TQuorChart::SetAxisTitle(TChartAxis Axis, const QString &Title)
{
    DrawDeferred();
    State(Axis).Title = Title;
    Changed();
}

QString TQuorChart::AxisTitle(TChartAxis Axis) const
{
    DrawDeferred();
    return State(Axis).Title;
}

bool TQuorChart::AxisVisible(TChartAxis Axis) const
{
    DrawDeferred();
    if (Axis != caRight)
        return true;
    for (const auto &series : FSeries)
        if (series->VerticalAxis() == caRight)
            return true;
    return false;
}

QSize TQuorChart::ImageSize() const
{
    // A widget that no layout and no caller has sized yet still has Qt's small default size.
    if (!testAttribute(Qt::WA_Resized) || width() < 2 || height() < 2)
        return DefaultSize;
    return size();
}

TChartGeometry TQuorChart::Geometry() const
{
    return LayOutChart(Data(), QRectF(QPointF(0, 0), ImageSize()), font());
}

QImage TQuorChart::GraphImage()
{
    DrawDeferred();
    const QSize size = ImageSize();
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintChart(painter, QRectF(QPointF(0, 0), size));
    painter.end();
    return image;
}

void TQuorChart::PaintChart(QPainter &Painter, const QRectF &Target)
{
    const QSizeF size = ImageSize();
    Painter.save();
    Painter.translate(Target.topLeft());
    Painter.scale(Target.width() / size.width(), Target.height() / size.height());
    const QFont titles = TitleFont();
    ::PaintChart(Painter, QRectF(QPointF(0, 0), size), font(), Data(), &titles);
    Painter.restore();
}

void TQuorChart::PaintForReport(QPainter &Painter, const QRectF &Target, const QFont &Font)
{
    PaintChartForReport(Painter, Target, Font, Data());
}
