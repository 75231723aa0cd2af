#pragma once

// The short reports of the analyses over several items (declared values, items side by side):
// a title, lines that say what was computed and how, the charts and the tables of the values,
// and notes. The dialogs build the texts; the pages come out as the turbine report's do.

#include "chartdata.h"
#include "report.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

class TPrintJob;

/// One table of an analysis report.
struct TAnalysisTable
{
    QStringList Header;
    std::vector<QStringList> Rows;
    /// The columns' widths in cm at most (the report narrows them to their texts).
    QList<double> Widths;
};

/// What an analysis report prints, in this order.
struct TAnalysisReport
{
    QString Title;
    QStringList Lines;
    std::vector<TChartData> Charts;
    QStringList ChartCaptions; ///< one per chart
    std::vector<TAnalysisTable> Tables;
    QStringList Notes;
    TReportTexts Texts;
};

/// Writes Report onto Job: the report's margins, font, header and footer, then its parts.
void WriteAnalysisReport(TPrintJob &Job, const TAnalysisReport &Report);

/// Writes Report as the PDF file FileName, as WriteReportPdf writes a turbine report. Throws
/// TReportFileError.
void WriteAnalysisPdf(const QString &FileName, const TAnalysisReport &Report);
