#pragma once

#include "printtypes.h"

#include <QDateTime>
#include <QImage>
#include <QString>
#include <QStringList>

#include <functional>
#include <stdexcept>
#include <vector>

class QFont;
class QPainter;
class QRectF;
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

/// Draws the result chart onto Painter, into Target, whose units are points (1/72 inch on
/// paper), with Font (the report's) for its texts. The result pages provide it; it draws lines
/// and text, so the chart stays vector graphics on a printer and in a PDF file.
using TReportChartPainter =
    std::function<void(QPainter &Painter, const QRectF &Target, const QFont &Font)>;

/// Everything a report of one item needs besides the item.
struct TReportOptions
{
    TReportTexts Texts;
    /// Whether the chart is printed (it is only when Chart is set or Bmp is not null as well).
    bool IncludeGraphs = false;
    /// The result chart, drawn at the report's chart size; preferred to Bmp.
    TReportChartPainter Chart;
    /// A picture of the result chart, for a caller that has no Chart; null for none.
    QImage Bmp;
    /// The text that names the chart's view.
    QString BmpString;
};

/// The size of the chart on paper, in centimetres (less where the page is narrower).
inline constexpr double ReportChartWidth = 17.0;
inline constexpr double ReportChartHeight = 9.5;

/// A report file that could not be written. what() is the message for the user; File and
/// Reason are the parts of it.
class TReportFileError : public std::runtime_error
{
public:
    TReportFileError(const QString &AFile, const QString &AReason);
    QString File;
    QString Reason;
};

// Number formats of the report.

/// The shortest decimal form that reads back as Value, with the decimal separator of the user's
/// locale (QLocale()) and no thousands separators; "--" for NaN and infinities (NumberText).
QString ReportFloat(double Value);
/// Value rounded to 2 decimals (halves to even), written as ReportFloat.
QString ReportFloat2(double Value);
/// ReportFloat, or "--" for the empty value -200 as well (LevelText).
QString ReportLevel(double Value);
/// ReportFloat2, or "--" for the empty value -200 as well.
QString ReportLevel2(double Value);
/// The default footer-right text: "2024年5月1日 09:05" in Chinese, "1 May 2024, 09:05" in English
/// (with the month name of the user's locale).
QString ReportDateTime(const QDateTime &Moment);
/// A date as the report prints it: "2024年3月15日" in Chinese, "15 Mar 2024" in English.
QString ReportDate(const QDate &Day);

/// The report's margins in millimetres: left 20, top 10, right 15, bottom 15.
TRectEdges ReportMargins();

/// Header font, header line left$$right, the first (empty) line of page 1, then the footer line
/// left$$right + " 第 ## 页" (the page number). Each line is one line of the page: the texts
/// share it and are cut with an ellipsis where they must be (a text is first cut as CutToLine
/// cuts it).
void SetReportHeaderFooter(TPrintJob &Job, const TReportTexts &Texts);

/// The general part common to both kinds: title, rule, summary table and spectrum table. The
/// name, type and manufacturer are cut as CutToLine cuts them: each stands in one line of the
/// table. IncludeGraphs is not used by it.
void PrintProject(const TTurbineInfo &Item, TPrintJob &PrintJob, bool IncludeGraphs);
/// The general part, one table per operating mode, each followed by the weighted totals
/// (L_WA, L_WC, L_WZ, L_WA,LF) of the bands its hub-height Lw is spread to, then the chart
/// (Options.IncludeGraphs, Chart or Bmp, BmpString). The item is printed as it is: it must have
/// been recalculated.
void PrintProject(const TTurbineProductInformation &Item, TPrintJob &PrintJob,
                  const TReportOptions &Options);
/// The general part, the counts, the weather correction and the result table with the weighted
/// totals of its band levels below, then the chart and the bin analysis (PrintBinAnalysis).
/// Without a valid measurement no results can be derived: a line says so instead of the table
/// and the chart.
void PrintProject(const TTurbineMeasurementInformation &Item, TPrintJob &PrintJob,
                  const TReportOptions &Options);
/// The bin analysis of Item: the axis, the table of bins with their marks and the legend of the
/// marks, the type B components with their values (the defaults named as defaults), and the bin
/// chart when IncludeGraphs. A line says why when there are no bins or the item's settings of the
/// analysis cannot be read.
void PrintBinAnalysis(const TTurbineMeasurementInformation &Item, TPrintJob &PrintJob,
                      bool IncludeGraphs);
/// The part of Item's kind (the measurement part for any item that is not a product item).
void PrintItemProject(const TTurbineInfo &Item, TPrintJob &PrintJob, const TReportOptions &Options);

/// The whole report onto a fresh job: margins, the job font "Arial" 8 pt, header and footer,
/// and the item's part.
void WriteReport(TPrintJob &Job, const TTurbineInfo &Item, const TReportOptions &Options);

/// Writes the report as the PDF file FileName (A4), with the item's name as document title.
/// The document goes to a temporary file in FileName's folder, which replaces FileName only once
/// it is complete (an existing file keeps its permissions); on any failure the temporary file is
/// removed and an existing FileName stays as it was. An existing file that is not writable is
/// refused. Throws TReportFileError.
void WriteReportPdf(const QString &FileName, const TTurbineInfo &Item,
                    const TReportOptions &Options);

/// Writes a PDF file as WriteReportPdf does, its pages written by Write onto a job on the file,
/// with Title as the document's title. Throws TReportFileError.
void WritePdfDocument(const QString &FileName, const QString &Title,
                      const std::function<void(TPrintJob &)> &Write);

/// Prints the chart of Options as the report prints the result chart (a caption line, the chart
/// at the report's chart size, on a new page when it does not fit); false when Options has none.
bool PrintReportGraph(TPrintJob &Job, const TReportOptions &Options);

/// Prints a table in the report's style: one bold header row, then Rows, in columns Widths cm
/// wide at most (narrowed to their texts where they can be).
void PrintReportTable(TPrintJob &Job, const QStringList &Header,
                      const std::vector<QStringList> &Rows, const QList<double> &Widths);
