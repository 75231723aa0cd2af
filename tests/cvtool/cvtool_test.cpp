// cvtool end to end: the built program on small inputs, checked by exit status, standard output
// and the one line it writes to standard error.

#include "childprocess.h"
#include "filebytes.h"
#include "filesizelimit.h"
#include "recalculate.h"
#include "turbinedatabase.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstring>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

const QString Tool = QStringLiteral(CVTOOL_PATH);
const QString Data = QStringLiteral(CORVANE_SOURCE_DIR "/tests/cvtool/data");
const QString Examples = QStringLiteral(CORVANE_SOURCE_DIR "/examples");

using TResult = TChildResult;

TResult RunTool(const QStringList &args, const QString &workDir = {})
{
    return RunChild({.Program = Tool, .Args = args, .Name = "cvtool", .WorkDir = workDir});
}

/// A failure reported as the program should: status 1, nothing on standard output and exactly
/// one line on standard error that names the file.
void ExpectOneLineError(const TResult &r, const QString &file, const char *context)
{
    EXPECT_EQ(r.Exit, 1) << context;
    EXPECT_TRUE(r.Out.isEmpty()) << context;
    EXPECT_EQ(r.Err.count('\n'), 1) << context << ": " << r.Err.constData();
    EXPECT_TRUE(r.Err.endsWith('\n')) << context;
    EXPECT_TRUE(QString::fromUtf8(r.Err).contains(file)) << context << ": " << r.Err.constData();
}

/// The files in a folder with their contents, to show that a failed command left it as it was.
std::map<QString, QByteArray> Snapshot(const QString &dir)
{
    std::map<QString, QByteArray> files;
    for (const QFileInfo &info : QDir(dir).entryInfoList(QDir::Files | QDir::Hidden))
        files[info.fileName()] = ReadFile(info.filePath());
    return files;
}

QByteArray Le32(std::int32_t v)
{
    QByteArray b(4, 0);
    std::memcpy(b.data(), &v, 4);
    return b;
}

QByteArray LeDouble(double v)
{
    QByteArray b(8, 0);
    std::memcpy(b.data(), &v, 8);
    return b;
}

const QByteArray EndMarker = Le32(2) + Le32(2) + QByteArray("\r\0\n\0", 4);

/// JSON values equal up to the last bits of their numbers (level sums may be computed with
/// vector instructions on one machine and without on another).
bool NearlyEqual(const QJsonValue &a, const QJsonValue &b)
{
    if (a.isDouble() && b.isDouble())
        return std::abs(a.toDouble() - b.toDouble()) <=
               1e-9 * std::max(1.0, std::abs(a.toDouble()));
    if (a.isArray() && b.isArray()) {
        const QJsonArray x = a.toArray(), y = b.toArray();
        if (x.size() != y.size())
            return false;
        for (int i = 0; i < x.size(); ++i)
            if (!NearlyEqual(x[i], y[i]))
                return false;
        return true;
    }
    if (a.isObject() && b.isObject()) {
        const QJsonObject x = a.toObject(), y = b.toObject();
        if (x.keys() != y.keys())
            return false;
        for (const QString &key : x.keys())
            if (!NearlyEqual(x[key], y[key]))
                return false;
        return true;
    }
    return a == b;
}

} // namespace

