/*
 * Compares the batch level and energy conversions, the background subtraction and the cubic fit
 * sums with results worked out here one value at a time. Each test runs twice, with the vector
 * kernels allowed and then refused, so both code paths answer to the same expectations. The inputs
 * mix ordinary values with limits, NaN and lengths that do not fill a block of four, because the
 * end of an array and the odd values are where the two paths can part.
 */
#include "decibel.h"
#include "fitsums.h"
#include "levelmath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace {

constexpr double Nan = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

// Every check runs with the four-wide kernels (where the processor has them) and with the plain
// forms.
class LevelMath : public testing::TestWithParam<bool>
{
protected:
    // The switch lies outside the fixture and outlasts a test, so TearDown turns it on again
    // whatever the parameter was.
    void SetUp() override { AllowVectorKernels(GetParam()); }
    void TearDown() override { AllowVectorKernels(true); }
};

INSTANTIATE_TEST_SUITE_P(Kernels, LevelMath, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool> &info) {
                             return info.param ? "Vector" : "Plain";
                         });

// The batch forms must agree with the scalar ones, which define the results, to a few units in
// the last place over the whole level range, and exactly at the limits.
TEST_P(LevelMath, EnergiesAgreeWithTheScalarForm)
{
    // A fixed seed gives the vector and the plain run the same levels, so a failure can be
    // repeated.
    std::mt19937_64 rng(7);
    std::uniform_real_distribution<double> level(-199.999, 199.999);
    // 20003 is 4 * 5000 + 3, so three values are left over after the last full block of four.
    std::vector<double> L(20003);
    for (double &l : L)
        l = level(rng);
    const std::vector<double> limits = {-200, -200.0001, -250,     -300,  -1e300,
                                        -Inf, 200,       200.0001, 1e300, Inf,
                                        0,    -0.0,      1e-300,   60,    63.0103};
    // A step of 7 shares no factor with 4, so the special values land in each position of a block:
    // indices 0, 7, 14 and 21 are positions 0, 3, 2 and 1.
    for (std::size_t k = 0; k < limits.size(); ++k)
        L[k * 7] = limits[k];
    // Index 3 is no multiple of 7, so no limit is overwritten, and the NaN shares the first block
    // with the -200 at index 0.
    L[3] = Nan;
    std::vector<double> E(L.size());
    LevelsToEnergies(L, E);
    double worst = 0;
    for (std::size_t i = 0; i < L.size(); ++i) {
        const double expected = TDecibel::LevelToEnergy(L[i]);
        // NaN needs its own check: std::max(worst, NaN) returns worst, so the ratio below would
        // hide it.
        if (std::isnan(expected)) {
            EXPECT_TRUE(std::isnan(E[i])) << i;
            continue;
        }
        // Zero cannot be the divisor of the relative error, so here the batch result must be
        // exactly 0.
        if (expected == 0) {
            EXPECT_EQ(E[i], 0) << L[i];
            continue;
        }
        worst = std::max(worst, std::fabs(E[i] / expected - 1));
    }
    EXPECT_LE(worst, 4 * std::numeric_limits<double>::epsilon());
    // Index 42 holds limits[6], the level 200, where a few units in the last place are not good
    // enough.
    EXPECT_EQ(E[7 * 6], TDecibel::LevelToEnergy(200));
}

TEST_P(LevelMath, LevelsAgreeWithTheScalarForm)
{
    std::mt19937_64 rng(11);
    // Energies of 1e-20 and 1e20 are -200 and 200 dB, so about a fifth of these values lie beyond
    // the level range.
    std::uniform_real_distribution<double> exponent(-25, 25);
    std::vector<double> E(20003);
    for (double &e : E)
        e = std::pow(10.0, exponent(rng));
    const std::vector<double> limits = {0,
                                        -0.0,
                                        -1,
                                        -Inf,
                                        Inf,
                                        1e-20,
                                        1e20,
                                        1e-300,
                                        5e-324,
                                        1e300,
                                        1,
                                        2,
                                        0.5,
                                        1.0000000001,
                                        0.9999999999,
                                        1.4142135623730951,
                                        1e-20 * 0.999};
    // A step of 5 also visits each position of a block of four, and it leaves index 2 free for the
    // NaN.
    for (std::size_t k = 0; k < limits.size(); ++k)
        E[k * 5] = limits[k];
    E[2] = Nan;
    std::vector<double> L(E.size());
    EnergiesToLevels(E, L);
    for (std::size_t i = 0; i < E.size(); ++i) {
        const double expected = TDecibel::EnergyToLevel(E[i]);
        if (std::isnan(expected)) {
            EXPECT_TRUE(std::isnan(L[i])) << i;
            continue;
        }
        // The fixed part of the tolerance carries energies near 1, whose level is close to 0 dB;
        // at 200 dB the limit grows to 2.1e-13.
        ASSERT_NEAR(L[i], expected, 1e-14 + 1e-15 * std::fabs(expected)) << "energy " << E[i];
    }
}

TEST_P(LevelMath, AnyLengthAndEmpty)
{
    // Lengths 0 to 10 give no block, one block and two blocks of four, with each possible
    // remainder. The start value -1 in E exposes an element that was never written.
    for (std::size_t n = 0; n < 11; ++n) {
        std::vector<double> L(n, 40.0), E(n, -1.0), back(n, 0.0);
        LevelsToEnergies(L, E);
        EnergiesToLevels(E, back);
        for (std::size_t i = 0; i < n; ++i) {
            EXPECT_NEAR(E[i], 1e4, 1e-10) << n;
            EXPECT_NEAR(back[i], 40, 1e-13) << n;
        }
    }
}

