#pragma once

#include <QString>

#include <optional>

/// The rules of a whole-number field: its range, its empty value and the text that shows it.
/// Shared by the integer edit and the integer cell editor.
struct TIntegerFormat
{
    int MinValue = 0;
    int MaxValue = 0;
    int EmptyValue = 0;
    QString EmptyString;

    /// Strict decimal conversion: an optional sign and digits within 32 bits, nothing else.
    /// On failure ErrorPos gets the 1-based position of the first character that is wrong.
    static bool TryParse(const QString &Text, int &Value, int *ErrorPos = nullptr);

    /// EmptyString or an empty text gives EmptyValue; otherwise the number, 0 when it fails.
    int StringToInteger(const QString &Text) const;
    /// EmptyString for EmptyValue and for values outside [MinValue, MaxValue], else the digits.
    QString IntegerToString(int Value) const;
    QString ReformatString(const QString &Text) const
    {
        return IntegerToString(StringToInteger(Text));
    }
    /// EmptyString or empty; or a number that equals EmptyValue or lies within the range.
    bool IsValid(const QString &Text) const;
    /// The text an edit shows for a value: EmptyString for EmptyValue when EmptyString is set,
    /// else the digits.
    QString DisplayText(int Value) const;
    /// The key filter: a prefix of EmptyString, a lone "-", or a complete number.
    bool AcceptsCandidate(const QString &Candidate) const;
};

/// The rules of a decimal field. Texts are shown with the decimal separator of the user's locale
/// (QLocale()) and never with thousands separators; they are read with a point, a comma or the
/// locale's separator.
///
/// A field that keeps its digits (KeepsDigits) holds a value exactly as it was entered:
/// NumberOfDecimals is then the fewest decimals a text shows, a value with more shows all it has
/// (3.25 with one decimal shows "3.25", 3 shows "3.0"), and the range is checked on the value
/// itself. Otherwise every value shows with NumberOfDecimals decimals, rounded, and the range is
/// checked within Tolerance.
struct TDoubleFormat
{
    double MinValue = 0;
    double MaxValue = 0;
    double EmptyValue = 0;
    QString EmptyString;
    int NumberOfDecimals = 2;
    bool KeepsDigits = false;

    /// Distance within which a value counts as equal to a range bound.
    static constexpr double Tolerance = 1e-10;

    /// Conversion of the whole text to a finite double between -1.7e308 and 1.7e308; a point, a
    /// comma and the locale's separator all mark the decimals.
    static bool TryParse(const QString &Text, double &Value);
    /// Fixed-point text with the given decimals and the locale's separator; never "-0.0".
    static QString Fixed(double Value, int Decimals);
    /// The value rounded to the given decimals, as its fixed-point text would read back.
    static double Round(double Value, int Decimals);
    /// The fewest decimals whose fixed-point text reads back as Value itself (0 for whole
    /// numbers; -1 for a value that is not finite).
    static int ExactDecimals(double Value);

    /// The decimals Value shows with: NumberOfDecimals, or more for a field that keeps its
    /// digits and a value that has more.
    int DecimalsOf(double Value) const;
    /// The value as the field holds it: rounded to NumberOfDecimals unless it keeps its digits.
    double Held(double Value) const;

    bool InRange(double Value) const;
    double StringToDouble(const QString &Text) const;
    QString DoubleToString(double Value) const;
    QString ReformatString(const QString &Text) const
    {
        return DoubleToString(StringToDouble(Text));
    }
    bool IsValid(const QString &Text) const;
    /// The text a numeric cell stores for Value, as checking and reformatting
    /// DoubleToString(Value) would leave it, but formatted only once: EmptyString for the empty
    /// value, for values out of range and for values that round to the empty value; none when
    /// the rounded value falls out of range (the cell keeps its old text then).
    std::optional<QString> CellText(double Value) const;
    /// True when CellText(Value) certainly gives a text, told without formatting: always for a
    /// field that keeps its digits, for the empty value and for values out of range; a rounded
    /// value only when rounding cannot take it past a bound.
    bool HasCellText(double Value) const;
    QString DisplayText(double Value) const;
    bool AcceptsCandidate(const QString &Candidate) const;

    bool operator==(const TDoubleFormat &) const = default;
};
