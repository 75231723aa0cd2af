// The extension record after the end marker: what it holds, that a file without extension data
// stays as before, and that a damaged or foreign record never costs the catalogue.
#include "catalogue_helpers.h"
#include "fixtures.h"
#include "itemextension.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace {

/// The extension data of the fixture's second item, as its body gives it.
TItemExtension FixtureExtension()
{
    // Must agree with the body that ExtensionFixture supplies, because tests compare the two both
    // as objects and as written bytes.
    TItemExtension e;
    TModeExtension &first = e.Modes.emplace_back();
    first.Margin = 1.5;
    first.WindSpeeds = {6, 7, 8.5};
    // Nine levels for an item with 9 bands.
    first.Spectra.push_back({8, {80, 85.5, 90, 92, 91.25, 88, 84, 79, 70}});
    // A second mode without data. This emplace_back may move the vector's elements and so comes
    // after the last use of the reference first.
    e.Modes.emplace_back();
    e.Settings = QJsonObject{
        {QStringLiteral("Analysis"),
         QJsonObject{{QStringLiteral("Grid"), QStringLiteral("A")}, {QStringLiteral("Step"), 2}}}};
    return e;
}

/// What a 1.4 reader takes from the bytes: the items and the end marker, nothing after them.
std::unique_ptr<TTurbineDatabase> ReadAs14(const QByteArray &bytes)
{
    auto db = std::make_unique<TTurbineDatabase>();
    QBuffer in;
    in.setData(bytes);
    in.open(QIODevice::ReadOnly);
    TBinaryStreamer FS(&in);
    EXPECT_TRUE(db->LoadFromStream(FS, in));
    // Reading stops here, so whatever follows the end marker stays untouched in the buffer.
    FS.ReadEndMarker();
    return db;
}

void ExpectSameCatalogue(const TTurbineDatabase &a, const TTurbineDatabase &b)
{
    EXPECT_EQ(a.DBName(), b.DBName());
    // Fatal, because the loop below indexes both catalogues by the count of the first.
    ASSERT_EQ(a.Count(), b.Count());
    for (int i = 0; i < a.Count(); ++i)
        ExpectSameItem(*a.GetItems(i), *b.GetItems(i));
}

// --- the data on the item ----------------------------------------------------------------------

TEST(ItemExtension, JsonFormKeepsEveryValueAndLeavesOutWhatIsEmpty)
{
    const TItemExtension full = FixtureExtension();
    EXPECT_FALSE(full.IsEmpty());
    // The 9 and 2 are the item's bands and modes, against which FromJson checks the data.
    EXPECT_EQ(TItemExtension::FromJson(full.ToJson(), 9, 2), full);

    TItemExtension empty;
    empty.Modes.resize(3);
    EXPECT_TRUE(empty.IsEmpty()) << "modes that hold nothing are no data";
    EXPECT_TRUE(empty.ToJson().isEmpty());

    TItemExtension settingsOnly;
    settingsOnly.Settings.insert(QStringLiteral("k"), true);
    // The exact text shows that the Modes key is left out altogether when there are no modes, not
    // written as an empty array.
    EXPECT_EQ(settingsOnly.ToJsonText(), QByteArray(R"({"Settings":{"k":true}})"));
}

// The extension's mode list never outgrows the item's: lowering the count to 1 cuts it from two
// entries to one, while raising the count to 4 adds none. Code that reads it must therefore allow
// for fewer entries than the item has modes.
TEST(ItemExtension, TravelsWithCloneAndFollowsTheModeCount)
{
    auto item = MakeProduct(9);
    item->Extension() = FixtureExtension();
    EXPECT_EQ(item->Clone()->Extension(), FixtureExtension());
    auto measurement = MakeMeasurement(27);
    measurement->Extension().Settings.insert(QStringLiteral("x"), 1);
    EXPECT_EQ(measurement->Clone()->Extension(), measurement->Extension());

    item->SetNrOfModes(1);
    ASSERT_EQ(item->Extension().Modes.size(), 1u);
    EXPECT_EQ(item->Extension().Modes[0], FixtureExtension().Modes[0]);
    item->SetNrOfModes(4);
    EXPECT_EQ(item->Extension().Modes.size(), 1u) << "new modes hold nothing yet";
}

