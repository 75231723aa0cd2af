#include "numberformat.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <limits>
#include <optional>
#include <ostream>

// Lets GoogleTest print a QString in its failure messages. It is found through the namespace of
// its argument, so it must stay global, outside the unnamed namespace below.
void PrintTo(const QString &Text, std::ostream *Out)
{
    *Out << '"' << Text.toStdString() << '"';
}

namespace {

/// A level cell: "--" for the empty value 0, 0 to 200 with one decimal.
TDoubleFormat LevelFormat()
{
    TDoubleFormat format;
    format.MinValue = 0;
    format.MaxValue = 200;
    format.EmptyValue = 0;
    format.EmptyString = QStringLiteral("--");
    format.NumberOfDecimals = 1;
    return format;
}

/// What a cell stores when the text DoubleToString gives is checked and then reformatted.
std::optional<QString> CheckedAndReformatted(const TDoubleFormat &Format, double Value)
{
    const QString text = Format.DoubleToString(Value);
    // A rejected text gives no value, which stands for a cell left as it is.
    if (!Format.IsValid(text))
        return std::nullopt;
    return Format.ReformatString(text);
}

struct TCellCase
{
    const char *Name;
    double MinValue;
    double EmptyValue;
    double Value;
    std::optional<QString> Stored; // with the point as decimal separator
    bool KeepsDigits = false;
};

class CellText : public testing::TestWithParam<TCellCase>
{
};

std::string CaseName(const testing::TestParamInfo<TCellCase> &Info)
{
    std::string name = Info.param.Name;
    for (char &ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    return name;
}

TEST_P(CellText, FormatsOnceAsCheckingAndReformattingWould)
{
    const TCellCase &c = GetParam();
    TDoubleFormat format = LevelFormat();
    format.MinValue = c.MinValue;
    format.EmptyValue = c.EmptyValue;
    format.KeepsDigits = c.KeepsDigits;
    for (const QLocale &locale : {QLocale(QLocale::English, QLocale::UnitedStates),
                                  QLocale(QLocale::German, QLocale::Germany)}) {
        QLocale::setDefault(locale);
        std::optional<QString> expected = c.Stored;
        if (expected)
            expected->replace(QLatin1Char('.'), locale.decimalPoint());
        EXPECT_EQ(format.CellText(c.Value), expected)
            << c.Name << " " << locale.name().toStdString();
        EXPECT_EQ(format.CellText(c.Value), CheckedAndReformatted(format, c.Value)) << c.Name;
        // A grid formats a value late only when its text is sure to come.
        EXPECT_TRUE(!format.HasCellText(c.Value) || format.CellText(c.Value)) << c.Name;
        // A cell that keeps its digits reads back as the value itself.
        if (c.KeepsDigits && c.Value != c.EmptyValue && c.Stored != QStringLiteral("--")) {
            EXPECT_EQ(format.StringToDouble(*format.CellText(c.Value)), c.Value) << c.Name;
        }
    }
    QLocale::setDefault(QLocale::c());
}

INSTANTIATE_TEST_SUITE_P(
    LevelCells, CellText,
    testing::Values(
        TCellCase{"plain", 0, 0, 95.04, QStringLiteral("95.0")},
        TCellCase{"rounds to one decimal", 0, 0, 45.26, QStringLiteral("45.3")},
        TCellCase{"empty value", 0, 0, 0, QStringLiteral("--")},
        TCellCase{"above the range", 0, 0, 250, QStringLiteral("--")},
        TCellCase{"not a number", 0, 0, std::numeric_limits<double>::quiet_NaN(),
                  QStringLiteral("--")},
        TCellCase{"infinite", 0, 0, std::numeric_limits<double>::infinity(), QStringLiteral("--")},
        TCellCase{"rounds to the upper bound", 0, 0, 199.96, QStringLiteral("200.0")},
        TCellCase{"rounds to the empty value", 0, 0, 0.03, QStringLiteral("--")},
        TCellCase{"negative zero loses its sign", -10, -5, -0.04, QStringLiteral("0.0")},
        TCellCase{"negative in range", -10, 0, -2.26, QStringLiteral("-2.3")},
        // In range itself, but its text reads back below the minimum: the cell is left alone.
        TCellCase{"rounds below the range", 0.12, 0, 0.14, std::nullopt}),
    CaseName);

// Which values a grid may keep unformatted: those far enough inside the range that rounding
// cannot take them out, and those whose text is the empty text anyway.
TEST(DoubleText, HasCellTextAwayFromTheBounds)
{
    TDoubleFormat format = LevelFormat(); // 0 to 200, one decimal, rounded
    format.MinValue = 0.12;
    const struct
    {
        double Value;
        bool Sure;
    } cases[] = {{95.04, true},
                 {0.2, true},
                 {199.94, true},
                 {0.14, false},
                 {199.96, false},
                 {250, true},
                 {std::numeric_limits<double>::quiet_NaN(), true}};
    for (const auto &c : cases)
        EXPECT_EQ(format.HasCellText(c.Value), c.Sure) << c.Value;
    format.KeepsDigits = true;
    EXPECT_TRUE(format.HasCellText(0.14));
}

// Cells that keep their digits show every decimal a value has, at least one, and check the range
// on the value itself.
INSTANTIATE_TEST_SUITE_P(
    KeptCells, CellText,
    testing::Values(TCellCase{"second decimal", 0, 0, 3.25, QStringLiteral("3.25"), true},
                    TCellCase{"whole number", 0, 0, 3, QStringLiteral("3.0"), true},
                    TCellCase{"one tenth", 0, 0, 0.1, QStringLiteral("0.1"), true},
                    TCellCase{"many decimals", 0, 0, 92.123456789, QStringLiteral("92.123456789"),
                              true},
                    TCellCase{"tiny", 0, 0, 1e-20, QStringLiteral("0.00000000000000000001"), true},
                    TCellCase{"the upper bound", 0, 0, 200, QStringLiteral("200.0"), true},
                    TCellCase{"just above the range", 0, 0, 200.000001, QStringLiteral("--"), true},
                    TCellCase{"near the empty value", 0, 0, 0.03, QStringLiteral("0.03"), true},
                    TCellCase{"negative", -10, 0, -2.26, QStringLiteral("-2.26"), true},
                    TCellCase{"negative zero", -10, -5, -0.0, QStringLiteral("0.0"), true}),
    CaseName);

// Numbers have no thousands separators, so a point and a comma read alike under every locale.
TEST(DoubleText, ReadsPointAndCommaUnderEveryLocale)
{
    // An empty Value marks text that must be refused: two separators, a space or an apostrophe
    // between digits, or nothing at all.
    const struct
    {
        const char *Text;
        std::optional<double> Value;
    } cases[] = {{"99.8", 99.8}, {"99,8", 99.8}, {"-0,5", -0.5}, {",5", 0.5}, {"1e2", 100.0},
                 {"1,5.3", {}},  {"1.5,3", {}},  {"1 5", {}},    {"1'5", {}}, {"", {}}};
    for (const QLocale &locale :
         {QLocale(QLocale::English, QLocale::UnitedStates),
          QLocale(QLocale::German, QLocale::Germany), QLocale(QLocale::Chinese, QLocale::China)}) {
        QLocale::setDefault(locale);
        for (const auto &c : cases) {
            double value = 0;
            const bool read = TDoubleFormat::TryParse(QString::fromLatin1(c.Text), value);
            EXPECT_EQ(read, c.Value.has_value()) << c.Text << " " << locale.name().toStdString();
            // Compares only when both sides hold a number; a mismatch has already been reported
            // above.
            if (read && c.Value) {
                EXPECT_DOUBLE_EQ(value, *c.Value) << c.Text;
            }
        }
        // Shown with the locale's own separator.
        EXPECT_EQ(TDoubleFormat::Fixed(99.8, 2),
                  QStringLiteral("99.80").replace(QLatin1Char('.'), locale.decimalPoint()));
    }
    QLocale::setDefault(QLocale::c());
}

} // namespace
