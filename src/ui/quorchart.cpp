/*
 * Draws a chart on screen, into pictures and into SVG with one shared paint routine, and offers
 * copying and saving from a context menu. Series, axes and bottom labels are the state; Data()
 * copies them into one value that painting and layout read. Filling the chart can be put off:
 * DeferDrawing stores a function, and the methods here that read or change the state run it first
 * through DrawDeferred, so a hidden chart costs nothing until it is shown or asked for. A new
 * method that touches the state must do the same, or it would work on old contents.
 */
#include "quorchart.h"

#include "errorguard.h"
#include "outputfile.h"
#include "registrysection.h"

#include <QBuffer>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QSpinBox>
#include <QSvgGenerator>

#include <cmath>
#include <stdexcept>

namespace {

/// The save dialog's file types, in the order of their index: PNG, SVG.
QStringList ChartFilters()
{
    return {TQuorChart::tr("PNG 图片 (*.png)"), TQuorChart::tr("SVG 图形 (*.svg)")};
}
// The position of the SVG entry in ChartFilters, so the two must change together.
constexpr int SvgFilterIndex = 1;

/// Asks for the size of a picture, starting at Size; false when cancelled.
bool AskImageSize(QWidget *Parent, QSize &Size)
{
    QDialog dialog(Parent);
    dialog.setObjectName(QStringLiteral("ChartSizeDialog"));
    dialog.setWindowTitle(TQuorChart::tr("图片大小"));
    auto *layout = new QFormLayout(&dialog);
    // Builds one labelled row. The dialog owns the box and its label, so the returned pointer is
    // good only while the dialog lives.
    auto spin = [&](const char *name, const QString &label, int value) {
        auto *box = new QSpinBox(&dialog);
        box->setObjectName(QLatin1String(name));
        // The range comes before the value: a new spin box ends at 99 and would cut a width of 640
        // down to that. A start size below 50 is raised to 50.
        box->setRange(50, 10000);
        box->setSuffix(TQuorChart::tr(" 像素"));
        box->setValue(value);
        auto *text = new QLabel(label, &dialog);
        text->setBuddy(box);
        // A screen reader should not read the shortcut mark or the colon, so "宽度(&W):" becomes
        // "宽度(W)".
        box->setAccessibleName(QString(label).remove(QLatin1Char('&')).remove(QLatin1Char(':')));
        layout->addRow(text, box);
        return box;
    };
    QSpinBox *width = spin("spnWidth", TQuorChart::tr("宽度(&W):"), Size.width());
    QSpinBox *height = spin("spnHeight", TQuorChart::tr("高度(&H):"), Size.height());
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addRow(buttons);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Written only after OK, so a cancelled dialog leaves the caller's size as it was.
    Size = QSize(width->value(), height->value());
    return true;
}

} // namespace