// One JSON text that FromJson must refuse, with the message it must give.
struct TBadJson
{
    const char *name;
    const char *json;
    // How many modes the item is taken to have; the band count is 9 in each case.
    int modes;
    const char *message;
};

class BadExtensionJson : public testing::TestWithParam<TBadJson>
{
};

// Compares the whole message, so the path to the value is part of what is promised, including its
// zero-based indices such as Modes[0].Spectra[0].
TEST_P(BadExtensionJson, IsRefusedWithThePathOfTheValue)
{
    const QJsonObject json = QJsonDocument::fromJson(GetParam().json).object();
    try {
        TItemExtension::FromJson(json, 9, GetParam().modes);
        FAIL() << "accepted";
    } catch (const TCatalogueError &e) {
        EXPECT_EQ(e.message(), QString::fromUtf8(GetParam().message));
    }
}

// Each text has one fault, except SpectrumWithoutSpeed, whose empty Levels would not fit 9 bands
// either; the expected message shows that the wind speed is checked first. A missing number is
// reported like one of the wrong type.
const TBadJson BadJsonCases[] = {
    {"MarginNoNumber", R"({"Modes":[{"Margin":"2"}]})", 1, "Modes[0].Margin: expected a number"},
    {"LevelsOfAnotherBandCount", R"({"Modes":[{"Spectra":[{"WindSpeed":6,"Levels":[1,2,3]}]}]})", 1,
     "Modes[0].Spectra[0].Levels: 3 numbers, but the item has 9 bands."},
    {"SpectrumWithoutSpeed", R"({"Modes":[{"Spectra":[{"Levels":[]}]}]})", 1,
     "Modes[0].Spectra[0].WindSpeed: expected a number"},
    {"MoreModesThanTheItem", R"({"Modes":[{},{"Margin":1}]})", 1,
     "Modes: 2 modes, but the item has 1."},
    {"UnknownModeKey", R"({"Modes":[{"Colour":1}]})", 1, "Modes[0].Colour: unknown key"},
    {"SettingsNoObject", R"({"Settings":[1]})", 0, "Settings: expected an object"},
};

INSTANTIATE_TEST_SUITE_P(Catalogue, BadExtensionJson, testing::ValuesIn(BadJsonCases),
                         [](const auto &info) { return std::string(info.param.name); });

// --- writing -----------------------------------------------------------------------------------

TEST(ExtensionRecord, FilesWithoutExtensionDataAreWrittenAsBefore)
{
    QTemporaryDir dir;
    const QString sample = QStringLiteral(CORVANE_SOURCE_DIR "/examples/sample.cv");
    TTurbineDatabase db;
    ASSERT_TRUE(db.LoadFromFile(sample));
    EXPECT_TRUE(db.ExtensionNotice().isEmpty());
    // Loading and saving the sample must give the same file byte for byte, so nothing may be
    // appended when no item holds extension data.
    db.SaveToFile(dir.filePath("sample.cv"));
    EXPECT_EQ(ReadFile(dir.filePath("sample.cv")), ReadFile(sample));

    // Data that was set and emptied again leaves no trace.
    TTurbineDatabase plain;
    plain.Add(MakeProduct(9));
    const QByteArray before = SaveToBytes(plain);
    plain.GetItems(0)->Extension() = FixtureExtension();
    plain.GetItems(0)->Extension() = TItemExtension();
    // Two modes that hold nothing still count as empty, so their presence must not cause a record
    // to be written.
    plain.GetItems(0)->Extension().Modes.resize(2);
    EXPECT_EQ(SaveToBytes(plain), before);
}

