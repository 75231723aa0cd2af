/*
 * Checks the byte layout and the error handling of TBinaryStreamer against in-memory QBuffer
 * devices. One table pairs values with their expected bytes and runs them through writing and
 * reading, unbuffered and then buffered; a second table feeds damaged input and expects a recorded
 * message. The streamer records a failure instead of throwing, and fetching the message clears it,
 * so the tests ask ErrorEncountered() and Position() before ErrorMessage(). The closing tests
 * cover how errors replace one another, writes that fail late because of buffering, and where the
 * device stands after reading ahead.
 */
#include "binarystreamer.h"

#include "fixtures.h"

#include <QBuffer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// QByteArray::fromHex skips characters that are not hex digits, so the spaces in some of the
// literals do not change the bytes.
QByteArray Hex(const char *hex)
{
    return QByteArray::fromHex(hex);
}

// --- encodings ---------------------------------------------------------------------------------

struct TEncodingCase
{
    const char *name;
    // Passed to SetANSI before the value is written or read. When true, strings carry no character
    // size and the end marker is two bare bytes.
    bool ansi;
    std::function<void(TBinaryStreamer &)> write; // empty: a read-only case
    QByteArray bytes;
    // Reads one value and checks it. It must take all of the bytes, since the test compares the
    // final position with their count.
    std::function<void(TBinaryStreamer &)> readAndCheck;
};

// A separate fixture class for this table, because TestWithParam binds a suite to one parameter
// type.
class Encoding : public testing::TestWithParam<TEncodingCase>
{
};

TEST_P(Encoding, WritesTheBytesAndReadsThemBack)
{
    const TEncodingCase &c = GetParam();
    for (bool buffered : {false, true}) {
        SCOPED_TRACE(buffered ? "buffered" : "unbuffered");
        // An empty std::function tests false and would throw if called. The cases without a writer
        // hold bytes the writer does not produce: true is written as 01, and the single-byte form
        // writes Chinese characters as question marks.
        if (c.write) {
            QBuffer out;
            out.open(QIODevice::WriteOnly);
            {
                TBinaryStreamer FS(&out);
                FS.SetBuffered(buffered);
                FS.SetANSI(c.ansi);
                c.write(FS);
                // Flushed before the error check, because a buffered write that fails is not
                // noticed until the pending bytes go to the device.
                FS.Flush();
                EXPECT_FALSE(FS.ErrorEncountered()) << FS.ErrorMessage().toStdString();
            }
            // Compared as spaced hex so that a mismatch prints readable bytes.
            EXPECT_EQ(out.data().toHex(' '), c.bytes.toHex(' '));
        }
        // Reading starts from the expected bytes, not from what was just written, so a matching
        // mistake in writer and reader cannot cancel out.
        QBuffer in;
        in.setData(c.bytes);
        in.open(QIODevice::ReadOnly);
        TBinaryStreamer FS(&in);
        FS.SetBuffered(buffered);
        FS.SetANSI(c.ansi);
        c.readAndCheck(FS);
        EXPECT_FALSE(FS.ErrorEncountered()) << FS.ErrorMessage().toStdString();
        EXPECT_EQ(FS.Position(), c.bytes.size()) << "the value must consume exactly its bytes";
    }
}

