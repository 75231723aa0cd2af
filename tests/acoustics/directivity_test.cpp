/*
 * Checks how sound levels measured at several points around a turbine become one direction
 * correction ΔL, and how that correction reaches the item's sound power. The path runs from the
 * background correction of the points, through the deviation of the points from the first one, to
 * the full recalculation of an item. Points are entered as distance, LAeq and background, with
 * -200 standing for a value not entered. Expected values are worked by hand.
 */
#include "directivity.h"
#include "recalculate.h"
#include "turbineinfo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

struct Point
{
    double distance, laeq, background;
};

// Replaces the item's points and sets the point count to match. CorrectedLAeq is not set here,
// since the code under test derives it.
void SetPoints(TTurbineMeasurementInformation &item, std::initializer_list<Point> points)
{
    item.DeltaLList.clear();
    for (const Point &p : points) {
        TLaEQSample s;
        s.Distance = p.distance;
        s.LAeq = p.laeq;
        s.BGLAeq = p.background;
        item.DeltaLList.push_back(s);
    }
    item.SetNrOfPoints(int(points.size()));
}

TEST(CorrectLAeqBG, TakesAwayOnlyABackgroundThreeDecibelsBelow)
{
    TTurbineMeasurementInformation item(9);
    SetPoints(
        item,
        {{100, 50, -200}, {120, 49, 47}, {120, 52, 48}, {120, 52, 49}, {1, -200, 40}, {1, 45, 45}});
    CorrectLAeqBG(item);
    // 4 dB above the background, 52 over 48 gives 52 + 10 lg(1 - 10^-0.4) = 49.7952. Exactly 3 dB
    // above is still corrected: 52 over 49 gives 48.9794.
    const double expected[] = {50, 49, 49.7952, 48.9794, -200, 45};
    for (std::size_t k = 0; k < 6; ++k)
        EXPECT_NEAR(item.DeltaLList[k].CorrectedLAeq, expected[k], 1e-4) << k;
}

// The same points: those less than 3 dB above their background went in uncorrected, and are
// marked; no background, no LAeq, or exactly 3 dB above it is no such point.
TEST(CorrectLAeqBG, MarksThePointsTooCloseToTheirBackground)
{
    TTurbineMeasurementInformation item(9);
    SetPoints(
        item,
        {{100, 50, -200}, {120, 49, 47}, {120, 52, 48}, {120, 52, 49}, {1, -200, 40}, {1, 45, 45}});
    // CorrectLAeqBG has not run on this item, so the marks must come from the entered levels
    // alone.
    EXPECT_EQ(DirectivityPointsNearBackground(item),
              (std::vector<bool>{false, true, false, false, false, true}));
}