TEST(ExtensionRecord, WriterLaysOutTheRecordAsDocumented)
{
    const TExtensionFixture f = ExtensionFixture();
    TTurbineDatabase db;
    ASSERT_TRUE(LoadWholeBytes(db, f.Catalogue));
    // Starting from the bytes without a record and adding the data to the second item must give
    // the complete fixture file. This fixes both the record's layout and the unchanged bytes
    // before it.
    db.GetItems(1)->Extension() = FixtureExtension();
    EXPECT_EQ(SaveToBytes(db), f.File);
}

TEST(ExtensionRecord, WriterRefusesDataTheReaderWouldNotTakeBack)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("c.cv");
    // Known content in the target, so that the last check can tell whether a refused save touched
    // the file.
    WriteFile(file, "old");
    TTurbineDatabase db;
    db.Add(MakeProduct(9));
    TItemExtension &e = db.GetItems(0)->Extension();
    e.Modes.resize(1);
    // JSON has no form for NaN or infinity, so such a value could not be read back.
    e.Modes[0].Margin = std::nan("");
    EXPECT_THROW(
        {
            try {
                db.SaveToFile(file);
            } catch (const TCatalogueError &error) {
                EXPECT_EQ(error.message(), QStringLiteral("Item 1 of 1: the extension data: "
                                                          "Modes[0].Margin: not a finite number"));
                // Thrown again so that the outer EXPECT_THROW sees the type, after the message has
                // been checked here.
                throw;
            }
        },
        TCatalogueError);
    // The margin is made valid again, which leaves the infinite setting as the only reason to
    // refuse.
    e.Modes[0].Margin = 1;
    e.Settings.insert(QStringLiteral("limit"), std::numeric_limits<double>::infinity());
    EXPECT_THROW(db.SaveToFile(file), TCatalogueError);
    e.Settings = {};
    // MakeProduct builds the item with 3 modes, so 4 entries are one too many.
    e.Modes.resize(4);
    EXPECT_THROW(db.SaveToFile(file), TCatalogueError) << "more modes than the item has";
    // After three refused saves the old content is still there: the data is checked before the
    // file is replaced.
    EXPECT_EQ(ReadFile(file), QByteArray("old"));
}

// --- reading -----------------------------------------------------------------------------------

TEST(ExtensionRecord, StoredFileReadsWithItsExtensionAndAs14WithoutIt)
{
    const TExtensionFixture f = ExtensionFixture();
    const QString stored = QStringLiteral(CORVANE_SOURCE_DIR "/tests/catalogue/data/extension.cv");
    // Ties the file on disk to the fixture built in code; if one changes without the other, the
    // test stops here.
    ASSERT_EQ(ReadFile(stored), f.File) << "the stored file is the documented layout";

    TTurbineDatabase db;
    ASSERT_TRUE(db.LoadFromFile(stored));
    EXPECT_TRUE(db.ExtensionNotice().isEmpty()) << db.ExtensionNotice().toStdString();
    ASSERT_EQ(db.Count(), 2);
    EXPECT_TRUE(db.GetItems(0)->Extension().IsEmpty());
    EXPECT_EQ(db.GetItems(1)->Extension(), FixtureExtension());

    // A 1.4 reader stops at the end marker: it reads from the file exactly what the file without
    // the record gives, and saves the catalogue without it.
    const auto as14 = ReadAs14(f.File);
    TTurbineDatabase stripped;
    ASSERT_TRUE(LoadWholeBytes(stripped, f.Catalogue));
    EXPECT_TRUE(stripped.ExtensionNotice().isEmpty());
    ExpectSameCatalogue(*as14, stripped);
    ExpectSameCatalogue(*as14, db);
    // A reader that ignores the record writes the catalogue back without it, and otherwise byte
    // for byte the same.
    EXPECT_EQ(SaveToBytes(*as14), f.Catalogue);
}

