#include "measurewindresultform.h"

#include "appinfo.h"
#include "bandtables.h"
#include "decibel.h"
#include "grideditors.h"
#include "leastsquare.h"
#include "measurementlw.h"
#include "quorchart.h"
#include "quorcombobox.h"
#include "quorgrid.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QHeaderView>
#include <QLocale>
#include <QMessageBox>
#include <QScrollBar>

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>
#include <span>

namespace {

constexpr int FirstSpeed = 1;
constexpr int LastSpeed = 25;
/// The chart's polynomial lines never run outside the speeds a General page accepts.
constexpr int HighestSpeed = 50;

/// The frequency box's entry of a band: the centre frequency, a blank and "Hz" (63 Hz).
QString BandEntry(double Centre)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(Centre, 'g', 15) + QStringLiteral(" Hz");
}

QString TotalEntry()
{
    return QStringLiteral("总") + QStringLiteral(" ") + QStringLiteral("[dB(A)]");
}

/// Element Index of a list of coefficient sets, or none when the list is too short.
template <typename TCoefficients>
std::span<const double> Coefficients(const std::vector<TCoefficients> &Vectors, std::size_t Index)
{
    if (Index >= Vectors.size())
        return {};
    return {Vectors[Index].data(), Vectors[Index].size()};
}

/// Band level Band of Levels, or the total of all bands when Band is past the last one.
double LevelOf(std::span<const double> Levels, int Band, int Bands)
{
    if (Band >= Bands)
        return TDecibel::Add(Levels);
    const auto i = static_cast<std::size_t>(Band);
    return i < Levels.size() ? Levels[i] : EmptyValue;
}

} // namespace