TQuorChart::TQuorChart(QWidget *Parent) : QWidget(Parent), FAxes(TChartData().Axes)
{
    // Qt then no longer clears the area before a paint, so paintEvent has to cover the whole
    // rectangle.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The table beside it holds the same values; the chart takes the keyboard only for its menu
    // (the menu key or Shift+F10), so it is reached with Tab.
    setFocusPolicy(Qt::TabFocus);
    setContextMenuPolicy(Qt::DefaultContextMenu);
    setAccessibleName(tr("图表"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

TQuorChart::~TQuorChart() = default;

// A new function replaces one still waiting, whose contents would be out of date, and an empty one
// just drops it. A visible chart is repainted and so filled soon; a hidden one waits for showEvent
// or for the first call that needs its contents.
void TQuorChart::DeferDrawing(std::function<void()> Draw)
{
    FDeferredDrawing = std::move(Draw);
    if (FDeferredDrawing && isVisible())
        update();
}

// Const because the const getters call it as well, although it runs a function that changes the
// chart.
void TQuorChart::DrawDeferred() const
{
    if (!FDeferredDrawing)
        return;
    // Taken out first: the drawing calls members that would run it again.
    const std::function<void()> draw = std::move(FDeferredDrawing);
    // A moved-from std::function may still hold something, so it is emptied explicitly. The nested
    // calls made by the drawing then find nothing to run and return at once.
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
    // Fills the chart before the painter opens, so the contents do not change in the middle of a
    // paint.
    DrawDeferred();
    QPainter painter(this);
    const QFont titles = TitleFont();
    ::PaintChart(painter, QRectF(rect()), font(), Data(), &titles);
    if (hasFocus()) {
        // The focus shows as a dotted frame just inside the edge.
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        // The rectangle's outline is drawn one pixel beyond its width and height. In a chart 200
        // pixels wide it runs from pixel 1 to pixel 198, which leaves one pixel free on either
        // side.
        painter.drawRect(rect().adjusted(1, 1, -2, -2));
    }
}

QFont TQuorChart::TitleFont() const
{
    // The screen sets the axes' titles in bold.
    QFont bold = font();
    bold.setBold(true);
    return bold;
}

// A waiting fill runs first even though its result is replaced here; left waiting, it would later
// overwrite the new chart. The series are copied, and pointers handed out earlier by AddSeries
// become invalid.
void TQuorChart::SetChart(const TChartData &Chart)
{
    DrawDeferred();
    FSeries.clear();
    for (const TQuorSeries &series : Chart.Series)
        FSeries.push_back(std::make_unique<TQuorSeries>(series));
    FAxes = Chart.Axes;
    FBottomLabels = Chart.BottomLabels;
    Changed();
}

// Returns full copies of the series, so later changes to the chart do not reach a value already
// taken.
TChartData TQuorChart::Data() const
{
    DrawDeferred();
    TChartData data;
    data.Axes = FAxes;
    data.BottomLabels = FBottomLabels;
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

// The chart owns the series. The returned pointer stays good while others are added, because each
// series has its own allocation, and ends with SetChart or RemoveAllSeries. A null series adds
// nothing and gives null.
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
    // Zero, negative, infinite and NaN steps are all stored as 0: the comparison is false for NaN,
    // and isfinite stops infinity. So -5 becomes 0 and 2.5 stays.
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

// Only the right axis depends on the contents: it shows once a series is assigned to it. The
// others count as visible even in an empty chart.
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

// The size for pictures, for the layout and for the scaling in PaintChart. The lower limit of 2
// also keeps a collapsed widget from giving PaintChart a zero to divide by.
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
    // A new QImage has undefined pixels, so it is filled before anything is drawn.
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintChart(painter, QRectF(QPointF(0, 0), size));
    painter.end();
    return image;
}

// Draws at ImageSize and stretches the result to Target, text included. A chart of 400 by 300 on a
// target of 800 by 300 is doubled in width only, so the caller must keep the proportions if they
// matter. Moving comes before scaling, or the offset would be scaled too. The painter's own state
// is restored at the end.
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

// Lays the chart out afresh for Size instead of stretching it as PaintChart does, so a larger
// picture gives the curves more room while the text keeps its font size.
QImage TQuorChart::ChartImage(QSize Size)
{
    DrawDeferred();
    QImage image(Size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    const QFont titles = TitleFont();
    ::PaintChart(painter, QRectF(QPointF(0, 0), Size), font(), Data(), &titles);
    painter.end();
    return image;
}

// The file name decides the format: .svg in any letter case gives SVG, anything else PNG. Size
// counts for PNG only; SVG takes ImageSize. The output is built in memory first, so the file is
// not touched until the drawing is complete.
void TQuorChart::SaveChart(const QString &FileName, QSize Size)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (FileName.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
        DrawDeferred();
        const QSize size = ImageSize();
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(size);
        svg.setViewBox(QRect(QPoint(0, 0), size));
        svg.setTitle(tr("图表"));
        QPainter painter(&svg);
        PaintChart(painter, QRectF(QPointF(0, 0), size));
        // The generator finishes its document when painting ends, so this must come before the
        // bytes are written out.
        painter.end();
    } else {
        ChartImage(Size).save(&buffer, "PNG");
    }
    try {
        WriteOutputFile(FileName, bytes);
    } catch (const TOutputFileError &e) {
        // Turns the failure into a message for the user, with the path in the system's notation
        // and the reason. SaveChartClick calls this inside its guard.
        throw std::runtime_error(tr("无法写入文件“%1”：%2")
                                     .arg(QDir::toNativeSeparators(FileName), e.Reason)
                                     .toStdString());
    }
}

void TQuorChart::CopyChartClick()
{
    QGuiApplication::clipboard()->setImage(GraphImage());
}

void TQuorChart::SaveChartClick()
{
    RunGuarded(this, [this] {
        QFileDialog dialog(this, tr("保存图表"));
        dialog.setObjectName(QStringLiteral("ChartFileDialog"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        const QStringList filters = ChartFilters();
        dialog.setNameFilters(filters);
        dialog.setDefaultSuffix(QStringLiteral("png"));
        // The suffix follows the chosen type.
        connect(&dialog, &QFileDialog::filterSelected, &dialog,
                [&dialog, filters](const QString &Filter) {
                    dialog.setDefaultSuffix(filters.indexOf(Filter) == SvgFilterIndex
                                                ? QStringLiteral("svg")
                                                : QStringLiteral("png"));
                });
        dialog.setDirectory(ReadCatalogueFolder());
        dialog.selectFile(tr("图表.png"));
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return;
        QString fileName = dialog.selectedFiles().constFirst();
        // Either the chosen type or a typed ending selects SVG, so "plot.svg" stays SVG with the
        // PNG type chosen.
        const bool svg = filters.indexOf(dialog.selectedNameFilter()) == SvgFilterIndex ||
                         fileName.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive);
        const QString suffix = svg ? QStringLiteral(".svg") : QStringLiteral(".png");
        // SaveChart looks only at the name, so the ending must match the choice: "plot.png" with
        // the SVG type becomes "plot.png.svg".
        if (!fileName.endsWith(suffix, Qt::CaseInsensitive))
            fileName += suffix;
        QSize size = ImageSize();
        // Asked for PNG only, since SaveChart ignores the size for SVG. Cancelling here ends the
        // command before any file is written.
        if (!svg && !AskImageSize(this, size))
            return;
        SaveChart(fileName, size);
    });
}

// Built on first use and then found again by its object name among the direct children. The name
// must be the same in both places, or each call would add another menu.
QMenu *TQuorChart::ContextMenu()
{
    auto *menu = findChild<QMenu *>(QStringLiteral("ChartContextMenu"), Qt::FindDirectChildrenOnly);
    if (!menu) {
        menu = new QMenu(this);
        menu->setObjectName(QStringLiteral("ChartContextMenu"));
        menu->addAction(tr("复制图表"), this, &TQuorChart::CopyChartClick)
            ->setObjectName(QStringLiteral("actCopyChart"));
        menu->addAction(tr("保存图表…"), this, &TQuorChart::SaveChartClick)
            ->setObjectName(QStringLiteral("actSaveChart"));
    }
    return menu;
}

void TQuorChart::contextMenuEvent(QContextMenuEvent *Event)
{
    // popup returns at once while the menu stays open, which works because the menu belongs to the
    // chart and not to this call.
    ContextMenu()->popup(Event->globalPos());
    Event->accept();
}

// F10 counts only with Shift and no other modifier. Other keys go to the base class, so that they
// are not swallowed here.
void TQuorChart::keyPressEvent(QKeyEvent *Event)
{
    const bool menuKey = Event->key() == Qt::Key_Menu ||
                         (Event->key() == Qt::Key_F10 && Event->modifiers() == Qt::ShiftModifier);
    if (!menuKey) {
        QWidget::keyPressEvent(Event);
        return;
    }
    // A key press has no position of its own, so the menu opens at the centre of the chart.
    ContextMenu()->popup(mapToGlobal(rect().center()));
    Event->accept();
}