TEST(ExtensionRecord, EveryKindOfItemKeepsItsDataThroughAFile)
{
    QTemporaryDir dir;
    TTurbineDatabase db;
    db.Add(MakeMeasurement(27));
    db.Add(MakeProduct(27));
    db.Add(MakeProduct(9));
    db.GetItems(0)->Extension().Settings.insert(QStringLiteral("Method"), QStringLiteral("IEC"));
    TItemExtension &product = db.GetItems(1)->Extension();
    product.Modes.resize(3);
    // Only the third mode is filled, so the two empty ones before it must keep their places for
    // the data to return at index 2.
    product.Modes[2].WindSpeeds = {3, 4.5};
    product.Modes[2].Spectra.push_back({4.5, std::vector<double>(27, 61.125)});
    db.SaveToFile(dir.filePath("c.cv"));

    // The record is read once with and once without buffering, since both ways must find it at the
    // same place after the end marker.
    for (bool buffered : {false, true}) {
        TTurbineDatabase loaded;
        ASSERT_TRUE(LoadWholeBytes(loaded, ReadFile(dir.filePath("c.cv")), buffered));
        EXPECT_TRUE(loaded.ExtensionNotice().isEmpty()) << loaded.ExtensionNotice().toStdString();
        for (int i = 0; i < db.Count(); ++i)
            EXPECT_EQ(loaded.GetItems(i)->Extension(), db.GetItems(i)->Extension()) << i;
    }
}

// Items whose record changed since the extension data was written: an older program saved the
// file (which drops the record) or only the item changed under a record copied along. The data
// of the changed item is set aside, the other items keep theirs, and a save writes only those.
TEST(ExtensionRecord, DataOfAChangedItemIsSetAsideAndNotWrittenAgain)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("c.cv");
    TTurbineDatabase db;
    db.Add(MakeProduct(9));
    db.Add(MakeProduct(9));
    db.GetItems(0)->Extension().Settings.insert(QStringLiteral("first"), 1);
    db.GetItems(1)->Extension().Settings.insert(QStringLiteral("second"), 2);
    const QByteArray withBoth = SaveToBytes(db);
    // The catalogue read as 1.4 and saved again has no record, so its length is where the record
    // starts in withBoth. What lies from there to the end is the record alone.
    const QByteArray record = withBoth.mid(SaveToBytes(*ReadAs14(withBoth)).size());

    // The same catalogue with the first item's hub height changed, in place.
    db.GetItems(0)->SetHubHeight(120);
    // Copied before the clearing below, both to compare with the loaded data and to put back
    // later.
    TItemExtension kept = db.GetItems(1)->Extension();
    // With both extensions empty SaveToBytes writes no record of its own, so the old one can be
    // appended as the single record after the end marker.
    db.GetItems(0)->Extension() = {};
    db.GetItems(1)->Extension() = {};
    WriteFile(file, SaveToBytes(db) + record);

    TTurbineDatabase loaded;
    ASSERT_TRUE(loaded.LoadFromFile(file));
    EXPECT_EQ(loaded.GetItems(0)->HubHeight(), 120);
    EXPECT_TRUE(loaded.GetItems(0)->Extension().IsEmpty());
    EXPECT_EQ(loaded.GetItems(1)->Extension(), kept);
    // The notice counts items from 1, so item 1 is GetItems(0).
    EXPECT_EQ(loaded.ExtensionNotice(),
              QStringLiteral("The extension data of item 1 was set aside: the item was changed by "
                             "a program that does not keep extension data.\n"
                             "The catalogue's own data was read in full; saving the catalogue "
                             "leaves out what was set aside."));

    loaded.SaveToFile(file);
    EXPECT_TRUE(loaded.ExtensionNotice().isEmpty()) << "the notice is about the file as it was";
    // The expected file is the changed catalogue with only the second item's data, so the data set
    // aside must be gone from the saved record.
    db.GetItems(1)->Extension() = kept;
    EXPECT_EQ(ReadFile(file), SaveToBytes(db));
}

// One way to spoil the fixture file after or around its end marker, with the first line of the
// notice it must lead to.
struct TDamage
{
    const char *name;
    // Receives the intact fixture and returns the complete bytes of the spoilt file.
    std::function<QByteArray(const TExtensionFixture &)> make;
    // Holds %1 where the number of bytes depends on the fixture; count then supplies it. Without a
    // count the text is compared as it stands.
    const char *notice;
    /// The byte count the notice names, where it names one.
    std::function<qsizetype(const TExtensionFixture &)> count = nullptr;
};