// Lines that the libraries a child loads print (fontconfig when it cannot write its cache) are
// not the tool's: tests count only the tool's own lines and its usage text.
TEST(CvtoolChild, OnlyTheToolsOwnLinesCount)
{
    const struct
    {
        QByteArray All;
        QByteArray Own;
    } cases[] = {
        {"cvtool: a.pdf: Existing file a.pdf is not writable\n"
         "Fontconfig error: No writable cache directories\n"
         "Fontconfig error: No writable cache directories\n",
         "cvtool: a.pdf: Existing file a.pdf is not writable\n"},
        {"write cache: No such file or directory\nwrite cache: No such file or directory\n"
         "cvtool: r.pdf: File too large\n",
         "cvtool: r.pdf: File too large\n"},
        {"Fontconfig error: No writable cache directories\ncvtool: unknown option\n"
         "usage: cvtool dump FILE\n       cvtool convert IN OUT\n\n  dump     write\n",
         "cvtool: unknown option\nusage: cvtool dump FILE\n       cvtool convert IN OUT\n\n"
         "  dump     write\n"},
        {"", ""},
        {"Fontconfig error: No writable cache directories\n", ""},
        {"cvtool: no newline", "cvtool: no newline"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ProgramLines(c.All, "cvtool"), c.Own) << c.All.constData();
}

TEST(CvtoolUsage, UsageErrorsExitWith2AndShowTheUsage)
{
    const QStringList cases[] = {
        {},
        {"frob"},
        {"dump"},
        {"dump", "a.cv", "b.cv"},
        {"dump", "a.cv", "--pictures"},
        {"dump", "a.cv", "--pictures="},
        {"dump", "a.cv", "--pictures", "x", "--pictures", "y"},
        {"dump", "a.cv", "--recalc", "--recalc"},
        {"dump", "a.cv", "--recalc=yes"},
        {"dump", "a.cv", "-x"},
        {"convert", "a.cv"},
        {"convert", "--pictures", "p", "a.cv", "b.cv"},
        {"import", "a.json", "b.cv", "c.cv"},
    };
    for (const QStringList &args : cases) {
        const TResult r = RunTool(args);
        const std::string context = args.join(' ').toStdString();
        EXPECT_EQ(r.Exit, 2) << context;
        EXPECT_TRUE(r.Out.isEmpty()) << context;
        EXPECT_TRUE(r.Err.startsWith("cvtool: ")) << context << ": " << r.Err.constData();
        EXPECT_TRUE(r.Err.contains("usage: cvtool dump FILE")) << context;
    }

    const TResult help = RunTool({"--help"});
    EXPECT_EQ(help.Exit, 0);
    EXPECT_TRUE(help.Out.startsWith("usage: cvtool dump FILE [--recalc] [--pictures DIR]\n"));
    EXPECT_TRUE(help.Err.isEmpty());
}

TEST(CvtoolDump, UnreadableInputsFailWithOneLine)
{
    QTemporaryDir dir;
    const QString missing = dir.filePath("missing.cv");
    ExpectOneLineError(RunTool({"dump", missing}), missing, "missing file");

    const QByteArray sample = ReadFile(Examples + "/sample.cv");
    const QString cut = dir.filePath("cut.cv");
    WriteFile(cut, sample.left(sample.size() / 2));
    ExpectOneLineError(RunTool({"dump", cut}), cut, "truncated file");

    const QString noFolder = dir.filePath("file");
    WriteFile(noFolder, "x");
    ExpectOneLineError(RunTool({"dump", Examples + "/sample.cv", "--pictures", noFolder + "/sub"}),
                       noFolder, "pictures folder cannot be created");
}

// Files that are not regular files are refused at once rather than read: a FIFO would block
// for ever, /dev/zero would fill the memory; an IEC 61400-16 document larger than any maker's
// is refused by its size. Counts the pages cannot show are refused by name,
// not by the allocation they would make fail.
TEST(CvtoolImport, SpecialFilesAndHugeCountsFailWithOneLine)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath("pipe");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString out = dir.filePath("out.cv");
    const auto json = [&](const char *name, const QByteArray &item) {
        const QString file = dir.filePath(QString::fromLatin1(name));
        WriteFile(file, R"({"Items": [{"Kind": "product", "SpectrumSize": 9)" + item + "}]}");
        return file;
    };
    const QString fifoPicture = json("fifo.json", R"(, "Picture": {"File": "pipe"})");
    const QString zeroPicture = json("zero.json", R"(, "Picture": {"File": "/dev/zero"})");
    const QString modes = json("modes.json", R"(, "NrOfModes": 2147483647)");
    // Sparse: one byte more than an IEC 61400-16 document may have (16 MiB).
    const QString huge = dir.filePath("huge.json");
    {
        QFile f(huge);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.resize(16 * 1024 * 1024 + 1));
    }
    const QString points = dir.filePath("points.json");
    WriteFile(points, R"({"Items": [{"Kind": "measurement", "SpectrumSize": 9,
                                     "NrOfPoints": 2147483647}]})");
    const struct
    {
        QStringList Args;
        QString File;
        const char *Message;
    } cases[] = {
        {{"dump", fifo}, fifo, "not a regular file"},
        {{"dump", "/dev/zero"}, "/dev/zero", "not a regular file"},
        {{"convert", fifo, out}, fifo, "not a regular file"},
        {{"import", fifo, out}, fifo, "not a regular file"},
        {{"import-iec", fifo, out}, fifo, "not a regular file"},
        {{"import-iec", "/dev/zero", out}, "/dev/zero", "not a regular file"},
        {{"import-iec", dir.path(), out}, dir.path(), "it is a folder"},
        {{"import-iec", huge, out}, huge, "16777217 bytes, more than the 16777216 bytes"},
        {{"import", fifoPicture, out}, fifoPicture, "Items[0].Picture.File: "},
        {{"import", zeroPicture, out}, zeroPicture, "Items[0].Picture.File: "},
        {{"import", modes, out}, modes, "Items[0].NrOfModes: 2147483647 modes; an item has 0 to 6"},
        {{"import", points, out},
         points,
         "Items[0].NrOfPoints: 2147483647 samples; an item has 0 to 6"},
    };
    for (const auto &c : cases) {
        const std::string context = c.Args.join(' ').toStdString();
        // A child that blocks on the special file is killed after ten seconds.
        const TResult r =
            RunChild({.Program = Tool, .Args = c.Args, .Name = "cvtool", .TimeoutMs = 10000});
        ExpectOneLineError(r, c.File, context.c_str());
        EXPECT_TRUE(r.Err.contains(c.Message)) << r.Err.constData();
        EXPECT_FALSE(QFile::exists(out)) << context;
    }
}

