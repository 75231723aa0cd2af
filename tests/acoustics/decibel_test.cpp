/*
 * Pins down how TDecibel adds, subtracts, classifies and converts levels, and how ApplyAWeighting
 * changes a spectrum. Levels are plain doubles in which three values are reserved: -200 for empty,
 * -250 for invalid and -300 for special. Most expectations concern how these mix with real levels
 * and which of them wins. The tests share no state, and the larger ones run through a table of
 * cases, naming the current case in any failure.
 */
#include "decibel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

struct AddCase
{
    const char *name;
    std::vector<double> levels;
    double expected;
};

TEST(DecibelAdd, SumsAndSentinels)
{
    // Levels add as energies: 60, 60 and 50 give 10 * log10(2.1e6) = 63.2222. Empty levels are
    // skipped. The first other level that is not valid decides the result, so the order matters:
    // -300 before -250 gives -300, while 300 before -300 gives -250, the result for a level out of
    // range.
    const AddCase cases[] = {
        {"two equal levels", {60, 60}, 63.0103},
        {"one level", {60}, 60},
        {"nothing", {}, -200},
        {"only empties", {-200, -200}, -200},
        {"empty skipped", {70, -200}, 70},
        {"three bands", {60, 60, 50}, 63.2222},
        {"special met first", {60, -300, -250}, -300},
        {"invalid met first", {60, -250, -300}, -250},
        {"above the range", {60, 250}, -250},
        {"below the range", {60, -201}, -250},
        {"out of range before special", {300, -300}, -250},
        {"NaN is out of range", {60, std::numeric_limits<double>::quiet_NaN()}, -250},
        {"rounds to empty", {-200.004, 50}, 50},
    };
    for (const AddCase &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(TDecibel::Add(c.levels), c.expected, 5e-5);
    }
}

TEST(DecibelAdd, HighBoundsTheSum)
{
    // The second argument is the last index included. -1 includes nothing and gives the empty
    // level, 1 stops short of the special level at index 2, and 99 is cut to the end of the list.
    const std::vector<double> levels = {60, 60, -300};
    EXPECT_DOUBLE_EQ(TDecibel::Add(levels, -1), -200);
    EXPECT_DOUBLE_EQ(TDecibel::Add(levels, 0), 60);
    EXPECT_NEAR(TDecibel::Add(levels, 1), 63.0103, 5e-5);
    EXPECT_DOUBLE_EQ(TDecibel::Add(levels, 2), -300);
    EXPECT_DOUBLE_EQ(TDecibel::Add(levels, 99), -300);
}

TEST(DecibelSubtract, DifferencesAndSentinels)
{
    struct Case
    {
        double a, b, expected;
    };
    // A difference that leaves no energy, as 60 - 60 or 55 - 60, is empty rather than an error.
    // Subtracting an empty level changes nothing. If both operands are unusable the first one
    // decides: -250 - -300 gives -250, and -300 - 300 gives -300.
    const Case cases[] = {
        {63.0103, 60, 60.0}, {60, 60, -200},    {55, 60, -200},   {60, -200, 60},
        {-200, 50, -200},    {60, -250, -250},  {-300, 60, -300}, {300, 60, -250},
        {-250, -300, -250},  {60, -300, -300},  {60, 300, -250},  {-300, 300, -300},
        {50, 45, 48.3489},   {50, 40, 49.5424},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " - " << c.b);
        EXPECT_NEAR(TDecibel::Subtract(c.a, c.b), c.expected, 1e-3);
    }
}

TEST(DecibelStatus, RoundsToHundredthsBeforeClassifying)
{
    struct Case
    {
        double level;
        TDecibelStatus status;
    };
    // The reserved values have a tolerance through the rounding: -299.996 becomes -300.00 and is
    // special, while 200.006 becomes 200.01 and leaves the range.
    const Case cases[] = {
        {-200.004, TDecibelStatus::dsEmpty},
        {-199.99, TDecibelStatus::dsValid},
        {200.004, TDecibelStatus::dsValid},
        {200.006, TDecibelStatus::dsOutOfRange},
        {-299.996, TDecibelStatus::dsSpecial},
        {-250.0, TDecibelStatus::dsInvalid},
        {-200.0, TDecibelStatus::dsEmpty},
        {-200.006, TDecibelStatus::dsOutOfRange},
        {0.0, TDecibelStatus::dsValid},
        {1e300, TDecibelStatus::dsOutOfRange},
        {-1e300, TDecibelStatus::dsOutOfRange},
        {std::numeric_limits<double>::quiet_NaN(), TDecibelStatus::dsOutOfRange},
        // L * 100 lands exactly on a half here: ties go to the even neighbour.
        {200.005, TDecibelStatus::dsValid},
        {-200.005, TDecibelStatus::dsEmpty},
        {-199.995, TDecibelStatus::dsEmpty},
        {-250.005, TDecibelStatus::dsInvalid},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(TDecibel::StatusOf(c.level), c.status);
    }
}

TEST(DecibelEnergy, LimitsOfTheLevelRange)
{
    EXPECT_DOUBLE_EQ(TDecibel::LevelToLn, std::log(10.0) / 10.0);
    EXPECT_DOUBLE_EQ(TDecibel::MaxEnergy, std::exp(200.0 * std::log(10.0) / 10.0));
    // Energies stop growing at level 200, so 250 gives the same energy as 200.
    EXPECT_DOUBLE_EQ(TDecibel::LevelToEnergy(250), TDecibel::LevelToEnergy(200));
    EXPECT_NEAR(TDecibel::LevelToEnergy(200), 1e20, 1e6);
    // The empty level has energy 0, not the 1e-20 of the formula, and so adds nothing to a sum.
    EXPECT_DOUBLE_EQ(TDecibel::LevelToEnergy(-200), 0);
    EXPECT_DOUBLE_EQ(TDecibel::LevelToEnergy(-250), 0);
    EXPECT_NEAR(TDecibel::LevelToEnergy(30), 1000, 1e-9);
    EXPECT_DOUBLE_EQ(TDecibel::EnergyToLevel(1e30), 200);
    EXPECT_DOUBLE_EQ(TDecibel::EnergyToLevel(0), -200);
    EXPECT_DOUBLE_EQ(TDecibel::EnergyToLevel(-1), -200);
    // The plain formula would give -300 here, which is the special level; the result is held at
    // -200 instead.
    EXPECT_DOUBLE_EQ(TDecibel::EnergyToLevel(1e-30), -200);
    EXPECT_NEAR(TDecibel::EnergyToLevel(1e6), 60, 1e-12);
}

TEST(AWeighting, AddsTheTableOfTheSpectrumSizeAndKeepsEmptyBands)
{
    // The length of the spectrum selects the table: 9 values for octaves, 27 for third octaves.
    // Bands set to -200 or -250 must come out unchanged, or the weighting would turn them into
    // ordinary or out-of-range levels.
    std::vector<double> octave(9, 60.0);
    octave[3] = -200;
    ApplyAWeighting(octave);
    EXPECT_DOUBLE_EQ(octave[0], 60 - 39.4);
    EXPECT_DOUBLE_EQ(octave[3], -200);
    EXPECT_DOUBLE_EQ(octave[6], 61.2);

    std::vector<double> third(27, 60.0);
    third[26] = -250;
    ApplyAWeighting(third);
    EXPECT_DOUBLE_EQ(third[0], 60 - 44.7);
    EXPECT_DOUBLE_EQ(third[16], 60);
    EXPECT_DOUBLE_EQ(third[26], -250);
}

} // namespace
