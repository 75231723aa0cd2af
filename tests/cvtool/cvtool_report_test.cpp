// cvtool report end to end: the built program writes PDF reports of the sample catalogue, read
// back with poppler's pdftotext and pdfimages; failures are checked by exit status and the one
// line on standard error.

#include "childprocess.h"
#include "turbinedatabase.h"
#include "turbineinfo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include <unistd.h>

namespace {

// Runs the report command as a separate process and inspects the PDF through the poppler programs:
// Lines turns the pages into normalised text, ImageCount counts embedded pictures, and
// ExpectOneLineError checks the runs that must fail. Tests that read a PDF's text are skipped
// without poppler, while the others need only exit status, file contents and folder listings. The
// failure tests put an old file at the output path first and check afterwards that it is unchanged
// and that nothing else lies beside it.
const QString Tool = QStringLiteral(CVTOOL_PATH);
const QString Sample = QStringLiteral(CORVANE_SOURCE_DIR "/examples/sample.cv");

using TResult = TChildResult;

TResult RunTool(const QStringList &args,
                const std::function<void(QProcessEnvironment &)> &environment = {})
{
    return RunChild({.Program = Tool, .Args = args, .Name = "cvtool", .Environment = environment});
}

// A program that is missing, too slow or unsuccessful gives a marker text instead of an empty
// string, so that a comparison that fails shows which one it was.
QString Poppler(const QString &tool, const QStringList &args)
{
    QProcess p;
    p.start(tool, args);
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QStringLiteral("<%1 failed>").arg(tool);
    return QString::fromUtf8(p.readAllStandardOutput());
}

bool HavePoppler()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("pdfimages")).isEmpty();
}

/// The report's lines with runs of blanks made one blank.
QStringList Lines(const QString &pdf)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    QStringList lines;
    // "-layout" keeps the cells of a table row on one line and "-" sends the text to standard
    // output. The pattern for blanks also takes the form feed that pdftotext puts between pages,
    // so a page's first line compares like any other.
    for (QString line : Poppler(QStringLiteral("pdftotext"), {"-layout", pdf, "-"}).split('\n')) {
        line = line.replace(blanks, QStringLiteral(" ")).trimmed();
        if (!line.isEmpty())
            lines << line;
    }
    return lines;
}

// The list starts with two heading lines, which are subtracted. If pdfimages fails, the one-line
// marker gives 1 - 2 = -1, so a check for 0 pictures does not pass by accident.
int ImageCount(const QString &pdf)
{
    return static_cast<int>(Poppler(QStringLiteral("pdfimages"), {"-list", pdf})
                                .split('\n', Qt::SkipEmptyParts)
                                .size()) -
           2;
}

// Status 1 requires exactly one line that names the file. Any other status is taken as a usage
// error, which may run over several lines, and then the name is not looked at.
void ExpectOneLineError(const TResult &r, int exitCode, const QString &named)
{
    EXPECT_EQ(r.Exit, exitCode);
    EXPECT_TRUE(r.Out.isEmpty());
    if (exitCode == 1) {
        EXPECT_EQ(r.Err.count('\n'), 1) << r.Err.constData();
        EXPECT_TRUE(QString::fromUtf8(r.Err).contains(named)) << r.Err.constData();
    } else {
        EXPECT_TRUE(r.Err.startsWith("cvtool: ")) << r.Err.constData();
        EXPECT_TRUE(r.Err.contains("usage:")) << r.Err.constData();
    }
}

// The sample catalogue: two product items and two measurement items, of 9 and 27 bands.
struct TSampleItem
{
    const char *Name;
    const char *Manufacturer;
    bool Product;
    bool ThirdOctaves; ///< the item's bands: then the report has a low-frequency total
};
const TSampleItem SampleItems[] = {
    {"示例 CV-2000 产品数据", "示例风电设备有限公司", true, false},
    {"示例 CV-3000 产品数据", "示例风电设备有限公司", true, true},
    {"示例 CV-2000 测量", "示例风电设备有限公司", false, false},
    {"示例 CV-3000 测量", "示例风电设备有限公司", false, true},
};

} // namespace

