#include "bandtables.h"
#include "decibel.h"
#include "levelmath.h"
#include "matrix.h"
#include "measurementlw.h"
#include "turbineinfo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <vector>

namespace {

// H = 80 m over z0 = 0.05 m.
const double F = 1.3924720619434383;

class MeasurementLw : public testing::Test
{
protected:
    explicit MeasurementLw(int bands = 9) : item(bands)
    {
        item.SetHubHeight(80);
        item.SetRoughness(0.05);
        item.SetBackgroundCorrectionType(1);
    }

    int Bands() const { return item.SpectrumSize(); }

    TMeasurement &AddPoint(double v10, const std::function<double(int band)> &level)
    {
        TMeasurement m(Bands());
        m.V10 = v10;
        for (int i = 0; i < Bands(); ++i)
            m.LwSpectrum[std::size_t(i)] = level(i);
        item.MeasurementList.push_back(m);
        return item.MeasurementList.back();
    }
    TMeasurement &AddFlat(double v10, double level)
    {
        return AddPoint(v10, [level](int) { return level; });
    }
    void AddBackground(double v10, const std::function<double(int band)> &level)
    {
        TBackgroundMeasurement b(Bands());
        b.V10 = v10;
        for (int i = 0; i < Bands(); ++i)
            b.LwSpectrum[std::size_t(i)] = level(i);
        item.BackgroundList.push_back(b);
    }
    // Flat 60 dB in every band at four wind speeds, measured at R1 = 100 m.
    void FlatSixty()
    {
        for (const double v10 : {4.0, 5.5, 7.0, 8.5})
            AddFlat(v10, 60);
        item.DeltaLList[0].Distance = 100;
    }
    // Derived values set to markers, to see what a calculation leaves alone.
    void MarkDerived()
    {
        item.Lw.Fill(42);
        item.Spectrum.assign(std::size_t(Bands()), -7);
        for (auto &v : item.ResVector)
            v.assign(4, 3);
        for (auto &v : item.BGResVector)
            v.assign(3, 2);
        for (TMeasurement &m : item.MeasurementList)
            m.CorrectedLw.assign(std::size_t(Bands()), 11);
    }
    void ExpectDerivedMarked()
    {
        for (int j = 1; j <= 25; ++j)
            ASSERT_DOUBLE_EQ(item.Lw[j], 42) << j;
        for (double s : item.Spectrum)
            ASSERT_DOUBLE_EQ(s, -7);
        for (const auto &v : item.ResVector)
            ASSERT_EQ(v, std::vector<double>(4, 3));
        for (const auto &v : item.BGResVector)
            ASSERT_EQ(v, std::vector<double>(3, 2));
        for (const TMeasurement &m : item.MeasurementList)
            ASSERT_EQ(m.CorrectedLw, std::vector<double>(std::size_t(Bands()), 11));
    }

