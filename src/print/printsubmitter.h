#pragma once

#include <QPageLayout>
#include <QPrinter>
#include <QString>
#include <QStringList>

#include <stdexcept>
#include <stop_token>

/// What a print job asks of the print queue, as the print dialog and the printer's setup chose
/// it.
struct TPrintOrder
{
    QString Printer; ///< queue name, with an instance after "/" ("Lab/duplex")
    QString JobName; ///< the name the queue lists the job under
    int Copies = 1;
    bool Collate = true;
    /// The last page comes out first.
    bool Reverse = false;
    QPrinter::DuplexMode Duplex = QPrinter::DuplexNone;
    QPrinter::ColorMode ColorMode = QPrinter::Color;
    /// Paper, orientation and margins of the pages.
    QPageLayout Layout;
    /// The pages to print, as "1-3,5"; empty for all of them.
    QString PageRanges;
    /// Further queue options chosen in the printer's setup dialog (pages per sheet, banners ...),
    /// as name, value, name, value ...
    QStringList QueueOptions;

    /// The order of a job on Printer as it stands now.
    static TPrintOrder Of(const QPrinter &Printer);
};

/// The failure of a print job whose queue no longer exists (deleted while the print dialog was
/// open, say). Its message says so plainly and what the user can do instead.
class TPrinterMissing : public std::runtime_error
{
public:
    /// Printer names the queue, as TPrintOrder::Printer does.
    explicit TPrinterMissing(const QString &Printer);
};

/// Hands a finished print file to a print queue. A submission runs on a thread of its own (see
/// TPrintSubmission), so a submitter works with nothing of the window's.
class TPrintSubmitter
{
public:
    virtual ~TPrintSubmitter() = default;
    /// Submits the PDF file PdfFile as the job Order and returns the queue's job id, or 0 when
    /// Stop was requested before the queue took the job; a job that the queue takes all the same
    /// is withdrawn. Throws std::runtime_error with a message giving the queue's reason when it
    /// does not take the job, TPrinterMissing when there is no such queue. The file is the
    /// caller's: it stays where it is.
    virtual int Submit(const QString &PdfFile, const TPrintOrder &Order, std::stop_token Stop) = 0;
};
