// Declared values against hand-worked numbers, and the product item that holds them.

#include "declaredvalues.h"
#include "turbineinfo.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

TEST(DeclaredValues, MeanSpreadAndAllowance)
{
    // 102.6, 103.1, 102.2 dB: mean 102.6333, σ_P = √(0.40667 / 2) = 0.4509, σ_T = √(0.64 +
    // 0.2033) = 0.9183, K = 1.645 · 0.9183 = 1.5107, L_Wd = 104.1440.
    const TDeclaredValue v = DeclareValue(std::vector<double>{102.6, 103.1, 102.2}, 0.8);
    EXPECT_NEAR(v.Mean, 102.6333, 1e-4);
    EXPECT_NEAR(v.SigmaP, 0.4509, 1e-4);
    EXPECT_NEAR(v.SigmaT, 0.9183, 1e-4);
    EXPECT_NEAR(v.K, 1.51, 0.005);
    EXPECT_NEAR(v.Declared, 104.14, 0.005);
    EXPECT_FALSE(v.OneDegreeOfFreedom());

    // Two measurements: σ_P = |a - b| / √2, on one degree of freedom.
    const TDeclaredValue two = DeclareValue(std::vector<double>{100, 101}, 0);
    EXPECT_NEAR(two.SigmaP, 0.70711, 1e-5);
    EXPECT_NEAR(two.K, 1.645 * 0.70711, 1e-5);
    EXPECT_TRUE(two.OneDegreeOfFreedom());

    EXPECT_THROW(DeclareValue(std::vector<double>{100}, 0.8), std::invalid_argument);
    EXPECT_THROW(DeclareValue(std::vector<double>{100, 101}, -0.1), std::invalid_argument);
}

TBin Bin(double centre, double lw, TBackgroundMark mark = TBackgroundMark::None)
{
    TBin bin;
    bin.Centre = centre;
    bin.Total.SoundPower = lw;
    bin.Total.Mark = mark;
    return bin;
}

TEST(DeclaredValues, OverAnalysesAndIntoAProductItem)
{
    std::vector<TBinAnalysis> analyses(3);
    analyses[0].Bins = {Bin(7.0, 102.6), Bin(7.5, 103.0), Bin(8.0, 104.0)};
    analyses[1].Bins = {Bin(7.0, 103.1), Bin(8.0, 105.0, TBackgroundMark::UpperLimit)};
    analyses[2].Bins = {Bin(7.0, 102.2), Bin(9.0, 106.0)};
    // 7.0 from three items, 8.0 from two (one an upper limit); 7.5 and 9.0 have one each and no
    // declared value.
    const std::vector<TDeclaredValue> all = DeclaredValues(analyses, 0.8, false);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].Speed, 7.0);
    EXPECT_NEAR(all[0].Declared, 104.14, 0.005);
    EXPECT_EQ(all[0].Items, (std::vector<int>{0, 1, 2}));
    EXPECT_FALSE(all[0].FromUpperLimit);
    EXPECT_EQ(all[1].Speed, 8.0);
    EXPECT_TRUE(all[1].FromUpperLimit);
    EXPECT_TRUE(all[1].OneDegreeOfFreedom());
    analyses[1].Bins.push_back(Bin(7.5, 103.4));
    EXPECT_EQ(DeclaredValues(analyses, 0.8, false).size(), 3u);
    EXPECT_EQ(DeclaredValues(analyses, 0.8, true).size(), 2u);

    TTurbineMeasurementInformation a(9), b(9);
    for (TTurbineMeasurementInformation *item : {&a, &b}) {
        item->Clear();
        item->SetHubHeight(100);
        item->SetCutInSpeed(3);
        item->SetCutOutSpeed(20);
    }
    a.SetName(QStringLiteral("Site A"));
    b.SetName(QStringLiteral("Site B"));
    const auto product = DeclaredProductItem({&a, &b}, all, TBinAxis::HubHeight, 0.8);
    EXPECT_EQ(product->InputType(), 1);
    EXPECT_EQ(product->NrOfModes(), 1);
    const TModeInfo &mode = product->ModeInformationList()[0];
    EXPECT_DOUBLE_EQ(mode.Lw[7], all[0].Declared);
    EXPECT_DOUBLE_EQ(mode.Lw[8], all[1].Declared);
    EXPECT_EQ(mode.Lw[9], -200);
    // Derived at hub height: the declared levels, held beyond them.
    EXPECT_DOUBLE_EQ(mode.LwHubHeight[7], all[0].Declared);
    EXPECT_DOUBLE_EQ(mode.LwHubHeight[12], all[1].Declared);
    // Margin 0, so that K is not counted twice; the speeds given are the declared ones.
    ASSERT_EQ(product->Extension().Modes.size(), 1u);
    EXPECT_EQ(product->Extension().Modes[0].Margin, 0.0);
    EXPECT_EQ(product->Extension().Modes[0].WindSpeeds, (std::vector<double>{7, 8}));
    const QString notes = product->Notes().join(QLatin1Char('\n'));
    EXPECT_TRUE(notes.contains(QStringLiteral("Site A; Site B")));
    EXPECT_TRUE(notes.contains(QStringLiteral("K 1.51 dB")));
    EXPECT_TRUE(notes.contains(QStringLiteral("σ_R = 0.80 dB")));

    // Against V_S: a V10 table over the reference roughness.
    const auto standardised = DeclaredProductItem({&a, &b}, all, TBinAxis::Standardised, 0.8);
    EXPECT_EQ(standardised->InputType(), 0);
    EXPECT_EQ(standardised->Roughness(), 0.05);

    b.SetHubHeight(120);
    EXPECT_THROW(DeclaredProductItem({&a, &b}, all, TBinAxis::HubHeight, 0.8),
                 std::invalid_argument);
}

} // namespace