    TTurbineMeasurementInformation item;
};

class ThirdOctaveMeasurementLw : public MeasurementLw
{
protected:
    ThirdOctaveMeasurementLw() : MeasurementLw(27) {}
};

TEST(MeasurementHelpers, SoundPowerDensityAndLogLaw)
{
    EXPECT_DOUBLE_EQ(LevelToSoundPower(50, 100), 95);
    EXPECT_DOUBLE_EQ(LevelToSoundPower(50, 1), 55);
    EXPECT_DOUBLE_EQ(LevelToSoundPower(50, 0), 50);
    EXPECT_DOUBLE_EQ(LevelToSoundPower(50, -3), 50);
    EXPECT_NEAR(DensityCorrectedSpeed(10, 293, 101.3), 10.0575, 1e-4);
    EXPECT_DOUBLE_EQ(DensityCorrectedSpeed(10, 288, 101.3), 10);
    EXPECT_NEAR(DensityCorrectedSpeed(10, 288, 90), 10 * std::cbrt(101.3 / 90), 1e-12);
    EXPECT_NEAR(LogLawFactor(80, 0.05), 1.39247, 1e-5);
}

TEST(MeasurementHelpers, MeanRelativeSpectrumDividesByEveryRow)
{
    TMatrix table(2, 2);
    table.SetVal(1, 1, 60);
    table.SetVal(2, 1, 60);
    table.SetVal(1, 2, -200); // a row outside the operating range: relative values 0
    table.SetVal(2, 2, -200);
    std::vector<double> mean(7, 1.0);
    MeanRelativeSpectrum(table, mean);
    ASSERT_EQ(mean.size(), 2u);
    EXPECT_NEAR(mean[0], -3.0103 / 2, 1e-4);
    EXPECT_NEAR(mean[1], -3.0103 / 2, 1e-4);
}

TEST_F(MeasurementLw, BackgroundCorrectionRules)
{
    struct Case
    {
        int type;
        double background, expected;
    };
    const Case cases[] = {
        {0, 55, 50},      {0, 70, 50},                                          // no correction
        {1, 47.5, -200},  {1, 47, 46.9794}, {1, 45, 48.3491}, {1, 40, 49.5424}, // at least 3 dB
        {2, 44.5, -200},  {2, 44, 48.7437}, {2, 45, -200},                      // at least 6 dB
        {2, 30, 49.9564},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << ", background " << c.background);
        item.MeasurementList.clear();
        item.BackgroundList.clear();
        item.SetBackgroundCorrectionType(c.type);
        // Several rows at one speed fit a constant: exactly the background level.
        AddBackground(6, [&](int) { return c.background; });
        AddBackground(6, [&](int) { return c.background; });
        AddFlat(7, 50);
        AddFlat(-200, 50); // a row without a wind speed is corrected too
        CorrectForBackground(item);
        for (const TMeasurement &m : item.MeasurementList)
            for (const double v : m.CorrectedLw)
                ASSERT_NEAR(v, c.expected, 1e-4);
    }
}

TEST_F(MeasurementLw, BackgroundFittedAgainstTenMetreSpeedPerBandAndTotal)
{
    for (const double v10 : {4.0, 6.0, 8.0, 10.0})
        AddBackground(v10, [v10](int band) { return 30 + band + v10 + 0.1 * v10 * v10; });
    AddBackground(-200, [](int) { return 99.0; }); // no wind speed: not fitted
    AddFlat(5, 80);
    CorrectForBackground(item);
    for (int i = 0; i < 9; ++i) {
        const auto &c = item.BGResVector[std::size_t(i)];
        EXPECT_NEAR(c[0], 30 + i, 1e-8) << i;
        EXPECT_NEAR(c[1], 1, 1e-8) << i;
        EXPECT_NEAR(c[2], 0.1, 1e-9) << i;
        // 80 dB over 30 + i + 7.5 dB: corrected where the background is 3 dB or more below.
        const double Lb = 37.5 + i;
        EXPECT_NEAR(item.MeasurementList[0].CorrectedLw[std::size_t(i)],
                    10 * std::log10(1e8 - std::pow(10, Lb / 10)), 1e-6);
    }
    // The total's quadratic runs through the totals at the four speeds.
    const auto &total = item.BGResVector[9];
    for (const double v10 : {4.0, 6.0, 8.0, 10.0}) {
        std::vector<double> row;
        for (int band = 0; band < 9; ++band)
            row.push_back(30 + band + v10 + 0.1 * v10 * v10);
        EXPECT_NEAR(total[0] + total[1] * v10 + total[2] * v10 * v10, TDecibel::Add(row), 0.05);
    }
}

TEST_F(MeasurementLw, WithoutUsableBackgroundTheMeasuredLevelsStand)
{
    AddPoint(7, [](int band) { return 50.0 + band; });
    AddBackground(0, [](int) { return 49.0; });
    AddBackground(-200, [](int) { return 49.0; });
    MarkDerived();
    for (const int type : {0, 1, 2, 7}) {
        item.SetBackgroundCorrectionType(type);
        CorrectForBackground(item);
        EXPECT_EQ(item.MeasurementList[0].CorrectedLw, item.MeasurementList[0].LwSpectrum);
        for (const auto &v : item.BGResVector)
            EXPECT_EQ(v, std::vector<double>(3, 2));
    }
}

TEST_F(MeasurementLw, UnknownCorrectionTypeLeavesCorrectedLevels)
{
    AddFlat(7, 50);
    AddBackground(6, [](int) { return 40.0; });
    MarkDerived();
    item.SetBackgroundCorrectionType(3);
    CorrectForBackground(item);
    EXPECT_EQ(item.MeasurementList[0].CorrectedLw, std::vector<double>(9, 11));
}

