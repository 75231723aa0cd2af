// cvtool's exchange commands end to end: IEC 61400-16 documents in and out, and the spectra CSV
// read back and compared with what dump --recalc reports.

#include "bandtables.h"
#include "childprocess.h"
#include "filebytes.h"
#include "filesizelimit.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <cstring>

#include <sys/stat.h>

namespace {

// Each test starts the built program through RunTool in its own process and judges it by exit
// status, standard error and the files left in a temporary folder. Expected values come from the
// program too: DumpItems reads a catalogue back as JSON, and the CSV test compares that with the
// blocks ReadCsv parses from the exported file. The helpers return values, so they record failures
// with EXPECT and carry on.
const QString Tool = QStringLiteral(CVTOOL_PATH);
const QString Sample = QStringLiteral(CORVANE_SOURCE_DIR "/examples/sample.cv");
const QString Maker =
    QStringLiteral(CORVANE_SOURCE_DIR "/tests/exchange/data/maker-three-modes.json");

struct TResult
{
    // A program that crashes gives -1, which equals none of the statuses the tests expect.
    int Exit = -1;
    QByteArray Out;
    /// The tool's own lines on standard error.
    QString Err;
};

TResult RunTool(const QStringList &args)
{
    const TChildResult r = RunChild({.Program = Tool, .Args = args, .Name = "cvtool"});
    return {r.Exit, r.Out, QString::fromUtf8(r.Err)};
}

// Output that is not the expected JSON gives an empty array rather than an error, so callers check
// the size before they index. Each call runs the tool again.
QJsonArray DumpItems(const QString &catalogue, bool recalc)
{
    QStringList args{QStringLiteral("dump"), catalogue};
    if (recalc)
        args << QStringLiteral("--recalc");
    const TResult r = RunTool(args);
    EXPECT_EQ(r.Exit, 0) << r.Err.toStdString();
    return QJsonDocument::fromJson(r.Out).object()[QStringLiteral("Items")].toArray();
}

// Levels add as energies: 60 and 60 dB give 10·log10(10^6 + 10^6) = 63.01 dB. An empty list gives
// minus infinity.
double Add(const std::vector<double> &levels)
{
    double energy = 0;
    for (double L : levels)
        energy += std::pow(10.0, L / 10.0);
    return 10.0 * std::log10(energy);
}

/// One block of the CSV: the speed column, the band columns, the total, whether the speed is
/// inside the data, the margin, (product items) the power at hub height and whether it lies
/// inside the entered power's speeds, and the weighted totals of each row.
struct TCsvBlock
{
    QString Title;
    std::vector<int> Speeds;
    std::vector<std::vector<double>> Bands;
    std::vector<double> Totals;
    std::vector<bool> Inside;
    std::vector<QString> Margin;
    std::vector<QString> Power;
    std::vector<QString> PowerInside;
    /// L_WA, L_WC, L_WZ and, for a one-third-octave item, L_WA,LF.
    std::vector<std::vector<double>> Weighted;
};

/// LowFrequency: the item's bands are one-third octaves (whatever the CSV's are), so the rows end
/// in four weighted totals, else three.
std::vector<TCsvBlock> ReadCsv(const QByteArray &bytes, bool decimalComma, int bands, bool product,
                               bool LowFrequency)
{
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    const QChar separator = decimalComma ? QLatin1Char(';') : QLatin1Char(',');
    const QStringList lines = QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n"));
    const int totals = LowFrequency ? 4 : 3;
    const qsizetype columns = bands + 4 + (product ? 2 : 0) + totals;
    std::vector<TCsvBlock> blocks;
    // Line 0 is the header, line 1 the note on the speeds outside the data.
    for (qsizetype i = 2; i < lines.size(); ++i) {
        if (lines[i].isEmpty())
            continue;
        if (lines[i].startsWith(QStringLiteral("V 轮毂高度 [m/s]"))) {
            // The low-frequency title holds a comma, and is quoted for it.
            const QString titles = QString(lines[i]).replace(
                QStringLiteral("\"L_WA,LF 25-160 Hz [dB(A)]\""), QStringLiteral("LF"));
            EXPECT_EQ(titles.split(separator).size(), columns) << lines[i].toStdString();
            continue;
        }
        QStringList fields = lines[i].split(separator);
        if (fields.size() == 1) {
            if (!fields[0].startsWith(QStringLiteral("缺少频带")))
                blocks.emplace_back().Title = fields[0];
            continue;
        }
        EXPECT_EQ(fields.size(), columns) << lines[i].toStdString();
        TCsvBlock &block = blocks.back();
        std::vector<double> &weighted = block.Weighted.emplace_back();
        for (const QString &field : fields.mid(fields.size() - totals)) {
            bool ok = false;
            weighted.push_back(
                QString(field).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok));
            EXPECT_TRUE(ok) << lines[i].toStdString();
        }
        fields.resize(fields.size() - totals);
        if (product) {
            block.PowerInside.push_back(fields.takeLast());
            block.Power.push_back(fields.takeLast());
        }
        block.Margin.push_back(fields.takeLast());
        const QString inside = fields.takeLast();
        EXPECT_TRUE(inside == QStringLiteral("是") || inside == QStringLiteral("否"))
            << lines[i].toStdString();
        block.Inside.push_back(inside == QStringLiteral("是"));
        std::vector<double> numbers;
        for (QString field : fields) {
            if (decimalComma) {
                EXPECT_FALSE(field.contains(QLatin1Char('.'))) << field.toStdString();
                field.replace(QLatin1Char(','), QLatin1Char('.'));
            }
            bool ok = false;
            numbers.push_back(field.toDouble(&ok));
            EXPECT_TRUE(ok) << field.toStdString();
        }
        block.Speeds.push_back(int(numbers.front()));
        block.Totals.push_back(numbers.back());
        block.Bands.emplace_back(numbers.begin() + 1, numbers.end() - 1);
    }
    return blocks;
}

