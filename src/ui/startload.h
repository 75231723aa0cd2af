#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QLabel;
class QProgressBar;
class QStatusBar;
class QTimer;
class QWidget;
class TCatalogueLoader;
class TCommandSet;
class TFileCommands;

/// The reading of the catalogue of the start on a worker thread: the window shows at once with
/// an empty list and the progress on its status line, the catalogue commands wait, and the
/// catalogue is taken over once read.
class TStartLoad : public QObject
{
public:
    /// The file's name and the progress join StatusBar; Window owns the error boxes.
    TStartLoad(TFileCommands &Files, TCommandSet &Commands, QStatusBar &StatusBar, QWidget &Window);

    /// Starts reading Path; the catalogue takes no commands until it is read and shown.
    void Start(const QString &Path);
    /// Whether the catalogue of the start is still being read (or not yet taken over).
    bool Busy() const;
    /// Drops a catalogue still being read, unseen, and lets the commands work again.
    void Stop();

private:
    void ShowProgress();
    /// Takes over the catalogue once it is read.
    void Finish();
    /// Hides the progress and lets the commands work again.
    void End();

    TFileCommands &FFiles;
    TCommandSet &FCommands;
    QWidget &FWindow;
    TCatalogueLoader *FLoader = nullptr;
    QTimer *FTimer = nullptr;
    QLabel *FLabel = nullptr;
    QProgressBar *FProgress = nullptr;
};
