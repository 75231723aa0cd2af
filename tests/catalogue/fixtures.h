#pragma once

// Catalogue bytes written by hand from the documented layouts, independent of the streamer, so
// that the reader and the writer are checked against the format rather than against each other.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtEndian>

#include <zlib.h>

#include <cstdint>
#include <cstring>
#include <optional>
#include <ostream>
#include <vector>

// GoogleTest finds this by argument-dependent lookup, so failed comparisons print readable text
// instead of a list of characters.
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

// A growing byte array with one method per field type. The writing methods return the object, so a
// chain of calls reads in file order. Numbers are stored little-endian whatever the host uses.
class TBytes
{
public:
    QByteArray data;

    TBytes &u8(std::uint8_t v)
    {
        data.append(static_cast<char>(v));
        return *this;
    }
    TBytes &i32(std::int32_t v) { return put(v); }
    TBytes &u32(std::uint32_t v) { return put(v); }
    TBytes &u16(std::uint16_t v) { return put(v); }
    TBytes &i64(std::int64_t v) { return put(v); }
    TBytes &f64(double v)
    {
        // The bit pattern is copied into an integer so that put can order its bytes; the value
        // itself is not converted, and NaN passes through as well.
        std::uint64_t bits;
        std::memcpy(&bits, &v, 8);
        return put(bits);
    }
    TBytes &f64s(const std::vector<double> &values)
    {
        for (double v : values)
            f64(v);
        return *this;
    }
    TBytes &raw(const QByteArray &bytes)
    {
        data.append(bytes);
        return *this;
    }
    /// A string in the normal form: length, character size 2, UTF-16LE.
    TBytes &str(const QString &s)
    {
        // The length counts UTF-16 units, not bytes: "P1" becomes 2, 2 and two 16-bit units, 12
        // bytes in all. An empty string is its zero length alone, without a character size.
        i32(static_cast<std::int32_t>(s.size()));
        if (s.isEmpty())
            return *this;
        i32(2);
        for (QChar c : s)
            u16(c.unicode());
        return *this;
    }
    /// A string in the single-byte form: byte count, bytes.
    TBytes &ansi(const QByteArray &bytes)
    {
        // No character size follows the count, so a reader has to know from the version which of
        // the two forms it is reading.
        i32(static_cast<std::int32_t>(bytes.size()));
        return raw(bytes);
    }
    TBytes &endMarker() { return str(QStringLiteral("\r\n")); }
    std::int64_t size() const { return data.size(); }

private:
    // The width in the file is the size of T, so the public methods fix the type before calling
    // this. The length is passed to append because the bytes may contain zeros.
    template <typename T> TBytes &put(T v)
    {
        char b[sizeof(T)];
        qToLittleEndian(v, b);
        data.append(b, sizeof(T));
        return *this;
    }
};

// Evenly spaced values: Ramp(9, -20, 0.5) runs from -20 to -16. Each is computed from the index,
// so rounding errors do not add up.
inline std::vector<double> Ramp(int count, double first, double step)
{
    std::vector<double> v;
    for (int i = 0; i < count; ++i)
        v.push_back(first + step * i);
    return v;
}

/// A product record (versions 1.2 to 1.4; version 1.2 lacks the input type). Every count can be
/// given a value of its own to make a damaged record.
struct TProductRecordBytes
{
    int bands = 9;
    QString name = QStringLiteral("P1");
    QString manufacturer = QStringLiteral("M");
    QString type = QStringLiteral("T");
    double hubHeight = 100, rotorWidth = 82, roughness = 0.03;
    std::int32_t cutIn = 3, cutOut = 22, nrOfModes = 2, resultType = 1;
    bool hasPicture = false;
    double modified = 44000;
    QStringList notes{QStringLiteral("n1")};
    // Written in place of the real number of notes when set; the notes themselves stay as they
    // are. modeCount does the same for the modes.
    std::optional<std::int32_t> noteCount;
    int modes = 2;
    std::optional<std::int32_t> modeCount;
    bool withInputType = true;
    std::int32_t inputType = 1;
    QByteArray picture;

