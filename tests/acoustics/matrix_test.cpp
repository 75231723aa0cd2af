/*
 * Checks that TMatrix takes 1-based (column, row) indices, drops writes and reads 0 outside its
 * bounds, and keeps the overlapping values when resized.
 */
#include "matrix.h"

#include <gtest/gtest.h>

namespace {

// Fills a matrix column by column from a list written row by row.
TMatrix MakeMatrix(int cols, int rows, std::initializer_list<double> rowMajor)
{
    TMatrix m(cols, rows);
    int k = 0;
    for (const double v : rowMajor) {
        // The column runs fastest: with two columns, k = 2 lands in column 1, row 2.
        m.SetVal(k % cols + 1, k / cols + 1, v);
        ++k;
    }
    return m;
}

TEST(Matrix, AddressesColumnThenRowAndIgnoresOutsideIndices)
{
    TMatrix m(2, 3); // 2 columns, 3 rows
    EXPECT_EQ(m.NrOfColumns(), 2);
    EXPECT_EQ(m.NrOfRows(), 3);
    m.SetVal(2, 3, 7.5);
    EXPECT_DOUBLE_EQ(m.GetVal(2, 3), 7.5);
    EXPECT_DOUBLE_EQ(m.Data()(2, 1), 7.5); // Eigen storage is (row, column) from 0

    for (const auto &[c, r] : {std::pair{0, 1}, {1, 0}, {3, 1}, {1, 4}, {-1, -1}}) {
        m.SetVal(c, r, 99);
        EXPECT_DOUBLE_EQ(m.GetVal(c, r), 0) << c << "," << r;
    }
    // The sum shows that no rejected write of 99 landed in another cell.
    EXPECT_DOUBLE_EQ(m.Data().sum(), 7.5);
}

TEST(Matrix, ResizeKeepsValuesAndZeroFills)
{
    TMatrix m = MakeMatrix(2, 2, {1, 2, 3, 4});
    EXPECT_TRUE(m.Resize(3, 3));
    EXPECT_DOUBLE_EQ(m.GetVal(1, 1), 1);
    EXPECT_DOUBLE_EQ(m.GetVal(2, 2), 4);
    EXPECT_DOUBLE_EQ(m.GetVal(3, 3), 0);
    EXPECT_DOUBLE_EQ(m.GetVal(3, 1), 0);
    m.Resize(1, 2);
    // The 3 was third in the row-major list, so it sits in column 1, row 2 and survives both
    // resizes.
    EXPECT_DOUBLE_EQ(m.GetVal(1, 2), 3);
    EXPECT_DOUBLE_EQ(m.GetVal(2, 2), 0); // outside now
    // A negative column count is taken as 0, while the row count still applies.
    m.Resize(-4, 2);
    EXPECT_EQ(m.NrOfColumns(), 0);
    EXPECT_EQ(m.NrOfRows(), 2);
}

} // namespace
