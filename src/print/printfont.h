#pragma once

#include <QFont>

/// The family preferred for Chinese text in printed output. Its glyphs extract from a PDF as the
/// characters that were printed; some other CJK fonts map ideographs to radicals in Qt's PDF
/// output.
inline constexpr const char *CjkPrintFamily = "WenQuanYi Micro Hei";

/// Font as the print engine selects it: the family the system matches for the requested one
/// (a missing family falls back to the default sans-serif font), followed by CjkPrintFamily for
/// the characters that family lacks. A requested CJK family that extracts badly is replaced by
/// CjkPrintFamily altogether.
QFont PrintFont(const QFont &AFont);

/// A font of the given family and point size.
QFont MakeFont(const QString &Family, double PointSize, bool Bold = false);
