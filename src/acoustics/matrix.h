#pragma once

#include <Eigen/Core>

class QString;

class TVector;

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

    /// Makes this matrix an exact copy, size and values, of Source.
    void Clone(const TMatrix &Source) { FData = Source.FData; }
    /// In place: element (c, r) moves to (r, c).
    void Transpose();
    /// MatRes := this * MatB, in the usual row-by-column sense. False, and MatRes untouched,
    /// when this matrix's column count differs from MatB's row count.
    bool Multiply(const TMatrix &MatB, TMatrix &MatRes) const;
    /// In-place inverse by LU decomposition with partial pivoting. False, and the matrix
    /// untouched, for a non-square, empty or singular matrix.
    bool Invert();
    /// Fills DestVec with 0, then copies column Col, rows FirstRow .. LastRow, into DestVec from
    /// element 1 on; the range is clipped to the matrix and to DestVec's length.
    void CopyColToVec(TVector &DestVec, int Col, int FirstRow, int LastRow) const;
    /// Writes Vec[First .. Last] down column DestCol from row DestRow on.
    void CopyFromVec(const TVector &Vec, int First, int Last, int DestCol, int DestRow);
    /// In place this := this - MatB; false when the sizes differ.
    bool Subtract(const TMatrix &MatB);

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

/// A dense vector with elements counted from 1; same outside-the-size rules as TMatrix.
class TVector
{
public:
    TVector() = default;
    explicit TVector(int n) { Resize(n); }

    /// Keeps existing values and fills new elements with 0.
    void Resize(int n);
    int NrOfElem() const { return static_cast<int>(FData.size()); }
    double GetVal(int i) const { return i >= 1 && i <= FData.size() ? FData(i - 1) : 0.0; }
    void SetVal(int i, double v)
    {
        if (i >= 1 && i <= FData.size())
            FData(i - 1) = v;
    }
    void Fill(double v) { FData.setConstant(v); }
    /// Euclidean length.
    double Leng() const { return FData.norm(); }

    Eigen::VectorXd &Data() { return FData; }
    const Eigen::VectorXd &Data() const { return FData; }

private:
    Eigen::VectorXd FData;
};

/// The matrix that holds the per-wind-speed band table of a measurement item, with a text dump
/// for inspecting it.
class TDebugMatrix : public TMatrix
{
public:
    using TMatrix::TMatrix;

    /// Writes "Nr of columns : N", "Nr of rows : N" and then one line per row with every value
    /// as "%5.2f ". Throws std::runtime_error when the file cannot be written.
    void ExportToFile(const QString &fname) const;
};