TEST(CvtoolReport, EveryItemOfTheSampleWithItsDefaultsAndChart)
{
    if (!HavePoppler())
        GTEST_SKIP() << "poppler-utils are not installed";
    QTemporaryDir dir;
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const TSampleItem &item = SampleItems[i];
        const QString pdf = dir.filePath(QStringLiteral("item%1.pdf").arg(i));
        const TResult r =
            RunTool({"report", Sample, "--item", QString::number(i), "--pdf", pdf, "--chart"});
        ASSERT_EQ(r.Exit, 0) << r.Err.constData();
        EXPECT_TRUE(r.Out.isEmpty());
        EXPECT_TRUE(r.Err.isEmpty()) << r.Err.constData();

        const QStringList lines = Lines(pdf);
        const QString name = QString::fromUtf8(item.Name);
        // The page header: the name at the left, the manufacturer at the right.
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_EQ(lines.first(), name + ' ' + QString::fromUtf8(item.Manufacturer));
        EXPECT_TRUE(lines.contains(QStringLiteral("名称: ") + name));
        // The footer: nothing at the left, the date and time and the page number at the right.
        static const QRegularExpression footer(
            QStringLiteral("^\\d{4}年\\d{1,2}月\\d{1,2}日 \\d\\d:\\d\\d 第 1 页$"));
        EXPECT_EQ(lines.filter(footer).size(), 1) << lines.join('\n').toStdString();

        // The values are those of the recalculated item: the catalogue stores none at hub height.
        // Each result table (one per mode) is followed by the weighted totals: L_WA, L_WC, L_WZ
        // and for one-third octaves L_WA,LF. A product item's L_WA is the sum of the bands its
        // Lw is spread to, so Lw itself.
        static const QRegularExpression number(QStringLiteral("^-?\\d+(\\.\\d+)?$"));
        const qsizetype lwCells = item.Product ? 4 : 3;
        const qsizetype totalCells = item.ThirdOctaves ? 5 : 4;
        std::vector<QStringList> rows;
        for (const QString &line : lines) {
            const QStringList cells = line.split(' ');
            if (cells.value(0) == QLatin1String("12") &&
                (cells.size() == lwCells || cells.size() == totalCells))
                rows.push_back(cells);
        }
        ASSERT_EQ(rows.size(), item.Product ? 6u : 2u) << lines.join('\n').toStdString();
        for (std::size_t k = 0; k < rows.size(); k += 2) {
            const QStringList &lw = rows[k];
            const QStringList &totals = rows[k + 1];
            ASSERT_EQ(lw.size(), lwCells);
            ASSERT_EQ(totals.size(), totalCells);
            EXPECT_TRUE(number.match(lw.last()).hasMatch()) << lw.join(' ').toStdString();
            EXPECT_GT(lw.last().toDouble(), 50) << lw.join(' ').toStdString();
            for (qsizetype c = 1; c < totals.size(); ++c)
                EXPECT_TRUE(number.match(totals[c]).hasMatch()) << totals.join(' ').toStdString();
            if (item.Product) {
                EXPECT_EQ(totals[1], lw.last());
            }
            // C-weighting takes less from these spectra than A does, and Z nothing.
            EXPECT_LT(totals[1].toDouble(), totals[2].toDouble());
            EXPECT_LT(totals[2].toDouble(), totals[3].toDouble());
        }

        EXPECT_TRUE(lines.contains(item.Product ? QStringLiteral("图表 : Lw")
                                                : QStringLiteral("图表 : 总 [dB(A)]")))
            << lines.join('\n').toStdString();
        // The chart is lines and text, not a picture: its texts are in the PDF's text, the
        // wind-speed axis in whole, and the legend numbers the modes as the tables do.
        EXPECT_EQ(ImageCount(pdf), 0);
        const QString text = lines.join('\n');
        // The product charts show every value at hub height, the measurement's also at V10.
        const QString speeds =
            item.Product ? QStringLiteral("轮毂高度风速 [m/s]") : QStringLiteral("风速 [m/s]");
        EXPECT_TRUE(text.contains(speeds)) << text.toStdString();
        EXPECT_TRUE(lines.contains(QStringLiteral("1 3 5 7 9 11 13 15 17 19 21 23 25")))
            << text.toStdString();
        if (item.Product) {
            // "模式 3" heads the last table and names the last line of the legend.
            EXPECT_FALSE(text.contains(QStringLiteral("模式 0")));
            EXPECT_EQ(text.count(QStringLiteral("模式 3")), 2) << text.toStdString();
        } else {
            EXPECT_TRUE(text.contains(QStringLiteral("多项式的轮毂高度 Lp")));
        }
        // The last chart stands on the last page, above its footer: a measurement item's bin
        // chart follows its result chart.
        const QString lastAxis = item.Product ? speeds : QStringLiteral("V_H [m/s]");
        const QString pages = Poppler(QStringLiteral("pdfinfo"), {pdf})
                                  .split('\n')
                                  .filter(QStringLiteral("Pages:"))
                                  .value(0)
                                  .section(':', 1)
                                  .trimmed();
        ASSERT_FALSE(pages.isEmpty());
        const QStringList lastPage =
            Poppler(QStringLiteral("pdftotext"), {"-f", pages, "-l", pages, "-layout", pdf, "-"})
                .split('\n', Qt::SkipEmptyParts);
        EXPECT_EQ(
            std::count_if(lastPage.begin(), lastPage.end(),
                          [&lastAxis](const QString &line) { return line.trimmed() == lastAxis; }),
            1)
            << lastPage.join('\n').toStdString();
    }
}

