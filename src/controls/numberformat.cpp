/*
 * Converts between numbers and the texts of number fields: a text is parsed strictly, checked
 * against the range and the empty value, and written back in one canonical form. EmptyString and
 * EmptyValue stand for each other in both directions. The integer rules compute in 64 bits to
 * catch overflow. The decimal rules have two modes, chosen by KeepsDigits, which decides both the
 * decimals shown and how exactly the range is tested.
 */
#include "numberformat.h"

#include "valuetext.h"

#include <QLocale>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <system_error>

namespace {

// Lets EmptyString be typed one character at a time: for "n/a", the candidates "n" and "n/" pass
// but "na" does not. An empty candidate passes too, provided EmptyString is set.
bool IsPrefixOfEmptyString(const QString &Candidate, const QString &EmptyString)
{
    return !EmptyString.isEmpty() && Candidate.size() <= EmptyString.size() &&
           EmptyString.startsWith(Candidate);
}

} // namespace

// Value is written only on success. "-42" gives -42; "12a" fails with ErrorPos 3.
bool TIntegerFormat::TryParse(const QString &Text, int &Value, int *ErrorPos)
{
    const auto fail = [&](qsizetype index) {
        if (ErrorPos)
            *ErrorPos = static_cast<int>(index) + 1;
        return false;
    };
    qsizetype i = 0;
    bool negative = false;
    if (i < Text.size() && (Text[i] == QLatin1Char('-') || Text[i] == QLatin1Char('+'))) {
        negative = Text[i] == QLatin1Char('-');
        ++i;
    }
    // Catches an empty text and a lone sign; the position reported is one past the end, 2 for "-".
    if (i == Text.size())
        return fail(i);
    qint64 magnitude = 0;
    for (; i < Text.size(); ++i) {
        const QChar c = Text[i];
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return fail(i);
        magnitude = magnitude * 10 + (c.unicode() - '0');
        // One more than the int maximum is let through because -2147483648 has that magnitude.
        // Testing after each digit keeps the 64-bit product from overflowing, however long the
        // text.
        if (magnitude > qint64(std::numeric_limits<int>::max()) + 1)
            return fail(i);
    }
    const qint64 result = negative ? -magnitude : magnitude;
    // Reached by 2147483648 without a minus sign; the last digit is reported as wrong.
    if (result > std::numeric_limits<int>::max())
        return fail(Text.size() - 1);
    Value = static_cast<int>(result);
    return true;
}

int TIntegerFormat::StringToInteger(const QString &Text) const
{
    if (Text.isEmpty() || Text == EmptyString)
        return EmptyValue;
    int value = 0;
    // Unreadable text gives 0, not EmptyValue, so callers that must tell them apart check IsValid
    // first.
    return TryParse(Text, value) ? value : 0;
}

QString TIntegerFormat::IntegerToString(int Value) const
{
    // ReformatString therefore empties a number out of range: with bounds 1 and 10, "12" becomes
    // EmptyString.
    if (Value == EmptyValue || Value < MinValue || Value > MaxValue)
        return EmptyString;
    return QString::number(Value);
}

bool TIntegerFormat::IsValid(const QString &Text) const
{
    if (Text.isEmpty() || Text == EmptyString)
        return true;
    int value = 0;
    if (!TryParse(Text, value))
        return false;
    // EmptyValue is valid even outside the range, so -1 can mark an empty field whose range is 0
    // to 100.
    return value == EmptyValue || (value >= MinValue && value <= MaxValue);
}

QString TIntegerFormat::DisplayText(int Value) const
{
    // Unlike IntegerToString, this keeps the digits of a value out of range.
    if (Value == EmptyValue && !EmptyString.isEmpty())
        return EmptyString;
    return QString::number(Value);
}

bool TIntegerFormat::AcceptsCandidate(const QString &Candidate) const
{
    // The range is not tested here: with a minimum of 10, typing 50 passes through 5.
    int value = 0;
    return IsPrefixOfEmptyString(Candidate, EmptyString) || Candidate == QLatin1String("-") ||
           TryParse(Candidate, value);
}

bool TDoubleFormat::TryParse(const QString &Text, double &Value)
{
    // The locale conversion forgives surrounding blanks; the key filter must not.
    if (Text.isEmpty() || Text.front().isSpace() || Text.back().isSpace())
        return false;
    // Numbers carry no thousands separators, so a point and a comma both read as the decimal
    // separator under every locale, and so does the locale's own one.
    QString normal = Text;
    const QString localePoint = QLocale().decimalPoint();
    if (localePoint != QLatin1String(".") && localePoint != QLatin1String(","))
        normal.replace(localePoint, QLatin1String("."));
    // "1,5" becomes "1.5", while "1,234.5" becomes "1.234.5" and fails for its two points.
    normal.replace(QLatin1Char(','), QLatin1Char('.'));
    QLocale locale = QLocale::c();
    locale.setNumberOptions(QLocale::RejectGroupSeparator | QLocale::OmitGroupSeparator);
    bool ok = false;
    const double value = locale.toDouble(normal, &ok);
    if (!ok || !std::isfinite(value) || value < -1.7e308 || value > 1.7e308)
        return false;
    Value = value;
    return true;
}

QString TDoubleFormat::Fixed(double Value, int Decimals)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    // Fixed(-0.004, 2) starts as "-0.00" here and leaves as "0.00".
    QString text = locale.toString(Value, 'f', Decimals);
    // A value that rounds to zero shows without a sign.
    if (text.startsWith(locale.negativeSign()) && Round(Value, Decimals) == 0.0)
        text.remove(0, locale.negativeSign().size());
    return text;
}

