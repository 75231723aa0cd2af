/*
 * Runs one background read from start to handover, with a 100 ms timer copying the loader's counts
 * to the status bar. Start puts the commands into the loading state, and both ways out, Finish and
 * Stop, go through End to lift it. The loader's Busy state is what they share: whichever of the
 * two comes second finds it cleared and does nothing.
 */
#include "startload.h"

#include "appinfo.h"
#include "catalogueform.h"
#include "catalogueloader.h"
#include "commandset.h"
#include "errorguard.h"
#include "filecommands.h"
#include "turbinedatabase.h"

#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QStatusBar>
#include <QTimer>

#include <utility>

TStartLoad::TStartLoad(TFileCommands &Files, TCommandSet &Commands, QStatusBar &StatusBar,
                       QWidget &Window)
    : QObject(&Window), FFiles(Files), FCommands(Commands), FWindow(Window)
{
    // The reading of the catalogue of the start: its file and how far it has got.
    FLabel = new QLabel(&StatusBar);
    FLabel->setObjectName(QStringLiteral("LoadLabel"));
    FLabel->hide();
    FProgress = new QProgressBar(&StatusBar);
    FProgress->setObjectName(QStringLiteral("LoadProgress"));
    FProgress->setAccessibleName(TCatalogueForm::tr("打开进度"));
    FProgress->setFixedWidth(200);
    FProgress->hide();
    StatusBar.addWidget(FLabel);
    StatusBar.addPermanentWidget(FProgress);
    // The result is taken over from a zero timer, after the events already waiting (the window's
    // first paint among them), so that the window shows before the list fills.
    FLoader = new TCatalogueLoader(this);
    connect(FLoader, &TCatalogueLoader::finished, this, [this] {
        QTimer::singleShot(0, this, [this] {
            RunGuarded([this] { Finish(); },
                       [this](const QString &Message) {
                           QMessageBox::critical(&FWindow, ProgramTitle(), Message);
                       });
        });
    });
    FTimer = new QTimer(this);
    FTimer->setInterval(100);
    connect(FTimer, &QTimer::timeout, this, &TStartLoad::ShowProgress);
}

void TStartLoad::Start(const QString &Path)
{
    FFiles.Release();
    FCommands.SetLoading(true);
    FLabel->setText(TCatalogueForm::tr("正在打开“%1”…").arg(QFileInfo(Path).fileName()));
    // An empty range makes the bar show a moving busy indicator until the item count is known.
    FProgress->setRange(0, 0);
    FLabel->show();
    FProgress->show();
    FTimer->start();
    FLoader->Start(Path);
}

bool TStartLoad::Busy() const
{
    return FLoader->Busy();
}

void TStartLoad::Stop()
{
    if (!FLoader->Busy())
        return;
    FLoader->Stop();
    End();
}

void TStartLoad::ShowProgress()
{
    // While the count is still 0 the range stays 0 to 0; with 40 items and 10 read the bar stands
    // at 25%.
    if (FLoader->ItemCount() > 0) {
        FProgress->setRange(0, FLoader->ItemCount());
        FProgress->setValue(FLoader->ItemsRead());
    }
}

void TStartLoad::End()
{
    FTimer->stop();
    FLabel->hide();
    FProgress->hide();
    FCommands.SetLoading(false);
}

void TStartLoad::Finish()
{
    // Stop may have run between the loader's finished signal and this zero timer, and its dropped
    // result must not be taken over.
    if (!FLoader->Busy())
        return;
    TCatalogueRead read = FLoader->Take();
    // Comes before the handover, so a failure there cannot leave the commands in the loading
    // state.
    End();
    FFiles.Take(std::move(read), true);
}
