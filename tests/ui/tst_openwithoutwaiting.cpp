// Opening a catalogue through the Open dialog never waits on a file that is no regular file: not
// on a FIFO picked in the dialog, nor on a FIFO in place of the settings file that Qt programs
// share, which the toolkit's file dialog reads as it opens. The test runs in a configuration
// folder of its own, where that shared file is a FIFO.
#include "boxanswerer.h"

#include "catalogueform.h"
#include "programlanguage.h"
#include "windowsession.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

/// The configuration folder of the process, a fresh one.
QTemporaryDir &ConfigFolder()
{
    static QTemporaryDir folder;
    return folder;
}

/// Counts the opens that wait on the FIFO Path for a writer, and ends each by opening the other
/// end for a moment (the waiting read then ends empty), so that a fault fails the test instead of
/// hanging it. Watches from a thread of its own while it lives.
class TFifoWatch
{
public:
    explicit TFifoWatch(const QString &Path) : FPath(QFile::encodeName(Path))
    {
        FThread = std::thread([this] {
            while (!FStop) {
                const int fd = ::open(FPath.constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0) {
                    ++FWaits;
                    ::close(fd);
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        });
    }
    ~TFifoWatch()
    {
        FStop = true;
        FThread.join();
    }
    TFifoWatch(const TFifoWatch &) = delete;
    TFifoWatch &operator=(const TFifoWatch &) = delete;

    int Waits() const { return FWaits; }

private:
    QByteArray FPath;
    std::atomic<bool> FStop{false};
    std::atomic<int> FWaits{0};
    std::thread FThread;
};

bool MakeFifo(const QString &Path)
{
    return ::mkfifo(QFile::encodeName(Path).constData(), 0600) == 0;
}

/// Runs Action on the toolkit's file dialog once it shows.
void WhenFileDialog(std::function<void(QFileDialog *)> Action)
{
    auto *timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, Action] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (dialog && dialog->isVisible()) {
            timer->stop();
            timer->deleteLater();
            Action(dialog);
        }
    });
    timer->start();
}

} // namespace

class TestOpenWithoutWaiting : public QObject
{
    Q_OBJECT

public:
    static void initMain()
    {
        // Before the application object exists, which fixes where the settings live.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(ConfigFolder().path()));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(ConfigFolder().isValid());
        QCOMPARE(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation),
                 ConfigFolder().path());
        FShared = QDir(ConfigFolder().path()).filePath(QStringLiteral("QtProject.conf"));
        QVERIFY(MakeFifo(FShared));
        QVERIFY(InstallMessageTranslation());
    }

    void init()
    {
        FDir = std::make_unique<QTemporaryDir>();
        QVERIFY(FDir->isValid());
        FBoxes = std::make_unique<TBoxAnswerer>();
        FForm = std::make_unique<TCatalogueForm>(FDir->path());
        FForm->show();
        FForm->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(FForm.get()));
    }

    void cleanup()
    {
        FForm.reset();
        FBoxes.reset();
        // The shared file is still the FIFO: it was neither read nor written.
        QVERIFY(QFileInfo(FShared).exists() && !QFileInfo(FShared).isFile());
    }

    void openDialogShowsThoughTheSharedSettingsAreAFifo()
    {
        const TFifoWatch watch(FShared);
        bool shown = false;
        WhenFileDialog([&](QFileDialog *dialog) {
            shown = true;
            dialog->reject();
        });
        QTest::keyClick(FForm.get(), Qt::Key_O, Qt::ControlModifier);
        QVERIFY(shown);
        QCOMPARE(watch.Waits(), 0);
        QVERIFY(FBoxes->Errors.isEmpty());
    }

    void aFifoPickedInTheOpenDialogIsRefusedAtOnce()
    {
        const QString fifo = FDir->filePath(QStringLiteral("pipe.cv"));
        QVERIFY(MakeFifo(fifo));
        const TFifoWatch watch(fifo);
        const TFifoWatch sharedWatch(FShared);
        // The dialog does not list a FIFO; its name is entered in the file name field (set at
        // once: typed, the completion's list may take the Enter key).
        WhenFileDialog([&](QFileDialog *dialog) {
            // Should the dialog stay open, the test fails instead of waiting.
            QTimer::singleShot(10000, dialog, &QDialog::reject);
            auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            QVERIFY(name);
            name->setText(fifo);
            QMetaObject::invokeMethod(dialog, "accept");
        });
        QTest::keyClick(FForm.get(), Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(watch.Waits() + sharedWatch.Waits(), 0);
        QCOMPARE(FBoxes->Errors,
                 QStringList{QStringLiteral("当打开要求的文档时出现错误\n"
                                            "无法打开“%1”：这不是普通文件（而是管道或设备）。")
                                 .arg(QDir::toNativeSeparators(fifo))});
        QVERIFY(OpenSession().FileName().isEmpty());
        QCOMPARE(OpenCatalogue()->Count(), 0);
    }

private:
    QString FShared;
    std::unique_ptr<QTemporaryDir> FDir;
    std::unique_ptr<TBoxAnswerer> FBoxes;
    std::unique_ptr<TCatalogueForm> FForm;
};

QTEST_MAIN(TestOpenWithoutWaiting)
#include "tst_openwithoutwaiting.moc"
