// End to end: jobs written as PDF files and read back with poppler's pdftotext and pdffonts.
#include "printfont.h"
#include "printtabledata.h"
#include "printtestsupport.h"

#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Output of a poppler tool, or a null string when the tool is missing.
QString Run(const QString &tool, const QStringList &args)
{
    if (QStandardPaths::findExecutable(tool).isEmpty())
        return QString();
    QProcess process;
    process.start(tool, args);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QStringLiteral("<%1 failed: %2>").arg(tool, process.readAllStandardError());
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString PageText(const QString &pdf, int page)
{
    const QString n = QString::number(page);
    return Run(QStringLiteral("pdftotext"), {"-f", n, "-l", n, "-layout", pdf, "-"});
}

int PageCount(const QString &pdf)
{
    const QString info = Run(QStringLiteral("pdfinfo"), {pdf});
    for (const QString &line : info.split(QLatin1Char('\n'))) {
        if (line.startsWith(QStringLiteral("Pages:")))
            return line.mid(6).trimmed().toInt();
    }
    return -1;
}

// A report-like job: Chinese header and title, a long table that runs over pages, a numbered
// footer set after printing began, and a table in a font the system does not have.
void WriteReport(TPrintJob &job)
{
    job.SetMargins({20, 10, 15, 15});
    job.Font() = MakeFont("Arial", 8);
    job.HeaderFooter().HeaderFont() = MakeFont("Arial", 8);
    job.HeaderFooter().SetHeaderLine(true);
    job.HeaderFooter().Header() << QStringLiteral("风力发电机 V90$$Vestas");
    job.WriteLn();
    job.HeaderFooter().FooterFont() = MakeFont("Arial", 8);
    job.HeaderFooter().SetFooterLine(true);
    job.HeaderFooter().Footer() << QStringLiteral("Corvane$$1 mei 2024, 10:00 uur, blz. ##");

    job.Font().setPointSize(11);
    job.Font().setBold(true);
    job.WriteLn(QStringLiteral("风力发电机摘要"));
    job.Font().setBold(false);
    job.Font().setPointSize(8);

    TPrintTableData table;
    table.SetColumnWidth({3.5, 3.5});
    table.SetAlignment({paLeft, paLeft});
    table.SetShowGrid(false);
    table.AddHeaderRow({QStringLiteral("WS [m/s]"), QStringLiteral("功率")});
    for (int i = 1; i <= 160; ++i)
        table.AddRow({QString::number(i), QStringLiteral("风力 %1").arg(i * 10)});
    job.PrintTable(table);
    job.NewLine();

    TPrintTableData missing;
    missing.SetColumnWidth({3.5, 3.5});
    missing.SetAlignment({paLeft, paLeft});
    missing.SetBodyFont(MakeFont("TestFont", 8));
    missing.AddRow({QStringLiteral("温度 [K]"), QStringLiteral("Temperatuur 288")});
    job.PrintTable(missing);
}

void ExpectReportText(const QString &pdf)
{
    const int pages = PageCount(pdf);
    ASSERT_GE(pages, 3);
    const QString first = PageText(pdf, 1);
    EXPECT_TRUE(first.contains(QStringLiteral("风力发电机摘要"))) << first.toStdString();
    EXPECT_TRUE(first.contains(QStringLiteral("风力发电机 V90")));
    EXPECT_TRUE(first.contains(QStringLiteral("风力 10")));
    // Where the long table ends depends on the fonts' line height; every page that holds its
    // rows repeats its header, and its last row is printed.
    bool lastRowPrinted = false;
    for (int p = 1; p <= pages; ++p) {
        SCOPED_TRACE(p);
        const QString text = PageText(pdf, p);
        EXPECT_TRUE(text.contains(QStringLiteral("uur, blz. %1").arg(p))) << text.toStdString();
        if (text.contains(QStringLiteral("风力 "))) {
            EXPECT_TRUE(text.contains(QStringLiteral("功率"))); // the repeated table header
        }
        lastRowPrinted = lastRowPrinted || text.contains(QStringLiteral("风力 1600"));
    }
    EXPECT_TRUE(lastRowPrinted);
    const QString last = PageText(pdf, pages);
    EXPECT_TRUE(last.contains(QStringLiteral("温度 [K]")));
    EXPECT_TRUE(last.contains(QStringLiteral("Temperatuur 288")));

    // The fonts whose ideographs would come back as radicals are never used.
    const QString fonts = Run(QStringLiteral("pdffonts"), {pdf});
    EXPECT_TRUE(fonts.contains(QStringLiteral("WenQuanYiMicroHei")));
    EXPECT_FALSE(fonts.contains(QStringLiteral("CJK"))) << fonts.toStdString();
}

bool HavePoppler()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("pdffonts")).isEmpty();
}

} // namespace

TEST(PdfOutput, DirectJobWritesSearchableChineseTextAndPageNumbers)
{
    if (!HavePoppler())
        GTEST_SKIP() << "poppler-utils are not installed";
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("direct.pdf"));
    {
        TPrintJob job(pdf, QStringLiteral("风力发电机 V90"));
        WriteReport(job);
    } // the document is complete when the job ends
    ExpectReportText(pdf);
    EXPECT_TRUE(::Run(QStringLiteral("pdfinfo"), {pdf}).contains(QStringLiteral("风力发电机 V90")));
}

TEST(PdfOutput, RecordedPagesPrintAsTheSameDocument)
{
    if (!HavePoppler())
        GTEST_SKIP() << "poppler-utils are not installed";
    QTemporaryDir dir;
    const QString direct = dir.filePath(QStringLiteral("direct.pdf"));
    const QString replayed = dir.filePath(QStringLiteral("replayed.pdf"));
    {
        TPrintJob job(direct);
        WriteReport(job);
    }
    TMetaFileJob job(&ReferencePrinter());
    WriteReport(job);
    auto printer = NewPdfPrinter(replayed);
    job.PrintPages(*printer);
    ExpectReportText(replayed);
    // Laid out for the same device, the pages match the direct print line for line.
    ASSERT_EQ(PageCount(replayed), PageCount(direct));
    for (int p = 1; p <= PageCount(direct); ++p)
        EXPECT_EQ(PageText(replayed, p), PageText(direct, p)) << p;
}

TEST(PdfOutput, UnwritableFileIsReported)
{
    EXPECT_THROW(TPrintJob(QStringLiteral("/nonexistent-folder/x.pdf")), std::runtime_error);
}