TEST(CvtoolExportCsv, SpectraMatchDumpRecalc)
{
    QTemporaryDir dir;
    const QJsonArray items = DumpItems(Sample, true);
    ASSERT_EQ(items.size(), 4);
    for (qsizetype n = 0; n < items.size(); ++n) {
        const QJsonObject item = items[n].toObject();
        const bool product = item[QStringLiteral("Kind")].toString() == QLatin1String("product");
        const int bands = item[QStringLiteral("SpectrumSize")].toInt();
        const int cutIn = item[QStringLiteral("CutInSpeed")].toInt();
        const int cutOut = item[QStringLiteral("CutOutSpeed")].toInt();
        std::vector<double> spectrum;
        for (const QJsonValue &s : item[QStringLiteral("Spectrum")].toArray())
            spectrum.push_back(s.toDouble());
        for (bool decimalComma : {false, true}) {
            SCOPED_TRACE(std::to_string(n) + (decimalComma ? " with decimal commas" : ""));
            const QString out = dir.filePath(QStringLiteral("item%1.csv").arg(n));
            QStringList args{QStringLiteral("export-csv"), Sample, QStringLiteral("--item"),
                             QString::number(n), out};
            if (decimalComma)
                args << QStringLiteral("--decimal-comma");
            const TResult r = RunTool(args);
            ASSERT_EQ(r.Exit, 0) << r.Err.toStdString();
            const std::vector<TCsvBlock> blocks =
                ReadCsv(ReadFile(out), decimalComma, bands, product, bands == 27);
            // Worked by hand: the CV-2000 measurement covers hub 6.02 .. 14.18 m/s; the CV-2000
            // product's levels were given at V10 3 .. 25 m/s (hub 4.30 .. 35.86 m/s, f =
            // lg 2000 / lg 200 = 1.434588), its power at V10 1 .. 25 m/s: hub 12 m/s is V10
            // 8.3648 m/s, 530 + 0.3648 * 260 = 624.8 kW.
            if (n == 0 || n == 2) {
                const TCsvBlock &first = blocks.front();
                for (std::size_t r = 0; r < first.Speeds.size(); ++r) {
                    const int v = first.Speeds[r];
                    EXPECT_EQ(first.Inside[r], n == 0 ? v >= 5 : v >= 7 && v <= 14) << v;
                    if (n == 0 && v == 12) {
                        EXPECT_EQ(first.Power[r],
                                  decimalComma ? QStringLiteral("624,8") : QStringLiteral("624.8"));
                    }
                    // The power is entered from V10 1 m/s (hub 1.43 m/s) on: data from 2 m/s.
                    if (n == 0) {
                        EXPECT_EQ(first.PowerInside[r],
                                  v >= 2 ? QStringLiteral("是") : QStringLiteral("否"))
                            << v;
                    }
                    // The sample gives no margin.
                    EXPECT_EQ(first.Margin[r], QString());
                }
            }

            const QJsonArray modes = item[QStringLiteral("Modes")].toArray();
            ASSERT_EQ(blocks.size(), product ? std::size_t(modes.size()) : 1u);
            for (std::size_t b = 0; b < blocks.size(); ++b) {
                const TCsvBlock &block = blocks[b];
                const QJsonArray lw =
                    product
                        ? modes[qsizetype(b)].toObject()[QStringLiteral("LwHubHeight")].toArray()
                        : item[QStringLiteral("Lw")].toArray();
                ASSERT_EQ(block.Speeds.size(), std::size_t(cutOut - cutIn + 1)) << b;
                for (std::size_t r = 0; r < block.Speeds.size(); ++r) {
                    const int v = block.Speeds[r];
                    EXPECT_EQ(v, cutIn + int(r));
                    std::vector<double> row = block.Bands[r];
                    const bool linear = !product && item[QStringLiteral("ResultType")].toInt() == 1;
                    // Levels are written to 0.1 dB; a linear item's total is linear too, the
                    // sum of bands rounded as well.
                    EXPECT_NEAR(block.Totals[r], linear ? Add(row) : lw[v - 1].toDouble(),
                                (linear ? 0.1 : 0.05) + 1e-9)
                        << v;
                    if (product) {
                        for (int i = 0; i < bands; ++i)
                            EXPECT_NEAR(row[std::size_t(i)],
                                        lw[v - 1].toDouble() + spectrum[std::size_t(i)] -
                                            Add(spectrum),
                                        0.05 + 1e-9);
                    } else if (linear) {
                        // A linear measurement is written linear: A-weighted it gives Lw.
                        for (int i = 0; i < bands; ++i)
                            row[std::size_t(i)] += AWeighting(bands)[std::size_t(i)];
                    }
                    // Each band is rounded to 0.1 dB, so their sum is within 0.05 dB too.
                    EXPECT_NEAR(Add(row), lw[v - 1].toDouble(), 0.05 + 1e-9) << v;
                    // The weighted totals are those of the row's bands: L_WA of A-weighted
                    // bands and L_WZ of linear ones is the row's total, and C lies between
                    // A and Z for these spectra, whose energy is above 500 Hz and below 63 Hz
                    // alike.
                    const std::vector<double> &w = block.Weighted[r];
                    EXPECT_NEAR(linear ? w[2] : w[0], block.Totals[r], 1e-9) << v;
                    EXPECT_LT(w[0], w[1]) << v;
                    EXPECT_LT(w[1], w[2]) << v;
                }
            }
        }
    }
}

