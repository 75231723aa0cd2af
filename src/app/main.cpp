// The program's entry: the application object, its title and the toolkit's translation, the main
// window and the event loop.
#include "appinfo.h"
#include "catalogueform.h"
#include "messagetranslation.h"
#include "reportform.h"
#include "toolicons.h"
#include "toolkittranslation.h"

#include <QApplication>
#include <QFileInfo>
#include <QStringList>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    app.setApplicationName(ProgramTitle());
    app.setApplicationVersion(ProgramVersionText());
    app.setWindowIcon(ApplicationIcon());
    // Ties the windows to the installed corvane.desktop entry (its icon and name on the panel).
    QGuiApplication::setDesktopFileName(QStringLiteral("corvane"));
    // Without the translation the toolkit's own buttons and dialogs stay English; the program
    // still works.
    InstallToolkitTranslation();
    // The catalogue's messages (damaged files, failed saves, pictures) in Chinese.
    InstallMessageTranslation();

    // "corvane FILE.cv" opens that catalogue instead of the default one.
    QString fileToOpen;
    const QStringList arguments = app.arguments();
    if (arguments.size() > 1 && !arguments.at(1).isEmpty())
        fileToOpen = QFileInfo(arguments.at(1)).absoluteFilePath();

    // The Print command opens the report's print dialog.
    TFCatalogueForm::SetPrintHandler([](const TPrintRequest &Request) {
        ExecutePrintDialog(Request.Owner, Request.Item, Request.InitialDir, Request.Chart,
                           Request.GraphText);
    });

    TFCatalogueForm window(QString(), fileToOpen);
    window.RestorePlacement();
    window.show();
    return app.exec();
}