TEST_F(MeasurementLw, ResultForEachCorrectionTypeAndWeighting)
{
    struct Case
    {
        int type;
        double background; // -200: no background row
        TResultType weighting;
        double expectedLw;
    };
    const Case cases[] = {
        {1, -200, mtAWeighted, 114.5424},
        {1, -200, mtLinear, 111.9872},
        {0, 50, mtAWeighted, 114.5424},
        {0, 50, mtLinear, 111.9872},
        {1, 50, mtAWeighted, 114.0849},
        {1, 50, mtLinear, 111.5297},
        {2, 50, mtAWeighted, 114.0849},
        {1, 55, mtAWeighted, 112.8915},
        {1, 55, mtLinear, 110.3363},
        // Excluded everywhere: no band has a curve, and no speed a level (rather than the 54.5
        // and 52 dB of a curve at 0 dB at the microphone).
        {2, 55, mtAWeighted, EmptyValue},
        {2, 55, mtLinear, EmptyValue},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << ", background " << c.background
                                        << ", weighting " << int(c.weighting));
        item.MeasurementList.clear();
        item.BackgroundList.clear();
        item.SetBackgroundCorrectionType(c.type);
        item.SetResultType(c.weighting);
        FlatSixty();
        if (c.background > -200)
            AddBackground(6, [&](int) { return c.background; });
        CalcMeasurementLw(item);
        for (int j = 1; j <= 25; ++j)
            ASSERT_NEAR(item.Lw[j], c.expectedLw, 1e-4) << j;
        if (c.expectedLw == EmptyValue) {
            EXPECT_EQ(BandsWithoutLevels(item).size(), 9u);
            EXPECT_EQ(item.Spectrum, std::vector<double>(9, EmptyValue));
            EXPECT_EQ(item.ResVector[0], std::vector<double>({EmptyValue, 0, 0, 0}));
            continue;
        }
        EXPECT_TRUE(BandsWithoutLevels(item).empty());
        // The reference spectrum is the shape of the band spectra and sums to 0 dB.
        EXPECT_NEAR(TDecibel::Add(item.Spectrum), 0, 1e-9);
        if (c.weighting == mtLinear)
            EXPECT_NEAR(item.Spectrum[6] - item.Spectrum[0], 1.2 + 39.4, 1e-6);
        else
            EXPECT_NEAR(item.Spectrum[0], -9.5424, 1e-4);
    }
}

TEST_F(MeasurementLw, SoundPowerNeedsADistance)
{
    FlatSixty();
    item.DeltaLList[0].Distance = 0;
    CalcMeasurementLw(item);
    EXPECT_NEAR(item.Lw[10], 69.5424, 1e-4);
    item.DeltaLList.clear(); // no samples at all: levels at the microphone too
    CalcMeasurementLw(item);
    EXPECT_NEAR(item.Lw[10], 69.5424, 1e-4);
    item.DeltaLList.Resize(2);
    item.DeltaLList[0].Distance = 10; // R1 is the first sample's distance
    item.DeltaLList[1].Distance = 1000;
    CalcMeasurementLw(item);
    EXPECT_NEAR(item.Lw[10], 94.5424, 1e-4);
}

TEST_F(MeasurementLw, DirectionCorrectionRaisesOnlyTheTotals)
{
    FlatSixty();
    item.SetCutInSpeed(4);
    item.SetCutOutSpeed(20);
    CalcMeasurementLw(item);
    const TWindSpeeds before = item.Lw;
    const std::vector<double> spectrum = item.Spectrum;
    const auto coefficients = item.ResVector;
    item.SetDirectionCorrection(1.5);
    CalcMeasurementLw(item);
    for (int j = 1; j <= 25; ++j)
        EXPECT_DOUBLE_EQ(item.Lw[j], before[j] == -200 ? -200 : before[j] + 1.5) << j;
    EXPECT_EQ(item.Spectrum, spectrum);
    EXPECT_EQ(item.ResVector, coefficients);
}