TEST(CvtoolReport, TextsAsGivenAndNoChartUnlessAsked)
{
    if (!HavePoppler())
        GTEST_SKIP() << "poppler-utils are not installed";
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("r.pdf"));
    const TResult r =
        RunTool({"report", Sample, "--item", "1", "--pdf", pdf, "--header-left", "Kop links",
                 "--header-right=", "--footer-left", "Voet", "--footer-right", "Vandaag"});
    ASSERT_EQ(r.Exit, 0) << r.Err.constData();
    const QStringList lines = Lines(pdf);
    EXPECT_EQ(lines.value(0), QStringLiteral("Kop links"));
    EXPECT_TRUE(lines.contains(QStringLiteral("Voet Vandaag 第 1 页")))
        << lines.join('\n').toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("Voet Vandaag 第 2 页")));
    EXPECT_TRUE(lines.contains(QStringLiteral("模式 3")));
    EXPECT_FALSE(lines.join('\n').contains(QStringLiteral("图表")));
    EXPECT_EQ(ImageCount(pdf), 0);
}

TEST(CvtoolReport, RunsWithoutADisplaySetting)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("r.pdf"));
    const TResult r = RunTool({"report", Sample, "--item", "2", "--pdf", pdf, "--chart"},
                              [](QProcessEnvironment &env) {
                                  env.remove(QStringLiteral("QT_QPA_PLATFORM"));
                                  env.remove(QStringLiteral("DISPLAY"));
                                  env.remove(QStringLiteral("WAYLAND_DISPLAY"));
                              });
    EXPECT_EQ(r.Exit, 0) << r.Err.constData();
    EXPECT_TRUE(r.Err.isEmpty()) << r.Err.constData();
    EXPECT_GT(QFileInfo(pdf).size(), 1000);
}

TEST(CvtoolReport, FailuresAndUsage)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("r.pdf"));
    const QString missing = dir.filePath(QStringLiteral("missing.cv"));
    const QString noFolder = dir.filePath(QStringLiteral("no-folder/r.pdf"));

    // An existing output stays as it was when the report fails.
    {
        // The inner scope closes the file, so "old" is on disk before the tool starts.
        QFile f(pdf);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
    struct TCase
    {
        QStringList Args;
        int Exit;
        // Used only where Exit is 1; usage errors leave it empty.
        QString Named;
    };
    // The items are 0 to 3, so 4 is the first number outside them and fails with 1 once the
    // catalogue is known. -1 and "een" are no item numbers at all and fail with 2. The last two
    // usage cases give a value to a plain switch and an unknown option.
    const TCase cases[] = {
        {{"report", missing, "--item", "0", "--pdf", pdf}, 1, missing},
        {{"report", Sample, "--item", "4", "--pdf", pdf}, 1, Sample},
        {{"report", Sample, "--item", "0", "--pdf", noFolder}, 1, noFolder},
        {{"report", Sample, "--item", "0", "--pdf", dir.path()}, 1, dir.path()},
        {{"report", Sample, "--pdf", pdf}, 2, {}},
        {{"report", Sample, "--item", "0"}, 2, {}},
        {{"report", Sample, "--item", "-1", "--pdf", pdf}, 2, {}},
        {{"report", Sample, "--item", "een", "--pdf", pdf}, 2, {}},
        {{"report", "--item", "0", "--pdf", pdf}, 2, {}},
        {{"report", Sample, "--item", "0", "--pdf", pdf, "--chart=yes"}, 2, {}},
        {{"report", Sample, "--item", "0", "--pdf", pdf, "--logo", "x"}, 2, {}},
    };
    // The cases share one PDF path, so checking its contents once after the loop covers them all.
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Args.join(' ').toStdString());
        ExpectOneLineError(RunTool(c.Args), c.Exit, c.Named);
    }
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("old"));
    // No temporary file is left behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"r.pdf"});
}