// Output that cannot be written completely (a picture under a file size limit, as on a full
// disk; standard output on a full device) is reported with the system's reason.
TEST(CvtoolDump, OutputThatCannotBeWrittenGivesTheReason)
{
    QTemporaryDir dir;
    WriteFile(dir.filePath("full.json"), ReadFile(Data + "/full.json"));
    ASSERT_TRUE(QDir(dir.path()).mkdir("pics"));
    WriteFile(dir.filePath("pics/item-0.bmp"), ReadFile(Data + "/pics/item-0.bmp"));
    ASSERT_EQ(RunTool({"import", "full.json", "full.cv"}, dir.path()).Exit, 0);
    ASSERT_TRUE(QDir(dir.path()).mkdir("out"));

    // The limit and the ignored signal pass on to the tool; standard output is a pipe.
    TResult r;
    {
        const TFileSizeLimit limit(40);
        ASSERT_TRUE(limit.Active());
        r = RunTool({"dump", "full.cv", "--pictures", "out"}, dir.path());
    }

    ExpectOneLineError(r, QStringLiteral("out/item-0.bmp"), "dump --pictures");
    EXPECT_TRUE(r.Err.contains(std::strerror(EFBIG))) << "[" << r.Err.constData() << "]";
    EXPECT_TRUE(QDir(dir.filePath("out")).isEmpty());

    // A full device as standard output: the reason is the device's.
    const TResult full = RunChild(
        {.Program = Tool,
         .Args = {"dump", dir.filePath("full.cv")},
         .Name = "cvtool",
         .Prepare = [](QProcess &p) { p.setStandardOutputFile(QStringLiteral("/dev/full")); }});
    EXPECT_EQ(full.Exit, 1);
    EXPECT_EQ(full.Err, QByteArray("cvtool: standard output: ") + std::strerror(ENOSPC) + "\n");
}

