/*
 * Feeds each accepted sample both to a running polynomial fit and to two parallel arrays, so that
 * Calculate can solve from the sums alone and the residual methods can then compare the stored
 * samples with the solved coefficients.
 */
#include "leastsquare.h"

#include <algorithm>
#include <cmath>

TLeastSquareLine_Calculator::TLeastSquareLine_Calculator(int AOrder, int ANrOfSamples)
    : FNrOfSamples(std::max(ANrOfSamples, 0)), FFit(AOrder), FB(std::max(AOrder, 0))
{
    FX.reserve(std::size_t(FNrOfSamples));
    FY.reserve(std::size_t(FNrOfSamples));
}

void TLeastSquareLine_Calculator::AddXY(double AXValue, double AYValue)
{
    ++FNrOfXYValues;
    if (FNrOfXYValues > FNrOfSamples)
        return;
    FFit.Add(AXValue, AYValue);
    FX.push_back(AXValue);
    FY.push_back(AYValue);
}

bool TLeastSquareLine_Calculator::Calculate(TMatrix &ARes)
{
    const int order = FFit.Order();
    // Solves straight into FB's storage, which the residual methods read; before this call FB is
    // all 0 and the residuals equal the y values.
    FFit.Solve(std::span<double>(FB.Data().data(), std::size_t(order)));
    ARes.Resize(1, order);
    for (int k = 1; k <= order; ++k)
        ARes.SetVal(1, k, FB.GetVal(k));
    return true;
}

TVector TLeastSquareLine_Calculator::getResiduVector() const
{
    // With 5 samples planned and 3 added, elements 4 and 5 stay 0 and add nothing to the length.
    TVector res(FNrOfSamples);
    for (std::size_t r = 0; r < FX.size(); ++r)
        res.SetVal(int(r) + 1, FY[r] - EvaluatePolynomial(FB, FX[r]));
    return res;
}

double TLeastSquareLine_Calculator::getResiduLength() const
{
    return getResiduVector().Leng();
}

double EvaluatePolynomial(const TVector &Coefficients, double X)
{
    const Eigen::VectorXd &c = Coefficients.Data();
    return EvaluatePolynomial(std::span<const double>(c.data(), std::size_t(c.size())), X);
}
