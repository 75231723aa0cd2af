/*
 * Checks that catalogues of versions 1.0 to 1.3 load into the current item classes. Each test
 * builds a file image with the fixture builders, loads it into a TTurbineDatabase and compares the
 * items with the values written. The tests for 1.2 and 1.3 also save the database and compare the
 * result byte by byte with a hand-built 1.4 catalogue, which pins the values filled in for fields
 * the old layouts lack.
 */
#include "catalogue_helpers.h"
#include "fixtures.h"
#include "turbinemeasurementinformationversion12.h"
#include "turbineproductinformationversion11.h"
#include "turbineproductinformationversion12.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(OldVersions, Version10ReadsSingleByteStringsInCodePage936)
{
    TBytes file;
    file.f64(1.0).ansi("\xB7\xE7\xB5\xE7").i32(1); // 风电
    TVersion11RecordBytes record;
    record.ansi = true;
    record.notes = 2;
    record.appendTo(file);
    file.raw("\r\n");
    QTemporaryDir dir;
    QFile f(dir.filePath("old.cv"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(file.data);
    // Closing flushes QFile's buffer; without it LoadFromFile could open a file that still lacks
    // some of the bytes.
    f.close();

    TTurbineDatabase db;
    ASSERT_TRUE(db.LoadFromFile(f.fileName()));
    EXPECT_EQ(db.DBName(), QStringLiteral("风电"));
    ASSERT_EQ(db.Count(), 1);
    const TTurbineInfo &item = *db.GetItems(0);
    // Version 1.0 has no item class of its own: its records become version 1.1 items and differ
    // only in how their strings are stored.
    EXPECT_NE(dynamic_cast<const TTurbineProductInformationVersion11 *>(&item), nullptr);
    EXPECT_EQ(item.Name(), QStringLiteral("你好"));
    EXPECT_EQ(item.Manufacturer(), "V");
    EXPECT_EQ(item.Notes(), QStringList({"note 0", "note 1"}));
    EXPECT_EQ(item.HubHeight(), 65);
    EXPECT_EQ(item.CutOutSpeed(), 20);
}

TEST(OldVersions, Version11RecordsTakeTheirBandCountAndKeepDefaultsForWhatTheyLack)
{
    TBytes file = CatalogueStart(1.1, 2);
    TVersion11RecordBytes first;
    first.bandFlag = 5; // any value but 0 means one-third octaves
    first.nrOfModes = 4;
    first.modes = 2;
    // These replace the powers of the first mode at 1 to 5 m/s; the other wind speeds keep the
    // builder's 10 * v. They are doubles in the record but integers in the item, so the values are
    // picked to show the rounding: 2.5 becomes 2 and 3.5 becomes 4.
    first.powers = {2.5, 3.5, -2.5, 1e6, 0.49};
    first.hasPicture = true;
    first.picture = TBmpBytes{40, 4, 4, 8}.bytes();
    first.appendTo(file);
    TVersion11RecordBytes second;
    second.name = QStringLiteral("第二");
    second.appendTo(file);

    TTurbineDatabase db;
    ASSERT_TRUE(LoadFromBytes(db, file.data));
    ASSERT_EQ(db.Count(), 2);
    auto *p = dynamic_cast<TTurbineProductInformation *>(db.GetItems(0));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->SpectrumSize(), 27);
    EXPECT_EQ(p->Spectrum, Ramp(27, -10, -0.5));
    EXPECT_EQ(p->getSpectrumDescription(), QStringLiteral("1/3倍频程"));
    EXPECT_EQ(p->NrOfModes(), 4) << "the field is stored as given";
    ASSERT_EQ(p->ModeInformationList().size(), 2u);
    const TModeInfo &mode = p->ModeInformationList()[0];
    EXPECT_EQ(mode.Power[1], 2) << "halves go to the even neighbour";
    EXPECT_EQ(mode.Power[2], 4);
    EXPECT_EQ(mode.Power[3], -2);
    EXPECT_EQ(mode.Power[4], 1000000);
    EXPECT_EQ(mode.Power[5], 0);
    // The arrays are indexed by wind speed in m/s, so 25 is the last value written: 88 + 25 * 0.5
    // = 100.5.
    EXPECT_EQ(mode.Lw[25], 88 + 12.5);
    // A version 1.1 record holds no hub-height level, rotor width, result type or input type, so
    // this and the next checks on those fields pin the defaults.
    EXPECT_EQ(mode.LwHubHeight[10], -200);
    EXPECT_EQ(p->RotorWidth(), 60);
    EXPECT_EQ(p->ResultType(), mtAWeighted);
    EXPECT_EQ(p->InputType(), 0);
    EXPECT_EQ(p->Modified(), 36000);
    EXPECT_EQ(p->EntryImage().Width(), 4);
    // The second record starts right after the first one's picture, so its name comes out right
    // only if the reader consumed exactly the picture's bytes.
    EXPECT_EQ(db.GetItems(1)->Name(), QStringLiteral("第二"));
}

TEST(OldVersions, Version11LimitsFailTheLoadAndKeepWhatWasRead)
{
    const struct
    {
        const char *name;
        // An empty optional leaves the builder's default of one note or one mode. The row with
        // both empty tests the power instead.
        std::optional<std::int32_t> notes, modes;
        const char *error; // nullptr: loads
    } cases[] = {
        {"254 notes", 254, {}, nullptr},
        {"255 notes", 255, {}, "the note count 255 exceeds the limit of 254."},
        {"negative note count", -1, {}, "the note count -1 is negative."},
        {"6 modes", {}, 6, nullptr},
        {"7 modes", {}, 7, "the mode count 7 exceeds the limit of 6."},
        {"negative mode count", {}, -3, "the mode count -3 is negative."},
        {"power beyond any integer", {}, {}, "the power 1e+300 kW of mode 1 at 1 m/s"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TBytes file = CatalogueStart(1.1, 3, QStringLiteral("旧目录"));
        TVersion11RecordBytes good;
        good.appendTo(file);
        TVersion11RecordBytes tested;
        if (c.notes) {
            // The record really holds as many notes as it claims, so 255 fails on the limit and
            // not on missing data. For -1 no notes are written and only the count field is
            // negative.
            tested.notes = std::max(0, *c.notes);
            tested.noteCount = c.notes;
        }
        if (c.modes) {
            tested.modes = std::max(0, *c.modes);
            tested.modeCount = c.modes;
        }
        if (!c.notes && !c.modes)
            tested.powers = {1e300};
        tested.appendTo(file);
        // A good record after the tested one shows that loading stops at the fault: the count
        // stays 1 and does not become 2.
        good.appendTo(file);

        TTurbineDatabase db;
        const bool loaded = LoadFromBytes(db, file.data);
        // The name is checked before the outcome is looked at, as it must be set even when a later
        // item fails the load.
        EXPECT_EQ(db.DBName(), QStringLiteral("旧目录"));
        if (!c.error) {
            EXPECT_TRUE(loaded);
            EXPECT_EQ(db.Count(), 3);
            continue;
        }
        EXPECT_FALSE(loaded);
        EXPECT_EQ(db.Count(), 1) << "the items before the faulty one stay";
        // Only the start is compared, so the message may go on after the text given in the table.
        // Items are counted from 1 here, while GetItems counts from 0.
        EXPECT_TRUE(db.LastError().startsWith(QStringLiteral("Item 2 of 3: ") + c.error))
            << db.LastError().toStdString();
    }
}

TEST(OldVersions, Version12RecordsLackTheNewerFieldsAndAreWrittenBackInTheCurrentLayout)
{
    TBytes v12 = CatalogueStart(1.2, 4);
    TBytes v14 = CatalogueStart(1.4, 4);
    // Each pass appends a product and then a measurement to both files, so items 0 and 1 have 9
    // bands and items 2 and 3 have 27.
    for (int bands : {9, 27}) {
        TProductRecordBytes product;
        product.bands = bands;
        product.withInputType = false;
        product.appendTo(v12);
        product.withInputType = true;
        // The value a save must write for a 1.2 product, whose record has no input type. The
        // background correction type below is handled the same way, with 1 as the expected value.
        product.inputType = 0;
        product.appendTo(v14);
        TMeasurementRecordBytes measurement;
        measurement.bands = bands;
        measurement.withBackgroundCorrectionType = false;
        measurement.appendTo(v12);
        measurement.withBackgroundCorrectionType = true;
        measurement.bgType = 1;
        measurement.appendTo(v14);
    }
    v14.endMarker();

    TTurbineDatabase db;
    ASSERT_TRUE(LoadFromBytes(db, v12.data));
    ASSERT_EQ(db.Count(), 4);
    EXPECT_NE(dynamic_cast<TTurbineProductInformationVersion12 *>(db.GetItems(0)), nullptr);
    EXPECT_NE(dynamic_cast<TTurbineMeasurementInformationVersion12 *>(db.GetItems(3)), nullptr);
    EXPECT_EQ(db.GetItems(2)->SpectrumSize(), 27);
    // Hex text with spaces lets a failure show which bytes differ.
    EXPECT_EQ(SaveToBytes(db).toHex(' '), v14.data.toHex(' '));
}

TEST(OldVersions, Version13HasTheCurrentLayoutAndKindsGoByTheirLowestByte)
{
    TProductRecordBytes product;
    TMeasurementRecordBytes measurement;
    TBytes file = CatalogueStart(1.3, 2);
    // The kind is written by hand, so appendTo is called with withKind false; otherwise a second
    // kind would follow and shift the record by 4 bytes.
    file.i32(0x100); // lowest byte 0: an octave product item
    product.appendTo(file, false);
    file.i32(7); // any other value: a one-third-octave measurement item
    measurement.appendTo(file, false);

    TTurbineDatabase db;
    ASSERT_TRUE(LoadFromBytes(db, file.data));
    ASSERT_EQ(db.Count(), 2);
    EXPECT_EQ(db.GetItems(0)->getClassType(), QStringLiteral("产品信息"));
    EXPECT_EQ(db.GetItems(0)->SpectrumSize(), 9);
    EXPECT_EQ(db.GetItems(1)->getClassType(), QStringLiteral("测量"));
    EXPECT_EQ(db.GetItems(1)->SpectrumSize(), 27);

    // appendTo writes the kinds 0 and 3 here, so the comparison also requires that a save replaces
    // the odd values 0x100 and 7 with the regular ones.
    TBytes current = CatalogueStart(1.4, 2);
    product.appendTo(current);
    measurement.appendTo(current);
    current.endMarker();
    EXPECT_EQ(SaveToBytes(db).toHex(' '), current.data.toHex(' '));
}

} // namespace