// Import then dump gives back the input, for a file that gives every key the file stores: odd
// numbers in their shortest form, escaped and Chinese text, counts that differ from their lists,
// and a picture that dump writes where the input took it from.
TEST(CvtoolRoundTrip, ImportThenDumpGivesTheInputBack)
{
    QTemporaryDir dir;
    const QByteArray json = ReadFile(Data + "/full.json");
    const QByteArray bmp = ReadFile(Data + "/pics/item-0.bmp");
    WriteFile(dir.filePath("full.json"), json);
    ASSERT_TRUE(QDir(dir.path()).mkdir("pics"));
    WriteFile(dir.filePath("pics/item-0.bmp"), bmp);

    const TResult import = RunTool({"import", "full.json", "full.cv"}, dir.path());
    ASSERT_EQ(import.Exit, 0) << import.Err.constData();
    EXPECT_TRUE(import.Out.isEmpty());
    EXPECT_TRUE(import.Err.isEmpty());
    QFile::remove(dir.filePath("pics/item-0.bmp"));

    const TResult dump = RunTool({"dump", "full.cv", "--pictures", "pics"}, dir.path());
    ASSERT_EQ(dump.Exit, 0) << dump.Err.constData();
    EXPECT_TRUE(dump.Err.isEmpty());
    EXPECT_EQ(QString::fromUtf8(dump.Out), QString::fromUtf8(json));
    EXPECT_EQ(ReadFile(dir.filePath("pics/item-0.bmp")), bmp);

    // Without --pictures the picture keeps only its size.
    const TResult plain = RunTool({"dump", "full.cv"}, dir.path());
    ASSERT_EQ(plain.Exit, 0);
    const QJsonObject picture = QJsonDocument::fromJson(plain.Out)
                                    .object()["Items"]
                                    .toArray()[0]
                                    .toObject()["Picture"]
                                    .toObject();
    EXPECT_EQ(picture, QJsonObject({{"Width", 6}, {"Height", 4}}));
}

// A byte order mark, which editors write, once crashed the duplicate-key check.
TEST(CvtoolImport, AByteOrderMarkImportsAsTheTextWithout)
{
    QTemporaryDir dir;
    const QByteArray bom = "\xEF\xBB\xBF";
    WriteFile(dir.filePath("empty.json"), bom + "{}");
    const TResult empty = RunTool({"import", "empty.json", "empty.cv"}, dir.path());
    ASSERT_EQ(empty.Exit, 0) << empty.Err.constData();
    EXPECT_TRUE(empty.Err.isEmpty());
    const TResult dump = RunTool({"dump", "empty.cv"}, dir.path());
    ASSERT_EQ(dump.Exit, 0) << dump.Err.constData();
    EXPECT_EQ(QJsonDocument::fromJson(dump.Out).object()["Items"].toArray().size(), 0);

    const QByteArray sample = ReadFile(Examples + "/sample.json");
    WriteFile(dir.filePath("plain.json"), sample);
    WriteFile(dir.filePath("marked.json"), bom + sample);
    ASSERT_TRUE(QFile::copy(Examples + "/turbine.bmp", dir.filePath("turbine.bmp")));
    ASSERT_EQ(RunTool({"import", "plain.json", "plain.cv"}, dir.path()).Exit, 0);
    const TResult marked = RunTool({"import", "marked.json", "marked.cv"}, dir.path());
    ASSERT_EQ(marked.Exit, 0) << marked.Err.constData();
    EXPECT_EQ(ReadFile(dir.filePath("marked.cv")), ReadFile(dir.filePath("plain.cv")));
}