// Numbers are little-endian: -2 becomes fe ff ff ff. A normal string is a character count, a
// character size of 2, then UTF-16 units, so "abc" takes 4 + 4 + 6 = 14 bytes; an empty string
// stops after its zero count. The normal end marker is the string CR LF in that same form, 12
// bytes.
const TEncodingCase EncodingCases[] = {
    {"Integer", false, [](TBinaryStreamer &FS) { FS.SetStreamInteger(-2); }, Hex("feffffff"),
     [](TBinaryStreamer &FS) { EXPECT_EQ(FS.StreamInteger(), -2); }},
    {"DoubleVersion", false, [](TBinaryStreamer &FS) { FS.SetStreamDouble(1.4); },
     Hex("666666666666f63f"), [](TBinaryStreamer &FS) { EXPECT_EQ(FS.StreamDouble(), 1.4); }},
    {"DateTimeNoonOfADay", false, [](TBinaryStreamer &FS) { FS.SetStreamDateTime(45000.5); },
     Hex("0000000010f9e540"), [](TBinaryStreamer &FS) { EXPECT_EQ(FS.StreamDateTime(), 45000.5); }},
    {"BooleanTrue", false, [](TBinaryStreamer &FS) { FS.SetStreamBoolean(true); }, Hex("01"),
     [](TBinaryStreamer &FS) { EXPECT_TRUE(FS.StreamBoolean()); }},
    {"BooleanFalse", false, [](TBinaryStreamer &FS) { FS.SetStreamBoolean(false); }, Hex("00"),
     [](TBinaryStreamer &FS) { EXPECT_FALSE(FS.StreamBoolean()); }},
    {"BooleanByteTwoIsTrue",
     false,
     {},
     Hex("02"),
     [](TBinaryStreamer &FS) { EXPECT_TRUE(FS.StreamBoolean()); }},
    {"EmptyString", false, [](TBinaryStreamer &FS) { FS.SetStreamString(QString()); },
     Hex("00000000"), [](TBinaryStreamer &FS) { EXPECT_EQ(FS.StreamString(), QString()); }},
    {"StringNormalForm", false, [](TBinaryStreamer &FS) { FS.SetStreamString("abc"); },
     Hex("03000000020000006100620063 00"),
     [](TBinaryStreamer &FS) { EXPECT_EQ(FS.StreamString(), "abc"); }},
    {"ChineseStringNormalForm", false,
     [](TBinaryStreamer &FS) { FS.SetStreamString(QStringLiteral("风")); },
     Hex("0100000002000000ce98"),
     [](TBinaryStreamer &FS) { EXPECT_EQ(FS.StreamString(), QStringLiteral("风")); }},
    {"StringSingleByteForm", true, [](TBinaryStreamer &FS) { FS.SetStreamString("abc"); },
     Hex("03000000616263"), [](TBinaryStreamer &FS) { EXPECT_EQ(FS.StreamString(), "abc"); }},
    {"SingleByteFormTurnsWideCharactersIntoQuestionMarks", true,
     [](TBinaryStreamer &FS) { FS.SetStreamString(QStringLiteral("a风")); }, Hex("02000000613f"),
     [](TBinaryStreamer &FS) { EXPECT_EQ(FS.StreamString(), "a?"); }},
    {"SingleByteFormDecodesCodePage936",
     true,
     {},
     Hex("04000000c4e3bac3"),
     [](TBinaryStreamer &FS) { EXPECT_EQ(FS.StreamString(), QStringLiteral("你好")); }},
    {"EndMarkerNormalForm", false, [](TBinaryStreamer &FS) { FS.WriteEndMarker(); },
     Hex("02000000020000000d000a00"), [](TBinaryStreamer &FS) { EXPECT_TRUE(FS.ReadEndMarker()); }},
    {"EndMarkerSingleByteForm", true, [](TBinaryStreamer &FS) { FS.WriteEndMarker(); }, Hex("0d0a"),
     [](TBinaryStreamer &FS) { EXPECT_TRUE(FS.ReadEndMarker()); }},
};

// The name field becomes part of the test's name, so it must be unique within the table and hold
// nothing but letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Streamer, Encoding, testing::ValuesIn(EncodingCases),
                         [](const auto &info) { return std::string(info.param.name); });

// --- recorded errors ---------------------------------------------------------------------------

struct TReadErrorCase
{
    const char *name;
    bool ansi;
    QByteArray bytes;
    // Makes the failing read; some cases also check the value that comes back with the error.
    std::function<void(TBinaryStreamer &)> read;
    QString message;
    std::int64_t consumed; // position after the read; -1 when not checked
};

class ReadError : public testing::TestWithParam<TReadErrorCase>
{
};

// Position and error flag are looked at first, since ErrorMessage() resets the error. SetANSI
// comes before the read for the same reason: it would wipe out an error already recorded.
TEST_P(ReadError, IsRecordedWithItsMessage)
{
    const TReadErrorCase &c = GetParam();
    QBuffer in;
    in.setData(c.bytes);
    in.open(QIODevice::ReadOnly);
    TBinaryStreamer FS(&in);
    FS.SetANSI(c.ansi);
    c.read(FS);
    ASSERT_TRUE(FS.ErrorEncountered());
    if (c.consumed >= 0) {
        EXPECT_EQ(FS.Position(), c.consumed);
    }
    EXPECT_EQ(FS.ErrorMessage(), c.message);
}

// A string that is refused or has no characters to read comes back empty.
const auto ExpectEmptyString = [](TBinaryStreamer &FS) { EXPECT_EQ(FS.StreamString(), ""); };

// Lengths are little-endian, so 81f0fa02 is 50000001, one above the maximum, and 80f0fa02 is
// exactly 50000000. A refused length leaves the position at 4, right behind the count. A short
// read still consumes what was there: "StringCutShort" wants 3 x 2 = 6 bytes, finds 2, and ends at
// 4 + 4 + 2 = 10.
const TReadErrorCase ReadErrorCases[] = {
    {"IntegerWithTwoBytesLeft", false, Hex("0102"), [](TBinaryStreamer &FS) { FS.StreamInteger(); },
     "Expected 4 bytes but 2 are read.", 2},
    {"DoubleAtTheEnd",
     false,
     {},
     [](TBinaryStreamer &FS) { FS.StreamDouble(); },
     "Expected 8 bytes but 0 are read.",
     0},
    {"StringTooLong", false, Hex("81f0fa02"), ExpectEmptyString,
     "Stringlength 50000001 exceeds max of 50000000.", 4},
    {"SingleByteStringTooLong", true, Hex("81f0fa02"), ExpectEmptyString,
     "Stringlength 50000001 exceeds max of 50000000.", 4},
    // The longest length passes its check; the missing characters are a short read, and the
    // reader allocates no more than what arrives.
    {"LongestStringIsAccepted", false, Hex("80f0fa0202000000"), ExpectEmptyString,
     "Expected 100000000 bytes but 0 are read.", 8},
    {"LongestSingleByteStringIsAccepted", true, Hex("80f0fa02"), ExpectEmptyString,
     "Expected 50000000 bytes but 0 are read.", 4},
    {"NegativeStringLength", false, Hex("ffffffff41"), ExpectEmptyString,
     "Negative string length found.", 4},
    {"NegativeSingleByteStringLength", true, Hex("feffffff41"), ExpectEmptyString,
     "Negative string length found.", 4},
    {"UnexpectedCharSizeLeavesTheCharacters", false, Hex("03000000010000006162636465"),
     ExpectEmptyString, "Unexpected char size", 8},
    {"StringCutShort", false, Hex("03000000020000006100"),
     [](TBinaryStreamer &FS) { FS.StreamString(); }, "Expected 6 bytes but 2 are read.", 10},
    {"EndMarkerAtTheEnd",
     false,
     {},
     [](TBinaryStreamer &FS) { EXPECT_FALSE(FS.ReadEndMarker()); },
     "Expected 4 bytes but 0 are read.",
     0},
};

