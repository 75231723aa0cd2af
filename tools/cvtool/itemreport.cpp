#include "itemreport.h"

#include "measurewindresultform.h"
#include "recalculate.h"
#include "report.h"
#include "turbineinfo.h"
#include "windresultform.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>

namespace {

/// The chart and its view text as the result page of Item's kind shows them after a display.
/// The page is never shown, so its chart paints at the chart's default size, whose proportions
/// are those of the chart in a window of usual size.
template <typename TPage> void ResultChart(TTurbineInfo &Item, QImage &Chart, QString &ViewText)
{
    TPage page;
    page.DisplayItem(&Item);
    Chart = page.GraphImage().convertToFormat(QImage::Format_RGB888);
    ViewText = page.ViewText();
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
            ResultChart<TWindResultForm>(Item, report.Bmp, report.BmpString);
        else
            ResultChart<TMeasureWindResultForm>(Item, report.Bmp, report.BmpString);
    }

    // The report goes to a new file beside the target, which replaces the target only once it
    // is complete; an existing target keeps its permissions.
    const QFileInfo target(PdfFile);
    QTemporaryFile temp(target.absolutePath() + QStringLiteral("/.cvtool-report-XXXXXX.pdf"));
    if (!temp.open())
        throw TReportOutputError{PdfFile, temp.errorString()};
    temp.close();
    try {
        WriteReportPdf(temp.fileName(), Item, report);
    } catch (const std::exception &e) {
        throw TReportOutputError{PdfFile, QString::fromUtf8(e.what())};
    }
    const QFileDevice::Permissions permissions =
        target.exists() ? QFile::permissions(PdfFile)
                        : QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                              QFileDevice::ReadGroup | QFileDevice::ReadOther;
    QFile::setPermissions(temp.fileName(), permissions);
    if (std::rename(QFile::encodeName(temp.fileName()).constData(),
                    QFile::encodeName(PdfFile).constData()) != 0)
        throw TReportOutputError{PdfFile, QString::fromLocal8Bit(std::strerror(errno))};
    temp.setAutoRemove(false);
}
