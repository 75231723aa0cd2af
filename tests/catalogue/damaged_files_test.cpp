/*
 * Feeds damaged catalogues to the loader and checks that it refuses them with a TCatalogueError
 * instead of returning a partial result. The table pairs a function that builds the bytes with the
 * start of the expected message, and the parameterised test runs each row with and without
 * buffering. Rows get their bytes from a well-formed record with one thing changed, or write them
 * directly. Two further tests cut valid files at each possible length, which also reaches places
 * that have no row of their own.
 */
#include "catalogue_helpers.h"
#include "fixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

// One row of the table. The bytes come from a function, so they are built when the test runs and
// not while the static table is initialised.
struct TDamageCase
{
    const char *name;
    std::function<QByteArray()> bytes;
    const char *error; // the start of the message
};

class DamagedFile : public testing::TestWithParam<TDamageCase>
{
};

TEST_P(DamagedFile, FailsWithAMessageThatNamesTheFault)
{
    const TDamageCase &c = GetParam();
    const QByteArray bytes = c.bytes();
    // Both ways of reading must give the same message for the same bytes. Each pass gets a new
    // database, so nothing from the first load reaches the second.
    for (bool buffered : {false, true}) {
        SCOPED_TRACE(buffered ? "buffered" : "unbuffered");
        TTurbineDatabase db;
        try {
            LoadFromBytes(db, bytes, buffered);
            // Reached whenever the load returns, even if it returns false: these files must throw.
            ADD_FAILURE() << "the load succeeded";
        } catch (const TCatalogueError &e) {
            // A prefix is enough, so a row can leave out the tail of a message, such as the number
            // of bytes remaining.
            EXPECT_TRUE(e.message().startsWith(QString::fromUtf8(c.error))) << e.what();
        }
    }
}

// Builds a version 1.4 file with one product, after letting the caller alter the record. The count
// goes into the file header only: with 1000000 the header promises a million items while one
// follows.
QByteArray Product14(std::function<void(TProductRecordBytes &)> change, int count = 1)
{
    TBytes b = CatalogueStart(1.4, count);
    TProductRecordBytes r;
    change(r);
    r.appendTo(b);
    return b.data;
}

// The counterpart for a measurement. With the default 27 bands a measured point takes 16 + 27 * 16
// = 448 bytes, so a point count of 3 asks for 1344 bytes, while the record has only 1192 after
// that count.
QByteArray Measurement14(std::function<void(TMeasurementRecordBytes &)> change)
{
    TBytes b = CatalogueStart(1.4, 1);
    TMeasurementRecordBytes r;
    change(r);
    r.appendTo(b);
    return b.data;
}

// Sets the flag and the bytes together. The picture ends the record, so whatever is missing from
// it is missing from the end of the file, and an empty array leaves a flag with nothing behind it.
QByteArray WithPicture(const QByteArray &bmp)
{
    return Product14([&](TProductRecordBytes &r) {
        r.hasPicture = true;
        r.picture = bmp;
    });
}