    void appendTo(TBytes &b, bool withKind = true) const
    {
        if (withKind)
            b.i32(bands == 9 ? 0 : 1);
        b.str(name)
            .str(manufacturer)
            .str(type)
            .f64(hubHeight)
            .f64(rotorWidth)
            .i32(cutIn)
            .i32(cutOut)
            .f64(roughness)
            .i32(nrOfModes)
            .i32(resultType)
            .f64s(Ramp(bands, -20, 0.5))
            .u8(hasPicture ? 1 : 0)
            .f64(modified)
            .i32(noteCount.value_or(static_cast<std::int32_t>(notes.size())));
        // The notes follow their count directly, so a wrong count makes the reader take the next
        // fields for notes.
        for (const QString &n : notes)
            b.str(n);
        b.i32(modeCount.value_or(modes));
        // Each mode has 25 wind speeds of 8 + 4 + 8 bytes, 500 bytes in total. The middle value is
        // a 32-bit integer: mode 1 at v = 4 gives 92, 401 and 93.
        for (int m = 0; m < modes; ++m)
            for (int v = 1; v <= 25; ++v)
                b.f64(90 + m + v * 0.25).i32(100 * v + m).f64(91 + m + v * 0.25);
        if (withInputType)
            b.i32(inputType);
        // Written whether or not hasPicture is set, since the flag is a separate field further up;
        // a test can make the two disagree.
        b.raw(picture);
    }
};

/// A measurement record (versions 1.2 to 1.4; version 1.2 lacks the background correction type).
struct TMeasurementRecordBytes
{
    int bands = 27;
    QString name = QStringLiteral("测量一");
    // nrOfPoints is a field of its own and does not follow points, the number of measured points
    // actually written.
    std::int32_t nrOfModes = 1, resultType = 0, vmax = 7, bgType = 2, nrOfPoints = 3;
    bool withBackgroundCorrectionType = true;
    bool hasPicture = false;
    QStringList notes;
    int points = 2, backgrounds = 1, samples = 2;
    std::optional<std::int32_t> pointCount, backgroundCount, sampleCount;
    QByteArray picture;

    void appendTo(TBytes &b, bool withKind = true) const
    {
        // Measurements use kind 2 for 9 bands and 3 otherwise, where products use 0 and 1.
        if (withKind)
            b.i32(bands == 9 ? 2 : 3);
        b.str(name)
            .str(QStringLiteral("厂家"))
            .str(QString())
            .f64(80)
            .f64(60)
            .i32(1)
            .i32(25)
            .f64(0.05)
            .i32(nrOfModes)
            .i32(resultType)
            .i32(vmax);
        if (withBackgroundCorrectionType)
            b.i32(bgType);
        b.f64s(Ramp(bands, -30, 1))
            .u8(hasPicture ? 1 : 0)
            .f64(43000)
            .i32(static_cast<std::int32_t>(notes.size()));
        for (const QString &n : notes)
            b.str(n);
        b.i32(nrOfPoints).f64(285.5).f64(99.5).f64s(Ramp(25, 95, 0.1));
        b.i32(pointCount.value_or(points));
        for (int p = 0; p < points; ++p) {
            b.f64(4 + p).f64(70 + p);
            // A measured point alternates two values per band, while a background point below has
            // a single run of one value per band. With 27 bands that makes 448 and 232 bytes.
            for (int k = 0; k < bands; ++k)
                b.f64(50 + k).f64(49 + k);
        }
        b.i32(backgroundCount.value_or(backgrounds));
        for (int p = 0; p < backgrounds; ++p)
            b.f64(3 + p).f64(40 + p).f64s(Ramp(bands, 30, 0.5));
        b.i32(sampleCount.value_or(samples));
        // Three doubles, so 24 bytes a sample.
        for (int s = 0; s < samples; ++s)
            b.f64(120 + s).f64(45 + s).f64(35 + s);
        b.f64(1.5).raw(picture);
    }
};

/// A version-1.1 product record (also the records of version 1.0, with single-byte strings).
struct TVersion11RecordBytes
{
    // Chooses the string form for the whole record: ansiName is used when it is set, name when it
    // is not.
    bool ansi = false;
    QByteArray ansiName = QByteArrayLiteral("\xC4\xE3\xBA\xC3"); // 你好 in code page 936
    QString name = QStringLiteral("老型号");
    // Takes the place that resultType has in the later product records. Zero means 9 bands,
    // anything else 27.
    std::int32_t bandFlag = 0;
    std::int32_t nrOfModes = 1;
    bool hasPicture = false;
    int notes = 1;
    std::optional<std::int32_t> noteCount;
    int modes = 1;
    std::optional<std::int32_t> modeCount;
    std::vector<double> powers; // per wind speed of the first mode; default 10 * v
    QByteArray picture;

