/*
 * Checks the matrix and vector classes against small results worked out by hand. Elements are
 * addressed from 1, column before row; reads outside give 0 and writes outside are dropped.
 * Operations that cannot be done return false and leave their target unchanged, while the copies
 * between columns and vectors clip their ranges instead. The last test compares an exported table
 * with its exact text.
 */
#include "matrix.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Fills a matrix column by column from a list written row by row.
TMatrix MakeMatrix(int cols, int rows, std::initializer_list<double> rowMajor)
{
    TMatrix m(cols, rows);
    int k = 0;
    for (const double v : rowMajor) {
        // With 3 columns, k = 4 goes to column 2, row 2.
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
    // This is the last valid corner; with the indices swapped it would be column 3, which does not
    // exist.
    m.SetVal(2, 3, 7.5);
    EXPECT_DOUBLE_EQ(m.GetVal(2, 3), 7.5);
    EXPECT_DOUBLE_EQ(m.Data()(2, 1), 7.5); // Eigen storage is (row, column) from 0

    for (const auto &[c, r] : {std::pair{0, 1}, {1, 0}, {3, 1}, {1, 4}, {-1, -1}}) {
        m.SetVal(c, r, 99);
        EXPECT_DOUBLE_EQ(m.GetVal(c, r), 0) << c << "," << r;
    }
    // The sum shows that no outside write landed on another element.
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
    // Values keep their column and row, not their place in storage, so the 3 is still at column 1,
    // row 2.
    m.Resize(1, 2);
    EXPECT_DOUBLE_EQ(m.GetVal(1, 2), 3);
    EXPECT_DOUBLE_EQ(m.GetVal(2, 2), 0); // outside now
    // A negative size counts as 0, and the row count is still applied.
    m.Resize(-4, 2);
    EXPECT_EQ(m.NrOfColumns(), 0);
    EXPECT_EQ(m.NrOfRows(), 2);
}

TEST(Matrix, TransposeMultiplyCloneSubtract)
{
    // a: 2 rows x 3 columns, b: 3 rows x 1 column.
    TMatrix a = MakeMatrix(3, 2, {1, 2, 3, 4, 5, 6});
    TMatrix b = MakeMatrix(1, 3, {1, 0, -1});
    TMatrix res;
    // The product is a times b, so a's columns must match b's rows. The empty res takes the size 1
    // x 2, with 1 - 3 = -2 and 4 - 6 = -2.
    ASSERT_TRUE(a.Multiply(b, res));
    EXPECT_EQ(res.NrOfColumns(), 1);
    EXPECT_EQ(res.NrOfRows(), 2);
    EXPECT_DOUBLE_EQ(res.GetVal(1, 1), -2);
    EXPECT_DOUBLE_EQ(res.GetVal(1, 2), -2);

    // Mismatched inner size: refused, result untouched.
    EXPECT_FALSE(b.Multiply(b, res));
    EXPECT_DOUBLE_EQ(res.GetVal(1, 1), -2);

    // Result may be an operand.
    TMatrix sq = MakeMatrix(2, 2, {1, 1, 0, 1});
    // The square has 2 at the top right. Writing into sq while its elements are still being read
    // would spoil later sums.
    ASSERT_TRUE(sq.Multiply(sq, sq));
    EXPECT_DOUBLE_EQ(sq.GetVal(2, 1), 2);

    // Empty inner dimension gives zeros of the outer size.
    TMatrix left(0, 2), right(3, 0), zero;
    ASSERT_TRUE(left.Multiply(right, zero));
    EXPECT_EQ(zero.NrOfColumns(), 3);
    EXPECT_EQ(zero.NrOfRows(), 2);
    EXPECT_DOUBLE_EQ(zero.Data().cwiseAbs().sum(), 0);

    TMatrix t;
    t.Clone(a);
    t.Transpose();
    EXPECT_EQ(t.NrOfColumns(), 2);
    EXPECT_EQ(t.NrOfRows(), 3);
    EXPECT_DOUBLE_EQ(t.GetVal(2, 1), 4);
    EXPECT_DOUBLE_EQ(a.GetVal(1, 2), 4); // the source is not shared

    TMatrix d = MakeMatrix(3, 2, {1, 1, 1, 1, 1, 1});
    // Subtract works in place, 6 - 1 = 5 in the last corner. It needs equal shapes, so the
    // transposed t is refused below.
    ASSERT_TRUE(a.Subtract(d));
    EXPECT_DOUBLE_EQ(a.GetVal(3, 2), 5);
    EXPECT_FALSE(a.Subtract(t));
}

TEST(Matrix, InvertReportsSingularNonSquareAndEmpty)
{
    // Needs a row exchange: the first pivot is 0.
    TMatrix m = MakeMatrix(3, 3, {0, 2, 1, 1, 1, 0, 2, 0, 3});
    // Invert overwrites its matrix, so the check by multiplication needs this copy.
    const TMatrix original = m;
    ASSERT_TRUE(m.Invert());
    TMatrix product;
    ASSERT_TRUE(original.Multiply(m, product));
    EXPECT_TRUE(product.Data().isIdentity(1e-12));

    // The second row is twice the first, so no inverse exists. The check of the 6 shows that a
    // failed elimination leaves no half-changed rows behind.
    TMatrix singular = MakeMatrix(3, 3, {1, 2, 3, 2, 4, 6, 1, 0, 1});
    EXPECT_FALSE(singular.Invert());
    EXPECT_DOUBLE_EQ(singular.GetVal(3, 2), 6); // left as it was

    TMatrix zero(2, 2);
    EXPECT_FALSE(zero.Invert());
    EXPECT_DOUBLE_EQ(zero.Data().cwiseAbs().sum(), 0);

    TMatrix wide(3, 2), empty;
    EXPECT_FALSE(wide.Invert());
    EXPECT_FALSE(empty.Invert());
}

TEST(Matrix, CopiesBetweenColumnsAndVectors)
{
    TMatrix m = MakeMatrix(2, 4, {1, 10, 2, 20, 3, 30, 4, 40});
    TVector v(3);
    v.Fill(9);
    // Rows 2 to 4 of column 2 go to the vector from its first element on, replacing the 9s with
    // 20, 30, 40.
    m.CopyColToVec(v, 2, 2, 4);
    EXPECT_DOUBLE_EQ(v.GetVal(1), 20);
    EXPECT_DOUBLE_EQ(v.GetVal(3), 40);

    m.CopyColToVec(v, 1, 3, 10); // clipped to the matrix: the rest is zero-filled
    EXPECT_DOUBLE_EQ(v.GetVal(1), 3);
    EXPECT_DOUBLE_EQ(v.GetVal(2), 4);
    EXPECT_DOUBLE_EQ(v.GetVal(3), 0);

    TVector shortVec(1);
    m.CopyColToVec(shortVec, 1, 1, 4); // clipped to the vector
    EXPECT_DOUBLE_EQ(shortVec.GetVal(1), 1);

    m.CopyColToVec(v, 5, 1, 4); // no such column
    EXPECT_DOUBLE_EQ(v.Data().cwiseAbs().sum(), 0);

    TVector src(3);
    src.SetVal(1, -1);
    src.SetVal(2, -2);
    src.SetVal(3, -3);
    m.CopyFromVec(src, 2, 3, 1, 3); // src[2], src[3] to rows 3, 4
    EXPECT_DOUBLE_EQ(m.GetVal(1, 2), 2);
    EXPECT_DOUBLE_EQ(m.GetVal(1, 3), -2);
    EXPECT_DOUBLE_EQ(m.GetVal(1, 4), -3);
    m.CopyFromVec(src, 1, 3, 2, 3); // the row below the matrix is dropped
    EXPECT_DOUBLE_EQ(m.GetVal(2, 3), -1);
    EXPECT_DOUBLE_EQ(m.GetVal(2, 4), -2);
    // Clipping keeps each element paired with its row: src[1] and src[2] are lost with rows -1 and
    // 0, and the copy does not start again at row 1. Row 2 lies past the range and keeps its 20.
    m.CopyFromVec(src, 1, 3, 2, -1); // rows -1, 0 dropped, row 1 gets src[3]
    EXPECT_DOUBLE_EQ(m.GetVal(2, 1), -3);
    EXPECT_DOUBLE_EQ(m.GetVal(2, 2), 20);
}

TEST(Vector, OutsideIndicesResizeFillAndLength)
{
    TVector v(2);
    v.SetVal(1, 3);
    v.SetVal(2, 4);
    v.SetVal(3, 100);
    v.SetVal(0, 100);
    EXPECT_DOUBLE_EQ(v.GetVal(0), 0);
    EXPECT_DOUBLE_EQ(v.GetVal(3), 0);
    // Elements 3 and 4 give length 5; a stray 100 would show here.
    EXPECT_DOUBLE_EQ(v.Leng(), 5);
    v.Resize(3);
    EXPECT_DOUBLE_EQ(v.GetVal(2), 4);
    EXPECT_DOUBLE_EQ(v.GetVal(3), 0);
    v.Fill(2);
    EXPECT_DOUBLE_EQ(v.Leng(), std::sqrt(12.0));
    EXPECT_EQ(TVector().NrOfElem(), 0);
}

TEST(DebugMatrix, ExportsSizeAndRows)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TDebugMatrix m(3, 2);
    m.SetVal(1, 1, 1.234);
    m.SetVal(2, 1, -45.678);
    m.SetVal(3, 2, 123.456);
    const QString path = dir.filePath("table.txt");
    m.ExportToFile(path);
    QFile file(path);
    // Opened without text translation, so the comparison sees the line ends as they were written.
    // The export must have finished its file by now.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Numbers have two decimals, are padded to five characters and are followed by a space. Longer
    // ones such as -45.68 are not cut but widen their column.
    EXPECT_EQ(file.readAll().toStdString(), "Nr of columns : 3\n"
                                            "Nr of rows : 2\n"
                                            " 1.23 -45.68  0.00 \n"
                                            " 0.00  0.00 123.46 \n");
    // A missing folder is not created; the export throws.
    EXPECT_THROW(m.ExportToFile(dir.filePath("missing/table.txt")), std::runtime_error);
}

} // namespace
