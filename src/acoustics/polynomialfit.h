#pragma once

#include <span>
#include <vector>

/// The normal equations of a least-squares polynomial fit, accumulated as sums: the power sums
/// S_k = sum x^k (k = 0 .. 2*Order-2), which make up XᵀX, and the moments T_k = sum y x^k
/// (k = 0 .. Order-1), which make up Xᵀy. Adding a sample allocates nothing.
///
/// "Order" is the number of coefficients: 3 a quadratic, 4 a cubic.
class TPolynomialFit
{
public:
    explicit TPolynomialFit(int Order);

    int Order() const { return FOrder; }
    /// Number of stored sums of x powers, 2*Order-1 (0 for order 0).
    int NrOfPowers() const { return static_cast<int>(FPowerSums.size()); }
    /// Forgets every sample; the fit can be reused without allocating.
    void Reset();

    void Add(double x, double y);
    /// Writes the Order coefficients, constant term first, of the polynomial that minimises the
    /// squared residuals. With fewer distinct x values than Order the system has no unique
    /// solution; the fit then uses as many coefficients as there are distinct x values (the
    /// interpolating polynomial through the mean y at each x) and the higher ones are 0. No samples
    /// give all zeros. Returns the number of coefficients actually fitted.
    int Solve(std::span<double> Coefficients) const;

    /// The same solution from sums accumulated elsewhere: PowerSums holds S_0 .. S_(2*Order-2),
    /// Moments T_0 .. T_(Order-1), and NrOfDistinctX the number of distinct x values (counted up
    /// to Order) among the samples.
    static int Solve(int Order, std::span<const double> PowerSums, std::span<const double> Moments,
                     int NrOfDistinctX, std::span<double> Coefficients);

    /// Number of distinct x values seen, counted up to Order.
    int NrOfDistinctX() const { return FNrOfDistinct; }

private:
    void NoteX(double x)
    {
        if (FNrOfDistinct == FOrder)
            return;
        for (int i = 0; i < FNrOfDistinct; ++i)
            if (FDistinct[i] == x)
                return;
        FDistinct[FNrOfDistinct++] = x;
    }

    int FOrder;
    std::vector<double> FPowerSums;
    std::vector<double> FMoments;
    std::vector<double> FDistinct;
    int FNrOfDistinct = 0;
};

/// Sum over k = 1 .. n of c_k X^(k-1): element 1 (index 0) is the constant term. An empty
/// vector gives 0.
inline double EvaluatePolynomial(std::span<const double> Coefficients, double X)
{
    double sum = 0.0;
    double power = 1.0;
    for (const double c : Coefficients) {
        sum += c * power;
        power *= X;
    }
    return sum;
}
inline double EvaluatePolynomial(const std::vector<double> &Coefficients, double X)
{
    return EvaluatePolynomial(std::span<const double>(Coefficients), X);
}