INSTANTIATE_TEST_SUITE_P(Streamer, ReadError, testing::ValuesIn(ReadErrorCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(Streamer, ErrorsAreRecordedOneAtATimeAndClearedWhenRead)
{
    QBuffer in;
    in.setData(Hex("0102"));
    in.open(QIODevice::ReadOnly);
    TBinaryStreamer FS(&in);
    // Takes both bytes and fails with 2 of 4, so the double after it finds 0 of 8. That second
    // message is the one kept.
    FS.StreamInteger();
    FS.StreamDouble();
    EXPECT_TRUE(FS.ErrorEncountered());
    EXPECT_EQ(FS.ErrorMessage(), "Expected 8 bytes but 0 are read.") << "the later error replaces";
    EXPECT_FALSE(FS.ErrorEncountered());
    EXPECT_EQ(FS.ErrorMessage(), "");

    // The device is at its end, so this read fails again and gives SetANSI an error to clear; the
    // read below does the same for StartStreaming.
    FS.StreamInteger();
    FS.SetANSI(true);
    EXPECT_FALSE(FS.ErrorEncountered()) << "SetANSI clears the error";
    FS.StreamInteger();
    FS.StartStreaming(&in);
    EXPECT_FALSE(FS.ErrorEncountered()) << "StartStreaming clears the error";
}

TEST(Streamer, FailedWritesAreRecordedAlsoWhenBuffered)
{
    for (bool buffered : {false, true}) {
        SCOPED_TRACE(buffered ? "buffered" : "unbuffered");
        QBuffer readOnly;
        // A QBuffer opened for reading refuses writes, which makes the failure certain.
        readOnly.open(QIODevice::ReadOnly);
        TBinaryStreamer FS(&readOnly);
        FS.SetBuffered(buffered);
        FS.SetStreamInteger(1);
        FS.SetStreamDouble(2);
        // Unbuffered, the integer and the double have each failed by now and the double's 8 bytes
        // are reported last. Buffered, 4 + 8 = 12 bytes fail together here.
        FS.Flush();
        // Buffered, the failure shows when the pending 12 bytes reach the device.
        EXPECT_EQ(FS.ErrorMessage(), buffered ? "Expected 12 bytes but 0 are written."
                                              : "Expected 8 bytes but 0 are written.");
    }
}

TEST(Streamer, BufferedReadingGivesBackWhatItReadAhead)
{
    TBytes b;
    b.i32(7).str("abc").f64(2.5);
    const QByteArray tail(300 * 1024, 'z'); // larger than the streamer's buffer
    b.raw(tail).i32(9);
    QBuffer in;
    in.setData(b.data);
    in.open(QIODevice::ReadOnly);
    {
        TBinaryStreamer FS(&in);
        FS.SetBuffered(true);
        EXPECT_EQ(FS.StreamInteger(), 7);
        EXPECT_EQ(FS.StreamString(), "abc");
        EXPECT_EQ(FS.StreamDouble(), 2.5);
        // Counted from what the caller has consumed, not from the device, which may already be
        // further on because of the read-ahead.
        EXPECT_EQ(FS.BytesLeft(), tail.size() + 4);
        EXPECT_EQ(FS.ReadByteArray(tail.size()), tail);
        // While reading, Flush moves the device back to the consumed position, here just before
        // the last integer. Reading goes on normally afterwards.
        FS.Flush();
        EXPECT_EQ(in.pos(), b.size() - 4);
        EXPECT_EQ(FS.StreamInteger(), 9);
        EXPECT_FALSE(FS.ErrorEncountered());
        // Past the end the value is 0, so a caller can tell it from a stored zero by the error
        // alone.
        EXPECT_EQ(FS.StreamInteger(), 0);
        EXPECT_EQ(FS.ErrorMessage(), "Expected 4 bytes but 0 are read.");
    }
    QBuffer again;
    again.setData(b.data);
    again.open(QIODevice::ReadOnly);
    {
        TBinaryStreamer FS(&again);
        FS.SetBuffered(true);
        FS.StreamInteger();
    }
    EXPECT_EQ(again.pos(), 4) << "destroying the streamer moves the device to what was consumed";
}

} // namespace
