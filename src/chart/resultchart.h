#pragma once

// The result charts of the catalogue's items: what the result pages, the printed report and
// cvtool draw, as a function of the item (already recalculated) and the view.

#include "chartdata.h"

#include <QColor>
#include <QStringList>

class QFont;
class QPainter;
class QRectF;
class TTurbineInfo;
class TTurbineMeasurementInformation;
class TTurbineProductInformation;

/// The views of a product item's chart, by index: every mode's Lw, every mode's power, then one
/// view per mode (index 2 + m for mode m) with its Lw on the left axis and its power on the right.
enum TProductView
{
    pvLw = 0,
    pvPower = 1,
    pvFirstMode = 2
};

/// The colour of the mode at index Mode (mode Mode + 1) in the Lw and power views: the six of
/// Okabe and Ito, which readers with any colour vision tell apart, in the order vermilion, blue,
/// bluish green, black, reddish purple, orange.
QColor ModeColor(int Mode);
/// The line style of the mode at index Mode: solid, dash, dot, dash-dot, dash-dot-dot and long
/// dash-short dash, so that the modes stay apart on a grey print too.
TLineStyle ModeLineStyle(int Mode);

/// The colours of the Lw and the power line of a single mode's view.
inline const QColor ModeLwColor{213, 94, 0};
inline const QColor ModePowerColor{0, 114, 178};

/// The series colours of a measurement item's chart.
inline const QColor CorrectedColor{255, 255, 0};
inline const QColor BackgroundColor{0, 0, 255};
inline const QColor HubHeightColor{255, 0, 0};
inline const QColor LwColor{0, 128, 0};

/// The texts of a product item's views: "Lw", "功率", then "模式  m" for every mode, numbered
/// from 1 as everywhere.
QStringList ProductViewTexts(const TTurbineProductInformation &Item);

/// The chart of a product item in view View (a TProductView index; the Lw view for an index
/// outside the views), at the hub-height wind speeds. The legend numbers the modes from 1, as the
/// report's tables do.
TChartData ProductResultChart(const TTurbineProductInformation &Item, int View);

/// The texts of a measurement item's views: one per band, its centre frequency and " Hz"
/// ("63 Hz"), then "总 [dB(A)]" for the total.
QStringList MeasurementViewTexts(const TTurbineMeasurementInformation &Item);

/// The chart of a measurement item for band Band, or for the total when Band is the number of
/// bands (or beyond): the corrected and the background levels, the corrected levels at the
/// hub-height wind speed, the sound power per speed and the two fitted polynomials.
TChartData MeasurementResultChart(const TTurbineMeasurementInformation &Item, int Band);

/// The view the result page opens an item with: the Lw view of a product item, the total of a
/// measurement item.
int DefaultResultView(const TTurbineInfo &Item);

/// The report's name of view View of Item: the page's text.
QString ReportViewText(const TTurbineInfo &Item, int View);

/// Draws the chart of Item in view View as the printed report shows it into Target, whose units are
/// points on paper, with Font for every text.
void PaintReportChart(const TTurbineInfo &Item, int View, QPainter &Painter, const QRectF &Target,
                      const QFont &Font);