// A failed import or convert leaves OUT as it was, whether it existed or not, and leaves no file
// behind.
TEST(CvtoolImport, FailuresNameTheFileAndLeaveTheOutputUntouched)
{
    QTemporaryDir dir;
    const QString out = dir.filePath("out.cv");
    const QString badJson = dir.filePath("bad.json");
    WriteFile(badJson, R"({"Items": [{"Kind": "product", "SpectrumSize": 9},
                                     {"Kind": "product", "SpectrumSize": 9, "Modes": [{"Lw": [1, 2]}]}]})");
    const QString badPicture = dir.filePath("badpicture.json");
    WriteFile(badPicture, R"({"Items": [{"Kind": "product", "SpectrumSize": 9,
                                         "Picture": {"File": "nothere.bmp"}}]})");
    const QString cut = dir.filePath("cut.cv");
    WriteFile(cut, ReadFile(Examples + "/sample.cv").left(300));

    const struct
    {
        QStringList Args;
        QString File;
        const char *Message;
    } cases[] = {
        {{"import", badJson, out}, badJson, "Items[1].Modes[0].Lw: expected 25 numbers"},
        {{"import", badPicture, out}, badPicture, "Items[0].Picture.File: "},
        {{"import", dir.filePath("none.json"), out}, dir.filePath("none.json"), ""},
        {{"convert", cut, out}, cut, ""},
        {{"convert", dir.filePath("none.cv"), out}, dir.filePath("none.cv"), ""},
    };
    for (const bool outExists : {false, true}) {
        QFile::remove(out);
        if (outExists)
            WriteFile(out, "the old catalogue");
        const auto before = Snapshot(dir.path());
        for (const auto &c : cases) {
            const std::string context = c.Args.join(' ').toStdString();
            const TResult r = RunTool(c.Args);
            ExpectOneLineError(r, c.File, context.c_str());
            EXPECT_TRUE(r.Err.contains(c.Message)) << r.Err.constData();
            EXPECT_EQ(Snapshot(dir.path()), before) << context;
        }
    }

    // The output that cannot be written is the file named.
    const QString unwritable = dir.filePath("no/such/folder/out.cv");
    ExpectOneLineError(RunTool({"import", Data + "/full.json", unwritable}), unwritable, "import");
    ExpectOneLineError(RunTool({"convert", Examples + "/sample.cv", unwritable}), unwritable,
                       "convert");
}

TEST(CvtoolConvert, WritesVersion14AndKeepsA14FileByteForByte)
{
    QTemporaryDir dir;
    const QByteArray sample = ReadFile(Examples + "/sample.cv");
    const QString out = dir.filePath("out.cv");
    const TResult same = RunTool({"convert", Examples + "/sample.cv", out});
    ASSERT_EQ(same.Exit, 0) << same.Err.constData();
    EXPECT_TRUE(same.Out.isEmpty());
    EXPECT_EQ(ReadFile(out), sample);

    // An empty version-1.2 catalogue named "abc".
    const QByteArray abc("a\0b\0c\0", 6);
    const QString old = dir.filePath("old.cv");
    WriteFile(old, LeDouble(1.2) + Le32(3) + Le32(2) + abc + Le32(0) + EndMarker);
    ASSERT_EQ(RunTool({"convert", old, out}).Exit, 0);
    EXPECT_EQ(ReadFile(out), LeDouble(1.4) + Le32(3) + Le32(2) + abc + Le32(0) + EndMarker);

    // Dump reports the version the file holds.
    const TResult dump = RunTool({"dump", old});
    ASSERT_EQ(dump.Exit, 0);
    EXPECT_EQ(QJsonDocument::fromJson(dump.Out).object(),
              QJsonObject({{"Version", 1.2}, {"DBName", "abc"}, {"Items", QJsonArray()}}));
}