TEST_F(MeasurementLw, OperatingRangeBlanksAndTheMeanStillDividesByTwentyFive)
{
    FlatSixty();
    item.SetCutInSpeed(4);
    item.SetCutOutSpeed(20);
    CalcMeasurementLw(item);
    for (int j = 1; j <= 25; ++j)
        EXPECT_NEAR(item.Lw[j], j < 4 || j > 20 ? -200 : 114.5424, 1e-4) << j;
    // 17 of 25 rows carry the -9.54 dB relative level of nine equal bands, 8 rows 0; the
    // normalisation then brings the nine equal bands to -9.54 dB again.
    for (const double s : item.Spectrum)
        EXPECT_NEAR(s, -9.5424, 1e-4);
}

TEST_F(MeasurementLw, HeldConstantBeyondTheMeasuredSpeeds)
{
    // Hub-height speeds 5.6 .. 11.2 m/s: VMin 5, VMax 12. Each band rises 1.5 dB per m/s.
    for (const double v : {5.6, 7.0, 8.4, 9.8, 11.2})
        AddPoint(v / F, [v](int band) { return 40.0 + band + 1.5 * v; });
    AddFlat(-200, 70); // a row without a wind speed does not switch the lower hold off
    CalcMeasurementLw(item);
    for (int i = 0; i < 9; ++i) {
        EXPECT_NEAR(item.ResVector[std::size_t(i)][0], 40 + i, 1e-6);
        EXPECT_NEAR(item.ResVector[std::size_t(i)][1], 1.5, 1e-6);
        EXPECT_NEAR(item.ResVector[std::size_t(i)][3], 0, 1e-8);
    }
    for (int j = 1; j <= 4; ++j)
        EXPECT_NEAR(item.Lw[j], item.Lw[5], 1e-9) << j;
    for (int j = 13; j <= 25; ++j)
        EXPECT_NEAR(item.Lw[j], item.Lw[12], 1e-9) << j;
    EXPECT_NEAR(item.Lw[6] - item.Lw[5], 1.5, 1e-6);
    // Level at the microphone (R1 = 0): the nine bands 40 + i + 1.5 * 5 summed.
    std::vector<double> row;
    for (int i = 0; i < 9; ++i)
        row.push_back(47.5 + i);
    EXPECT_NEAR(item.Lw[5], TDecibel::Add(row), 1e-6);
}

TEST_F(MeasurementLw, RowWithoutWindSpeedTakesNoPartInTheFits)
{
    AddFlat(-200, 90); // first in the list, very loud
    for (const double v10 : {4.0, 5.5, 7.0, 8.5})
        AddFlat(v10, 60);
    AddFlat(0, 90);
    CalcMeasurementLw(item);
    for (std::size_t i = 0; i <= 9; ++i) {
        EXPECT_NEAR(item.ResVector[i][0], i < 9 ? 60 : 69.5424, 1e-4) << i; // the last: the total
        EXPECT_NEAR(item.ResVector[i][1], 0, 1e-6) << i;
    }
    EXPECT_EQ(item.MeasurementList[0].CorrectedLw, std::vector<double>(9, 90));
}

TEST_F(MeasurementLw, DensityCorrectionOfTheWindSpeed)
{
    struct Case
    {
        const char *name;
        double T, p, speedFactor;
    };
    const Case cases[] = {
        {"standard air", 288, 101.3, 1},
        {"warm", 293, 101.3, 1.0057538665589432},
        {"low pressure", 288, 95, std::cbrt(101.3 / 95)},
        // Not weather: a temperature or pressure of 0 leaves the speed alone.
        {"temperature 0", 0, 101.3, 1},
        {"pressure 0", 293, 0, 1},
        {"negative temperature", -10, 101.3, 1},
    };
    for (const double v10 : {4.0, 6.0, 8.0, 10.0})
        AddFlat(v10, 40 + 2 * v10);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        item.SetTemp(c.T);
        item.SetPressure(c.p);
        CalcMeasurementLw(item);
        // 2 dB per m/s at 10 m becomes 2 / (f * d) per m/s at hub height.
        EXPECT_NEAR(item.ResVector[0][1], 2 / (F * c.speedFactor), 1e-7);
        EXPECT_NEAR(item.ResVector[0][0], 40, 1e-6);
        for (int j = 1; j <= 25; ++j)
            ASSERT_TRUE(std::isfinite(item.Lw[j])) << j;
    }
}