/// Runs the tool as an ordinary user when the tests run as the superuser, who may write any file.
TResult RunToolAsUser(const QStringList &args)
{
    if (geteuid() != 0)
        return RunTool(args);
    const uid_t nobody = 65534;
    return RunChild(
        {.Program = QStringLiteral("setpriv"),
         .Args = QStringList{"--reuid=65534", "--regid=65534", "--clear-groups", Tool} + args,
         .Name = "cvtool",
         .User = nobody});
}

// Gives a marker text for a file that cannot be opened, so that comparing it with the old contents
// fails rather than matching an empty file.
QByteArray ReadAll(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

TEST(CvtoolReport, AReadOnlyPdfIsRefusedAsConvertRefusesAReadOnlyCatalogue)
{
    if (geteuid() == 0 && QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty())
        GTEST_SKIP() << "the superuser writes read-only files and setpriv is missing";
    QTemporaryDir dir;
    // Each hexadecimal digit holds read, write and execute for one class of user. A temporary
    // folder is otherwise open to its owner only; with this the unprivileged user can create and
    // replace files in it, so that a refusal comes from the file's own permissions.
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFileDevice::Permissions(0x7777)));
    const QString pdf = dir.filePath(QStringLiteral("ro.pdf"));
    const QString cv = dir.filePath(QStringLiteral("ro.cv"));
    for (const QString &file : {pdf, cv}) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old");
        // Closing writes the contents out before they are compared later, and before the file
        // becomes read-only.
        f.close();
        ASSERT_TRUE(QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadUser |
                                                    QFile::ReadGroup | QFile::ReadOther));
    }
    const TResult report = RunToolAsUser({"report", Sample, "--item", "0", "--pdf", pdf});
    ExpectOneLineError(report, 1, pdf);
    EXPECT_TRUE(report.Err.contains("is not writable")) << report.Err.constData();
    const TResult convert = RunToolAsUser({"convert", Sample, cv});
    ExpectOneLineError(convert, 1, cv);
    // Cutting 4 characters turns ".../ro.pdf" into ".../ro", the part both names share, so this
    // shows that convert begins its message with the same words as report.
    EXPECT_TRUE(convert.Err.contains("Existing file " + pdf.chopped(4).toUtf8()))
        << convert.Err.constData();
    EXPECT_TRUE(report.Err.contains("Existing file " + pdf.toUtf8() + " is not writable"))
        << report.Err.constData();
    EXPECT_EQ(ReadAll(pdf), QByteArray("old"));
    // The listing is sorted by name and includes hidden files, so a leftover temporary file would
    // show up here.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"ro.cv", "ro.pdf"}));
}

TEST(CvtoolReport, APdfThatDoesNotFitOnTheDiskFailsAndKeepsTheOldFile)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    const QByteArray old = QByteArray("%PDF-1.4 the previous report\n").repeated(1000);
    {
        QFile f(pdf);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(old);
    }
    // A disk with 16 KB free: no file of the tool may grow beyond it (nor the font cache that
    // fontconfig may try to write, whose failure it reports on standard error).
    const TResult r =
        RunChild({.Program = QStringLiteral("sh"),
                  .Args = {"-c", "ulimit -f 16; trap '' XFSZ; exec \"$0\" \"$@\"", Tool, "report",
                           Sample, "--item", "0", "--pdf", pdf, "--chart"},
                  .Name = "cvtool"});
    ExpectOneLineError(r, 1, pdf);
    EXPECT_EQ(ReadAll(pdf), old);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"report.pdf"});
}

TEST(CvtoolReport, LongHeaderAndFooterTextsAreCutToTheirLine)
{
    if (!HavePoppler())
        GTEST_SKIP() << "poppler-utils are not installed";
    QTemporaryDir dir;
    const QString plain = dir.filePath(QStringLiteral("plain.pdf"));
    const QString pdf = dir.filePath(QStringLiteral("long.pdf"));
    ASSERT_EQ(RunTool({"report", Sample, "--item", "0", "--pdf", plain, "--chart"}).Exit, 0);
    const QString text = QStringLiteral("页眉 Kop ").repeated(3000); // 21,000 characters
    const TResult r =
        RunTool({"report", Sample, "--item", "0", "--pdf", pdf, "--chart", "--header-left", text,
                 "--header-right", text, "--footer-left", text, "--footer-right", text});
    ASSERT_EQ(r.Exit, 0) << r.Err.constData();
    const auto pages = [](const QString &file) {
        return Poppler(QStringLiteral("pdfinfo"), {file}).split('\n').filter("Pages:").value(0);
    };
    EXPECT_EQ(pages(pdf), pages(plain));
    const QStringList lines = Lines(pdf);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines.first().startsWith(QStringLiteral("页眉 Kop 页眉")))
        << lines.first().toStdString();
    EXPECT_TRUE(lines.first().contains(QChar(0x2026))) << lines.first().toStdString();
    EXPECT_LT(lines.first().size(), 300);
    // The page number still ends the footer.
    EXPECT_EQ(lines.filter(QRegularExpression(QStringLiteral("….* 第 [12] 页$"))).size(), 2)
        << lines.join('\n').toStdString();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"long.pdf", "plain.pdf"}));
}

