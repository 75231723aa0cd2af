/*
 * Lays out an analysis report on a print job: page setup first, then title, text lines, charts,
 * tables and notes, in that order. The job's font is state that carries over from one part to the
 * next, so each part sets its own before it writes. The PDF entry point hands the same page writer
 * to WritePdfDocument as a callback.
 */
#include "analysisreport.h"

#include "chartpainter.h"
#include "printfont.h"
#include "printjob.h"

#include <QPainter>

namespace {

QFont Font(double PointSize = 8, bool Bold = false)
{
    return MakeFont(QStringLiteral("Arial"), PointSize, Bold);
}

/// Writes Text in lines of the page's width (the job breaks a long one).
void WriteLines(TPrintJob &Job, const QStringList &Lines)
{
    Job.Font() = Font();
    for (const QString &line : Lines)
        Job.WriteLn(CutToLine(line));
}

} // namespace

void WriteAnalysisReport(TPrintJob &Job, const TAnalysisReport &Report)
{
    Job.SetMargins(ReportMargins());
    Job.Font() = Font();
    SetReportHeaderFooter(Job, Report.Texts);
    Job.Font() = Font(12, true);
    Job.WriteLn(CutToLine(Report.Title));
    Job.WriteLn();
    WriteLines(Job, Report.Lines);
    for (std::size_t c = 0; c < Report.Charts.size(); ++c) {
        TReportOptions options;
        options.IncludeGraphs = true;
        // The lambda captures this copy by value, so painting needs neither the loop variable nor
        // Report.
        const TChartData chart = Report.Charts[c];
        options.Chart = [chart](QPainter &Painter, const QRectF &Target, const QFont &ChartFont) {
            PaintChartForReport(Painter, Target, ChartFont, chart);
        };
        // With three charts and two captions, c = 2 fails 2 < 2 and the last chart gets an empty
        // caption.
        options.BmpString = qsizetype(c) < Report.ChartCaptions.size()
                                ? Report.ChartCaptions[qsizetype(c)]
                                : QString();
        Job.Font() = Font();
        PrintReportGraph(Job, options);
    }
    for (const TAnalysisTable &table : Report.Tables) {
        Job.Font() = Font();
        Job.WriteLn();
        PrintReportTable(Job, table.Header, table.Rows, table.Widths);
    }
    // Without notes, the separating blank line is left out too.
    if (!Report.Notes.isEmpty()) {
        Job.WriteLn();
        WriteLines(Job, Report.Notes);
    }
}

void WriteAnalysisPdf(const QString &FileName, const TAnalysisReport &Report)
{
    WritePdfDocument(FileName, Report.Title,
                     [&](TPrintJob &Job) { WriteAnalysisReport(Job, Report); });
}