// A catalogue with an extension record: convert and a dump that is imported again keep it byte for
// byte; a damaged record costs nothing of the catalogue and each command says it was set aside.
TEST(CvtoolExtension, KeptThroughConvertAndJsonAndSetAsideWithANoteWhenDamaged)
{
    QTemporaryDir dir;
    const QString stored = QStringLiteral(CORVANE_SOURCE_DIR "/tests/catalogue/data/extension.cv");
    const QByteArray file = ReadFile(stored);
    const QString out = dir.filePath("out.cv");
    const TResult convert = RunTool({"convert", stored, out});
    ASSERT_EQ(convert.Exit, 0) << convert.Err.constData();
    EXPECT_TRUE(convert.Err.isEmpty());
    EXPECT_EQ(ReadFile(out), file);

    const TResult dump = RunTool({"dump", stored});
    ASSERT_EQ(dump.Exit, 0) << dump.Err.constData();
    EXPECT_TRUE(dump.Err.isEmpty());
    const QJsonArray items = QJsonDocument::fromJson(dump.Out).object()["Items"].toArray();
    EXPECT_FALSE(items[0].toObject().contains("Extension"));
    EXPECT_EQ(items[1]["Extension"]["Modes"][0]["Margin"].toDouble(), 1.5);
    WriteFile(dir.filePath("dump.json"), dump.Out);
    ASSERT_EQ(RunTool({"import", dir.filePath("dump.json"), out}).Exit, 0);
    EXPECT_EQ(ReadFile(out), file);

    // The record's length is in the four bytes before the closing tag.
    std::uint32_t recordBytes = 0;
    std::memcpy(&recordBytes, file.constData() + file.size() - 8, 4);
    const QByteArray catalogue = file.left(file.size() - recordBytes);
    WriteFile(dir.filePath("plain.cv"), catalogue);
    QByteArray damaged = file;
    damaged[catalogue.size() + 20] ^= 1;
    WriteFile(dir.filePath("damaged.cv"), damaged);

    const TResult plain = RunTool({"dump", dir.filePath("plain.cv")});
    const TResult aside = RunTool({"dump", dir.filePath("damaged.cv")});
    ASSERT_EQ(aside.Exit, 0) << aside.Err.constData();
    EXPECT_EQ(aside.Out, plain.Out);
    const QStringList notes = QString::fromUtf8(aside.Err).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(notes.size(), 2) << aside.Err.constData();
    EXPECT_TRUE(notes[0].startsWith("cvtool: note: " + dir.filePath("damaged.cv") + ": "));
    EXPECT_TRUE(notes[0].endsWith("its checksum does not match: the record is damaged."));
    ASSERT_EQ(RunTool({"convert", dir.filePath("damaged.cv"), out}).Exit, 0);
    EXPECT_EQ(ReadFile(out), catalogue);
}

// The committed sample catalogue is what importing the committed JSON gives, byte for byte, and
// it holds one item of each kind and band count.
TEST(CvtoolSample, SampleCatalogueMatchesItsJson)
{
    QTemporaryDir dir;
    const QString out = dir.filePath("sample.cv");
    const TResult r = RunTool({"import", Examples + "/sample.json", out});
    ASSERT_EQ(r.Exit, 0) << r.Err.constData();
    EXPECT_EQ(ReadFile(out), ReadFile(Examples + "/sample.cv"));

    const TResult dump = RunTool({"dump", Examples + "/sample.cv"});
    ASSERT_EQ(dump.Exit, 0) << dump.Err.constData();
    QStringList kinds;
    for (const QJsonValue &item : QJsonDocument::fromJson(dump.Out).object()["Items"].toArray())
        kinds << item["Kind"].toString() + QString::number(item["SpectrumSize"].toInt());
    kinds.sort();
    EXPECT_EQ(kinds, QStringList({"measurement27", "measurement9", "product27", "product9"}));
}

// --recalc gives the derived values the program shows: the same as recalculating the loaded
// items in process, in the order showing them does (ΔL before the measured sound power).
TEST(CvtoolDump, RecalcGivesTheDerivedValues)
{
    const QString sample = Examples + "/sample.cv";
    const TResult plain = RunTool({"dump", sample});
    const TResult recalc = RunTool({"dump", sample, "--recalc"});
    ASSERT_EQ(plain.Exit, 0) << plain.Err.constData();
    ASSERT_EQ(recalc.Exit, 0) << recalc.Err.constData();
    EXPECT_TRUE(recalc.Err.isEmpty());

    TTurbineDatabase db;
    ASSERT_TRUE(db.LoadFromFile(sample));
    const QJsonArray items = QJsonDocument::fromJson(recalc.Out).object()["Items"].toArray();
    ASSERT_EQ(items.size(), db.Count());
    const QJsonArray plainItems = QJsonDocument::fromJson(plain.Out).object()["Items"].toArray();
    for (int i = 0; i < db.Count(); ++i) {
        TTurbineInfo &item = *db.GetItems(i);
        RecalculateItem(item);
        const QJsonObject json = items[i].toObject();
        SCOPED_TRACE(item.Name().toStdString());
        EXPECT_DOUBLE_EQ(json["DirectionCorrection"].toDouble(), item.DirectionCorrection());
        if (auto *product = dynamic_cast<TTurbineProductInformation *>(&item)) {
            const QJsonArray modes = json["Modes"].toArray();
            ASSERT_EQ(modes.size(), product->ModeInformationList().Count());
            for (int m = 0; m < modes.size(); ++m)
                for (int v = 1; v <= 25; ++v)
                    EXPECT_DOUBLE_EQ(modes[m]["LwHubHeight"][v - 1].toDouble(),
                                     product->ModeInformationList()[m].LwHubHeight[v]);
        } else {
            auto &measurement = dynamic_cast<TTurbineMeasurementInformation &>(item);
            for (int v = 1; v <= 25; ++v)
                EXPECT_DOUBLE_EQ(json["Lw"][v - 1].toDouble(), measurement.Lw[v]);
            for (int b = 0; b < measurement.SpectrumSize(); ++b)
                EXPECT_DOUBLE_EQ(json["Spectrum"][b].toDouble(), measurement.Spectrum[b]);
            // The fits are not stored: only --recalc gives them.
            EXPECT_NE(json["ResVector"], plainItems[i]["ResVector"]);
        }
        // The sample holds current results, so that opening it and looking at its items leaves
        // nothing to save: every stored value is what the recalculation gives.
        for (const QString &key : json.keys())
            if (key != "ResVector" && key != "BGResVector" && key != "Samples") {
                EXPECT_TRUE(NearlyEqual(json[key], plainItems[i][key])) << key.toStdString();
            }
    }
}

