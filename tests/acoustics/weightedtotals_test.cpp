// The weighted totals: a flat spectrum worked by hand, and the sample catalogue's numbers.

#include "decibel.h"
#include "recalculate.h"
#include "turbinedatabase.h"
#include "turbineinfo.h"
#include "weightedtotals.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(WeightedTotals, FlatOctaveSpectrumByHand)
{
    // 80 dB unweighted in each octave, handed over A-weighted as 80 + A_i. By hand:
    // L_WZ = 80 + 10 lg 9 = 89.5424; L_WA = 80 + 10 lg Σ 10^(A_i/10) = 80 + 10 lg 4.99716
    // = 86.9872; L_WC = 80 + 10 lg Σ 10^(C_i/10) = 80 + 10 lg 7.5757 = 88.7943 (C: -3, -0.8, -0.2,
    // 0, 0, 0, -0.2, -0.8, -3 dB).
    const std::vector<double> a = {80 - 39.4, 80 - 26.2, 80 - 16.1, 80 - 8.6, 80 - 3.2,
                                   80,        80 + 1.2,  80 + 1.0,  80 - 1.1};
    const TWeightedTotals t = WeightedTotals(a);
    EXPECT_NEAR(*t.A, 86.9872, 1e-4);
    EXPECT_NEAR(*t.Z, 89.5424, 1e-4);
    EXPECT_NEAR(*t.C, 88.7943, 1e-4);
    EXPECT_FALSE(t.LowFrequencyA.has_value()); // octave bands do not end at 160 Hz

    // A band that is not a level leaves no total rather than a low one; nor does a band count
    // that has no weighting table.
    std::vector<double> gap = a;
    gap[4] = TDecibel::Empty;
    EXPECT_FALSE(WeightedTotals(gap).A.has_value());
    EXPECT_FALSE(WeightedTotals(std::vector<double>(8, 80.0)).Z.has_value());
    EXPECT_EQ(OctaveSums(std::vector<double>{70, 70, 70, 60, TDecibel::Empty, 60}),
              (std::vector<double>{70 + 4.771212547196624, TDecibel::Empty}));
}

TEST(WeightedTotals, SampleCatalogue)
{
    TTurbineDatabase db;
    ASSERT_TRUE(db.LoadFromFile(QStringLiteral(CORVANE_SOURCE_DIR "/examples/sample.cv")));
    for (int i = 0; i < db.Count(); ++i)
        RecalculateItem(*db.GetItems(i));

    // Item 0, mode 1, hub 10 m/s: Lw 102.974 plus the stored octave spectrum, which sums to
    // -0.035 dB.
    const TWeightedTotals first = WeightedTotals(ItemBandsAtSpeed(*db.GetItems(0), 0, 10));
    EXPECT_NEAR(*first.A, 102.9, 0.05);
    EXPECT_NEAR(*first.Z, 118.4, 0.05);
    EXPECT_NEAR(*first.C, 116.5, 0.05);

    // Item 1, mode 1, hub 10 m/s, one-third octaves.
    const std::vector<double> bands = ItemBandsAtSpeed(*db.GetItems(1), 0, 10);
    ASSERT_EQ(bands.size(), 27u);
    const std::vector<double> octaves = OctaveSums(bands);
    const double expected[] = {80.8, 88.6, 94.6, 98.0, 99.6, 99.8, 97.3, 92.6, 83.6};
    ASSERT_EQ(octaves.size(), 9u);
    for (std::size_t k = 0; k < 9; ++k)
        EXPECT_NEAR(octaves[k], expected[k], 0.05) << k;
    EXPECT_NEAR(*WeightedTotals(bands).LowFrequencyA, 95.7, 0.05);

    // A measurement item's bands are the regression's with ΔL: their A total is its Lw.
    const auto &measurement = dynamic_cast<const TTurbineMeasurementInformation &>(*db.GetItems(2));
    EXPECT_NEAR(*WeightedTotals(ItemBandsAtSpeed(measurement, 0, 10)).A, measurement.Lw[10], 1e-9);
    // Outside the operating range (cut-in 3 m/s) there are no bands.
    EXPECT_TRUE(ItemBandsAtSpeed(measurement, 0, 2).empty());
}

} // namespace
