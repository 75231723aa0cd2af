/*
 * Holds the calculated levels over wind speeds of 1 to 25 m/s to figures worked out by hand. The
 * free function CalcHubHeightSpeeds is checked first, as it gives the speeds to which 10 m input
 * is moved. The fixture's item then goes through CalcProductLw, which reads the input type, hub
 * height, roughness and cut-in and cut-out speeds and writes LwHubHeight for its modes. Speeds
 * outside the operating range give -200, and input without a usable wind profile leaves the
 * earlier results in place.
 */
#include "productlw.h"
#include "turbineinfo.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace {

TEST(HubHeightSpeeds, LogLawOrUnconverted)
{
    // Index k stands for k + 1 m/s at 10 m. The factor is ln(80 / 0.05) / ln(10 / 0.05) = 7.3778 /
    // 5.2983 = 1.39247, so s[5] is 6 times that, 8.35483.
    std::array<double, 25> s{};
    CalcHubHeightSpeeds(80, 0.05, s, 24);
    EXPECT_NEAR(s[0], 1.39247, 1e-5);
    EXPECT_NEAR(s[5], 8.35483, 1e-5);
    EXPECT_NEAR(s[24], 25 * 1.392470, 1e-4);

    for (const auto &[H, z0] : {std::pair{0.0, 0.05}, {80.0, 0.0}}) {
        // The -1 can't come out of the calculation, so an entry that was skipped shows.
        s.fill(-1);
        CalcHubHeightSpeeds(H, z0, s, 24);
        for (int k = 0; k < 25; ++k)
            EXPECT_DOUBLE_EQ(s[std::size_t(k)], k + 1) << "H " << H << " z0 " << z0;
    }

    s.fill(-1);
    CalcHubHeightSpeeds(10, 0.05, s, 2); // a height of 10 m changes nothing; High bounds the fill
    EXPECT_DOUBLE_EQ(s[2], 3);
    EXPECT_DOUBLE_EQ(s[3], -1);
    s.fill(-1);
    CalcHubHeightSpeeds(10, 0.05, std::span<double>(s).first(2), 24); // and the span bounds High
    EXPECT_DOUBLE_EQ(s[1], 2);
    EXPECT_DOUBLE_EQ(s[2], -1);
}

class ProductLw : public testing::Test
{
protected:
    ProductLw() : item(9, 1)
    {
        // The widest range the results cover, so that a test sees -200 only after narrowing it.
        item.SetCutInSpeed(1);
        item.SetCutOutSpeed(25);
    }
    TModeInfo &Mode(int m = 0) { return item.ModeInformationList()[std::size_t(m)]; }
    void ExpectHub(std::initializer_list<std::pair<int, double>> expected, int m = 0)
    {
        for (const auto &[v, lw] : expected)
            EXPECT_NEAR(Mode(m).LwHubHeight[v], lw, 5e-3) << "mode " << m << " at " << v << " m/s";
    }

    TTurbineProductInformation item;
};

TEST_F(ProductLw, HubHeightInputResampledAndHeldWithinTheOperatingRange)
{
    item.SetInputType(1);
    item.SetCutInSpeed(3);
    item.SetCutOutSpeed(20);
    Mode().Lw[5] = 95;
    Mode().Lw[10] = 100;
    CalcProductLw(item);
    ExpectHub({{1, -200},
               {2, -200},
               {3, 95},
               {4, 95},
               {5, 95},
               {6, 96},
               {8, 98},
               {9, 99},
               {10, 100},
               {15, 100},
               {20, 100},
               {21, -200},
               {25, -200}});
}

TEST_F(ProductLw, TenMetreInputMovedToHubHeight)
{
    item.SetInputType(0);
    Mode().Lw[6] = 100;
    Mode().Lw[7] = 102;
    // The constructor's hub height and roughness give the factor 1.39247. At 9 m/s the level is
    // 100 + 2 * (9 - 8.355) / 1.392 = 100.927.
    CalcProductLw(item);
    // The points lie at 8.355 and 9.747 m/s.
    ExpectHub({{1, 100}, {8, 100}, {9, 100.927}, {10, 102}, {25, 102}});
}

TEST_F(ProductLw, ZeroRoughnessLeavesTenMetreSpeedsUnconverted)
{
    item.SetRoughness(0);
    item.SetInputType(0);
    Mode().Lw[4] = 90;
    Mode().Lw[8] = 98;
    Mode().Lw[9] = -200; // gaps and values <= 0 are no data and are bridged
    Mode().Lw[10] = 0;
    Mode().Lw[12] = 99;
    CalcProductLw(item);
    // The value at 10 lies on the line from 8 to 12: 98 + 1 * 2 / 4 = 98.5.
    ExpectHub({{3, 90}, {6, 94}, {8, 98}, {10, 98.5}, {12, 99}, {13, 99}});
}

TEST_F(ProductLw, ModesWithoutDataOrOutsideTheRange)
{
    item.SetNrOfModes(6);
    for (int m = 0; m < 6; ++m)
        if (m != 2)
            Mode(m).Lw[8] = 100 + m;
    item.SetCutInSpeed(4);
    item.SetCutOutSpeed(20);
    CalcProductLw(item);
    ExpectHub({{3, -200}, {4, 0}, {20, 0}, {21, -200}}, 2); // a mode without data gives 0
    ExpectHub({{4, 105}, {20, 105}, {21, -200}}, 5);        // one point: held everywhere

    // With cut-in above cut-out no speed is in range, so even the levels of the first run must be
    // overwritten by -200.
    item.SetCutInSpeed(15);
    item.SetCutOutSpeed(10);
    CalcProductLw(item);
    for (int m = 0; m < 6; ++m)
        for (int v = 1; v <= 25; ++v)
            ASSERT_DOUBLE_EQ(Mode(m).LwHubHeight[v], -200) << m << " " << v;
}

TEST_F(ProductLw, WithoutAWindProfileThePreviousResultsStay)
{
    struct Case
    {
        const char *name;
        double H, z0;
        int inputType;
    };
    const Case cases[] = {
        {"hub height 0", 0, 0.05, 1},
        {"negative hub height", -5, 0.05, 0},
        {"hub height 0, roughness 0", 0, 0, 0},
        {"hub height below the roughness", 0.01, 0.05, 0},
        {"hub height equal to the roughness", 0.05, 0.05, 0},
        {"roughness of 10 m", 80, 10, 0},
        {"roughness above 10 m", 80, 12, 0},
        {"negative roughness", 80, -0.05, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        item.SetHubHeight(c.H);
        item.SetRoughness(c.z0);
        item.SetInputType(c.inputType);
        Mode().Lw[8] = 100;
        // A marker that survives only if the calculation returns before it writes anything.
        Mode().LwHubHeight.Fill(42);
        CalcProductLw(item);
        for (int v = 1; v <= 25; ++v)
            ASSERT_DOUBLE_EQ(Mode().LwHubHeight[v], 42) << v;
    }
}

TEST_F(ProductLw, HubHeightInputNeedsNoWindProfile)
{
    // This roughness stops the calculation for 10 m input, but input type 1 is already at hub
    // height and needs no logarithm.
    item.SetRoughness(12);
    item.SetInputType(1);
    Mode().Lw[8] = 100;
    CalcProductLw(item);
    ExpectHub({{1, 100}, {25, 100}});
}

} // namespace