    void appendTo(TBytes &b) const
    {
        // Both spellings of a text are passed in, and the flag decides which one is written, so
        // the field order below is given once for both versions.
        const auto s = [&](const QString &text, const QByteArray &ansiText) {
            if (ansi)
                b.ansi(ansiText);
            else
                b.str(text);
        };
        s(name, ansiName);
        s(QStringLiteral("V"), "V");
        s(QString(), QByteArray());
        // Unlike the later records, this one starts without a kind and has one double fewer before
        // the two speeds.
        b.f64(65)
            .i32(4)
            .i32(20)
            .f64(0.1)
            .i32(nrOfModes)
            .i32(bandFlag)
            .f64s(Ramp(bandFlag == 0 ? 9 : 27, -10, -0.5))
            .u8(hasPicture ? 1 : 0)
            .f64(36000)
            .i32(noteCount.value_or(notes));
        for (int n = 0; n < notes; ++n)
            s(QStringLiteral("note %1").arg(n), QByteArray("note ") + QByteArray::number(n));
        b.i32(modeCount.value_or(modes));
        for (int m = 0; m < modes; ++m)
            for (int v = 1; v <= 25; ++v) {
                // Speeds beyond the end of powers fall back to the default: with powers {5, 7} the
                // first mode gets 5, 7, 30, 40 and so on. The power is a double here, so a mode
                // takes 25 * 16 = 400 bytes.
                const double power =
                    m == 0 && v <= static_cast<int>(powers.size()) ? powers[v - 1] : 10.0 * v;
                b.f64(88 + v * 0.5).f64(power);
            }
        b.raw(picture);
    }
};

/// The start of a catalogue file: version, name, item count.
inline TBytes CatalogueStart(double version, int count,
                             const QString &name = QStringLiteral("目录"))
{
    // The count is written as given, even if it is negative or matches no records. With the
    // default name the header takes 8 + 12 + 4 = 24 bytes.
    TBytes b;
    b.f64(version).str(name).i32(count);
    return b;
}

/// A BMP file image built by hand: file header, info header, masks, colour table, pixel rows.
struct TBmpBytes
{
    // Tests fill these fields by position, as in TBmpBytes{40, 2, 2, 32}, so their order must not
    // change.
    std::uint32_t infoSize = 40;
    std::int32_t width = 3, height = 2;
    std::uint16_t bitCount = 24;
    std::uint32_t compression = 0;
    std::uint32_t coloursUsed = 0;
    bool storeImageSize = false;
    std::int64_t gap = 0; // bytes between the tables and the pixel rows (files only)

    std::int64_t colourCount() const
    {
        // An explicit number wins; otherwise up to 8 bits per pixel give a full table, such as 16
        // colours for 4 bits, and deeper pictures have none.
        return coloursUsed ? coloursUsed : (bitCount <= 8 ? 1 << bitCount : 0);
    }
    // Rows are padded to a multiple of 4 bytes: 3 pixels of 24 bits need 9 bytes and take 12. The
    // width is widened first so that the product cannot overflow 32 bits.
    std::int64_t rowBytes() const { return (std::int64_t{width} * bitCount + 31) / 32 * 4; }

