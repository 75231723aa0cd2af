#include "spooljob.h"

#include "catalogueerror.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QTemporaryFile>

#include <stdexcept>

namespace {

/// A new empty file in the temporary folder, readable by its owner only.
QString NewSpoolFile()
{
    // A temporary folder that does not exist comes back empty, and a relative name would land in
    // the working folder.
    const QString dir = QDir::tempPath();
    if (dir.isEmpty())
        throw std::runtime_error(
            QCoreApplication::translate("TSpoolJob", "无法创建临时打印文件：没有临时文件夹")
                .toStdString());
    QTemporaryFile file(QDir(dir).filePath(QStringLiteral("corvane-XXXXXX.pdf")));
    file.setAutoRemove(false);
    if (!file.open())
        throw std::runtime_error(
            QCoreApplication::translate("TSpoolJob", "无法创建临时打印文件：%1")
                .arg(SystemReasonText(file.errorString()))
                .toStdString());
    return file.fileName();
}

/// A PDF printer writing File with the pages the queue's printer would print.
std::unique_ptr<QPrinter> NewSpoolPrinter(const QString &File, const TPrintOrder &Order,
                                          int Resolution)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    if (Resolution > 0)
        printer->setResolution(Resolution);
    if (Order.Layout.isValid())
        printer->setPageLayout(Order.Layout);
    printer->setColorMode(Order.ColorMode);
    printer->setDocName(Order.JobName);
    printer->setCreator(QStringLiteral("Corvane"));
    printer->setOutputFileName(File);
    return printer;
}

} // namespace

TSpoolJob::TSpoolJob(TPrintOrder Order, int Resolution, std::shared_ptr<TPrintSubmitter> Submitter)
    : TSpoolJob(NewSpoolFile(), std::move(Order), Resolution, std::move(Submitter))
{
}

TSpoolJob::TSpoolJob(const QString &File, TPrintOrder Order, int Resolution,
                     std::shared_ptr<TPrintSubmitter> Submitter)
try : TPrintJob(NewSpoolPrinter(File, Order, Resolution)), FFile(File), FOrder(std::move(Order)),
    FSubmitter(std::move(Submitter)) {
} catch (...) {
    // The document could not begin: the file goes with the job (the exception goes on).
    QFile::remove(File);
}

TSpoolJob::~TSpoolJob()
{
    CloseDocument();
    if (!FHandedOver)
        QFile::remove(FFile);
}

void TSpoolJob::EndDocument()
{
    if (FEnded)
        return;
    FEnded = true;
    try {
        TPrintJob::EndDocument();
    } catch (...) {
        // An incomplete file is not submitted.
        QFile::remove(FFile);
        throw;
    }
    // From here on the file is the submission's, which removes it once the queue has it.
    FHandedOver = true;
    FSubmission = std::make_unique<TPrintSubmission>(FFile, FOrder, FSubmitter);
}
