#include "itemreport.h"

#include "recalculate.h"
#include "report.h"
#include "resultchart.h"
#include "turbineinfo.h"

#include <QDateTime>
#include <QGuiApplication>

#include <exception>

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
    return std::make_unique<QGuiApplication>(argc, argv);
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
        // The chart of the view the result page opens the item with, drawn as vector graphics.
        const int view = DefaultResultView(Item);
        report.Chart = [&Item, view](QPainter &Painter, const QRectF &Target, const QFont &Font) {
            PaintReportChart(Item, view, Painter, Target, Font);
        };
        report.BmpString = ReportViewText(Item, view);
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
