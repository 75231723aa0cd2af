// Which hub-height speeds an item's data covers, and the power moved to hub height, checked
// against the sample catalogue with numbers worked out by hand:
//   wind profile for H = 100 m, z0 = 0.05 m: f = lg 2000 / lg 200 = 1.434588;
//   density factor at 285.6 K and 100.9 kPa: (285.6 * 101.3 / (100.9 * 288))^(1/3) = 0.998531.
#include "datarange.h"
#include "turbinedatabase.h"

#include <gtest/gtest.h>

namespace {

constexpr double F = 1.434588;

struct TSample
{
    TTurbineDatabase Database;
    TSample() { Database.LoadFromFile(QStringLiteral(CORVANE_SOURCE_DIR "/examples/sample.cv")); }
    const TTurbineProductInformation &Product(int Index) const
    {
        return dynamic_cast<const TTurbineProductInformation &>(*Database.GetItems(Index));
    }
    const TTurbineMeasurementInformation &Measurement(int Index) const
    {
        return dynamic_cast<const TTurbineMeasurementInformation &>(*Database.GetItems(Index));
    }
};

} // namespace

TEST(DataRange, MeasuredPointsAtHubHeightAfterTheDensityCorrection)
{
    const TSample sample;
    // The CV-2000 measurement: V10 from 4.2 to 9.9 m/s.
    const TDataRange range = MeasurementDataRange(sample.Measurement(2));
    EXPECT_NEAR(range.Low, 4.2 * F * 0.998531, 2e-4);  // 6.0164
    EXPECT_NEAR(range.High, 9.9 * F * 0.998531, 2e-4); // 14.1816
    for (int v = 1; v <= 25; ++v)
        EXPECT_EQ(range.Contains(v), v >= 7 && v <= 14) << v;
    EXPECT_EQ(LevelRange(sample.Measurement(2), 0).Low, range.Low);

    // Points without a wind speed do not count; without a point that has one there is no range.
    TTurbineMeasurementInformation item(9);
    item.SetHubHeight(100);
    item.SetRoughness(0.05);
    item.SetTemp(288);
    item.SetPressure(101.3);
    item.MeasurementList.emplace_back(9);
    EXPECT_TRUE(MeasurementDataRange(item).Empty());
    EXPECT_FALSE(MeasurementDataRange(item).Contains(5));
    item.MeasurementList.emplace_back(9);
    item.MeasurementList.back().V10 = 5;
    // Standard air is not corrected; one point is a range of one speed.
    const TDataRange one = MeasurementDataRange(item);
    EXPECT_NEAR(one.Low, 5 * F, 1e-5);
    EXPECT_EQ(one.Low, one.High);
    // No wind profile, no range.
    item.SetRoughness(0);
    EXPECT_TRUE(MeasurementDataRange(item).Empty());
}

TEST(DataRange, ProductLevelsAndPowerAtTheirEnteredSpeeds)
{
    const TSample sample;
    // CV-2000 product data, mode 1, given against V10: levels from 3 m/s, power (0 kW
    // included) from 1 m/s, both to 25 m/s.
    const TTurbineProductInformation &item = sample.Product(0);
    const TDataRange levels = ProductLevelRange(item, 0);
    EXPECT_NEAR(levels.Low, 3 * F, 1e-5);
    EXPECT_NEAR(levels.High, 25 * F, 1e-4);
    EXPECT_FALSE(levels.Contains(4));
    EXPECT_TRUE(levels.Contains(5));
    EXPECT_TRUE(levels.Contains(25));
    const TDataRange power = ProductPowerRange(item, 0);
    EXPECT_NEAR(power.Low, F, 1e-5);
    EXPECT_TRUE(ProductLevelRange(item, 3).Empty());
    EXPECT_TRUE(ProductLevelRange(item, -1).Empty());

    // A maker's table against the hub-height speed covering 4 to 12 m/s.
    TTurbineProductInformation hub(9, 1);
    hub.SetInputType(1);
    hub.SetHubHeight(120);
    for (int v = 4; v <= 12; ++v)
        hub.ModeInformationList()[0].Lw[v] = 100;
    const TDataRange given = ProductLevelRange(hub, 0);
    EXPECT_EQ(given.Low, 4);
    EXPECT_EQ(given.High, 12);
    EXPECT_TRUE(ProductPowerRange(hub, 0).Empty());
}

TEST(DataRange, PowerIsMovedToHubHeightAsTheLevelsAre)
{
    const TSample sample;
    const TTurbineProductInformation &item = sample.Product(0);
    const TWindSpeeds power = ProductPowerAtHubHeight(item, 0);
    // Hub 12 m/s is V10 = 12 / f = 8.36478 m/s: 530 kW + 0.36478 * (790 - 530) kW.
    EXPECT_NEAR(power[12], 530 + (12 / F - 8) * 260, 0.05); // 624.8
    // Hub 3 m/s (cut-in) lies between V10 2 m/s (hub 2.8692, 0 kW) and 3 m/s (hub 4.3038, 5 kW).
    EXPECT_NEAR(power[3], (3 - 2 * F) / F * 5, 1e-3); // 0.456
    EXPECT_EQ(power[2], EmptyValue);                  // below cut-in
    // Beyond the last entered speed (V10 25 m/s is hub 35.9 m/s) nothing is held yet: 2000 kW
    // from V10 12 m/s (hub 17.2) on.
    EXPECT_NEAR(power[25], 2000, 1e-9);
    EXPECT_NEAR(power[17], 1520 + (17 / F - 11) * 480, 0.05);

    // A mode without power has none at any speed.
    TTurbineProductInformation empty(9, 1);
    empty.SetHubHeight(100);
    const TWindSpeeds none = ProductPowerAtHubHeight(empty, 0);
    for (int v = 1; v <= 25; ++v)
        EXPECT_EQ(none[v], EmptyValue) << v;
}
