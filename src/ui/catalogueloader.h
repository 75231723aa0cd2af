#pragma once

#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>

class QThread;
class TTurbineDatabase;

/// What reading a catalogue file gave: the catalogue, or the message that says why it could not
/// be read.
struct TCatalogueRead
{
    QString FileName;
    /// The catalogue read in full; none when it could not be read (nothing of a partly read
    /// catalogue is kept).
    std::unique_ptr<TTurbineDatabase> Catalogue;
    /// The message to show when it could not be read: the headline, then the reason.
    QString Message;
};

/// Reads a catalogue file on a worker thread, so that the window stays responsive while a large
/// catalogue is read; the result is taken on the loader's own thread once finished() is emitted.
/// The reading holds no widgets and nothing that the window's thread uses meanwhile.
class TCatalogueLoader : public QObject
{
    Q_OBJECT
public:
    explicit TCatalogueLoader(QObject *Parent = nullptr);
    /// Stops a read still going on and waits for its thread.
    ~TCatalogueLoader() override;

    /// Reads a catalogue file where the caller is; Progress (may be empty) hears of each item
    /// and may stop the read. Safe on any thread.
    static TCatalogueRead Read(const QString &FileName,
                               const std::function<bool(int Read, int Count)> &Progress = {});

    /// Starts reading FileName on a worker thread; finished() follows.
    void Start(const QString &FileName);
    /// Whether a read has been started and its result not yet taken.
    bool Busy() const { return FThread != nullptr; }
    /// Stops the read and drops its result; finished() does not follow.
    void Stop();
    /// The result of the finished read; the loader is idle again.
    TCatalogueRead Take();

    /// The items read so far and the count the file gives (0 until its header is read).
    int ItemsRead() const { return FItemsRead; }
    int ItemCount() const { return FItemCount; }
    /// The file being read.
    const QString &FileName() const { return FFileName; }

signals:
    /// The read has ended; Take() gives the result.
    void finished();

private:
    QString FFileName;
    QThread *FThread = nullptr;
    std::unique_ptr<TCatalogueRead> FResult;
    std::atomic<int> FItemsRead{0};
    std::atomic<int> FItemCount{0};
    std::atomic<bool> FStop{false};
};