TEST_F(MeasurementLw, ThreeWindSpeedsFitTheQuadraticThroughThem)
{
    const auto level = [](double v) { return 50 + 4 * v - 0.2 * v * v; };
    for (const double v : {6.0, 6.0, 9.0, 12.0})
        AddFlat(v / F, level(v));
    CalcMeasurementLw(item);
    const auto &c = item.ResVector[0];
    EXPECT_NEAR(c[0], 50, 1e-6);
    EXPECT_NEAR(c[1], 4, 1e-6);
    EXPECT_NEAR(c[2], -0.2, 1e-7);
    EXPECT_DOUBLE_EQ(c[3], 0);
    std::vector<double> row(9, level(10));
    EXPECT_NEAR(item.Lw[10], TDecibel::Add(row), 1e-6);
}

TEST_F(MeasurementLw, ExcludedLevelsLeaveTheirBandsFits)
{
    // Band 0 has a background that excludes it at the two lowest speeds only.
    for (const double v10 : {4.0, 5.0, 6.0, 7.0, 8.0, 9.0})
        AddFlat(v10, 60 + v10);
    for (const double v10 : {4.0, 5.0, 6.0})
        AddBackground(v10, [v10](int band) { return band == 0 ? 74.0 - 2 * v10 : 0.0; });
    // Background of band 0 at 4, 5 m/s: 66, 64 (excluded); at 6 .. 9: 62 .. 56 (corrected).
    CalcMeasurementLw(item);
    EXPECT_EQ(std::count_if(item.MeasurementList.begin(), item.MeasurementList.end(),
                            [](const TMeasurement &m) { return m.CorrectedLw[0] > -200; }),
              4);
    EXPECT_DOUBLE_EQ(item.MeasurementList[0].CorrectedLw[0], -200);
    const auto &c = item.ResVector[0];
    for (const double v10 : {6.0, 7.0, 8.0, 9.0}) {
        const double v = v10 * F;
        const double expected = TDecibel::Subtract(60 + v10, 74 - 2 * v10);
        EXPECT_NEAR(c[0] + c[1] * v + c[2] * v * v + c[3] * v * v * v, expected, 1e-6) << v10;
    }
}

TEST_F(MeasurementLw, MissingPreconditionsKeepThePreviousResults)
{
    struct Case
    {
        const char *name;
        double H, z0, v10;
    };
    const Case cases[] = {
        {"no measured wind speed", 80, 0.05, -200},
        {"roughness 0", 80, 0, 7},
        {"hub height 0", 0, 0.05, 7},
        {"hub height below the roughness", 0.01, 0.05, 7},
        {"roughness of 10 m", 80, 10, 7},
        {"roughness above 10 m", 80, 20, 7},
        {"hub height and roughness above 10 m", 120, 20, 7},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        item.MeasurementList.clear();
        item.BackgroundList.clear();
        item.SetHubHeight(c.H);
        item.SetRoughness(c.z0);
        AddFlat(c.v10, 60);
        AddFlat(0, 60);
        AddBackground(5, [](int) { return 40.0; });
        MarkDerived();
        CalcMeasurementLw(item);
        ExpectDerivedMarked();
    }
}

TEST_F(MeasurementLw, RemovingTheLastMeasurementKeepsTheResults)
{
    FlatSixty();
    CalcMeasurementLw(item);
    const TWindSpeeds lw = item.Lw;
    const std::vector<double> spectrum = item.Spectrum;
    item.MeasurementList.clear();
    CalcMeasurementLw(item);
    EXPECT_EQ(item.Lw, lw);
    EXPECT_EQ(item.Spectrum, spectrum);
}