// A damaged or hand-made catalogue may hold numbers that are none. The report and the spectra
// CSV of the recalculated items show them as no value and draw nothing for them.
TEST(CvtoolReport, NumbersThatAreNoneShowAsNoValueInTheReportAndTheCsv)
{
    if (!HavePoppler())
        GTEST_SKIP() << "poppler-utils are not installed";
    QTemporaryDir dir;
    const QString catalogue = dir.filePath(QStringLiteral("none.cv"));
    {
        TTurbineDatabase db;
        // Without a hub height the product item cannot be recalculated: its stored levels stand.
        auto product = std::make_unique<TTurbineProductInformation>(9, 1);
        product->SetName(QStringLiteral("P"));
        product->SetHubHeight(std::nan(""));
        product->SetCutInSpeed(3);
        product->SetCutOutSpeed(25);
        TModeInfo &mode = product->ModeInformationList()[0];
        for (int k = 3; k <= 25; ++k) {
            mode.Lw[k] = 95;
            mode.Power[k] = 100 * k;
            mode.LwHubHeight[k] = k == 8 ? HUGE_VAL : 97;
        }
        db.Add(std::move(product));
        auto measurement = std::make_unique<TTurbineMeasurementInformation>(9);
        measurement->SetName(QStringLiteral("M"));
        measurement->SetHubHeight(100);
        measurement->SetRoughness(0.05);
        measurement->SetCutInSpeed(3);
        measurement->SetCutOutSpeed(25);
        for (const double v10 : {4.0, 6.0, 8.0}) {
            TMeasurement point(9);
            point.V10 = v10;
            point.LwSpectrum.assign(9, std::nan(""));
            point.Lw = std::nan("");
            measurement->MeasurementList.push_back(point);
        }
        db.Add(std::move(measurement));
        db.SaveToFile(catalogue);
    }
    for (int item = 0; item < 2; ++item) {
        SCOPED_TRACE(item);
        const QString pdf = dir.filePath(QStringLiteral("r%1.pdf").arg(item));
        const TResult r = RunTool(
            {"report", catalogue, "--item", QString::number(item), "--pdf", pdf, "--chart"});
        ASSERT_EQ(r.Exit, 0) << r.Err.constData();
        const QStringList lines = Lines(pdf);
        const QString text = lines.join('\n');
        EXPECT_TRUE(lines.contains(item == 0 ? QStringLiteral("轮毂高度 [米] --")
                                             : QStringLiteral("轮毂高度 [米] 100")))
            << text.toStdString();
        EXPECT_TRUE(item == 1 || text.contains(QStringLiteral("Lw(-- [米])[dB(A)]")));
        // At 8 m/s the product's level is none; the measurement has no level at any speed.
        EXPECT_TRUE(
            lines.contains(item == 0 ? QStringLiteral("8 95.0 800 --") : QStringLiteral("8 -- --")))
            << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("nan"), Qt::CaseInsensitive))
            << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("inf"), Qt::CaseInsensitive))
            << text.toStdString();

        const QString csvFile = dir.filePath(QStringLiteral("s%1.csv").arg(item));
        const TResult csv =
            RunTool({"export-csv", catalogue, "--item", QString::number(item), csvFile});
        ASSERT_EQ(csv.Exit, 0) << csv.Err.constData();
        QFile f(csvFile);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString written = QString::fromUtf8(f.readAll());
        EXPECT_FALSE(written.contains(QStringLiteral("nan"), Qt::CaseInsensitive))
            << written.toStdString();
        EXPECT_FALSE(written.contains(QStringLiteral("inf"), Qt::CaseInsensitive))
            << written.toStdString();
        EXPECT_EQ(written.contains(QStringLiteral("轮毂高度: -- 米")), item == 0);
    }
}
