#pragma once

// cvtool's report command: one catalogue item written as the program's printed report, in PDF,
// without a window.

#include <QString>

#include <memory>
#include <optional>

class QCoreApplication;
class TTurbineInfo;

/// The application object the report needs (fonts and painting for the pages; no widgets). Without
/// a display setting it runs on the offscreen platform.
std::unique_ptr<QCoreApplication> NewReportApplication(int &argc, char **argv);

/// The report's texts and options; a text that is not given takes the print dialog's default:
/// the item's name, its manufacturer, empty, and the date and time.
struct TItemReportOptions
{
    bool Chart = false;
    std::optional<QString> HeaderLeft;
    std::optional<QString> HeaderRight;
    std::optional<QString> FooterLeft;
    std::optional<QString> FooterRight;
};

/// A file that could not be written, and why.
struct TReportOutputError
{
    QString File;
    QString Reason;
};

/// Recalculates Item as showing it in the program does and writes its report to PdfFile. With
/// Chart, the chart is the one its result page shows in the default view. PdfFile is replaced
/// only when the whole report has been written. Throws TReportOutputError.
void WriteItemReport(TTurbineInfo &Item, const TItemReportOptions &Options, const QString &PdfFile);
