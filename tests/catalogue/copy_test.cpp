// Copying an item: a copy is the same item again, down to the bytes it writes, for every kind of
// item as every file version gives it; a clone is such a copy under a new name.
#include "binarystreamer.h"
#include "catalogue_helpers.h"
#include "fixtures.h"

#include <QBuffer>

#include <gtest/gtest.h>

#include <functional>

namespace {

/// What a catalogue stores of the item: its record, then its extension data.
QByteArray StoredForm(const TTurbineInfo &Item)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    TBinaryStreamer streamer(&buffer);
    Item.SaveToStream(streamer, buffer);
    // Bytes may still wait in the streamer, so they are pushed out before the buffer is read.
    streamer.Flush();
    return buffer.buffer() + Item.Extension().ToJsonText();
}

// The file is kept as a function, so its bytes are built when a test asks for them and not during
// static initialisation.
struct TCopyCase
{
    // Becomes the suffix of the test name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char *name;
    std::function<QByteArray()> file; ///< the whole catalogue file
};

// Written out field by field, where the later versions start with CatalogueStart. It ends in a
// plain line break instead of endMarker(), and the loader must accept that as a whole file.
QByteArray Version10()
{
    TBytes file;
    file.f64(1.0).ansi("\xB7\xE7\xB5\xE7").i32(1);
    TVersion11RecordBytes record;
    record.ansi = true;
    record.notes = 2;
    record.appendTo(file);
    return file.raw("\r\n").data;
}

// The count given to CatalogueStart matches the records appended: one with changed settings and a
// picture, then one with the defaults.
QByteArray Version11()
{
    TBytes file = CatalogueStart(1.1, 2);
    TVersion11RecordBytes third;
    third.bandFlag = 1;
    third.modes = 2;
    third.hasPicture = true;
    third.picture = TBmpBytes{40, 3, 3, 4}.bytes();
    third.appendTo(file);
    TVersion11RecordBytes{}.appendTo(file);
    return file.endMarker().data;
}

// Both records leave out a field that the builder for 1.3 and 1.4 keeps, the input type and the
// background correction type, so loading has to fill them in itself.
QByteArray Version12()
{
    TBytes file = CatalogueStart(1.2, 2);
    TProductRecordBytes product;
    product.withInputType = false;
    product.appendTo(file);
    TMeasurementRecordBytes measurement;
    measurement.bands = 9;
    measurement.withBackgroundCorrectionType = false;
    measurement.appendTo(file);
    return file.endMarker().data;
}

// The two versions share these records, so only the version number at the start differs. Pictures
// of different shapes, an empty note and a second measurement with 9 bands widen what a copy must
// carry.
QByteArray Version13And14(double version)
{
    TBytes file = CatalogueStart(version, 3);
    TProductRecordBytes product;
    product.bands = 27;
    product.hasPicture = true;
    product.picture = TBmpBytes{40, 2, 2, 24}.bytes();
    product.appendTo(file);
    TMeasurementRecordBytes measurement;
    measurement.hasPicture = true;
    measurement.picture = TBmpBytes{12, 4, 2, 1}.bytes();
    measurement.notes = {QStringLiteral("一"), QString()};
    measurement.appendTo(file);
    TMeasurementRecordBytes octave;
    octave.bands = 9;
    octave.appendTo(file);
    return file.endMarker().data;
}

/// Items as the program makes them, with derived values and extension data of every kind.
QByteArray Written()
{
    TTurbineDatabase db;
    auto product = MakeProduct(9);
    // Two extension modes on an item built with three: the list may be shorter than the item's.
    // The first stays empty, so the data must keep its place at index 1.
    product->Extension().Modes.resize(2);
    product->Extension().Modes[1].Margin = 0.5;
    product->Extension().Modes[1].WindSpeeds = {5, 6.5};
    // The number of levels has to equal the item's bands, here 9, or the data is refused on
    // loading.
    product->Extension().Modes[1].Spectra.push_back({6.5, std::vector<double>(9, 70.25)});
    db.Add(std::move(product));
    auto measurement = MakeMeasurement(27);
    measurement->Extension().Settings.insert(QStringLiteral("Method"), QStringLiteral("IEC"));
    db.Add(std::move(measurement));
    // An item without extension data beside two that have some.
    db.Add(MakeProduct(27));
    return SaveToBytes(db);
}