TMeasureWindResultForm::TMeasureWindResultForm(QWidget *Parent) : QWidget(Parent)
{
    setObjectName(QStringLiteral("MeasureWindResultForm"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    resize(614, 445);

    FResFreqBox = new TquorComboBox(this);
    FResFreqBox->setObjectName(QStringLiteral("ResFreqBox"));
    FResFreqBox->setAccessibleName(QStringLiteral("频率"));
    FResFreqBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);

    FGraph = new TQuorChart(this);
    FGraph->setObjectName(QStringLiteral("Graph"));
    FGraph->setAccessibleName(QStringLiteral("结果图"));
    FGraph->setFocusPolicy(Qt::StrongFocus);
    FGraph->SetAxisTitle(caBottom, QStringLiteral("风速 [m/s]"));
    FGraph->SetAxisMinMax(caLeft, 0, 150);
    FGraph->SetAxisIncrement(caLeft, 25);
    FGraph->SetAxisTitle(caRight, QStringLiteral("功率 [kW]"));
    // Below this the axes leave no room for the curves; the page scrolls instead.
    FGraph->setMinimumSize(360, 200);

    FListGrid = new TquorGrid(this);
    FListGrid->setObjectName(QStringLiteral("ListGrid"));
    FListGrid->setAccessibleName(QStringLiteral("Lw ") + QStringLiteral(" [dB(A)]"));
    FListGrid->SetFixedRows(1);
    FListGrid->SetFixedCols(1);
    FListGrid->SetColCount(LastSpeed + 1);
    FListGrid->SetRowCount(2);
    FListGrid->SetEditing(false);
    FListGrid->SetCells(0, 0, QStringLiteral("V 水平轴 [m/s]"));
    for (int v = FirstSpeed; v <= LastSpeed; ++v)
        FListGrid->SetCells(v, 0, QString::number(v));
    FListGrid->SetCells(0, 1, QStringLiteral("Lw ") + QStringLiteral(" [dB(A)]"));
    FListGrid->SetDefaultColWidth(48);
    // The title column is 64 px, or as wide as its longest title needs.
    const QFontMetrics metrics(FListGrid->verticalHeader()->font());
    int titleWidth = 64;
    for (int r = 0; r < 2; ++r)
        titleWidth = std::max(titleWidth, metrics.horizontalAdvance(FListGrid->Cells(0, r)) + 12);
    FListGrid->SetColWidth(0, titleWidth);
    FListGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FListGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    FListGrid->setFixedHeight(2 * FListGrid->DefaultRowHeight() + 2 * FListGrid->frameWidth() +
                              FListGrid->horizontalScrollBar()->sizeHint().height());

    FLwEditor = new TquorGridDoubleEdit(FListGrid);
    FLwEditor->SetEmptyValue(0);
    FLwEditor->SetMinValue(0);
    FLwEditor->SetMaxValue(200);
    FLwEditor->SetNumberOfDecimals(1);
    FLwEditor->SetEmptyString(QStringLiteral("--"));
    FListGrid->SetOnGetEditorType([this](int ACol, int ARow) -> TquorGridEditLink * {
        return ACol >= 1 && ARow >= 1 ? FLwEditor : nullptr;
    });
    FListGrid->SetOnCanEditCell([](int, int) { return false; });

    connect(FResFreqBox, &TquorComboBox::changed, this, [this] {
        try {
            ResFreqBoxChange();
        } catch (const std::exception &e) {
            QMessageBox::critical(this, ProgramTitle(), QString::fromUtf8(e.what()));
        }
    });

    auto *layout = new QGridLayout(this);
    layout->addWidget(FResFreqBox, 0, 0, Qt::AlignTop);
    layout->addWidget(FGraph, 0, 1);
    layout->addWidget(FListGrid, 1, 0, 1, 2);
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(0, 1);
}

void TMeasureWindResultForm::DisplayItem(TTurbineInfo *Item)
{
    const int selected = FResFreqBox->currentIndex();
    FMeasureItem = dynamic_cast<TTurbineMeasurementInformation *>(Item);
    if (!FMeasureItem)
        return;
    const int bands = FMeasureItem->SpectrumSize();
    const auto centres = BandCentres(bands);
    FResFreqBox->clear();
    for (int b = 0; b < bands && b < static_cast<int>(centres.size()); ++b)
        FResFreqBox->addItem(BandEntry(centres[static_cast<std::size_t>(b)]));
    FResFreqBox->addItem(TotalEntry());
    FResFreqBox->setMaxVisibleItems(FResFreqBox->count());
    for (int v = FirstSpeed; v <= LastSpeed; ++v)
        FListGrid->SetFloats(v, 1, FMeasureItem->Lw[v]);
    FResFreqBox->SetValue(
        selected >= 0 && selected < FResFreqBox->count() ? selected : FResFreqBox->count() - 1);
    ResFreqBoxChange();
}

void TMeasureWindResultForm::ResFreqBoxChange()
{
    if (!FMeasureItem || FResFreqBox->currentIndex() < 0)
        return;
    // Building the page set and each recalculation show the item again; on a hidden tab the
    // chart is drawn only when it is next seen or asked for.
    TTurbineMeasurementInformation *item = FMeasureItem;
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
    const int bands = item.SpectrumSize();
    const bool total = Band >= bands;
    const auto index = static_cast<std::size_t>(total ? bands : Band);
    const double f = LogLawFactor(item.HubHeight(), item.Roughness());
    const bool haveFactor = std::isfinite(f) && f > 0;
    const bool haveBackground = item.NrOfValidBackgroundMeasurements() > 0;
    const QString unit = QStringLiteral(" ") + QStringLiteral("[dB(A)]");

    FGraph->RemoveAllSeries();
    // Every series is filled before it joins the chart, which then lays out its points once.
    auto points = [](const QString &Title, const QColor &Color) {
        return std::make_unique<TQuorSeries>(TQuorSeries::skPoints, Title, Color);
    };
    auto line = [](const QString &Title, const QColor &Color) {
        return std::make_unique<TQuorSeries>(TQuorSeries::skLine, Title, Color);
    };

    auto corrected = points(QStringLiteral("修正 Lp") + unit, CorrectedColor);
    for (const TMeasurement &m : item.MeasurementList)
        corrected->AddXY(m.V10, LevelOf(m.CorrectedLw, Band, bands));
    corrected->AddXY(25, 20);
    FGraph->AddSeries(std::move(corrected));

    if (haveBackground) {
        auto background = points(QStringLiteral("背景 Lp") + unit, BackgroundColor);
        for (const TBackgroundMeasurement &m : item.BackgroundList)
            background->AddXY(m.V10, LevelOf(m.LwSpectrum, Band, bands));
        background->AddXY(25, 35);
        FGraph->AddSeries(std::move(background));
    }

    // The corrected levels at the hub-height wind speed, without the density correction.
    auto hubHeight = points(QStringLiteral("水平轴的高度 Lp") + unit, HubHeightColor);
    if (haveFactor)
        for (const TMeasurement &m : item.MeasurementList)
            hubHeight->AddXY(m.V10 * f, LevelOf(m.CorrectedLw, Band, bands));
    hubHeight->AddXY(25, 20);
    FGraph->AddSeries(std::move(hubHeight));

    auto lw = points(QStringLiteral("Lw") + QStringLiteral(" ") + QStringLiteral("轴的高度") + unit,
                     LwColor);
    for (int v = FirstSpeed; v <= LastSpeed; ++v) {
        if (!(item.Lw[v] > 0))
            continue;
        double level = item.Lw[v];
        if (!total)
            level += index < item.Spectrum.size() ? item.Spectrum[index] : 0.0;
        lw->AddXY(v, level);
    }
    FGraph->AddSeries(std::move(lw));

    const int cutIn = std::max(item.CutInSpeed(), 0);
    const int cutOut = std::min(item.CutOutSpeed(), HighestSpeed);
    if (haveBackground) {
        auto polynomial = line(QStringLiteral("多项式的背景 Lp"), BackgroundColor);
        const auto c = Coefficients(item.BGResVector, index);
        for (int v = cutIn; v <= cutOut; ++v)
            polynomial->AddXY(v, EvaluatePolynomial(c, v));
        FGraph->AddSeries(std::move(polynomial));
    }

    // The fitted line is held beyond the highest measured hub-height speed (not below the
    // lowest: that hold belongs to the calculation only).
    double vmax = 0;
    if (haveFactor)
        for (const TMeasurement &m : item.MeasurementList)
            if (m.V10 > 0)
                vmax = std::max(vmax, m.V10 * f);
    const double VMax = std::ceil(vmax);
    auto polynomial = line(QStringLiteral("多项式的Lp"), HubHeightColor);
    const auto c = Coefficients(item.ResVector, index);
    for (int v = cutIn; v <= cutOut; ++v) {
        const double s = VMax > 0 && v > VMax ? VMax : v;
        polynomial->AddXY(v, EvaluatePolynomial(c, s));
    }
    FGraph->AddSeries(std::move(polynomial));

    FGraph->SetAxisTitle(caLeft, QStringLiteral("Lp") + QStringLiteral(" & ") +
                                     QStringLiteral("Lw") + QStringLiteral("  [dB(A)]"));
}

void TMeasureWindResultForm::CleanForm()
{
    FGraph->DeferDrawing({});
    FGraph->RemoveAllSeries();
    FGraph->SetAxisTitle(caLeft, QString());
    FGraph->SetAxisTitle(caRight, QString());
}

void TMeasureWindResultForm::SetReadonlyMode(bool Mode)
{
    for (QWidget *control : {static_cast<QWidget *>(FResFreqBox), static_cast<QWidget *>(FGraph),
                             static_cast<QWidget *>(FListGrid)})
        control->setEnabled(Mode);
}

QImage TMeasureWindResultForm::GraphImage()
{
    return FGraph->GraphImage();
}

QString TMeasureWindResultForm::ViewText()
{
    return FResFreqBox->currentText();
}

TReportChart TMeasureWindResultForm::ReportChart()
{
    TTurbineMeasurementInformation *item = FMeasureItem;
    if (!item)
        return {};
    const int band = FResFreqBox->currentIndex();
    return [item, band](QPainter &Painter, const QRectF &Target, const QFont &Font) {
        PaintReportChart(item, band, Painter, Target, Font);
    };
}

void TMeasureWindResultForm::PaintReportChart(TTurbineMeasurementInformation *Item, int Band,
                                              QPainter &Painter, const QRectF &Target,
                                              const QFont &Font)
{
    TMeasureWindResultForm page;
    page.DisplayItem(Item);
    const int total = page.FResFreqBox->count() - 1;
    const int band = Band >= 0 && Band < total ? Band : total;
    page.FResFreqBox->SetValue(band);
    page.FGraph->DeferDrawing({});
    page.DrawChart(*Item, band);
    page.FGraph->PaintForReport(Painter, Target, Font);
}
