#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

/// The printers the print system offers.
struct TPrinterList
{
    QStringList Names;
    /// The system's default printer; empty when there is none.
    QString Default;
};

/// Where the print dialog learns which printers there are. Asking may take as long as the print
/// server takes to answer, and one that is stopped never answers: the dialog asks on a thread of
/// its own (see TPrinterQuery) and never waits for the answer.
class TPrinterSource
{
public:
    virtual ~TPrinterSource() = default;
    /// The printers. Called on a worker thread; may block.
    virtual TPrinterList Printers() = 0;
};

/// The system's printers, through the toolkit's print support (on Linux, the CUPS server that
/// the environment names). One question is asked at a time.
std::shared_ptr<TPrinterSource> SystemPrinters();

/// How long the print dialog waits for the list of printers before it says that the print
/// service does not answer: as long as a print job waits for the server.
inline constexpr int PrinterListTimeoutMs = 10000;

/// One question to a printer source, asked on a thread of its own when the query is made. The
/// answer comes to the query's thread as answered(); timedOut() comes once when no answer has
/// come within the timeout, and a later answer still comes. A query destroyed first gets no
/// signal; the thread then ends on its own once the source answers, and nothing waits for it.
class TPrinterQuery : public QObject
{
    Q_OBJECT
public:
    TPrinterQuery(std::shared_ptr<TPrinterSource> Source, int TimeoutMs, QObject *Parent = nullptr);
    ~TPrinterQuery() override;

    /// Whether the source has answered.
    bool Answered() const { return FAnswered; }

signals:
    void answered(const TPrinterList &List);
    void timedOut();

private:
    struct TShared;
    void Deliver(const TPrinterList &List);

    std::shared_ptr<TShared> FShared;
    bool FAnswered = false;
};
