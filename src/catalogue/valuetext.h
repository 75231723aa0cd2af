#pragma once

#include <QLocale>
#include <QString>

// Numbers as the program shows them to the user: in the lists, the report and the files for
// other programs. A number read from a damaged or hand-made catalogue may be NaN or infinite;
// it is no value to the user, so every place shows it as it shows a value that is not there.

/// The text of a value that is not there: "--".
QString NoValueText();

/// Value as Locale writes it with Format and Precision (as QLocale::toString does), or
/// NoValueText() when Value is NaN or infinite.
QString NumberText(double Value, const QLocale &Locale, char Format = 'g',
                   int Precision = QLocale::FloatingPointShortest);

/// NumberText, and NoValueText() for the empty value -200 as well: a level, a wind speed or a
/// power that was never entered.
QString LevelText(double Value, const QLocale &Locale, char Format = 'g',
                  int Precision = QLocale::FloatingPointShortest);

/// Whether LevelText shows Value as a number.
bool IsShownLevel(double Value);

/// The form of a date in the program's language (a QDate format): "yyyy年M月d日" in Chinese,
/// "d MMM yyyy" in English.
QString DateFormatText();

/// Date in the program's language, with the month names (where the form has them) of Locale.
QString DateText(const QDate &Date, const QLocale &Locale);

/// The fewest decimals whose fixed-point text reads back as Value itself (0 for whole numbers,
/// -1 for a value that is not finite).
int ExactDecimals(double Value);

/// An entered value as its field shows it: at least MinDecimals decimals and every one it has,
/// so that nothing entered is rounded away; NoValueText() for the empty value and for a value
/// that is not a number.
QString EnteredText(double Value, int MinDecimals, const QLocale &Locale);