    QByteArray bytes() const
    {
        // With a 40-byte header the three bit-field masks stand behind it, whereas the larger
        // headers contain theirs. The 12-byte header has colour entries of 3 bytes instead of 4.
        const std::int64_t masks = (infoSize == 40 && compression == 3) ? 12 : 0;
        const std::int64_t entry = infoSize == 12 ? 3 : 4;
        // A negative height marks rows stored from the top down; the amount of data depends on its
        // absolute value.
        const std::int64_t pixels = rowBytes() * (height < 0 ? -height : height);
        // For the default picture this is 14 + 40 = 54, and with two rows of 12 bytes the file
        // size is 78.
        const std::int64_t offset = 14 + infoSize + masks + colourCount() * entry + gap;
        TBytes b;
        b.u8('B')
            .u8('M')
            .u32(static_cast<std::uint32_t>(offset + pixels))
            .u32(0)
            .u32(static_cast<std::uint32_t>(offset));
        b.u32(infoSize);
        if (infoSize == 12) {
            b.u16(static_cast<std::uint16_t>(width))
                .u16(static_cast<std::uint16_t>(height))
                .u16(1)
                .u16(bitCount);
        } else {
            b.i32(width)
                .i32(height)
                .u16(1)
                .u16(bitCount)
                .u32(compression)
                .u32(storeImageSize ? static_cast<std::uint32_t>(pixels) : 0u)
                .i32(2835)
                .i32(2835)
                .u32(coloursUsed)
                .u32(0);
            // The 40 common bytes and four masks make 56, so a header of 124 bytes gets 68 zeros
            // to reach its stated size.
            if (infoSize >= 56) {
                // Masks for 16 and 32 bits, then zeros for the rest of the larger header.
                const bool five = bitCount == 16;
                b.u32(five ? 0x7C00 : 0xFF0000)
                    .u32(five ? 0x03E0 : 0xFF00)
                    .u32(five ? 0x001F : 0xFF)
                    .u32(0);
                b.raw(QByteArray(infoSize - 56, '\0'));
            }
        }
        if (masks)
            b.u32(0xF800).u32(0x07E0).u32(0x001F);
        for (std::int64_t c = 0; c < colourCount(); ++c) {
            // The cast wraps at 256: entry 7 gives 259, stored as 3, then 252 and 7. The third
            // byte is the index itself, so no two entries of a table of up to 256 are equal.
            const auto v = static_cast<std::uint8_t>(c * 37);
            b.u8(v).u8(static_cast<std::uint8_t>(255 - v)).u8(static_cast<std::uint8_t>(c));
            if (entry == 4)
                b.u8(0);
        }
        // The offset in the file header includes this filler, so a reader that ignores the offset
        // would take it for pixels.
        b.raw(QByteArray(gap, '\x55'));
        // Indexed pixels stay inside the colour table.
        for (std::int64_t i = 0; i < pixels; ++i) {
            // Deeper pixels can have any value. The padding at the end of a row is filled too, so
            // it cannot be mistaken for zeros.
            if (bitCount > 8) {
                b.u8(static_cast<std::uint8_t>(i * 29 + 7));
                continue;
            }
            unsigned byte = 0;
            // Packs the indices from the high bits down. With 4 bits and 16 colours, byte 5 gets
            // the indices 15 and 0, which makes 0xF0.
            for (int slot = 0; slot < 8 / bitCount; ++slot)
                byte = (byte << bitCount) | static_cast<unsigned>((i * 3 + slot) % colourCount());
            b.u8(static_cast<std::uint8_t>(byte));
        }
        return b.data;
    }
};

/// The extension record laid out as the README gives it: tag, format version, body length, body,
/// zlib's CRC-32 of all of that, the record's length and the tag again.
inline QByteArray ExtensionRecordBytes(const QByteArray &body, std::uint32_t version = 1)
{
    TBytes b;
    b.raw("CVEX").u32(version).u32(static_cast<std::uint32_t>(body.size())).raw(body);
    b.u32(static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef *>(b.data.constData()),
                                           static_cast<uInt>(b.size()))));
    b.u32(static_cast<std::uint32_t>(b.size() + 8)).raw("CVEX");
    return b.data;
}

/// zlib's CRC-32 of an item's record bytes, as the extension record names them.
inline QString RecordCrcText(const QByteArray &record)
{
    return QString::number(crc32(0, reinterpret_cast<const Bytef *>(record.constData()),
                                 static_cast<uInt>(record.size())));
}

/// A version-1.4 catalogue of two octave product items with two modes each, whose second item
/// holds extension data: a margin, the given wind speeds and one spectrum for its first mode, and
/// a setting. Catalogue is the file without the record, as a 1.4 reader takes it; File has the
/// record after the end marker. The body is the writer's compact JSON, keys in order.
struct TExtensionFixture
{
    QByteArray Catalogue;
    QByteArray SecondRecord;
    QByteArray Body;
    QByteArray File;
};

inline TExtensionFixture ExtensionFixture()
{
    TExtensionFixture f;
    TBytes catalogue = CatalogueStart(1.4, 2);
    TProductRecordBytes{}.appendTo(catalogue);
    TBytes second;
    TProductRecordBytes other;
    other.name = QStringLiteral("P2");
    other.appendTo(second);
    f.SecondRecord = second.data;
    catalogue.raw(second.data).endMarker();
    f.Catalogue = catalogue.data;
    f.Body = QStringLiteral("{\"Items\":{\"1\":{\"Extension\":{\"Modes\":[{\"Margin\":1.5,"
                            "\"Spectra\":[{\"Levels\":[80,85.5,90,92,91.25,88,84,79,70],"
                            "\"WindSpeed\":8}],\"WindSpeeds\":[6,7,8.5]},{}],"
                            "\"Settings\":{\"Analysis\":{\"Grid\":\"A\",\"Step\":2}}},"
                            "\"RecordBytes\":%1,\"RecordCrc\":%2}}}")
                 .arg(f.SecondRecord.size())
                 .arg(RecordCrcText(f.SecondRecord))
                 .toUtf8();
    f.File = f.Catalogue + ExtensionRecordBytes(f.Body);
    return f;
}