// --octaves: a one-third-octave item's octaves are the energy sums of the bands the plain CSV
// gives (to the rounding of both), the totals unchanged; an octave item is written as without
// the option. --mode 1 is a measurement item's one result, a script over every item's first
// mode does not stop there; --mode 2 is refused with the reason.
TEST(CvtoolExportCsv, OctavesAndTheFirstModeOfEveryItem)
{
    QTemporaryDir dir;
    const QJsonArray items = DumpItems(Sample, false);
    for (qsizetype n = 0; n < items.size(); ++n) {
        SCOPED_TRACE(n);
        const QJsonObject item = items[n].toObject();
        const bool product = item[QStringLiteral("Kind")].toString() == QLatin1String("product");
        const int bands = item[QStringLiteral("SpectrumSize")].toInt();
        const auto csv = [&](const QStringList &options) {
            const QString out = dir.filePath(QStringLiteral("item.csv"));
            QFile::remove(out);
            const TResult r = RunTool(QStringList{QStringLiteral("export-csv"), Sample,
                                                  QStringLiteral("--item"), QString::number(n)} +
                                      options + QStringList{out});
            EXPECT_EQ(r.Exit, 0) << r.Err.toStdString();
            return ReadFile(out);
        };
        const QByteArray plain = csv({});
        const QByteArray octaves = csv({QStringLiteral("--octaves")});
        const QByteArray first = csv({QStringLiteral("--mode"), QStringLiteral("1")});
        if (product) {
            const std::vector<TCsvBlock> blocks =
                ReadCsv(first, false, bands, product, bands == 27);
            ASSERT_EQ(blocks.size(), 1u);
            EXPECT_EQ(blocks[0].Title, QStringLiteral("模式 1"));
        } else {
            EXPECT_EQ(first, plain);
        }
        if (bands == 9) {
            EXPECT_EQ(octaves, plain);
            continue;
        }
        const std::vector<TCsvBlock> thirds = ReadCsv(plain, false, bands, product, true);
        const std::vector<TCsvBlock> summed = ReadCsv(octaves, false, 9, product, true);
        EXPECT_TRUE(QString::fromUtf8(octaves).contains(
            QStringLiteral("31.5 Hz,63 Hz,125 Hz,250 Hz,500 Hz,1000 Hz,2000 Hz,4000 Hz,8000 Hz,")));
        ASSERT_EQ(summed.size(), thirds.size());
        for (std::size_t b = 0; b < thirds.size(); ++b) {
            ASSERT_EQ(summed[b].Speeds, thirds[b].Speeds);
            ASSERT_FALSE(thirds[b].Speeds.empty());
            EXPECT_EQ(summed[b].Totals, thirds[b].Totals);
            // The weighted totals still come from the one-third octaves.
            EXPECT_EQ(summed[b].Weighted, thirds[b].Weighted);
            EXPECT_EQ(summed[b].Inside, thirds[b].Inside);
            for (std::size_t r = 0; r < thirds[b].Speeds.size(); ++r)
                for (std::size_t o = 0; o < 9; ++o) {
                    const std::vector<double> &t = thirds[b].Bands[r];
                    EXPECT_NEAR(summed[b].Bands[r][o], Add({t[3 * o], t[3 * o + 1], t[3 * o + 2]}),
                                0.1 + 1e-9)
                        << thirds[b].Speeds[r] << " m/s, octave " << o;
                }
        }
    }

    // The measurement item has one result.
    const QString out = dir.filePath(QStringLiteral("mode2.csv"));
    const TResult r =
        RunTool({QStringLiteral("export-csv"), Sample, QStringLiteral("--item"),
                 QStringLiteral("2"), QStringLiteral("--mode"), QStringLiteral("2"), out});
    EXPECT_EQ(r.Exit, 1);
    EXPECT_EQ(r.Err,
              QStringLiteral("cvtool: %1: 测量项目只有一个结果，不能选择模式 2。\n").arg(Sample));
    EXPECT_FALSE(QFile::exists(out));
}

