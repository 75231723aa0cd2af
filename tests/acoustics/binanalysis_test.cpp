// The bin analysis against hand-worked numbers: the background rule and its marks, the bins and
// their move to the centre, the apparent sound power, the uncertainty and the settings the item
// keeps.

#include "binanalysis.h"
#include "catalogueerror.h"
#include "itemextension.h"
#include "turbineinfo.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

namespace {

// R1 = 100 m: -6 + 10 lg(4π · 100²) = -6 + 50.9921 = 44.9921 dB.
constexpr double DistanceTerm = 44.992098640220966;
// 10 lg 9: the total of nine equal octave bands above each band.
constexpr double NineBands = 9.542425094393248;

TEST(BinBackgroundRule, CorrectsAndMarks)
{
    // 10 lg(1 - 10^(-d/10)) by hand: d = 6 gives -1.2563, d = 4.5 gives -1.9031, d = 10 gives
    // -0.4576; at d = 3 the energy difference would be -3.0206, the rule takes 3 dB off instead.
    struct TCase
    {
        double Ls, Ln, Corrected;
        TBackgroundMark Mark;
    };
    for (const TCase &c : {TCase{60, 50, 59.5424, TBackgroundMark::None},
                           TCase{56, 50, 54.7437, TBackgroundMark::Close},
                           TCase{54.5, 50, 52.5969, TBackgroundMark::Close},
                           TCase{53, 50, 50.0, TBackgroundMark::UpperLimit},
                           TCase{50, 52, 47.0, TBackgroundMark::UpperLimit},
                           TCase{50, -200, 50.0, TBackgroundMark::NoBackground}}) {
        const TBackgroundCorrection r = CorrectBinLevel(c.Ls, c.Ln);
        EXPECT_NEAR(r.Corrected, c.Corrected, 5e-5) << c.Ls << " over " << c.Ln;
        EXPECT_EQ(r.Mark, c.Mark) << c.Ls << " over " << c.Ln;
    }
    EXPECT_NEAR(ApparentSoundPower(50, 100), 50 + DistanceTerm, 1e-12);
}

class BinAnalysis : public testing::Test
{
protected:
    BinAnalysis() : item(9)
    {
        // H = 10 m: the hub-height speed is V10 and the standardised speed too.
        item.SetHubHeight(10);
        item.SetRoughness(0.05);
        item.DeltaLList[0].Distance = 100;
    }
    void Add(double v10, double level)
    {
        TMeasurement m(9);
        m.V10 = v10;
        for (double &L : m.LwSpectrum)
            L = level;
        item.MeasurementList.push_back(m);
    }
    void AddBackground(double v10, double level)
    {
        TBackgroundMeasurement b(9);
        b.V10 = v10;
        for (double &L : b.LwSpectrum)
            L = level;
        item.BackgroundList.push_back(b);
    }
    TBinAnalysis Analyse(TBinAxis axis = TBinAxis::HubHeight)
    {
        return AnalyseBins(item, axis, DefaultTypeBComponents());
    }
    static const TBin *At(const TBinAnalysis &a, double centre)
    {
        for (const TBin &b : a.Bins)
            if (b.Centre == centre)
                return &b;
        return nullptr;
    }
    TTurbineMeasurementInformation item;
};

TEST_F(BinAnalysis, BackgroundPerBinWithUncertainty)
{
    // Bin 6.0: 49 and 51 dB per band (energy mean 50.1142, spread 1.4142, u_A = 1.0) over a
    // background of 39 and 41 dB (40.1142, u_A,n = 1.0): 10 dB apart, corrected by -0.4576 to
    // 49.6566, L_W 94.6486 per band and 104.1911 in all. c_s = 1 / 0.9 = 1.1111, c_n = 0.1111;
    // Σ u_B² of the defaults = 0.43, so u_c = √(1.2346 + 0.0123 + 0.43) = 1.2950.
    Add(5.875, 49);
    Add(6.125, 51);
    AddBackground(6.0, 39);
    AddBackground(6.0, 41);
    // Bin 7.0: one point, 4.5 dB over its background: "*", -1.9031; no u_A.
    Add(7.0, 50);
    AddBackground(7.0, 45.5);
    // Bin 7.5: no background bin of its own; between 45.5 at 7.0 and 47 at 8.0 it is 46.25, 3.75
    // dB below: "*", 50 - 2.3784 = 47.6216.
    Add(7.5, 50);
    // Bin 8.0: 3 dB over its background: "**", 47.0, an upper limit.
    Add(8.0, 50);
    AddBackground(8.0, 47);
    // Bin 9.0: beyond the background: not corrected, 50.
    Add(9.0, 50);

    const TBinAnalysis a = Analyse();
    ASSERT_TRUE(a.Problem.isEmpty()) << a.Problem.toStdString();
    ASSERT_EQ(a.Bins.size(), 5u);
    EXPECT_NEAR(a.TypeBCombined, std::sqrt(0.43), 1e-12);

    const TBin &six = *At(a, 6.0);
    EXPECT_EQ(six.N, 2);
    EXPECT_EQ(six.BackgroundN, 2);
    EXPECT_DOUBLE_EQ(six.MeanSpeed, 6.0);
    EXPECT_NEAR(six.Bands[4].Measured, 50.1141, 1e-4);
    EXPECT_NEAR(six.Bands[4].Background, 40.1141, 1e-4);
    EXPECT_NEAR(six.Bands[4].SoundPower, 94.6486, 1e-4);
    EXPECT_EQ(six.Bands[4].Mark, TBackgroundMark::None);
    EXPECT_NEAR(six.Total.SoundPower, 104.1911, 1e-4);
    EXPECT_NEAR(*six.TypeA, 1.0, 1e-9);
    EXPECT_NEAR(*six.BackgroundTypeA, 1.0, 1e-9);
    EXPECT_NEAR(six.SensitivityMeasured, 1.1111, 1e-4);
    EXPECT_NEAR(six.SensitivityBackground, 0.1111, 1e-4);
    EXPECT_NEAR(*six.Combined, 1.2950, 1e-4);
    EXPECT_TRUE(six.FewPoints());
    EXPECT_FALSE(six.NoScatter());

    struct TExpected
    {
        double Centre, Background, Corrected;
        TBackgroundMark Mark;
    };
    for (const TExpected &e : {TExpected{7.0, 45.5, 48.0969, TBackgroundMark::Close},
                               TExpected{7.5, 46.25, 47.6216, TBackgroundMark::Close},
                               TExpected{8.0, 47.0, 47.0, TBackgroundMark::UpperLimit},
                               TExpected{9.0, -200, 50.0, TBackgroundMark::NoBackground}}) {
        const TBin &bin = *At(a, e.Centre);
        EXPECT_NEAR(bin.Bands[0].Background, e.Background, 1e-9) << e.Centre;
        EXPECT_NEAR(bin.Bands[0].Corrected, e.Corrected, 1e-4) << e.Centre;
        EXPECT_EQ(bin.Bands[0].Mark, e.Mark) << e.Centre;
        EXPECT_EQ(bin.Total.Mark, e.Mark) << e.Centre;
        EXPECT_NEAR(bin.Total.SoundPower, e.Corrected + NineBands + DistanceTerm, 1e-4);
        // One point: no scatter, so neither u_A nor u_c, and the bin says so.
        EXPECT_TRUE(bin.NoScatter());
        EXPECT_FALSE(bin.TypeA.has_value());
        EXPECT_FALSE(bin.Combined.has_value());
    }
    // Bin 7.0's background bin has one point: its scatter cannot be carried into u_c.
    EXPECT_TRUE(At(a, 7.0)->BackgroundLeftOut);
    EXPECT_FALSE(At(a, 9.0)->BackgroundLeftOut);
}

TEST_F(BinAnalysis, BinsAreMovedToTheirCentresExceptAtEnds)
{
    // Bin 10.0 holds 50 dB at 9.875, bin 10.5 holds 53 dB at 10.625: on the line between them
    // 10.0 lies at 50 + 3 · 0.125 / 0.75 = 50.5 and 10.5 at 53 - 0.5 = 52.5. Bin 12.0 (53 dB at
    // 12.125) has no neighbour at 11.5 and keeps its own mean.
    Add(9.875, 50);
    Add(10.625, 53);
    Add(12.125, 53);
    // A speed on a bin boundary belongs to the upper bin: [c - 0.25, c + 0.25).
    Add(13.25, 40);
    Add(13.2499, 40);
    const TBinAnalysis a = Analyse();
    ASSERT_EQ(a.Bins.size(), 5u);
    EXPECT_NEAR(At(a, 10.0)->Bands[0].Measured, 50.5, 1e-9);
    EXPECT_TRUE(At(a, 10.0)->Bands[0].Interpolated);
    EXPECT_NEAR(At(a, 10.5)->Bands[0].Measured, 52.5, 1e-9);
    EXPECT_NEAR(At(a, 12.0)->Bands[0].Measured, 53.0, 1e-9);
    EXPECT_FALSE(At(a, 12.0)->Bands[0].Interpolated);
    EXPECT_EQ(At(a, 13.0)->N, 1);
    EXPECT_EQ(At(a, 13.5)->N, 1);
}

TEST_F(BinAnalysis, AxesLinearDataAndPreconditions)
{
    // H = 100 m over z0 = 0.1 m: V_H = V10 · lg 1000 / lg 100 = 1.5 V10, and V_S = V_H · ln 200 /
    // ln 2000 = 1.045597 V10. V10 = 6 m/s: V_H = 9.0 (bin 9.0), V_S = 6.2736 (bin 6.5).
    item.SetHubHeight(100);
    item.SetRoughness(0.1);
    item.SetResultType(mtLinear);
    Add(6.0, 60);
    EXPECT_NEAR(StandardisedSpeed(9.0, 100), 6.273578, 1e-6);
    const TBinAnalysis vh = Analyse(TBinAxis::HubHeight);
    const TBinAnalysis vs = Analyse(TBinAxis::Standardised);
    ASSERT_EQ(vh.Bins.size(), 1u);
    ASSERT_EQ(vs.Bins.size(), 1u);
    EXPECT_EQ(vh.Bins[0].Centre, 9.0);
    EXPECT_EQ(vs.Bins[0].Centre, 6.5);
    EXPECT_NEAR(vs.Bins[0].MeanSpeed, 6.273578, 1e-6);
    // Linear 60 dB per octave: L_W of the 31.5 Hz band is 60 - 39.4 + 44.9921; the total has the
    // A-weighted sum of nine equal bands, 10 lg Σ 10^(A_i/10) = 6.9872 dB, above 60.
    EXPECT_NEAR(vh.Bins[0].Bands[0].SoundPower, 60 - 39.4 + DistanceTerm, 1e-9);
    EXPECT_NEAR(vh.Bins[0].Total.SoundPower, 60 + 6.9872 + DistanceTerm, 1e-4);
    EXPECT_NEAR(*vh.Bins[0].Totals.A, 60 + 6.9872 + DistanceTerm, 1e-4);
    EXPECT_NEAR(*vh.Bins[0].Totals.Z, 60 + NineBands + DistanceTerm, 1e-9);

    // No analysis, and a reason, without a distance, a wind profile or a point.
    item.DeltaLList[0].Distance = 0;
    EXPECT_TRUE(Analyse().Bins.empty());
    EXPECT_FALSE(Analyse().Problem.isEmpty());
    item.DeltaLList[0].Distance = 100;
    item.SetRoughness(0);
    EXPECT_FALSE(Analyse().Problem.isEmpty());
    item.SetRoughness(0.1);
    item.MeasurementList.front().V10 = -200;
    EXPECT_FALSE(Analyse().Problem.isEmpty());
}

TEST(BinSettings, StoredWithTheItemAndChecked)
{
    TItemExtension extension;
    EXPECT_EQ(ReadBinSettings(extension), TBinSettings{});

    TBinSettings settings;
    settings.Axis = TBinAxis::Standardised;
    settings.TypeB[0].Value = 0.5;
    WriteBinSettings(extension, settings);
    // Through the extension's own JSON form, as the file holds it.
    const TItemExtension read = TItemExtension::FromJson(extension.ToJson(), 9, 1);
    EXPECT_EQ(ReadBinSettings(read), settings);

    for (const char *json :
         {R"({"Axis": "v10"})", R"({"TypeB": {"Calibration": -0.1}})",
          R"({"TypeB": {"Calibration": "0.2"}})", R"({"TypeB": {"Tonality": 0.2}})", R"([1])"}) {
        TItemExtension bad;
        const QJsonDocument doc =
            QJsonDocument::fromJson(QByteArray(R"({"BinAnalysis": )") + json + QByteArray("}"));
        bad.Settings = doc.object();
        EXPECT_THROW(ReadBinSettings(bad), TCatalogueError) << json;
    }
}

} // namespace