TEST_P(LevelMath, BackgroundSubtractionOfOrdinaryLevels)
{
    // Eleven bands (a short last block). The background c0 + 0.5 x + 0.1 x^2 at x = 5 is c0 + 5;
    // every third band's is 10 dB higher, which excludes bands 0, 3 and 6.
    const std::size_t n = 11;
    std::vector<double> Lm(n), c0(n), c1(n, 0.5), c2(n, 0.1), out(n, 1.0);
    for (std::size_t i = 0; i < n; ++i) {
        c0[i] = 2 + 0.5 * double(i) + (i % 3 == 0 ? 10 : 0);
        Lm[i] = 12 + 0.3 * double(i * i); // 12 .. 42 dB
    }
    // Neither -1 nor the 1.0 in out may survive: the call replaces the energy and does not add to
    // it.
    double energy = -1;
    ASSERT_TRUE(SubtractBackground(Lm, c0.data(), c1.data(), c2.data(), 5, 3, out, energy));
    double expectedEnergy = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double Lb = c0[i] + 5;
        const double expected = Lb > Lm[i] - 3 ? -200 : TDecibel::Subtract(Lm[i], Lb);
        EXPECT_NEAR(out[i], expected, 1e-12) << i;
        // An excluded band adds nothing to the energy sum, not even the tiny energy of -200 dB.
        if (expected > -200)
            expectedEnergy += TDecibel::LevelToEnergy(expected);
    }
    // Band 6 has background 15 + 5 = 20 against 22.8 - 3 = 19.8 and is excluded. Band 9 is raised
    // by 10 dB too, but 21.5 stays below 36.3 - 3 = 33.3, so it is corrected.
    EXPECT_DOUBLE_EQ(out[6], -200);
    EXPECT_GT(out[9], -200);
    EXPECT_NEAR(energy, expectedEnergy, 1e-12 * expectedEnergy);
}

TEST_P(LevelMath, BackgroundSubtractionLeavesUnusualLevelsToTheCaller)
{
    struct Case
    {
        const char *name;
        double measured, background;
    };
    // In the last case the two levels are 3 dB apart and in range, but their energy difference is
    // just under 1e-20, which is a level slightly below -200.
    const Case cases[] = {
        {"empty measured level", -200, 30},
        {"sentinel measured level", -300, 30},
        {"measured level out of range", 250, 30},
        {"NaN", std::numeric_limits<double>::quiet_NaN(), 30},
        {"empty background", 60, -200},
        {"background near the limit", 60, -199.995},
        {"what remains is not a level", -196.98, -199.98},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<double> Lm(6, 50.0), c0(6, 20.0), c1(6, 0.0), c2(6, 0.0), out(6);
        // Only band 4 is unusual, the first one after a full block of four. One such band must
        // make the whole call return false; what out and energy then hold is not checked.
        Lm[4] = c.measured;
        c0[4] = c.background;
        double energy = 0;
        EXPECT_FALSE(SubtractBackground(Lm, c0.data(), c1.data(), c2.data(), 7, 3, out, energy));
    }
}

TEST_P(LevelMath, FitSumsOverPointsThatEnterEachFit)
{
    // Six bands; band 1 misses the second point, band 5 every point.
    const int n = 6;
    const std::vector<std::vector<double>> levels = {
        {40, 41, 42, 43, 44, -200}, {50, -200, 52, 53, 54, -250}, {60, 61, 62, 63, 64, -200.5}};
    const double xs[] = {4, 7.5, 11};
    const double totals[] = {70, 71, 72};
    std::vector<TFitPoint> points;
    for (std::size_t r = 0; r < 3; ++r) {
        // The point is given the address of its row, so levels must stay in place until the sums
        // are taken.
        TFitPoint p{levels[r].data(), totals[r], {}};
        double power = 1;
        for (double &v : p.Powers) {
            v = power;
            power *= xs[r];
        }
        points.push_back(p);
    }
    // Each power k has a row of n + 1 sums, the bands first and the total last: with n = 6, S[2 *
    // 7 + 6] is the sum of x^2 for the total. A cubic needs powers 0 to 6 in S and 0 to 3 in T.
    std::vector<double> S(7 * (n + 1), 1.0), T(4 * (n + 1), 1.0); // the sums add to what is there
    AccumulateCubicFits(points, n, S.data(), T.data());
    for (int i = 0; i <= n; ++i) {
        for (int k = 0; k < 7; ++k) {
            double s = 1, t = 1;
            for (std::size_t r = 0; r < 3; ++r) {
                const double y = i == n ? totals[r] : levels[r][std::size_t(i)];
                // The total enters at every point, a band only above -200. Band 1 therefore ends
                // with S0 = 1 + 2 = 3, and band 5 keeps its start value 1 throughout.
                if (i < n && !(y > -200))
                    continue;
                s += std::pow(xs[r], k);
                t += y * std::pow(xs[r], k);
            }
            EXPECT_NEAR(S[std::size_t(k * (n + 1) + i)], s, 1e-9 * s) << "fit " << i << " S" << k;
            if (k < 4) {
                EXPECT_NEAR(T[std::size_t(k * (n + 1) + i)], t, 1e-9 * std::fabs(t))
                    << "fit " << i << " T" << k;
            }
        }
    }
}

} // namespace
