#pragma once

#include "matrix.h"
#include "polynomialfit.h"

#include <span>
#include <vector>

/// Fits a polynomial in one variable to (x, y) samples by least squares.
///
/// The calculator is sized for ANrOfSamples samples; further AddXY calls are counted but their
/// samples dropped. The normal equations are accumulated as the samples arrive (no design matrix
/// is built), and the samples are kept only for the residuals.
class TLeastSquareLine_Calculator
{
public:
    TLeastSquareLine_Calculator(int AOrder, int ANrOfSamples);
    virtual ~TLeastSquareLine_Calculator() = default;

    void AddXY(double AXValue, double AYValue);
    /// Fits, resizes ARes to 1 column by AOrder rows holding the coefficients (constant term in
    /// row 1) and copies them into B. Always true. With fewer distinct x values than AOrder, the
    /// fit uses as many coefficients as there are distinct x values and leaves the higher ones 0;
    /// with no sample every coefficient is 0.
    bool Calculate(TMatrix &ARes);
    /// One element per sample row: y - p(x) with p the coefficients B. Rows never filled give 0.
    TVector getResiduVector() const;
    /// Euclidean length of the residual vector.
    double getResiduLength() const;

    /// Number of AddXY calls so far, dropped samples included.
    int NrOfXYValues() const { return FNrOfXYValues; }
    int Order() const { return FFit.Order(); }
    int NrOfSamples() const { return FNrOfSamples; }
    /// The coefficients after Calculate (all 0 before), element 1 the constant term.
    const TVector &B() const { return FB; }

private:
    int FNrOfSamples;
    int FNrOfXYValues = 0;
    TPolynomialFit FFit;
    std::vector<double> FX;
    std::vector<double> FY;
    TVector FB;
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
double EvaluatePolynomial(const TVector &Coefficients, double X);
inline double EvaluatePolynomial(const std::vector<double> &Coefficients, double X)
{
    return EvaluatePolynomial(std::span<const double>(Coefficients), X);
}
