/*
 * Checks least-squares polynomial fitting, polynomial evaluation and table interpolation against
 * values that can be worked out by hand. The fit tests pass (x, y) samples through Fit, which
 * loads a fresh TPolynomialFit and then solves it, and ExpectCoefficients compares the result term
 * by term, constant first. Sample takes exact points from a known polynomial, so its own
 * coefficients are the expected answer. Table builds the input of the interpolation tests.
 */
#include "advmatrix.h"
#include "polynomialfit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace {

// The order is the number of coefficients, not the degree: order 2 fits a line, order 4 a cubic.
std::vector<double> Fit(int order, const std::vector<std::pair<double, double>> &xy)
{
    TPolynomialFit fit(order);
    for (const auto &[x, y] : xy)
        fit.Add(x, y);
    std::vector<double> coeffs(static_cast<std::size_t>(order));
    fit.Solve(coeffs);
    return coeffs;
}

std::vector<std::pair<double, double>> Sample(const std::function<double(double)> &p,
                                              std::initializer_list<double> xs)
{
    std::vector<std::pair<double, double>> xy;
    for (const double x : xs)
        xy.emplace_back(x, p(x));
    return xy;
}

void ExpectCoefficients(const std::vector<double> &actual, const std::vector<double> &expected,
                        double tolerance)
{
    // A size mismatch must end the helper here, as the loop indexes both vectors by the expected
    // size.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t k = 0; k < expected.size(); ++k)
        EXPECT_NEAR(actual[k], expected[k], tolerance) << "coefficient " << k;
}

TEST(LeastSquareFit, RecoversKnownPolynomials)
{
    ExpectCoefficients(Fit(2, {{1, 3}, {2, 5}, {3, 7}}), {1, 2}, 1e-12);
    ExpectCoefficients(
        Fit(3, Sample([](double x) { return 2 - x + 0.5 * x * x; }, {1, 2, 3, 4, 5})), {2, -1, 0.5},
        1e-9);
    // A cubic over the wind speeds and levels the measurement fits see.
    const auto cubic = [](double x) { return 70 + 3 * x - 0.4 * x * x + 0.01 * x * x * x; };
    ExpectCoefficients(Fit(4, Sample(cubic, {4.1, 5.6, 6.2, 7.9, 8.3, 9.7, 11.2, 14.8})),
                       {70, 3, -0.4, 0.01}, 1e-7);
}

TEST(LeastSquareFit, MinimisesTheSquaredResiduals)
{
    // The regression line of these four points is y = 1.3 + 1.8x.
    ExpectCoefficients(Fit(2, {{0, 1.5}, {1, 2.5}, {2, 5.5}, {3, 6.5}}), {1.3, 1.8}, 1e-12);
}

TEST(LeastSquareFit, TooFewDistinctXFitsALowerOrder)
{
    struct Case
    {
        const char *name;
        int order;
        std::vector<std::pair<double, double>> xy;
        std::vector<double> expected;
    };
    const auto quadratic = [](double x) { return 40 + 2 * x - 0.25 * x * x; };
    // With fewer distinct x than coefficients, the higher terms come out as 0. For the two speeds,
    // the levels at 5 average to 41, so the slope is (51 - 41) / 5 = 2 and the constant 41 - 2 * 5
    // = 31.
    const Case cases[] = {
        {"no samples", 4, {}, {0, 0, 0, 0}},
        {"no samples, room for some", 3, {}, {0, 0, 0}},
        {"one speed: the mean level", 4, {{7, 50}, {7, 52}}, {51, 0, 0, 0}},
        {"two speeds: the line through the means", 4, {{5, 40}, {5, 42}, {10, 51}}, {31, 2, 0, 0}},
        {"three speeds and a cubic: the quadratic through them",
         4,
         Sample(quadratic, {4, 8, 12}),
         {40, 2, -0.25, 0}},
        {"repeated speeds count once", 3, {{6, 45}, {6, 45}, {6, 45}, {9, 48}}, {39, 1, 0}},
        {"zero speed", 4, {{0, 30}}, {30, 0, 0, 0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ExpectCoefficients(Fit(c.order, c.xy), c.expected, 1e-9);
    }
}

TEST(EvaluatePolynomial, SumsFromTheConstantTerm)
{
    // 1 + 2 * 2 + 3 * 4 = 17; an empty list sums to 0.
    EXPECT_DOUBLE_EQ(EvaluatePolynomial(std::vector<double>{1, 2, 3}, 2), 17);
    EXPECT_DOUBLE_EQ(EvaluatePolynomial(std::vector<double>{5}, 0), 5);
    EXPECT_DOUBLE_EQ(EvaluatePolynomial(std::vector<double>{1, 2, 3}, -1), 2);
    EXPECT_DOUBLE_EQ(EvaluatePolynomial(std::vector<double>{}, 3), 0);
}

TAdvMatrix Table(std::initializer_list<std::pair<double, double>> rows)
{
    TAdvMatrix t;
    // Column 1 holds x and column 2 holds y; SetVal counts both indices from 1, hence the
    // increment before the writes.
    t.Resize(2, int(rows.size()));
    int r = 0;
    for (const auto &[x, y] : rows) {
        ++r;
        t.SetVal(1, r, x);
        t.SetVal(2, r, y);
    }
    return t;
}

TEST(Interpolation, AtBetweenAndBeyondTheRows)
{
    TAdvMatrix t = Table({{5, 90}, {7, 94}, {10, 100}});
    struct Case
    {
        double v, expected;
    };
    // Between rows the value is linear: 8.5 lies halfway from 7 to 10, giving 94 + 0.5 * 6 = 97.
    // Beyond either end the nearest row's value is held.
    for (const Case &c : {Case{6, 92},
                          {8.5, 97},
                          {7, 94},
                          {5, 90},
                          {4, 90},
                          {10, 100},
                          {12, 100},
                          {9.999, 99.998}}) {
        SCOPED_TRACE(c.v);
        EXPECT_NEAR(t.InterpolateValue(c.v), c.expected, 1e-9);
    }
}

TEST(Interpolation, SingleRowAndEmptyTable)
{
    TAdvMatrix one = Table({{8, 95}});
    for (const double v : {3.0, 8.0, 20.0})
        EXPECT_DOUBLE_EQ(one.InterpolateValue(v), 95) << v;

    TAdvMatrix empty;
    for (const double v : {-3.0, 0.0, 12.0})
        EXPECT_DOUBLE_EQ(empty.InterpolateValue(v), 0) << v;
}

} // namespace
