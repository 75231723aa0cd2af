// A reader of 1.4 catalogues from before the extension record (cvtool as it was then, built from
// the repository's history by the test cvtool_old_reader_build) reads a file with extension data
// exactly as the same catalogue without it, and saves it without the record. The files are made
// by today's cvtool, which reads their extension data back.

#include "childprocess.h"
#include "filebytes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <ostream>

namespace {

const QString Tool = QStringLiteral(CVTOOL_PATH);
const QString OldTool = QStringLiteral(OLD_CVTOOL_PATH);
const QString Source = QStringLiteral(CORVANE_SOURCE_DIR);

TChildResult RunTool(const QString &tool, const QStringList &args)
{
    return RunChild({.Program = tool, .Args = args, .Name = "cvtool"});
}

/// The catalogue in front of the extension record, found from the end of the file as the README
/// describes it: a file with a record ends in the tag "CVEX", after the record's length.
QByteArray CatalogueBeforeRecord(const QByteArray &file)
{
    if (file.size() < 24 || !file.endsWith("CVEX"))
        return {};
    std::uint32_t length = 0;
    std::memcpy(&length, file.constData() + file.size() - 8, 4);
    if (length < 24 || length > std::uint32_t(file.size()))
        return {};
    const QByteArray catalogue = file.left(file.size() - qsizetype(length));
    // The record starts right after the end marker and with the same tag.
    EXPECT_TRUE(catalogue.endsWith(QByteArray("\x02\0\0\0\x02\0\0\0\x0D\0\x0A\0", 12)));
    EXPECT_EQ(file.mid(catalogue.size(), 4), "CVEX");
    return catalogue;
}

/// A file with extension data, made by today's cvtool in Dir.
struct TExtensionCase
{
    const char *Name;
    std::function<void(const QDir &Dir, const QString &Out)> Make;
};

/// sample.json with extension data on every item: per mode a margin, the given wind speeds and a
/// spectrum at one of them; per item settings.
void ImportSampleWithExtension(const QDir &dir, const QString &out)
{
    QJsonObject root = QJsonDocument::fromJson(ReadFile(Source + "/examples/sample.json")).object();
    QJsonArray items = root["Items"].toArray();
    for (qsizetype i = 0; i < items.size(); ++i) {
        QJsonObject item = items[i].toObject();
        QJsonObject extension{{"Settings", QJsonObject{{"Analysis", QJsonObject{{"Item", i}}}}}};
        if (item["Kind"] == "product") {
            QJsonArray modes;
            for (int m = 0; m < item["NrOfModes"].toInt(); ++m) {
                QJsonArray levels;
                for (int b = 0; b < item["SpectrumSize"].toInt(); ++b)
                    levels.append(70.25 + b + m);
                modes.append(QJsonObject{
                    {"Margin", 0.5 + m},
                    {"WindSpeeds", QJsonArray{4.5, 6, 8, 10.5}},
                    {"Spectra", QJsonArray{QJsonObject{{"WindSpeed", 8}, {"Levels", levels}}}}});
            }
            extension["Modes"] = modes;
        }
        item["Extension"] = extension;
        items[i] = item;
    }
    root["Items"] = items;
    const QString json = dir.filePath("sample.json");
    WriteFile(json, QJsonDocument(root).toJson());
    ASSERT_TRUE(QFile::copy(Source + "/examples/turbine.bmp", dir.filePath("turbine.bmp")));
    const TChildResult r = RunTool(Tool, {"import", json, out});
    ASSERT_EQ(r.Exit, 0) << r.AllErr.constData();
}

/// A maker's document imported after the sample's items: margins, given speeds and spectra per
/// mode travel in the extension, the sample's items have none.
std::function<void(const QDir &, const QString &)> ImportIec(const char *document,
                                                             QStringList options = {})
{
    return [document, options](const QDir &, const QString &out) {
        const TChildResult r =
            RunTool(Tool, QStringList{"import-iec", Source + "/tests/exchange/data/" + document,
                                      out, "--append-to", Source + "/examples/sample.cv"} +
                              options);
        ASSERT_EQ(r.Exit, 0) << r.AllErr.constData();
    };
}

void PrintTo(const TExtensionCase &c, std::ostream *os)
{
    *os << c.Name;
}

const TExtensionCase ExtensionCases[] = {
    {"SampleWithExtension", ImportSampleWithExtension},
    {"IecThreeModes", ImportIec("maker-three-modes.json", {"--hub-height", "120"})},
    {"IecFractionalTotals", ImportIec("fractional-totals.json")},
    {"IecOctavesFrom63Hz", ImportIec("octaves-from-63hz.json", {"--hub-height", "90"})},
    {"HandWrittenFixture",
     [](const QDir &, const QString &out) {
         ASSERT_TRUE(QFile::copy(Source + "/tests/catalogue/data/extension.cv", out));
     }},
};

class OldReader : public testing::TestWithParam<TExtensionCase>
{
protected:
    void SetUp() override
    {
        if (QFileInfo(OldTool).isExecutable())
            return;
        // The build test says why it could not build the tool.
        FAIL() << "no old cvtool at " << OldTool.toStdString()
               << ": the test cvtool_old_reader_build builds it";
    }
};

/// Today's dump of a file without its items' extension data.
QJsonObject WithoutExtension(QJsonObject dump)
{
    QJsonArray items = dump["Items"].toArray();
    for (qsizetype i = 0; i < items.size(); ++i) {
        QJsonObject item = items[i].toObject();
        item.remove("Extension");
        items[i] = item;
    }
    dump["Items"] = items;
    return dump;
}

} // namespace

