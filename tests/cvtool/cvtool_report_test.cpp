// cvtool report end to end: the built program writes PDF reports of the sample catalogue, read
// back with poppler's pdftotext and pdfimages; failures are checked by exit status and the one
// line on standard error.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString Tool = QStringLiteral(CVTOOL_PATH);
const QString Sample = QStringLiteral(CORVANE_SOURCE_DIR "/examples/sample.cv");

struct TResult
{
    int Exit = -1;
    QByteArray Out;
    QByteArray Err;
};

TResult RunTool(const QStringList &args,
                const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment())
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(Tool, args);
    EXPECT_TRUE(p.waitForFinished(60000)) << args.join(' ').toStdString();
    TResult r;
    r.Exit = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.Out = p.readAllStandardOutput();
    r.Err = p.readAllStandardError();
    return r;
}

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
    for (QString line : Poppler(QStringLiteral("pdftotext"), {"-layout", pdf, "-"}).split('\n')) {
        line = line.replace(blanks, QStringLiteral(" ")).trimmed();
        if (!line.isEmpty())
            lines << line;
    }
    return lines;
}

int ImageCount(const QString &pdf)
{
    return static_cast<int>(Poppler(QStringLiteral("pdfimages"), {"-list", pdf})
                                .split('\n', Qt::SkipEmptyParts)
                                .size()) -
           2;
}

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
};
const TSampleItem SampleItems[] = {
    {"示例 CV-2000 产品数据", "示例风电设备有限公司", true},
    {"示例 CV-3000 产品数据", "示例风电设备有限公司", true},
    {"示例 CV-2000 测量", "示例风电设备有限公司", false},
    {"示例 CV-3000 测量", "示例风电设备有限公司", false},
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
            QStringLiteral("^\\d{1,2} \\S+ \\d{4}, \\d\\d:\\d\\d uur, blz. 1$"));
        EXPECT_EQ(lines.filter(footer).size(), 1) << lines.join('\n').toStdString();

        // The values are those of the recalculated item: the catalogue stores none at hub height.
        static const QRegularExpression number(QStringLiteral("^-?\\d+(\\.\\d+)?$"));
        int rows = 0;
        for (const QString &line : lines) {
            const QStringList cells = line.split(' ');
            if (cells.value(0) != QLatin1String("12") || cells.size() != (item.Product ? 4 : 2))
                continue;
            ++rows;
            EXPECT_TRUE(number.match(cells.last()).hasMatch()) << line.toStdString();
            EXPECT_GT(cells.last().toDouble(), 50) << line.toStdString();
        }
        EXPECT_EQ(rows, item.Product ? 3 : 1);

        EXPECT_TRUE(lines.contains(item.Product ? QStringLiteral("图表 : Lw")
                                                : QStringLiteral("图表 : 总 [dB(A)]")))
            << lines.join('\n').toStdString();
        EXPECT_EQ(ImageCount(pdf), 1);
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
    EXPECT_TRUE(lines.contains(QStringLiteral("Voet Vandaag, blz. 1")))
        << lines.join('\n').toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("Voet Vandaag, blz. 2")));
    EXPECT_TRUE(lines.contains(QStringLiteral("模式 3")));
    EXPECT_FALSE(lines.join('\n').contains(QStringLiteral("图表")));
    EXPECT_EQ(ImageCount(pdf), 0);
}

TEST(CvtoolReport, RunsWithoutADisplaySetting)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("r.pdf"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    const TResult r = RunTool({"report", Sample, "--item", "2", "--pdf", pdf, "--chart"}, env);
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
        QFile f(pdf);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
    struct TCase
    {
        QStringList Args;
        int Exit;
        QString Named;
    };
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
