#include "itemreport.h"

#include "measurewindresultform.h"
#include "recalculate.h"
#include "report.h"
#include "turbineinfo.h"
#include "windresultform.h"

#include <QApplication>
#include <QDateTime>

#include <exception>

namespace {

/// The chart of Item's result page in its default view, as the report draws it, and the text
/// of that view. The page that finds the view is never shown; the chart is built anew when the
/// report draws it.
template <typename TPage>
void ResultChart(TTurbineInfo &Item, TReportChartPainter &Chart, QString &ViewText)
{
    TPage page;
    page.DisplayItem(&Item);
    Chart = page.ReportChart();
    ViewText = page.ReportViewText();
}

} // namespace

std::unique_ptr<QCoreApplication> NewReportApplication(int &argc, char **argv)
{
    // The platform's notes (a missing runtime folder, window hints the offscreen platform
    // ignores) are no business of a command-line tool, whose standard error holds its own
    // messages; only Qt's critical messages pass.
    static QtMessageHandler previous = nullptr;
    previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext &context, const QString &message) {
            if ((type == QtCriticalMsg || type == QtFatalMsg) && previous)
                previous(type, context, message);
        });
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::make_unique<QApplication>(argc, argv);
}

void WriteItemReport(TTurbineInfo &Item, const TItemReportOptions &Options, const QString &PdfFile)
{
    RecalculateItem(Item);

    TReportOptions report;
    report.Texts.HeaderLeft = Options.HeaderLeft.value_or(Item.Name());
    report.Texts.HeaderRight = Options.HeaderRight.value_or(Item.Manufacturer());
    report.Texts.FooterLeft = Options.FooterLeft.value_or(QString());
    report.Texts.FooterRight =
        Options.FooterRight.value_or(ReportDateTime(QDateTime::currentDateTime()));
    report.IncludeGraphs = Options.Chart;
    if (Options.Chart) {
        if (dynamic_cast<TTurbineProductInformation *>(&Item))
            ResultChart<TWindResultForm>(Item, report.Chart, report.BmpString);
        else
            ResultChart<TMeasureWindResultForm>(Item, report.Chart, report.BmpString);
    }

    // The report replaces PdfFile only once it is complete.
    try {
        WriteReportPdf(PdfFile, Item, report);
    } catch (const TReportFileError &e) {
        throw TReportOutputError{PdfFile, e.Reason};
    } catch (const std::exception &e) {
        throw TReportOutputError{PdfFile, QString::fromUtf8(e.what())};
    }
}
