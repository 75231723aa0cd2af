#include "polynomialfit.h"

#include <Eigen/Core>
#include <Eigen/LU>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Solves the normal equations of the first m coefficients. False when the system is singular to
// working precision (a pivot vanishes next to the largest sum) or gives no finite answer.
template <typename Mat, typename Vec>
bool SolveBlock(const std::vector<double> &powerSums, const std::vector<double> &moments, int m,
                std::span<double> out)
{
    Mat a(m, m);
    Vec b(m);
    for (int i = 0; i < m; ++i) {
        b(i) = moments[std::size_t(i)];
        for (int j = 0; j < m; ++j)
            a(i, j) = powerSums[std::size_t(i + j)];
    }
    const double scale = a.cwiseAbs().maxCoeff();
    if (!(scale > 0) || !std::isfinite(scale))
        return false;
    const Eigen::PartialPivLU<Mat> lu(a);
    const double tolerance = scale * m * std::numeric_limits<double>::epsilon();
    if ((lu.matrixLU().diagonal().cwiseAbs().array() <= tolerance).any())
        return false;
    const Vec x = lu.solve(b);
    if (!x.allFinite())
        return false;
    for (int i = 0; i < m; ++i)
        out[std::size_t(i)] = x(i);
    return true;
}

} // namespace

TPolynomialFit::TPolynomialFit(int Order)
    : FOrder(std::max(Order, 0)), FPowerSums(std::size_t(FOrder > 0 ? 2 * FOrder - 1 : 0), 0.0),
      FMoments(std::size_t(FOrder), 0.0), FDistinct(std::size_t(FOrder), 0.0)
{
}

void TPolynomialFit::Reset()
{
    std::fill(FPowerSums.begin(), FPowerSums.end(), 0.0);
    std::fill(FMoments.begin(), FMoments.end(), 0.0);
    FNrOfDistinct = 0;
}

void TPolynomialFit::Add(double x, double y)
{
    double p = 1.0;
    for (int k = 0; k < NrOfPowers(); ++k) {
        FPowerSums[std::size_t(k)] += p;
        if (k < FOrder)
            FMoments[std::size_t(k)] += y * p;
        p *= x;
    }
    NoteX(x);
}

int TPolynomialFit::Solve(std::span<double> Coefficients) const
{
    const int n = std::min<int>(FOrder, static_cast<int>(Coefficients.size()));
    std::fill(Coefficients.begin(), Coefficients.end(), 0.0);
    // With m distinct x values the first m normal equations are regular; should rounding still
    // make them singular (x values that differ in the last digits only), fewer are used.
    for (int m = std::min(n, FNrOfDistinct); m > 0; --m) {
        constexpr int SmallOrder = 8;
        using SmallMat =
            Eigen::Matrix<double, Eigen::Dynamic, Eigen::Dynamic, 0, SmallOrder, SmallOrder>;
        using SmallVec = Eigen::Matrix<double, Eigen::Dynamic, 1, 0, SmallOrder, 1>;
        const bool solved =
            m <= SmallOrder
                ? SolveBlock<SmallMat, SmallVec>(FPowerSums, FMoments, m, Coefficients)
                : SolveBlock<Eigen::MatrixXd, Eigen::VectorXd>(FPowerSums, FMoments, m,
                                                               Coefficients);
        if (solved)
            return m;
    }
    std::fill(Coefficients.begin(), Coefficients.end(), 0.0);
    return 0;
}