TEST_F(MeasurementLw, UnusualLevelsAreCorrectedBandByBand)
{
    for (const double v10 : {4.0, 5.5, 7.0, 8.5})
        AddFlat(v10, 60);
    TMeasurement &odd = item.MeasurementList[1];
    odd.LwSpectrum[2] = 250;  // beyond the level range
    odd.LwSpectrum[3] = -300; // a sentinel
    odd.LwSpectrum[4] = -200; // not entered
    for (const double v10 : {4.0, 8.0}) {
        AddBackground(v10, [](int band) { return band == 5 ? -200.0 : 40.0; });
    }
    CorrectForBackground(item);
    const std::vector<double> &c = item.MeasurementList[1].CorrectedLw;
    EXPECT_DOUBLE_EQ(c[2], -250);
    EXPECT_DOUBLE_EQ(c[3], -200); // the background lies above it: excluded
    EXPECT_DOUBLE_EQ(c[4], -200);
    // A band whose background is not entered anywhere keeps the measured level.
    EXPECT_DOUBLE_EQ(c[5], 60);
    EXPECT_NEAR(c[0], TDecibel::Subtract(60, 40), 1e-9);
    EXPECT_EQ(item.MeasurementList[0].CorrectedLw, item.MeasurementList[2].CorrectedLw);

    // The invalid band makes that point's total invalid, which keeps it out of the total's fit:
    // the other three points have one total, which the fit gives at every speed.
    CalcMeasurementLw(item);
    std::vector<double> expectedTotal;
    for (const TMeasurement &m : item.MeasurementList)
        expectedTotal.push_back(TDecibel::Add(m.CorrectedLw));
    EXPECT_DOUBLE_EQ(expectedTotal[1], -250);
    const auto &t = item.ResVector[9];
    for (const double v : {4.0 * F, 5.5 * F, 8.5 * F})
        EXPECT_NEAR(t[0] + t[1] * v + t[2] * v * v + t[3] * v * v * v, expectedTotal[0], 1e-6);
}

// A damaged or hand-made file may hold levels that are no numbers: a measured or background
// point whose levels are all NaN or infinite takes no part, as if it were not there.
TEST(MeasurementLevels, PointsWhoseLevelsAreNoNumbersTakeNoPart)
{
    const auto make = [](bool background, std::optional<double> none) {
        auto item = std::make_unique<TTurbineMeasurementInformation>(9);
        item->SetHubHeight(80);
        item->SetRoughness(0.05);
        item->DeltaLList[0].Distance = 100;
        for (const double v10 : {4.0, 5.0, 6.0, 7.0, 8.0}) {
            if (v10 == 6 && !none)
                continue;
            TMeasurement m(9);
            m.V10 = v10;
            for (int b = 0; b < 9; ++b)
                m.LwSpectrum[std::size_t(b)] =
                    v10 == 6 ? *none : 50 + b + 2 * v10 - 0.1 * v10 * v10;
            item->MeasurementList.push_back(m);
        }
        for (const double v10 : {3.0, 5.0, 7.0, 9.0}) {
            if (!background || (v10 == 5 && !none))
                continue;
            TBackgroundMeasurement m(9);
            m.V10 = v10;
            for (int b = 0; b < 9; ++b)
                m.LwSpectrum[std::size_t(b)] = v10 == 5 ? *none : 38 + 0.5 * b + v10;
            item->BackgroundList.push_back(m);
        }
        CalcMeasurementLw(*item);
        return item;
    };
    const auto expectNear = [](const auto &actual, const auto &expected) {
        ASSERT_EQ(actual.size(), expected.size());
        for (std::size_t i = 0; i < actual.size(); ++i)
            EXPECT_NEAR(actual[i], expected[i], 1e-9) << i;
    };
    for (const bool background : {false, true}) {
        const auto without = make(background, std::nullopt);
        ASSERT_GT(without->Lw[10], 60);
        for (const double none : {std::nan(""), HUGE_VAL, -HUGE_VAL}) {
            SCOPED_TRACE(testing::Message() << "background " << background << ", " << none);
            const auto with = make(background, none);
            expectNear(with->Lw.Values, without->Lw.Values);
            ASSERT_EQ(with->ResVector.size(), without->ResVector.size());
            for (std::size_t i = 0; i < with->ResVector.size(); ++i)
                expectNear(with->ResVector[i], without->ResVector[i]);
            if (background)
                for (std::size_t i = 0; i < with->BGResVector.size(); ++i)
                    expectNear(with->BGResVector[i], without->BGResVector[i]);
        }
    }
    // With no level that is a number, no band has a curve and no speed a level.
    const auto none = make(false, std::nan(""));
    for (TMeasurement &m : none->MeasurementList)
        m.LwSpectrum.assign(9, std::nan(""));
    CalcMeasurementLw(*none);
    for (const auto &curve : none->ResVector)
        EXPECT_EQ(curve, std::vector<double>({EmptyValue, 0, 0, 0}));
    for (int v = 1; v <= 25; ++v)
        EXPECT_EQ(none->Lw[v], EmptyValue) << v;
}

