#pragma once

// The bin analysis of a measurement item as the page and the report show it: the texts that name
// its axis, its type B components and its marks, and its chart (the bin values with their ±u_c
// bars over the regression curve), which PaintChart draws on any QPainter.

#include "binanalysis.h"
#include "chartdata.h"

#include <QString>

class QFont;
class QPainter;
class QRectF;
class TTurbineMeasurementInformation;

/// The colours of the bin chart: the bin values with their bars, and the regression curve.
inline const QColor BinValueColor{0, 114, 178};
inline const QColor BinRegressionColor{0, 128, 0};

/// The axis as a column or axis title: "V_S [m/s]" or "V_H [m/s]".
QString BinAxisTitle(TBinAxis Axis);
/// What the axis is, for the axis choice and the report: "V_S：标准化到 10 米的风速 (z0 = 0.05 米)"
/// or "V_H：轮毂高度风速".
QString BinAxisText(TBinAxis Axis);

/// The name of the type B component stored under Key ("校准" for "Calibration"); the key itself
/// for a key the program does not know.
QString TypeBComponentName(const QString &Key);
/// The default of the component stored under Key, dB; 0 for a key the program does not know.
double TypeBComponentDefault(const QString &Key);

/// The marks of a bin's total, separated by spaces: the background's ("*", "**", "（无背景）"),
/// then "未移至中心" for a value left at the bin's mean wind speed, "N<10" for a bin with fewer
/// points than recommended, "N<2" for one without scatter and "u_A,n 未计" for a u_c that lacks the
/// background's scatter.
QString BinMarks(const TBin &Bin);
/// The mark of one band's level: "*", "**" or "（无背景）".
QString BinBandMark(const TBinLevel &Level);
/// The line that explains every mark BinMarks and BinBandMark write.
QString BinMarksLegend();

/// The chart of Analysis of Item: the bins' A-weighted L_W as points at the bin centres, each
/// with its ±u_c as a bar (none without u_c), and the item's regression Lw without ΔL as a line
/// over the same axis (V_S: each hub-height speed moved to its standardised speed), held or
/// extrapolated where the data do not reach.
TChartData BinChartData(const TTurbineMeasurementInformation &Item, const TBinAnalysis &Analysis);

/// Draws the chart of Analysis as the printed report shows it (PaintChartForReport): Target in
/// points on paper, every text in Font at its point size.
void PaintBinChartForReport(QPainter &Painter, const QRectF &Target, const QFont &Font,
                            const TTurbineMeasurementInformation &Item,
                            const TBinAnalysis &Analysis);