// Count rows test separate limits: below zero, more than the remaining bytes can hold, and above
// 6. A note takes at least the 4 bytes of its length, so 1073741824 notes need 4294967296 bytes, a
// product that no longer fits in 32 bits. The rows with seven modes or samples really contain
// seven, so the size check passes and the limit of 6 must catch them. NaN has a row because it
// compares false with every number, which lets it slip through a plain range test.
const TDamageCase DamageCases[] = {
    // A file of zeros, a newer program's file or random bytes: no catalogue to open as empty.
    {"VersionZero", [] { return QByteArray(4096, '\0'); }, "The version number 0 is not one"},
    {"UnknownVersion", [] { return CatalogueStart(1.5, 3).data + QByteArray("anything"); },
     "The version number 1.5 is not one of the catalogue versions 1.0 to 1.4"},
    {"VersionNaN", [] { return CatalogueStart(std::nan(""), 0).data; },
     "The version number nan is not one"},
    {"EmptyFile", [] { return QByteArray(); },
     "The file ends before the catalogue's version: Expected 8 bytes but 0 are read."},
    {"NegativeItemCount", [] { return CatalogueStart(1.4, -1).data; },
     "The item count -1 is negative."},
    {"ItemCountBeyondTheFile", [] { return Product14([](auto &) {}, 1000000); },
     "The item count 1000000 needs at least"},
    {"NameLongerThanTheFile",
     [] {
         TBytes b = CatalogueStart(1.4, 1);
         // Kind 0, then a name of 1000000 characters of 2 bytes each: 2000000 bytes are expected
         // and 200 are there.
         b.i32(0).i32(1000000).i32(2).raw(QByteArray(200, 'a'));
         return b.data;
     },
     "Item 1 of 1: the name: Expected 2000000 bytes but 200 are read."},
    {"UnexpectedCharSize",
     [] {
         TBytes b = CatalogueStart(1.4, 1);
         // The length is plausible here, so the character size of 4 is what has to be refused.
         b.i32(0).i32(1).i32(4).raw(QByteArray(200, 'a'));
         return b.data;
     },
     "Item 1 of 1: the name: Unexpected char size"},
    {"NegativeNoteCount", [] { return Product14([](auto &r) { r.noteCount = -4; }); },
     "Item 1 of 1: the note count -4 is negative."},
    {"NoteCountBeyondTheFile", [] { return Product14([](auto &r) { r.noteCount = 1 << 30; }); },
     "Item 1 of 1: the note count 1073741824 needs at least 4294967296 bytes"},
    {"NoteLongerThanTheFile",
     [] {
         // With no notes and no modes written, the two integers after the note count are taken for
         // a note's header. It asks for 50000000 * 2 bytes, and nothing is left in the file.
         return Product14([](auto &r) {
             r.notes = {};
             r.noteCount = 1;
             r.modes = 0;
             r.modeCount = 50000000; // read as the note's length,
             r.inputType = 2;        // and this as its character size
         });
     },
     "Item 1 of 1: a note: Expected"},
    {"NegativeModeCount", [] { return Product14([](auto &r) { r.modeCount = -1; }); },
     "Item 1 of 1: the mode count -1 is negative."},
    {"ModeCountBeyondTheFile", [] { return Product14([](auto &r) { r.modeCount = 0x7fffffff; }); },
     "Item 1 of 1: the mode count 2147483647 needs at least"},
    // More modes or samples than the pages show: a file no program version writes.
    {"SevenModes", [] { return Product14([](auto &r) { r.modes = 7; }); },
     "Item 1 of 1: the mode count 7 is more than the 6 an item can have."},
    {"SevenSamples", [] { return Measurement14([](auto &r) { r.samples = 7; }); },
     "Item 1 of 1: the sample count 7 is more than the 6 an item can have."},
    {"ModeTablesCutShort",
     [] {
         QByteArray b = Product14([](auto &) {});
         // The two modes and the input type take 1004 bytes at the end of the file; removing 507
         // leaves the 497 that the message reports.
         b.chop(4 + 500 + 3); // the input type, a mode and 3 bytes
         return b;
     },
     "Item 1 of 1: the mode count 2 needs at least 1000 bytes but only 497 bytes remain."},
    {"InputTypeMissing",
     [] {
         QByteArray b = Product14([](auto &) {});
         b.chop(2);
         return b;
     },
     "Item 1 of 1: the input type: Expected 4 bytes but 2 are read."},
    {"NegativeMeasuredPointCount", [] { return Measurement14([](auto &r) { r.pointCount = -2; }); },
     "Item 1 of 1: the measured point count -2 is negative."},
    {"MeasuredPointCountBeyondTheFile",
     [] { return Measurement14([](auto &r) { r.pointCount = 3; }); },
     "Item 1 of 1: the measured point count 3 needs at least 1344 bytes"},
    {"BackgroundPointCountBeyondTheFile",
     [] { return Measurement14([](auto &r) { r.backgroundCount = 100000; }); },
     "Item 1 of 1: the background point count 100000 needs at least"},
    {"NegativeSampleCount", [] { return Measurement14([](auto &r) { r.sampleCount = -9; }); },
     "Item 1 of 1: the sample count -9 is negative."},
    {"SampleCountBeyondTheFile",
     [] { return Measurement14([](auto &r) { r.sampleCount = 0x40000000; }); },
     "Item 1 of 1: the sample count 1073741824 needs at least"},
    {"PictureFlagWithoutPicture", [] { return WithPicture(QByteArray()); },
     "Item 1 of 1: the picture claims 18 bytes of header but only 0 bytes remain."},
    {"PictureThatIsNoBitmap", [] { return WithPicture(QByteArray(40, 'G')); },
     "Item 1 of 1: the picture does not start with a bitmap file header."},
    {"PictureWithAnUnknownInfoHeader", [] { return WithPicture(TBmpBytes{41}.bytes()); },
     "Item 1 of 1: the picture's bitmap info header size 41 is not a known one."},
    {"PictureClaimingMorePixelsThanRemain",
     [] {
         QByteArray bmp = TBmpBytes{40, 2, 2, 32}.bytes();
         // The width is at offset 18 and the height at 22, after the 14-byte file header and the
         // 4-byte header size. 30000 * 30000 * 4 gives 3600000000 bytes, beyond a signed 32-bit
         // integer, while the 2 x 2 picture brought only 16.
         qToLittleEndian<std::int32_t>(30000, bmp.data() + 18); // width
         qToLittleEndian<std::int32_t>(30000, bmp.data() + 22); // height
         return WithPicture(bmp);
     },
     "Item 1 of 1: the picture claims 3600000000 bytes of pixel data but only 16 bytes remain."},
    {"PictureWithAColourTableBeyondTheFile",
     [] {
         QByteArray bmp = TBmpBytes{40, 2, 2, 8}.bytes().left(54);
         // Only the 54 header bytes are kept. 4294967295 entries of 4 bytes make the 17179869180
         // bytes in the message.
         qToLittleEndian<std::uint32_t>(0xFFFFFFFF, bmp.data() + 46); // colours used
         return WithPicture(bmp);
     },
     "Item 1 of 1: the picture claims 17179869180 bytes of colour table"},
    {"PictureWithNoWidth",
     [] {
         return WithPicture(TBmpBytes{40, 0, 4}.bytes());
     },
     "Item 1 of 1: the picture's size 0 x 4 is not valid."},
};