// The calculation takes its inner loops four bands at a time where the processor allows; the
// plain forms must give the same results.
TEST(MeasurementKernels, VectorAndPlainFormsAgree)
{
    const auto run = [](bool vector) {
        AllowVectorKernels(vector);
        auto item = std::make_unique<TTurbineMeasurementInformation>(27);
        item->SetHubHeight(95);
        item->SetRoughness(0.1);
        item->SetTemp(281);
        item->SetPressure(99.2);
        item->SetResultType(mtLinear);
        item->DeltaLList[0].Distance = 130;
        std::mt19937 rng(5);
        std::normal_distribution<double> noise(0, 1.5);
        std::uniform_real_distribution<double> speed(3, 11);
        for (int k = 0; k < 40; ++k) {
            TMeasurement m(27);
            m.V10 = k == 7 ? -200 : speed(rng);
            for (int i = 0; i < 27; ++i)
                m.LwSpectrum[std::size_t(i)] = 55 - 0.03 * (i - 12) * (i - 12) + m.V10 + noise(rng);
            item->MeasurementList.push_back(m);
        }
        for (int k = 0; k < 12; ++k) {
            TBackgroundMeasurement b(27);
            b.V10 = speed(rng);
            for (int i = 0; i < 27; ++i)
                b.LwSpectrum[std::size_t(i)] = 47 - 0.03 * (i - 12) * (i - 12) + noise(rng);
            item->BackgroundList.push_back(b);
        }
        CalcMeasurementLw(*item);
        AllowVectorKernels(true);
        return item;
    };
    const auto vector = run(true);
    const auto plain = run(false);
    int excluded = 0;
    for (std::size_t k = 0; k < vector->MeasurementList.size(); ++k)
        for (std::size_t i = 0; i < 27; ++i) {
            const double a = vector->MeasurementList[k].CorrectedLw[i];
            ASSERT_NEAR(a, plain->MeasurementList[k].CorrectedLw[i], 1e-11) << k << " " << i;
            excluded += a == -200;
        }
    EXPECT_GT(excluded, 5); // some bands lie too close to the background
    for (int j = 1; j <= 25; ++j)
        EXPECT_NEAR(vector->Lw[j], plain->Lw[j], 1e-8) << j;
    for (std::size_t i = 0; i < 27; ++i)
        EXPECT_NEAR(vector->Spectrum[i], plain->Spectrum[i], 1e-8) << i;
}

TEST_F(ThirdOctaveMeasurementLw, LinearDataUseTheThirdOctaveWeights)
{
    FlatSixty();
    item.SetResultType(mtLinear);
    CalcMeasurementLw(item);
    EXPECT_NEAR(item.Lw[10], 116.7338, 1e-4);
    EXPECT_NEAR(item.Spectrum[16] - item.Spectrum[0], 44.7, 1e-6);
    EXPECT_NEAR(TDecibel::Add(item.Spectrum), 0, 1e-9);

    item.SetResultType(mtAWeighted);
    CalcMeasurementLw(item);
    EXPECT_NEAR(item.Lw[10], 60 + 10 * std::log10(27.0) + 45, 1e-6);
    EXPECT_EQ(item.ResVector.size(), 28u);
}

} // namespace