TEST(CvtoolImportIec, NewOrAppendedAndNothingWrittenOnFailure)
{
    QTemporaryDir dir;
    const QString fresh = dir.filePath(QStringLiteral("fresh.cv"));
    TResult r = RunTool({QStringLiteral("import-iec"), Maker, fresh, QStringLiteral("--hub-height"),
                         QStringLiteral("120")});
    ASSERT_EQ(r.Exit, 0) << r.Err.toStdString();
    EXPECT_TRUE(r.Err.contains(QStringLiteral("cvtool: note: The margin of 1.5 dB recommended for "
                                              "mode “Noise reduced 1” is not included")))
        << r.Err.toStdString();
    QJsonArray items = DumpItems(fresh, false);
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items[0].toObject()[QStringLiteral("Name")].toString(), QStringLiteral("GT-3.2"));
    EXPECT_EQ(items[0].toObject()[QStringLiteral("HubHeight")].toDouble(), 120);

    // Appended after the items of the sample, which stay as they were.
    const QString appended = dir.filePath(QStringLiteral("appended.cv"));
    r = RunTool(
        {QStringLiteral("import-iec"), Maker, appended, QStringLiteral("--append-to"), Sample});
    ASSERT_EQ(r.Exit, 0) << r.Err.toStdString();
    const QJsonArray before = DumpItems(Sample, false);
    items = DumpItems(appended, false);
    ASSERT_EQ(items.size(), before.size() + 1);
    for (qsizetype i = 0; i < before.size(); ++i)
        EXPECT_EQ(items[i], before[i]) << i;
    EXPECT_EQ(items.last().toObject()[QStringLiteral("HubHeight")].toDouble(), 100);
    // The notes are the import's own sentences, every one of them.
    EXPECT_TRUE(r.Err.contains(QStringLiteral("cvtool: note: The document gives several hub "
                                              "heights (100, 120 m); the first, 100 m, has been "
                                              "used.\n")))
        << r.Err.toStdString();
    EXPECT_FALSE(r.Err.contains(QStringLiteral("chooses another")));

    // A document without acoustic emissions: one line naming it, in English for scripts as
    // every failure of the tool, and no output file.
    const QString none =
        QStringLiteral(CORVANE_SOURCE_DIR "/tests/exchange/data/example-generic-120-3.json");
    const QString failed = dir.filePath(QStringLiteral("failed.cv"));
    r = RunTool({QStringLiteral("import-iec"), none, failed});
    EXPECT_EQ(r.Exit, 1);
    EXPECT_EQ(r.Err, QStringLiteral("cvtool: %1: No operating mode in the document has acoustic "
                                    "emission data (acoustic_emissions), so there is nothing to "
                                    "import.\n")
                         .arg(none));
    EXPECT_FALSE(QFile::exists(failed));
    // Appending to a catalogue that cannot be read writes nothing either.
    r = RunTool({QStringLiteral("import-iec"), Maker, failed, QStringLiteral("--append-to"),
                 dir.filePath(QStringLiteral("missing.cv"))});
    EXPECT_EQ(r.Exit, 1);
    EXPECT_FALSE(QFile::exists(failed));

    r = RunTool({QStringLiteral("import-iec"), Maker, failed, QStringLiteral("--hub-height"),
                 QStringLiteral("high")});
    EXPECT_EQ(r.Exit, 2);
    EXPECT_FALSE(QFile::exists(failed));
    // A hub height the document does not offer is refused, naming those it does.
    r = RunTool({QStringLiteral("import-iec"), Maker, failed, QStringLiteral("--hub-height"),
                 QStringLiteral("99")});
    EXPECT_EQ(r.Exit, 1);
    EXPECT_EQ(r.Err, QStringLiteral("cvtool: %1: The document offers the hub heights 100, 120 m, "
                                    "not 99 m.\n")
                         .arg(Maker));
    EXPECT_FALSE(QFile::exists(failed));
}

