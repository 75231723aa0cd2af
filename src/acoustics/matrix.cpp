/*
 * Resizes the matrix storage, turning column-first arguments into Eigen's rows-first order.
 */
#include "matrix.h"

#include <algorithm>

bool TMatrix::Resize(int Nc, int Nr)
{
    const Eigen::Index cols = std::max(Nc, 0);
    const Eigen::Index rows = std::max(Nr, 0);
    // Elements cut off by shrinking are lost; growing back gives zeros.
    if (rows != FData.rows() || cols != FData.cols())
        FData.conservativeResizeLike(Eigen::MatrixXd::Zero(rows, cols));
    return true;
}