class DamagedExtension : public testing::TestWithParam<TDamage>
{
};

// Whatever follows the end marker, the catalogue opens with all its items as a 1.4 reader reads
// them, no item takes extension data, and the notice says why.
TEST_P(DamagedExtension, OpensTheCatalogueAndSetsTheDataAside)
{
    const TExtensionFixture f = ExtensionFixture();
    const QByteArray bytes = GetParam().make(f);
    // The reference is read from the spoilt bytes and not from the intact fixture, because
    // ItemChanged alters an item itself.
    const auto as14 = ReadAs14(bytes);
    for (bool buffered : {false, true}) {
        TTurbineDatabase db;
        ASSERT_TRUE(LoadWholeBytes(db, bytes, buffered));
        ExpectSameCatalogue(db, *as14);
        for (int i = 0; i < db.Count(); ++i)
            EXPECT_TRUE(db.GetItems(i)->Extension().IsEmpty()) << i;
        // The notice has two lines: the reason, which differs by case, and the assurance about the
        // catalogue's own data. More lines would mean that more than one thing was reported.
        const QStringList lines = db.ExtensionNotice().split(QLatin1Char('\n'));
        ASSERT_EQ(lines.size(), 2) << db.ExtensionNotice().toStdString();
        QString notice = QString::fromUtf8(GetParam().notice);
        if (GetParam().count)
            notice = notice.arg(GetParam().count(f));
        EXPECT_EQ(lines[0], notice);
        EXPECT_TRUE(
            lines[1].startsWith(QStringLiteral("The catalogue's own data was read in full")));
    }
}

// Wraps the body in a newly built record, so the record itself is in order and the reader gets as
// far as the content.
QByteArray WithBody(const TExtensionFixture &f, const QByteArray &body)
{
    return f.Catalogue + ExtensionRecordBytes(body);
}