// A background row whose band is still empty (typed half-way) takes no part in that band's curve,
// and a band without any background level is left uncorrected: the curve never falls to -250 dB
// levels that would then enter the turbine's fit.
TEST_F(MeasurementLw, EmptyBackgroundLevelsTakeNoPartInTheCurve)
{
    FlatSixty();
    const auto background = [](double v10) {
        return [v10](int band) { return band == 2 ? EmptyValue : 40 + v10; };
    };
    for (const double v10 : {4.0, 6.0, 8.0})
        AddBackground(v10, background(v10));
    CalcMeasurementLw(item);
    std::vector<std::vector<double>> whole;
    for (const TMeasurement &m : item.MeasurementList)
        whole.push_back(m.CorrectedLw);
    const std::vector<double> bandCurve = item.BGResVector[0];

    // The same rows, plus one whose first band is not typed yet.
    AddBackground(7.0, [](int band) { return band == 0 || band == 2 ? EmptyValue : 47.0; });
    CalcMeasurementLw(item);
    for (std::size_t k = 0; k < item.MeasurementList.size(); ++k) {
        const TMeasurement &m = item.MeasurementList[k];
        EXPECT_DOUBLE_EQ(m.CorrectedLw[0], whole[k][0]) << "point " << k;
        // Band 2 has no background level at all: nothing to take away.
        EXPECT_DOUBLE_EQ(m.CorrectedLw[2], 60) << "point " << k;
        for (double level : m.CorrectedLw)
            EXPECT_GT(level, EmptyValue) << "point " << k;
    }
    for (std::size_t c = 0; c < bandCurve.size(); ++c)
        EXPECT_NEAR(item.BGResVector[0][c], bandCurve[c], 1e-9);
    EXPECT_DOUBLE_EQ(item.BGResVector[2][0], EmptyValue);
}

// A band whose every level the background correction excludes has no level: it is not the bare
// distance term, and the total is the sum of the other bands. Flat 60 dB at R1 = 100 m gives
// 60 + 40 + 5 = 105 dB per band; eight bands sum to 105 + 10 lg 8 = 114.0309 dB.
TEST_F(MeasurementLw, ABandWithoutAUsableLevelHasNoLevel)
{
    item.SetBackgroundCorrectionType(2);
    FlatSixty();
    // Background at 100 dB in the 500 Hz band only: every 500 Hz level lies under it.
    AddBackground(6, [](int band) { return band == 4 ? 100.0 : -200.0; });
    CalcMeasurementLw(item);
    EXPECT_EQ(BandsWithoutLevels(item), std::vector<int>{4});
    for (int j = item.CutInSpeed(); j <= item.CutOutSpeed(); ++j)
        ASSERT_NEAR(item.Lw[j], 114.0309, 1e-4) << j;
    const auto table = MeasurementBandTable(item, true);
    EXPECT_EQ(table[9][4], -200);
    EXPECT_NEAR(table[9][3], 105, 1e-9);
    // The reference spectrum leaves the band out, and the others are its shape.
    EXPECT_EQ(item.Spectrum[4], -200);
    for (int b : {0, 1, 2, 3, 5, 6, 7, 8})
        EXPECT_NEAR(item.Spectrum[std::size_t(b)], -10 * std::log10(8.0), 1e-9) << b;
}

// The reference spectrum is averaged over the whole speeds the points cover, not over rows that
// only hold a level or hold none. Points at hub speeds 5.57 .. 8.36 m/s (V10 4 and 6 m/s at
// 80 m): rows 6, 7 and 8. The 31.5 Hz band rises 1 dB per m/s of V10 from 50 dB, the others
// stay at 50 dB: at hub speed v the 31.5 Hz level is 50 + (v / F - 4) dB.
TEST_F(MeasurementLw, ReferenceSpectrumIsTheMeanOverTheCoveredSpeeds)
{
    for (const double v10 : {4.0, 5.0, 6.0})
        AddPoint(v10, [v10](int band) { return band == 0 ? 50.0 + (v10 - 4) : 50.0; });
    item.DeltaLList[0].Distance = 100;
    CalcMeasurementLw(item);
    // The mean of each band relative to its row's total over rows 6, 7 and 8, worked out in
    // energies: total(v) = 10 lg(8 * 10^5 + 10^(L(v)/10)), relative level L - total.
    double mean0 = 0, mean1 = 0;
    for (const int v : {6, 7, 8}) {
        const double low = 50 + (v / F - 4);
        const double total = 10 * std::log10(8 * 1e5 + std::pow(10.0, low / 10));
        mean0 += (low - total) / 3;
        mean1 += (50 - total) / 3;
    }
    const double sum = 10 * std::log10(std::pow(10.0, mean0 / 10) + 8 * std::pow(10.0, mean1 / 10));
    EXPECT_NEAR(item.Spectrum[0], mean0 - sum, 1e-6);
    EXPECT_NEAR(item.Spectrum[1], mean1 - sum, 1e-6);
}