// A document with a thousand modes: the note names the first of those left out and counts the
// others, instead of a line of hundreds of names.
TEST(CvtoolImportIec, ModesLeftOutAreNamedInShort)
{
    QTemporaryDir dir;
    QJsonObject root = QJsonDocument::fromJson(ReadFile(Maker)).object();
    QJsonObject curves = root[QStringLiteral("power_curves")].toObject();
    QJsonArray modes = curves[QStringLiteral("operating_modes")].toArray();
    for (int k = 0; modes.size() < 1000; ++k) {
        QJsonObject extra = modes[1].toObject();
        extra[QStringLiteral("label")] = QStringLiteral("extra_%1").arg(k);
        extra[QStringLiteral("name")] = QStringLiteral("Extra %1").arg(k);
        modes.append(extra);
    }
    curves[QStringLiteral("operating_modes")] = modes;
    root[QStringLiteral("power_curves")] = curves;
    const QString document = dir.filePath(QStringLiteral("many.json"));
    QFile file(document);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(root).toJson());
    file.close();

    const TResult r =
        RunTool({QStringLiteral("import-iec"), document, dir.filePath(QStringLiteral("out.cv"))});
    ASSERT_EQ(r.Exit, 0) << r.Err.toStdString();
    const QStringList lines = r.Err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_TRUE(lines.contains(QStringLiteral("cvtool: note: An item has at most 6 modes: modes "
                                              "“Extra 3”, “Extra 4”, “Extra 5” and 991 more were "
                                              "not imported.")))
        << r.Err.toStdString();
    for (const QString &line : lines)
        EXPECT_LT(line.size(), 200) << line.toStdString();
}