// The row's name becomes part of the test name, so it must be unique and made of letters, digits
// or underscores. The prefix puts these tests in the suite Catalogue/DamagedFile, apart from the
// plain DamagedFile tests below.
INSTANTIATE_TEST_SUITE_P(Catalogue, DamagedFile, testing::ValuesIn(DamageCases),
                         [](const auto &info) { return std::string(info.param.name); });

// A file cut anywhere inside its items must fail cleanly; cut in the end marker it still loads.
TEST(DamagedFile, EveryTruncationFailsCleanlyOrLoads)
{
    TTurbineDatabase db;
    db.Add(MakeProduct(27));
    db.Add(MakeMeasurement(9));
    db.Add(MakeMeasurement(27));
    const QByteArray file = SaveToBytes(db);
    // The end marker is a two-character string: 4 bytes of length, 4 of character size and 4 of
    // text.
    const qsizetype itemsEnd = file.size() - 12;
    for (bool buffered : {false, true})
        for (qsizetype cut = 0; cut < file.size(); ++cut) {
            TTurbineDatabase loaded;
            bool ok = false;
            try {
                ok = LoadFromBytes(loaded, file.left(cut), buffered);
            } catch (const TCatalogueError &) {
            }
            // An exception leaves ok false. From itemsEnd on the items are complete, so the last
            // 12 cuts must load, including the one without a single marker byte.
            ASSERT_EQ(ok, cut >= itemsEnd) << "cut at " << cut << (buffered ? " buffered" : "");
        }
}

TEST(DamagedFile, EveryTruncationOfAnOldFileFailsCleanly)
{
    // No end marker is written here, so even a cut of one byte damages the last item: it falls
    // into the pixel rows of the second picture.
    TBytes file = CatalogueStart(1.1, 2);
    TVersion11RecordBytes record;
    record.notes = 2;
    record.modes = 1;
    record.hasPicture = true;
    record.picture = TBmpBytes{40, 3, 3, 4}.bytes();
    record.appendTo(file);
    record.appendTo(file);
    for (qsizetype cut = 0; cut < file.size(); ++cut) {
        TTurbineDatabase loaded;
        bool ok = false;
        try {
            ok = LoadFromBytes(loaded, file.data.left(cut));
        } catch (const TCatalogueError &) {
        }
        ASSERT_FALSE(ok) << "cut at " << cut;
    }
    // The uncut file must load; otherwise the loop would also pass with a record that is wrong
    // from the start.
    TTurbineDatabase whole;
    EXPECT_TRUE(LoadFromBytes(whole, file.data));
}

} // namespace
