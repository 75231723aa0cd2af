#pragma once

#include "printtypes.h"

#include <QDateTime>
#include <QImage>
#include <QString>

class TPrintJob;
class TTurbineInfo;
class TTurbineMeasurementInformation;
class TTurbineProductInformation;

// The turbine report: one catalogue item written into a print job. The dialog (reportform.h)
// and cvtool's report command build the same pages through these functions.

/// The four header and footer texts of a report.
struct TReportTexts
{
    QString HeaderLeft;
    QString HeaderRight;
    QString FooterLeft;
    QString FooterRight;
};

/// Everything a report of one item needs besides the item.
struct TReportOptions
{
    TReportTexts Texts;
    /// Whether the chart is printed (it is only when Bmp is not null as well).
    bool IncludeGraphs = false;
    /// The result chart as the result page shows it; null for none.
    QImage Bmp;
    /// The text that names the chart's view.
    QString BmpString;
};

// Number formats of the report.

/// The shortest decimal form that reads back as Value, with the decimal separator of the user's
/// locale (QLocale()) and no thousands separators.
QString ReportFloat(double Value);
/// Value rounded to 2 decimals (halves to even), written as ReportFloat.
QString ReportFloat2(double Value);
/// ReportFloat, or "--" for the empty value -200.
QString ReportLevel(double Value);
/// ReportFloat2, or "--" for the empty value -200.
QString ReportLevel2(double Value);
/// The default footer-right text: "d MMMM yyyy, hh:mm uur" with the month name of the user's
/// locale.
QString ReportDateTime(const QDateTime &Moment);

/// The report's margins in millimetres: left 20, top 10, right 15, bottom 15.
TRectEdges ReportMargins();

/// Header font, header line left$$right, the first (empty) line of page 1, then the footer line
/// left$$right + ", blz. ##" (the page number).
void SetReportHeaderFooter(TPrintJob &Job, const TReportTexts &Texts);

/// The general part common to both kinds: title, rule, summary table and spectrum table.
/// IncludeGraphs is not used by it.
void PrintProject(const TTurbineInfo &Item, TPrintJob &PrintJob, bool IncludeGraphs);
/// The general part, one table per operating mode, then the chart.
void PrintProject(const TTurbineProductInformation &Item, TPrintJob &PrintJob, bool IncludeGraphs,
                  const QImage &Bmp, const QString &BmpString);
/// The general part, the counts, the weather correction and the result table, then the chart.
void PrintProject(const TTurbineMeasurementInformation &Item, TPrintJob &PrintJob,
                  bool IncludeGraphs, const QImage &Bmp, const QString &BmpString);
/// The part of Item's kind (the measurement part for any item that is not a product item).
void PrintItemProject(const TTurbineInfo &Item, TPrintJob &PrintJob, bool IncludeGraphs,
                      const QImage &Bmp, const QString &BmpString);

/// The whole report onto a fresh job: margins, the job font "Arial" 8 pt, header and footer,
/// and the item's part.
void WriteReport(TPrintJob &Job, const TTurbineInfo &Item, const TReportOptions &Options);

/// Writes the report as the PDF file FileName (A4), with the item's name as document title.
/// Throws std::runtime_error when the file cannot be written.
void WriteReportPdf(const QString &FileName, const TTurbineInfo &Item,
                    const TReportOptions &Options);