TEST(CvtoolExportIec, ItemChoiceAndFragmentNote)
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("item.json"));
    TResult r = RunTool(
        {QStringLiteral("export-iec"), Sample, QStringLiteral("--item"), QStringLiteral("1"), out});
    ASSERT_EQ(r.Exit, 0) << r.Err.toStdString();
    EXPECT_TRUE(r.Err.contains(QStringLiteral("片段"))) << r.Err.toStdString();
    const QJsonObject doc = QJsonDocument::fromJson(ReadFile(out)).object();
    // Items count from 0 in both --item and the dump. The key must be spelt exactly like this,
    // since an unknown key gives an empty string and no error.
    EXPECT_EQ(doc[QStringLiteral("turbine")][QStringLiteral("model_name")].toString(),
              DumpItems(Sample, false)[1].toObject()[QStringLiteral("CVTYpe")].toString());

    // One name serves all the failing exports, so the single check at the end covers them all.
    const QString missing = dir.filePath(QStringLiteral("none.json"));
    r = RunTool({QStringLiteral("export-iec"), Sample, missing});
    EXPECT_EQ(r.Exit, 2);
    // The sample has items 0 to 3. A well-formed number outside them fails with 1, whereas leaving
    // out --item gives 2.
    r = RunTool({QStringLiteral("export-iec"), Sample, QStringLiteral("--item"),
                 QStringLiteral("9"), missing});
    EXPECT_EQ(r.Exit, 1);
    EXPECT_TRUE(r.Err.contains(QStringLiteral("no item 9"))) << r.Err.toStdString();
    r = RunTool({QStringLiteral("export-csv"), Sample, QStringLiteral("--item"),
                 QStringLiteral("0"), QStringLiteral("--mode"), QStringLiteral("4"), missing});
    EXPECT_EQ(r.Exit, 1);
    EXPECT_TRUE(r.Err.contains(QStringLiteral("没有模式 4"))) << r.Err.toStdString();
    EXPECT_FALSE(QFile::exists(missing));
}

} // namespace

// Every writing command keeps the old file when the disk is full (a file size limit, which the
// child takes over) and says the system's reason; a pipe or a device in the output's place is
// refused and left as it is, without waiting on it.
TEST(CvtoolExports, OutputsThatCannotBeWrittenFailAndKeepWhatWasThere)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("fifo"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const auto command = [](const char *name, const QString &out) -> QStringList {
        const QString verb = QString::fromLatin1(name);
        if (verb == QLatin1String("convert"))
            return {verb, Sample, out};
        return {verb, Sample, QStringLiteral("--item"), QStringLiteral("0"), out};
    };
    for (const char *verb : {"export-csv", "export-iec", "convert"}) {
        SCOPED_TRACE(verb);
        const QString old = dir.filePath(QStringLiteral("old-%1").arg(QLatin1String(verb)));
        {
            QFile f(old);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("old");
        }
        TResult r;
        {
            const TFileSizeLimit limit(100);
            ASSERT_TRUE(limit.Active());
            r = RunTool(command(verb, old));
        }
        EXPECT_EQ(r.Exit, 1);
        EXPECT_EQ(r.Err.count(QLatin1Char('\n')), 1) << r.Err.toStdString();
        EXPECT_TRUE(r.Err.contains(old) &&
                    r.Err.contains(QString::fromLocal8Bit(std::strerror(EFBIG))))
            << r.Err.toStdString();
        EXPECT_EQ(ReadFile(old), QByteArray("old"));

        for (const QString &special : {fifo, QStringLiteral("/dev/null")}) {
            r = RunTool(command(verb, special));
            EXPECT_EQ(r.Exit, 1) << special.toStdString();
            EXPECT_TRUE(r.Err.contains(special) &&
                        r.Err.contains(QStringLiteral("not a regular file")))
                << r.Err.toStdString();
        }
    }
    struct stat st = {};
    ASSERT_EQ(stat(QFile::encodeName(fifo).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    ASSERT_EQ(stat("/dev/null", &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 4);
}
