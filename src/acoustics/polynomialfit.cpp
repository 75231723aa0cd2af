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
bool SolveBlock(std::span<const double> powerSums, std::span<const double> moments, int m,
                std::span<double> out)
{
    Mat a;
    Vec b;
    a.resize(m, m);
    b.resize(m);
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
    return Solve(FOrder, FPowerSums, FMoments, FNrOfDistinct, Coefficients);
}

int TPolynomialFit::Solve(int Order, std::span<const double> PowerSums,
                          std::span<const double> Moments, int NrOfDistinctX,
                          std::span<double> Coefficients)
{
    const int n =
        std::min({Order, static_cast<int>(Coefficients.size()), static_cast<int>(Moments.size()),
                  (static_cast<int>(PowerSums.size()) + 1) / 2});
    std::fill(Coefficients.begin(), Coefficients.end(), 0.0);
    // With m distinct x values the first m normal equations are regular; should rounding still
    // make them singular (x values that differ in the last digits only), fewer are used.
    for (int m = std::min(n, NrOfDistinctX); m > 0; --m) {
        constexpr int SmallOrder = 8;
        using SmallMat =
            Eigen::Matrix<double, Eigen::Dynamic, Eigen::Dynamic, 0, SmallOrder, SmallOrder>;
        using SmallVec = Eigen::Matrix<double, Eigen::Dynamic, 1, 0, SmallOrder, 1>;
        // The usual orders with sizes fixed at compile time, the rest on the stack or the heap.
        bool solved = false;
        switch (m) {
        case 1:
            solved = SolveBlock<Eigen::Matrix<double, 1, 1>, Eigen::Matrix<double, 1, 1>>(
                PowerSums, Moments, m, Coefficients);
            break;
        case 2:
            solved =
                SolveBlock<Eigen::Matrix2d, Eigen::Vector2d>(PowerSums, Moments, m, Coefficients);
            break;
        case 3:
            solved =
                SolveBlock<Eigen::Matrix3d, Eigen::Vector3d>(PowerSums, Moments, m, Coefficients);
            break;
        case 4:
            solved =
                SolveBlock<Eigen::Matrix4d, Eigen::Vector4d>(PowerSums, Moments, m, Coefficients);
            break;
        default:
            solved = m <= SmallOrder
                         ? SolveBlock<SmallMat, SmallVec>(PowerSums, Moments, m, Coefficients)
                         : SolveBlock<Eigen::MatrixXd, Eigen::VectorXd>(PowerSums, Moments, m,
                                                                        Coefficients);
            break;
        }
        if (solved)
            return m;
    }
    std::fill(Coefficients.begin(), Coefficients.end(), 0.0);
    return 0;
}