TEST(DeltaL, MeanDeviationFromTheFirstPoint)
{
    // Spherical spreading, 1.5836 dB: a point at 120 m is raised by this before it is compared
    // with the one at 100 m.
    const double r = 20 * std::log10(1.2); // 120 m against 100 m
    struct Case
    {
        const char *name;
        std::vector<Point> points;
        double deltaL;
        std::vector<double> perPoint;
    };
    // Two points: 49 - 50 + 1.5836 = 0.5836 dB for the second and 0 for the first, so the mean
    // over both is 0.2918. A point that cannot be evaluated adds 0 but still counts in the
    // divisor, hence 0.5836 / 3.
    const Case cases[] = {
        {"one point", {{100, 55, 40}}, 0, {0}},
        {"two points", {{100, 50, -200}, {120, 49, -200}}, 0.2918, {0, 0.5836}},
        {"background too close is ignored", {{100, 50, -200}, {120, 49, 47}}, 0.2918, {0, 0.5836}},
        {"background taken away",
         {{100, 50, -200}, {120, 52, 48}},
         (-0.2048 + r) / 2,
         {0, -0.2048 + r}},
        {"third point without a distance",
         {{100, 50, -200}, {120, 49, -200}, {0, 70, -200}},
         0.5836 / 3,
         {0, 0.5836, 0}},
        {"first point corrected too", {{100, 52, 48}, {100, 52, -200}}, 1.1024, {0, 2.2048}},
        // A point whose LAeq is not entered yet counts in the mean with 0.
        {"LAeq missing",
         {{100, 50, -200}, {120, 49, -200}, {150, -200, -200}},
         0.5836 / 3,
         {0, 0.5836, 0}},
        {"LAeq missing, background entered", {{100, 50, -200}, {150, -200, 45}}, 0, {0, 0}},
        {"no LAeq at the first point", {{100, -200, -200}, {120, 49, -200}}, 0, {0, 0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TTurbineMeasurementInformation item(9);
        // The points are pushed after the count was set to 0, so the result sizes expected below
        // follow the list.
        SetPoints(item, {});
        for (const Point &p : c.points)
            item.DeltaLList.push_back(TLaEQSample{p.laeq, p.background, -200, p.distance});
        // The display's per-point values come without touching the item.
        const TDeltaLList untouched = item.DeltaLList;
        EXPECT_EQ(DeltaLPointValues(item).size(), c.perPoint.size());
        EXPECT_EQ(item.DeltaLList, untouched);
        // Longer than any case and filled with 9, so leftover entries would show if calcDeltaL did
        // not replace the contents.
        std::vector<double> perPoint = {9, 9, 9, 9, 9, 9, 9};
        EXPECT_NEAR(calcDeltaL(&item, perPoint), c.deltaL, 1e-4);
        ASSERT_EQ(perPoint.size(), c.perPoint.size());
        // Exact equality: the display must show the very values that went into ΔL.
        EXPECT_EQ(DeltaLPointValues(item), perPoint);
        for (std::size_t k = 0; k < perPoint.size(); ++k)
            EXPECT_NEAR(perPoint[k], c.perPoint[k], 1e-4) << k;
    }
}

TEST(DeltaL, NoReferenceDistanceOrNoItem)
{
    TTurbineMeasurementInformation item(9);
    SetPoints(item, {{0, 50, -200}, {120, 40, -200}});
    std::vector<double> perPoint = {1};
    EXPECT_DOUBLE_EQ(calcDeltaL(&item, perPoint), 0);
    EXPECT_TRUE(perPoint.empty());
    EXPECT_TRUE(DeltaLPointValues(item).empty());
    EXPECT_NEAR(item.DeltaLList[1].CorrectedLAeq, 40, 1e-12); // still corrected
    // A negative reference distance counts as none, just like 0.
    SetPoints(item, {{-5, 50, -200}, {120, 40, -200}});
    EXPECT_DOUBLE_EQ(calcDeltaL(&item), 0);
    perPoint = {1};
    EXPECT_DOUBLE_EQ(calcDeltaL(nullptr, perPoint), 0);
    EXPECT_TRUE(perPoint.empty());
}

TEST(RecalculateItem, ProductAndMeasurementItems)
{
    TTurbineProductInformation product(9, 2);
    product.SetInputType(1);
    product.ModeInformationList()[1].Lw[7] = 101;
    RecalculateItem(product);
    // The single level entered at 7 m/s is held up to 20 m/s, while the mode without levels yields
    // 0 there, not -200.
    EXPECT_DOUBLE_EQ(product.ModeInformationList()[1].LwHubHeight[20], 101);
    EXPECT_DOUBLE_EQ(product.ModeInformationList()[0].LwHubHeight[20], 0);

    TTurbineMeasurementInformation item(9);
    for (const double v10 : {4.0, 5.5, 7.0, 8.5}) {
        TMeasurement m(9);
        m.V10 = v10;
        m.LwSpectrum.assign(9, 60);
        item.MeasurementList.push_back(m);
    }
    SetPoints(item, {{100, 50, -200}, {120, 49, -200}});
    RecalculateItem(item);
    // ΔL is derived first and then enters the totals.
    EXPECT_NEAR(item.DirectionCorrection(), 0.2918, 1e-4);
    // Nine bands of 60 dB add up to 60 + 10 lg 9 = 69.5424 dB. The spectrum is the same at the
    // four speeds, so the fitted level does not vary with wind speed.
    EXPECT_NEAR(item.Lw[10], 114.5424 + 0.2918, 1e-4);
}

} // namespace
