#pragma once

#include <Eigen/Core>

/// A dense matrix addressed (column, row), both counted from 1, over Eigen storage.
/// Reads outside the size give 0 and writes outside the size are ignored, so callers can fill
/// and query tables without guarding every index.
class TMatrix
{
public:
    TMatrix() = default;
    TMatrix(int Nc, int Nr) { Resize(Nc, Nr); }
    virtual ~TMatrix() = default;
    TMatrix(const TMatrix &) = default;
    TMatrix &operator=(const TMatrix &) = default;

    /// Sets the size to Nc columns by Nr rows (negative counts are 0); existing elements keep
    /// their values, new ones are 0.
    bool Resize(int Nc, int Nr);
    int NrOfColumns() const { return static_cast<int>(FData.cols()); }
    int NrOfRows() const { return static_cast<int>(FData.rows()); }

    double GetVal(int Nc, int Nr) const { return Inside(Nc, Nr) ? FData(Nr - 1, Nc - 1) : 0.0; }
    void SetVal(int Nc, int Nr, double v)
    {
        if (Inside(Nc, Nr))
            FData(Nr - 1, Nc - 1) = v;
    }

    /// The storage, rows by columns and counted from 0, for code that works with Eigen directly.
    Eigen::MatrixXd &Data() { return FData; }
    const Eigen::MatrixXd &Data() const { return FData; }

private:
    bool Inside(int Nc, int Nr) const
    {
        return Nc >= 1 && Nr >= 1 && Nc <= FData.cols() && Nr <= FData.rows();
    }

    Eigen::MatrixXd FData; // rows x columns
};
