// The program's entry: the application object, its title and the chosen language's translations,
// the main window and the event loop.
#include "analysiscommands.h"
#include "analysisreport.h"
#include "appinfo.h"
#include "catalogueform.h"
#include "printjob.h"
#include "programlanguage.h"
#include "reportform.h"
#include "toolicons.h"

#include <QApplication>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QStringList>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    app.setApplicationName(ProgramTitle());
    app.setApplicationVersion(ProgramVersionText());
    app.setWindowIcon(ApplicationIcon());
    // Ties the windows to the installed corvane.desktop entry (its icon and name on the panel).
    QGuiApplication::setDesktopFileName(QStringLiteral("corvane"));
    // Chinese unless the user chose English under 设置 ▸ 语言. Without a translation the texts
    // stay in their source language; the program still works.
    InstallLanguage(StoredLanguage());

    // "corvane FILE.cv" opens that catalogue instead of the default one.
    QString fileToOpen;
    const QStringList arguments = app.arguments();
    if (arguments.size() > 1 && !arguments.at(1).isEmpty())
        fileToOpen = QFileInfo(arguments.at(1)).absoluteFilePath();

    // The Print command opens the report's print dialog.
    TCatalogueForm::SetPrintHandler([](const TPrintRequest &Request) {
        ExecutePrintDialog(Request.Owner, Request.Item, Request.InitialDir, Request.Chart,
                           Request.GraphText);
    });

    // The analyses' Print buttons ask for a printer and print their report on it.
    SetAnalysisPrintHandler([](QWidget *Owner, const TAnalysisReport &Report) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setDocName(Report.Title);
        QPrintDialog dialog(&printer, Owner);
        if (dialog.exec() != QDialog::Accepted)
            return;
        TPrintJob job(printer);
        WriteAnalysisReport(job, Report);
        job.Finish();
    });

    TCatalogueForm window(QString(), fileToOpen);
    window.RestorePlacement();
    window.show();
    return app.exec();
}
