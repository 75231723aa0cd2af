/*
 * Turns numbers and dates into text for display, with one text standing in for numbers that are no
 * value. NumberText rejects only NaN and infinity, while LevelText and EnteredText go through
 * IsShownLevel and so reject EmptyValue too. EnteredText takes its decimals from ExactDecimals, so
 * the number shown is not shortened.
 */
#include "valuetext.h"

#include "turbineinfo.h"

#include <QCoreApplication>
#include <QDate>

#include <algorithm>
#include <charconv>
#include <cmath>

QString NoValueText()
{
    return QStringLiteral("--");
}

QString NumberText(double Value, const QLocale &Locale, char Format, int Precision)
{
    return std::isfinite(Value) ? Locale.toString(Value, Format, Precision) : NoValueText();
}

bool IsShownLevel(double Value)
{
    return std::isfinite(Value) && Value != EmptyValue;
}

QString LevelText(double Value, const QLocale &Locale, char Format, int Precision)
{
    return IsShownLevel(Value) ? Locale.toString(Value, Format, Precision) : NoValueText();
}

int ExactDecimals(double Value)
{
    if (!std::isfinite(Value))
        return -1;
    // The shortest fixed-point text that reads back as the value; the largest double has 309
    // digits before the point, the smallest 1074 decimals after it.
    char text[1100];
    const auto [end, error] =
        std::to_chars(text, text + sizeof text, Value, std::chars_format::fixed);
    if (error != std::errc())
        return -1;
    // For 12.25 the point is 3 characters before the end, which gives 2 decimals; 8 has no point
    // and gives 0.
    const char *point = std::find(text, end, '.');
    return point == end ? 0 : static_cast<int>(end - point - 1);
}

QString EnteredText(double Value, int MinDecimals, const QLocale &Locale)
{
    if (!IsShownLevel(Value))
        return NoValueText();
    // With MinDecimals 1, the value 8 shows one decimal and 8.25 shows two.
    return Locale.toString(Value, 'f', std::max(MinDecimals, ExactDecimals(Value)));
}

QString DateFormatText()
{
    return QCoreApplication::translate("ValueText", "yyyy年M月d日", "a date (a QDate format)");
}

QString DateText(const QDate &Date, const QLocale &Locale)
{
    return Locale.toString(Date, DateFormatText());
}