const TCopyCase CopyCases[] = {
    {"Version10", Version10},
    {"Version11", Version11},
    {"Version12", Version12},
    {"Version13", [] { return Version13And14(1.3); }},
    {"Version14", [] { return Version13And14(1.4); }},
    {"Written", Written},
    {"ExtensionRecord", [] { return ExtensionFixture().File; }},
};

class ItemCopy : public testing::TestWithParam<TCopyCase>
{
};

// Each item is compared with its copy in two ways, through the bytes both write and through their
// fields, so a member that one check misses can still be caught by the other.
TEST_P(ItemCopy, WritesTheSameBytesAndAClonesDiffersOnlyInItsName)
{
    TTurbineDatabase db;
    ASSERT_TRUE(LoadWholeBytes(db, GetParam().file()));
    ASSERT_GT(db.Count(), 0);
    for (int i = 0; i < db.Count(); ++i) {
        SCOPED_TRACE(i);
        TTurbineInfo &item = *db.GetItems(i);
        // Derived values that no file holds travel too: undo restores them as they were.
        if (auto *measured = dynamic_cast<TTurbineMeasurementInformation *>(&item)) {
            measured->ResVector.back()[1] = 2.5;
            measured->BGResVector.front()[2] = -0.125;
            measured->DeltaLList[0].CorrectedLAeq = 43.5;
        }

        // Taken after the derived values were set, so the item and its copy are compared in the
        // same state.
        const QByteArray stored = StoredForm(item);
        const std::unique_ptr<TTurbineInfo> copy = item.Copy();
        EXPECT_EQ(StoredForm(*copy), stored);
        ExpectSameItem(*copy, item);
        EXPECT_EQ(copy->Extension(), item.Extension());
        // Neither StoredForm nor ExpectSameItem looks at these vectors, so they need a check of
        // their own.
        if (auto *measured = dynamic_cast<const TTurbineMeasurementInformation *>(&item)) {
            const auto &copied = dynamic_cast<const TTurbineMeasurementInformation &>(*copy);
            EXPECT_EQ(copied.ResVector, measured->ResVector);
            EXPECT_EQ(copied.BGResVector, measured->BGResVector);
        }

        const std::unique_ptr<TTurbineInfo> clone = item.Clone();
        EXPECT_EQ(clone->Name(), QStringLiteral("复制") + item.Name());
        // With the old name put back the bytes must agree again, which proves that the name was
        // the only stored difference.
        clone->SetName(item.Name());
        EXPECT_EQ(StoredForm(*clone), stored);
    }
}

// Changes lists, arrays, the picture and the settings of the copy. If the copy shared any of them
// with the item, the item's stored form would change too.
TEST_P(ItemCopy, ChangingTheCopyLeavesTheItemAsItWas)
{
    TTurbineDatabase db;
    ASSERT_TRUE(LoadWholeBytes(db, GetParam().file()));
    for (int i = 0; i < db.Count(); ++i) {
        SCOPED_TRACE(i);
        const TTurbineInfo &item = *db.GetItems(i);
        const QByteArray stored = StoredForm(item);
        const std::unique_ptr<TTurbineInfo> copy = item.Copy();
        copy->Notes() << QStringLiteral("新");
        copy->Spectrum.front() = 1;
        copy->EntryImage().SetImage(TestImage(2, 2));
        copy->Extension().Settings.insert(QStringLiteral("k"), 1);
        if (auto *product = dynamic_cast<TTurbineProductInformation *>(copy.get()))
            product->ModeInformationList().front().Lw[10] = 1;
        else {
            auto &measured = dynamic_cast<TTurbineMeasurementInformation &>(*copy);
            measured.MeasurementList.clear();
            measured.Lw[10] = 1;
        }
        // Makes sure that the edits reached the stored form at all; without this the next check
        // could pass for nothing.
        EXPECT_NE(StoredForm(*copy), stored);
        EXPECT_EQ(StoredForm(item), stored);
    }
}

// The generator puts the case name in the test name in place of a running index.
INSTANTIATE_TEST_SUITE_P(Catalogue, ItemCopy, testing::ValuesIn(CopyCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