namespace {

// A catalogue of every kind of item whose JSON runs to megabytes: text that needs escapes, a
// lone surrogate, numbers JSON cannot hold, negative zero, the extremes of a double and pictures.
// Built the same way on every run, so that its dump can be compared with a fixed digest.
void WriteGeneratedCatalogue(const QString &path)
{
    TEntryPicture picture;
    picture.LoadFromFile(Data + "/pics/item-0.bmp");
    const double specials[] = {std::nan(""), HUGE_VAL, -HUGE_VAL, -0.0, 1e300, 5e-324, 0.1};
    TTurbineDatabase db;
    db.SetDBName(QStringLiteral("生成的目录 \"\\\t"));
    for (int i = 0; i < 400; ++i) {
        const int bands = i % 2 == 0 ? 9 : 27;
        std::unique_ptr<TTurbineInfo> item;
        if (i % 4 < 2) {
            auto product = std::make_unique<TTurbineProductInformation>(bands, 1 + i % 6);
            for (TModeInfo &mode : product->ModeInformationList())
                for (int v = 1; v <= 25; ++v) {
                    mode.Lw[v] = 90 + v / 7.0 + i / 3.0;
                    mode.Power[v] = v * 100 - i;
                    mode.LwHubHeight[v] = mode.Lw[v] + 1 / 3.0;
                }
            product->SetInputType(i % 2);
            item = std::move(product);
        } else {
            auto measurement = std::make_unique<TTurbineMeasurementInformation>(bands);
            for (int p = 0; p < 20 + i % 7; ++p) {
                TMeasurement &point = measurement->MeasurementList.emplace_back(bands);
                point.V10 = 3 + p / 9.0;
                point.Lw = 95 + i / 11.0;
                for (int b = 0; b < bands; ++b) {
                    point.LwSpectrum[static_cast<std::size_t>(b)] = 60 + b / 3.0 + p / 7.0;
                    point.CorrectedLw[static_cast<std::size_t>(b)] = 59 + b / 3.0 - p / 13.0;
                }
            }
            for (int p = 0; p < i % 5; ++p) {
                TBackgroundMeasurement &point = measurement->BackgroundList.emplace_back(bands);
                point.V10 = 2 + p;
                point.Lw = 40 + p / 3.0;
            }
            measurement->DeltaLList.Resize(i % 7);
            for (TLaEQSample &sample : measurement->DeltaLList)
                sample = {50 + i / 9.0, 38.5, EmptyValue, 150};
            for (int v = 1; v <= 25; ++v)
                measurement->Lw[v] = specials[(i + v) % 7];
            measurement->SetTemp(specials[i % 7]);
            item = std::move(measurement);
        }
        item->Clear();
        item->SetName(QStringLiteral("条目 %1 \"引号\" \\ \u0001\u001f\n").arg(i) +
                      (i % 10 == 3 ? QString(QChar(0xD800)) : QString()));
        item->SetManufacturer(QStringLiteral("制造商 %1").arg(i % 13));
        item->SetModified(45000 + i);
        item->SetHubHeight(specials[i % 7]);
        item->Notes() << QStringLiteral("说明\t%1").arg(i) << QString();
        if (i % 50 == 7)
            item->EntryImage() = picture;
        db.Add(std::move(item));
    }
    db.SaveToFile(path);
}

std::string Sha256(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().toStdString();
}

} // namespace

