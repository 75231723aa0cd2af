/*
 * Resizes, combines and copies matrices and vectors that callers count from 1, on Eigen storage
 * that counts from 0, and dumps a matrix as text. Operations whose sizes do not fit return false
 * before anything is changed, while the column copies clip their ranges instead. Only the dump
 * reports failure by throwing.
 */
#include "matrix.h"

#include <QFile>
#include <QString>

#include <Eigen/LU>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

bool TMatrix::Resize(int Nc, int Nr)
{
    const Eigen::Index cols = std::max(Nc, 0);
    const Eigen::Index rows = std::max(Nr, 0);
    // A plain Eigen resize would lose the values; this keeps the overlapping top-left block and
    // takes new cells from the zero matrix.
    if (rows != FData.rows() || cols != FData.cols())
        FData.conservativeResizeLike(Eigen::MatrixXd::Zero(rows, cols));
    return true;
}

void TMatrix::Transpose()
{
    FData.transposeInPlace();
}

bool TMatrix::Multiply(const TMatrix &MatB, TMatrix &MatRes) const
{
    if (FData.cols() != MatB.FData.rows())
        return false;
    // A plain assignment evaluates into a temporary, so MatRes may be this matrix or MatB.
    MatRes.FData = FData * MatB.FData;
    return true;
}

bool TMatrix::Invert()
{
    const Eigen::Index n = FData.rows();
    // Must precede the decomposition, which needs a square matrix, and maxCoeff, which needs at
    // least one element.
    if (n == 0 || n != FData.cols())
        return false;
    const Eigen::PartialPivLU<Eigen::MatrixXd> lu(FData);
    // A pivot that vanishes next to the matrix's largest element marks it as singular.
    const double scale = FData.cwiseAbs().maxCoeff();
    // Rows (1, 2) and (2, 4) give pivots 2 and 0 against a tolerance of about 1.8e-15, so they
    // count as singular.
    const double tolerance = scale * double(n) * std::numeric_limits<double>::epsilon();
    const auto pivots = lu.matrixLU().diagonal().cwiseAbs();
    if (!(scale > 0) || !std::isfinite(scale) || (pivots.array() <= tolerance).any())
        return false;
    FData = lu.inverse();
    return true;
}

void TMatrix::CopyColToVec(TVector &DestVec, int Col, int FirstRow, int LastRow) const
{
    DestVec.Fill(0.0);
    if (Col < 1 || Col > NrOfColumns())
        return;
    const int first = std::max(FirstRow, 1);
    // Rows 2 to 9 of a 6-row matrix into 3 elements: min(9, 6, 4) = 4, so rows 2 to 4 fill
    // elements 1 to 3.
    const int last = std::min({LastRow, NrOfRows(), first + DestVec.NrOfElem() - 1});
    for (int r = first; r <= last; ++r)
        DestVec.SetVal(r - first + 1, FData(r - 1, Col - 1));
}

void TMatrix::CopyFromVec(const TVector &Vec, int First, int Last, int DestCol, int DestRow)
{
    if (DestCol < 1 || DestCol > NrOfColumns())
        return;
    // Element k goes to row DestRow + (k - First); only rows inside the matrix are written.
    const long long firstK = std::max<long long>(First, (long long)First + 1 - DestRow);
    // With First 1, Last 10, DestRow 4 and 6 rows, k stops at 3, which lands in row 6. Elements
    // past the end of Vec are written as 0.
    const long long lastK = std::min<long long>(Last, (long long)First + NrOfRows() - DestRow);
    for (long long k = firstK; k <= lastK; ++k)
        FData(Eigen::Index(DestRow + (k - First) - 1), DestCol - 1) = Vec.GetVal(int(k));
}

bool TMatrix::Subtract(const TMatrix &MatB)
{
    if (FData.rows() != MatB.FData.rows() || FData.cols() != MatB.FData.cols())
        return false;
    FData -= MatB.FData;
    return true;
}

void TVector::Resize(int n)
{
    const Eigen::Index size = std::max(n, 0);
    if (size != FData.size())
        FData.conservativeResizeLike(Eigen::VectorXd::Zero(size));
}

void TDebugMatrix::ExportToFile(const QString &fname) const
{
    QFile file(fname);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        throw std::runtime_error(
            QStringLiteral("Cannot write %1: %2").arg(fname, file.errorString()).toStdString());
    QByteArray text;
    text += "Nr of columns : " + QByteArray::number(NrOfColumns()) + '\n';
    text += "Nr of rows : " + QByteArray::number(NrOfRows()) + '\n';
    // QString::asprintf formats with a '.' whatever the process locale.
    for (int r = 1; r <= NrOfRows(); ++r) {
        for (int c = 1; c <= NrOfColumns(); ++c)
            text += QString::asprintf("%5.2f ", GetVal(c, r)).toLatin1();
        text += '\n';
    }
    // The flush brings out errors in buffered data here, while they can still be thrown.
    if (file.write(text) != text.size() || !file.flush())
        throw std::runtime_error(
            QStringLiteral("Cannot write %1: %2").arg(fname, file.errorString()).toStdString());
}
