#include "valuetext.h"

#include "turbineinfo.h"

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
