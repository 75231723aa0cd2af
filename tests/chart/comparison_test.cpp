// Items side by side: the lines of a comparison, where their data ends, their colours and styles,
// and the spectra on a common axis of band centres.

#include "chartpainter.h"
#include "comparisonchart.h"
#include "recalculate.h"
#include "turbineinfo.h"

#include <QFont>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <utility>

namespace {

/// An octave product item of two modes, given at the hub-height speeds 5 .. 9 m/s.
std::unique_ptr<TTurbineProductInformation> Product()
{
    auto made = std::make_unique<TTurbineProductInformation>(9, 2);
    TTurbineProductInformation &item = *made;
    item.Clear();
    item.SetName(QStringLiteral("P"));
    item.SetHubHeight(100);
    item.SetInputType(1);
    item.SetCutInSpeed(3);
    item.SetCutOutSpeed(12);
    for (int m = 0; m < 2; ++m)
        for (int v = 5; v <= 9; ++v)
            item.ModeInformationList()[std::size_t(m)].Lw[v] = 100 + v - 3 * m;
    for (int b = 0; b < 9; ++b)
        item.Spectrum[std::size_t(b)] = -20 + b;
    RecalculateItem(item);
    return made;
}

TEST(Comparison, LinesPerModeMarkedBeyondTheirData)
{
    const auto made = Product();
    const TTurbineProductInformation &product = *made;
    const std::vector<TComparedMode> modes = CompareModes({&product, &product});
    ASSERT_EQ(modes.size(), 4u);
    EXPECT_EQ(modes[1].Title(), QStringLiteral("P, 模式 2"));
    EXPECT_EQ(modes[3].ItemIndex, 1);
    // Given at 5 .. 9 m/s; held from cut-in to 4 and from 10 to cut-out.
    EXPECT_DOUBLE_EQ(modes[1].Lw[7], 104.0);
    EXPECT_FALSE(modes[1].Outside[5]);
    EXPECT_FALSE(modes[1].Outside[9]);
    EXPECT_TRUE(modes[1].Outside[4]);
    EXPECT_TRUE(modes[1].Outside[10]);
    EXPECT_FALSE(modes[1].HasLevel(13));

    const TChartData chart = ComparisonLwChart(modes);
    ASSERT_EQ(chart.Series.size(), 4u);
    const TQuorSeries &line = chart.Series[1];
    for (int i = 0; i < line.Count(); ++i)
        EXPECT_EQ(line.PointOrigin(i) == poOutside, line.Point(i).x() < 5 || line.Point(i).x() > 9)
            << line.Point(i).x();
}

TEST(Comparison, ThirtySixLinesAllDifferAndNeighboursDifferInBoth)
{
    std::set<std::pair<QRgb, int>> seen;
    for (int i = 0; i < 36; ++i) {
        seen.insert({ComparisonColor(i).rgb(), int(ComparisonLineStyle(i))});
        if (i > 0) {
            EXPECT_NE(ComparisonColor(i), ComparisonColor(i - 1)) << i;
            EXPECT_NE(ComparisonLineStyle(i), ComparisonLineStyle(i - 1)) << i;
        }
    }
    EXPECT_EQ(seen.size(), 36u);
}

TEST(Comparison, SpectraStandOnTheirBandCentres)
{
    const auto made = Product();
    const TTurbineProductInformation &product = *made;
    const std::vector<const TTurbineInfo *> items{&product};
    const std::vector<TComparedMode> modes = CompareModes(items);
    const TChartData chart = ComparisonSpectrumChart(items, modes, 7);
    ASSERT_EQ(chart.Series.size(), 2u);
    const TQuorSeries &first = chart.Series[0];
    ASSERT_EQ(first.Count(), 9);
    // Octave bands 31.5 Hz .. 8 kHz on the one-third-octave numbers -15, -12, ... 9 (1 kHz is
    // 0), labelled with their centres; the bands sum to the mode's 107 dB(A) at 7 m/s.
    EXPECT_EQ(first.Point(0).x(), -15);
    EXPECT_EQ(first.Point(8).x(), 9);
    EXPECT_EQ(chart.Axis(caBottom).Minimum, -15);
    ASSERT_EQ(chart.BottomLabels.size(), 25);
    EXPECT_EQ(chart.BottomLabels[0], QStringLiteral("31.5"));
    EXPECT_EQ(chart.BottomLabels[15], QStringLiteral("1000"));
    EXPECT_EQ(chart.BottomLabels[16], QString());
    double energy = 0;
    for (const QPointF &p : first.Points())
        energy += std::pow(10.0, p.y() / 10);
    EXPECT_NEAR(10 * std::log10(energy), 107.0, 1e-9);
    // Beyond the data the spectrum is held, and drawn so.
    const TChartData held = ComparisonSpectrumChart(items, modes, 11);
    EXPECT_EQ(held.Series[0].PointOrigin(0), poOutside);
}

TEST(Comparison, ALegendTooLongForTheChartSaysHowManyLinesItLeavesOut)
{
    const auto made = Product();
    const std::vector<const TTurbineInfo *> items(35, made.get());
    const TChartData chart = ComparisonLwChart(CompareModes(items));
    ASSERT_EQ(chart.Series.size(), 70u);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    const QRectF target(0, 0, 600, 300);
    const TChartGeometry g = LayOutChart(chart, target, font);
    EXPECT_TRUE(target.contains(g.Legend));
    EXPECT_GT(g.LegendSeries, 5);
    EXPECT_LT(g.LegendSeries, 70);
    // Drawing takes the shortened legend as well.
    QImage image(600, 300, QImage::Format_RGB32);
    QPainter painter(&image);
    PaintChart(painter, target, font, chart);
}

} // namespace