/// With CORVANE_UPDATE_GOLDEN=1 (scripts/update-dump-goldens) a golden file is written anew from
/// the output instead of compared with it.
void ExpectGolden(const QByteArray &Output, const QString &Name)
{
    const QString path = Data + "/" + Name;
    if (qEnvironmentVariableIntValue("CORVANE_UPDATE_GOLDEN") == 1) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        ASSERT_EQ(file.write(Output), Output.size());
        return;
    }
    EXPECT_TRUE(Output == ReadFile(path)) << "the output differs from " << path.toStdString()
                                          << "; compare with scripts/update-dump-goldens";
}

// The JSON that dump writes as it goes is the JSON it wrote when it built the whole text first:
// the sample catalogue and a generated catalogue of some megabytes against their committed dumps,
// and the generated one with its pictures against the digest of that earlier output.
TEST(CvtoolDump, OutputIsByteForByteTheEarlierOne)
{
    const TResult sample = RunTool({"dump", Examples + "/sample.cv"});
    ASSERT_EQ(sample.Exit, 0) << sample.Err.constData();
    ExpectGolden(sample.Out, "sample-dump.json");

    QTemporaryDir dir;
    WriteGeneratedCatalogue(dir.filePath("generated.cv"));
    const TResult plain = RunTool({"dump", "generated.cv"}, dir.path());
    ASSERT_EQ(plain.Exit, 0) << plain.Err.constData();
    EXPECT_GT(plain.Out.size(), 2'000'000);
    ExpectGolden(plain.Out, "generated-dump.json");
    const TResult pictures = RunTool({"dump", "generated.cv", "--pictures", "pics"}, dir.path());
    ASSERT_EQ(pictures.Exit, 0) << pictures.Err.constData();
    // The same as the plain dump but for the pictures' entries, which name the files written.
    EXPECT_EQ(Sha256(pictures.Out),
              "7ff1ab2ca29c0940fcf5b28fa111cbc86c2c405f48b2613bffa48a9af16c9ebe")
        << "the new digest, if the change is meant: " << Sha256(pictures.Out);
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("pics/item-357.bmp")));
}

// A failure after much of the JSON has gone out still fails the command: a picture that cannot
// be written late in the catalogue ends it with status 1 and the one line that names the file.
TEST(CvtoolDump, FailurePartWayExitsWith1)
{
    QTemporaryDir dir;
    WriteGeneratedCatalogue(dir.filePath("generated.cv"));
    // A folder where the picture file should go.
    ASSERT_TRUE(QDir(dir.path()).mkpath("pics/item-357.bmp"));
    const TResult r = RunTool({"dump", "generated.cv", "--pictures", "pics"}, dir.path());
    EXPECT_EQ(r.Exit, 1);
    EXPECT_EQ(r.Err.count('\n'), 1) << r.Err.constData();
    EXPECT_TRUE(r.Err.startsWith("cvtool: pics/item-357.bmp: ")) << r.Err.constData();
    // What went out is the start of the complete dump.
    ASSERT_TRUE(QDir(dir.path()).rename("pics", "other"));
    const TResult full = RunTool({"dump", "generated.cv", "--pictures", "pics"}, dir.path());
    ASSERT_EQ(full.Exit, 0);
    EXPECT_TRUE(full.Out.startsWith(r.Out));
    EXPECT_LT(r.Out.size(), full.Out.size());
    EXPECT_GT(r.Out.size(), 0);
}