TEST_P(OldReader, ReadsTheFileAsWithoutExtensionDataAndSavesItWithout)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QDir dir(tmp.path());
    const QString withData = dir.filePath("with.cv");
    ASSERT_NO_FATAL_FAILURE(GetParam().Make(dir, withData));
    const QByteArray file = ReadFile(withData);

    // The same catalogue without the record: cut at the end marker, and as today's cvtool writes
    // it from its own dump with the extension data taken out. Both are the same bytes.
    const QByteArray catalogue = CatalogueBeforeRecord(file);
    ASSERT_FALSE(catalogue.isEmpty()) << "the file holds no extension record";
    const QString plain = dir.filePath("plain.cv");
    WriteFile(plain, catalogue);
    const TChildResult dump = RunTool(Tool, {"dump", withData, "--pictures", dir.filePath("pics")});
    ASSERT_EQ(dump.Exit, 0) << dump.AllErr.constData();
    EXPECT_TRUE(dump.Err.isEmpty()) << dump.Err.constData();
    const QJsonObject json = QJsonDocument::fromJson(dump.Out).object();
    int withExtension = 0;
    for (const QJsonValue &item : json["Items"].toArray())
        withExtension += item.toObject().contains("Extension");
    EXPECT_GT(withExtension, 0) << "today's cvtool reads no extension data";
    WriteFile(dir.filePath("plain.json"), QJsonDocument(WithoutExtension(json)).toJson());
    const QString written = dir.filePath("written.cv");
    const TChildResult import = RunTool(Tool, {"import", dir.filePath("plain.json"), written});
    ASSERT_EQ(import.Exit, 0) << import.AllErr.constData();
    EXPECT_TRUE(ReadFile(written) == catalogue) << "today's cvtool writes the catalogue otherwise";

    // A byte flipped inside the record: today's cvtool sets the data aside and reads the rest.
    QByteArray damaged = file;
    damaged[catalogue.size() + (file.size() - catalogue.size()) / 2] ^= 0x20;
    const QString damagedFile = dir.filePath("damaged.cv");
    WriteFile(damagedFile, damaged);
    const TChildResult aside = RunTool(Tool, {"dump", damagedFile});
    ASSERT_EQ(aside.Exit, 0) << aside.AllErr.constData();
    EXPECT_TRUE(aside.Err.contains("set aside")) << aside.Err.constData();
    EXPECT_TRUE(aside.Out == RunTool(Tool, {"dump", plain}).Out) << "today's dump differs";

    // The old reader: the dumps of the files with the record, whole or damaged, are those of the
    // file without it, byte for byte; it says nothing of its own.
    for (const QStringList &options : {QStringList{}, QStringList{"--recalc"}}) {
        SCOPED_TRACE(options.join(' ').toStdString());
        const TChildResult expected = RunTool(OldTool, QStringList{"dump", plain} + options);
        ASSERT_EQ(expected.Exit, 0) << expected.AllErr.constData();
        EXPECT_TRUE(expected.Err.isEmpty()) << expected.Err.constData();
        ASSERT_FALSE(expected.Out.isEmpty());
        for (const QString &input : {withData, damagedFile}) {
            SCOPED_TRACE(input.toStdString());
            const TChildResult r = RunTool(OldTool, QStringList{"dump", input} + options);
            EXPECT_EQ(r.Exit, 0) << r.AllErr.constData();
            EXPECT_TRUE(r.Err.isEmpty()) << r.Err.constData();
            EXPECT_TRUE(r.Out == expected.Out) << "the old reader's dump differs";
        }
    }

    // Saving drops the record and leaves the catalogue's bytes as they were.
    for (const QString &input : {withData, damagedFile}) {
        SCOPED_TRACE(input.toStdString());
        const QString out = dir.filePath("old-saved.cv");
        const TChildResult r = RunTool(OldTool, {"convert", input, out});
        EXPECT_EQ(r.Exit, 0) << r.AllErr.constData();
        EXPECT_TRUE(r.Err.isEmpty()) << r.Err.constData();
        EXPECT_TRUE(r.Out.isEmpty());
        EXPECT_TRUE(ReadFile(out) == catalogue) << "the old reader's save differs";
    }
}

INSTANTIATE_TEST_SUITE_P(Cvtool, OldReader, testing::ValuesIn(ExtensionCases),
                         [](const testing::TestParamInfo<TExtensionCase> &info) {
                             return std::string(info.param.Name);
                         });