// The cases run from faults of the record as a whole, through faults in its JSON, to data that
// does not match its item. The first two groups name the data after the end marker in the notice,
// the last names the single item.
const TDamage DamageCases[] = {
    {"BadChecksum",
     [](const TExtensionFixture &f) {
         // Overwrites a byte 20 places into the record and keeps the length, so the record is
         // still complete and only the checksum can tell.
         QByteArray b = f.File;
         b[f.Catalogue.size() + 20] = 'x';
         return b;
     },
     "The extension data after the catalogue's end marker was set aside: its checksum does not "
     "match: the record is damaged."},
    {"UnknownVersion",
     [](const TExtensionFixture &f) { return f.Catalogue + ExtensionRecordBytes(f.Body, 2); },
     "The extension data after the catalogue's end marker was set aside: its format version 2 is "
     "not one this program reads."},
    {"LastByteCut", [](const TExtensionFixture &f) { return f.File.chopped(1); },
     "The extension data after the catalogue's end marker was set aside: the %1 bytes after the "
     "end marker are no complete record.",
     [](const TExtensionFixture &f) { return f.File.size() - 1 - f.Catalogue.size(); }},
    {"GarbageAfterTheEndMarker",
     [](const TExtensionFixture &f) { return f.Catalogue + QByteArray("garbage"); },
     "The extension data after the catalogue's end marker was set aside: the 7 bytes after the "
     "end marker are no complete record."},
    {"BytesBeforeTheRecord",
     [](const TExtensionFixture &f) {
         // The record is intact but starts two bytes late. The reader does not search for it, and
         // the count in the notice takes in the two extra bytes.
         return f.Catalogue + QByteArray("xy") + ExtensionRecordBytes(f.Body);
     },
     "The extension data after the catalogue's end marker was set aside: the %1 bytes after the "
     "end marker are no complete record.",
     [](const TExtensionFixture &f) { return f.File.size() + 2 - f.Catalogue.size(); }},
    {"DamagedEndMarker",
     [](const TExtensionFixture &f) {
         // The byte before the last of the catalogue part lies in the 12-byte end marker. The
         // items come before it and still load, but the intact record behind it is not used.
         QByteArray b = f.File;
         b[f.Catalogue.size() - 2] = 'x';
         return b;
     },
     "The extension data after the catalogue's end marker was set aside: the end marker before it "
     "is damaged."},
    {"BodyNoJson", [](const TExtensionFixture &f) { return WithBody(f, "{\"Items\":"); },
     "The extension data after the catalogue's end marker was set aside: its content cannot be "
     "read: unterminated object"},
    {"UnknownKey",
     [](const TExtensionFixture &f) { return WithBody(f, R"({"Items":{},"Index":[]})"); },
     "The extension data after the catalogue's end marker was set aside: its content cannot be "
     "read: Index: unknown key"},
    {"NoSuchItem",
     [](const TExtensionFixture &f) {
         // Keys under Items count from 0, so "2" would be a third item while the fixture has two.
         // The notices about a changed item count from 1 instead.
         return WithBody(f, R"({"Items":{"2":{"RecordBytes":1,"RecordCrc":1,"Extension":{}}}})");
     },
     "The extension data after the catalogue's end marker was set aside: its content cannot be "
     "read: Items.2: no item of the catalogue"},
    {"ItemChanged",
     [](const TExtensionFixture &f) {
         // The second item's name changed from "P2" to "Q2": same length, other bytes.
         QByteArray b = f.File;
         // The first 12 is the length of the end marker, the second the offset of the name's first
         // character within the record. For a catalogue of 1000 bytes and a record of 300, the
         // record starts at 688 and the character is at 700.
         const qsizetype at = f.Catalogue.size() - 12 - f.SecondRecord.size() + 12;
         // Guards the offset: if the record's layout shifts, this fails instead of a wrong byte
         // being changed unnoticed.
         EXPECT_EQ(b[at], 'P');
         b[at] = 'Q';
         return b;
     },
     "The extension data of item 2 was set aside: the item was changed by a program that does not "
     "keep extension data."},
    {"DataDoesNotFitTheItem",
     [](const TExtensionFixture &f) {
         // The searched text must stand in the body exactly like this; otherwise nothing is
         // replaced, the data fits the item, and the case fails because no notice appears.
         QByteArray body = f.Body;
         body.replace("[80,85.5,90,92,91.25,88,84,79,70]", "[80,85.5]");
         return WithBody(f, body);
     },
     "The extension data of item 2 was set aside: Modes[0].Spectra[0].Levels: 2 numbers, but the "
     "item has 9 bands."},
};

INSTANTIATE_TEST_SUITE_P(Catalogue, DamagedExtension, testing::ValuesIn(DamageCases),
                         [](const auto &info) { return std::string(info.param.name); });

// Cut anywhere from the end marker on, the file opens with both items; only a record that is
// whole gives the extension data, and only a cut inside the record is worth a notice.
TEST(DamagedExtension, EveryTruncationKeepsTheCatalogue)
{
    const TExtensionFixture f = ExtensionFixture();
    // Starts with the 12-byte end marker missing completely and runs up to and including the full
    // file, so each possible length in between is tried.
    for (qsizetype cut = f.Catalogue.size() - 12; cut <= f.File.size(); ++cut) {
        TTurbineDatabase db;
        ASSERT_TRUE(LoadWholeBytes(db, f.File.left(cut))) << cut;
        ASSERT_EQ(db.Count(), 2) << cut;
        // Only the last pass has the whole record; a record short by one byte must give no
        // extension data.
        const bool whole = cut == f.File.size();
        EXPECT_EQ(db.GetItems(1)->Extension().IsEmpty(), !whole) << cut;
        // Up to and including the catalogue's own size there is no byte of a record to report,
        // even if the end marker is cut. From one byte more the notice must appear, until the
        // record is complete.
        EXPECT_EQ(db.ExtensionNotice().isEmpty(), whole || cut <= f.Catalogue.size()) << cut;
    }
}

} // namespace