double TDoubleFormat::Round(double Value, int Decimals)
{
    // Going through text gives the very double the shown digits denote, which scaling and dividing
    // could miss by a last bit. Both calls use the C locale, so the user's separator plays no
    // part.
    return QString::number(Value, 'f', Decimals).toDouble();
}

int TDoubleFormat::ExactDecimals(double Value)
{
    // The leading :: is needed; without it the name finds this member, which would call itself
    // endlessly.
    return ::ExactDecimals(Value);
}

int TDoubleFormat::DecimalsOf(double Value) const
{
    return KeepsDigits ? std::max(NumberOfDecimals, ExactDecimals(Value)) : NumberOfDecimals;
}

double TDoubleFormat::Held(double Value) const
{
    return KeepsDigits ? Value : Round(Value, NumberOfDecimals);
}

bool TDoubleFormat::InRange(double Value) const
{
    // A rounding field accepts 10.00000000005 at a maximum of 10, a field that keeps its digits
    // does not. NaN fails in both modes.
    if (KeepsDigits)
        return Value >= MinValue && Value <= MaxValue;
    return Value >= MinValue - Tolerance && Value <= MaxValue + Tolerance;
}

double TDoubleFormat::StringToDouble(const QString &Text) const
{
    if (Text.isEmpty() || Text == EmptyString)
        return EmptyValue;
    double value = 0;
    return TryParse(Text, value) ? value : 0.0;
}

QString TDoubleFormat::DoubleToString(double Value) const
{
    if (Value == EmptyValue || !InRange(Value))
        return EmptyString;
    return Fixed(Value, DecimalsOf(Value));
}

bool TDoubleFormat::IsValid(const QString &Text) const
{
    if (Text.isEmpty() || Text == EmptyString)
        return true;
    double value = 0;
    if (!TryParse(Text, value))
        return false;
    return value == EmptyValue || InRange(value);
}

namespace {

/// The value a text of Fixed reads back as, read without building another string object (pages
/// fill thousands of cells); none for a text with other characters, such as digits of another
/// script.
std::optional<double> ReadFixed(QStringView Text)
{
    const QLocale locale;
    const QString minus = locale.negativeSign();
    const QString point = locale.decimalPoint();
    // The largest double has 309 digits before the point, which leaves room for the sign, the
    // point and dozens of decimals. A longer text gives none.
    char ascii[400];
    std::size_t length = 0;
    qsizetype i = 0;
    if (!minus.isEmpty() && Text.startsWith(minus)) {
        ascii[length++] = '-';
        i = minus.size();
    }
    for (; i < Text.size(); ++i) {
        if (length + 1 >= sizeof ascii)
            return std::nullopt;
        const char16_t c = Text.at(i).unicode();
        if (c >= u'0' && c <= u'9') {
            ascii[length++] = static_cast<char>(c);
        } else if (!point.isEmpty() && Text.mid(i, point.size()) == point) {
            ascii[length++] = '.';
            // The loop's own increment steps over the separator's last character.
            i += point.size() - 1;
        } else {
            return std::nullopt;
        }
    }
    double value = 0;
    const auto [end, error] = std::from_chars(ascii, ascii + length, value);
    // from_chars stops quietly at the first character that does not fit, such as a second point,
    // so the end must be checked too.
    if (error != std::errc() || end != ascii + length)
        return std::nullopt;
    return value;
}

} // namespace

std::optional<QString> TDoubleFormat::CellText(double Value) const
{
    if (Value == EmptyValue || !InRange(Value))
        return EmptyString;
    // All the digits of the value: the text reads back as the value itself.
    if (KeepsDigits)
        return Fixed(Value, DecimalsOf(Value));
    QString text = Fixed(Value, NumberOfDecimals);
    // With EmptyString "0.00", the value 0.001 ends here, before the range check on the rounded
    // value.
    if (text == EmptyString)
        return text;
    // The fixed-point text reads back as the rounded value.
    const std::optional<double> readBack = ReadFixed(text);
    const double shown = readBack ? *readBack : Round(Value, NumberOfDecimals);
    // With EmptyValue 0 and two decimals, 0.004 shows as zero and so counts as empty.
    if (shown == EmptyValue)
        return EmptyString;
    // With no decimals and a maximum of 10.6, the value 10.6 is in range but rounds to 11, so
    // there is no text. The second limit matches TryParse.
    if (!InRange(shown) || !(std::abs(shown) <= 1.7e308))
        return std::nullopt;
    return text;
}

bool TDoubleFormat::HasCellText(double Value) const
{
    if (KeepsDigits || Value == EmptyValue || !InRange(Value))
        return true;
    // Rounding to NumberOfDecimals moves a value by half a step at most; a value that far inside
    // its bounds stays inside (and within what a text can read back as).
    const double half = 0.5 * std::pow(10.0, -std::clamp(NumberOfDecimals, 0, 300)) * (1 + 1e-9);
    // False means uncertain, not impossible. With two decimals and a maximum of 10, 9.99 passes,
    // but 9.996 plus about 0.005 exceeds the bound, although CellText would give "10.00". The tiny
    // factor in half allows for floating-point error.
    return std::isfinite(Value) && std::abs(Value) < 1e300 && Value - half >= MinValue &&
           Value + half <= MaxValue;
}

QString TDoubleFormat::DisplayText(double Value) const
{
    // A value out of range still shows its digits, unlike in DoubleToString.
    if (Value == EmptyValue && !EmptyString.isEmpty())
        return EmptyString;
    return Fixed(Value, DecimalsOf(Value));
}

bool TDoubleFormat::AcceptsCandidate(const QString &Candidate) const
{
    double value = 0;
    // TryParse refuses outer blanks, so a typed space passes only as part of EmptyString.
    return IsPrefixOfEmptyString(Candidate, EmptyString) || Candidate == QLatin1String("-") ||
           TryParse(Candidate, value);
}
