#pragma once

#include "printsubmitter.h"

#include <QByteArray>
#include <QList>
#include <QPair>

/// Submits print files to a CUPS queue (the print system of Linux), on the server the
/// environment names (CUPS_SERVER, the client configuration, or the local one).
class TCupsSubmitter : public TPrintSubmitter
{
public:
    /// Submits PdfFile to Order's queue with the options of Options(Order). A queue that refuses
    /// the job, or a server that does not answer, throws with the server's reason; a queue the
    /// server does not know throws TPrinterMissing. A stop is heard while the connection opens
    /// and while the server is awaited.
    int Submit(const QString &PdfFile, const TPrintOrder &Order, std::stop_token Stop) override;

    /// The job options the queue is given for Order, in order; a later option of the same name
    /// replaces an earlier one.
    static QList<QPair<QByteArray, QByteArray>> Options(const TPrintOrder &Order);
};
