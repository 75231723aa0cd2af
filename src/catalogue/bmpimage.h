#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

class TBinaryStreamer;
class TEntryPicture;

/// The parts of one BMP file image, as its headers describe them: the 14-byte file header, the
/// info header, the colour masks of bit-field compression, the colour table and the pixel rows,
/// one after another.
struct TBmpLayout
{
    static constexpr std::int64_t FileHeaderSize = 14;

    std::int64_t InfoHeaderSize = 0;
    std::int64_t MaskBytes = 0;
    std::int64_t ColourTableBytes = 0;
    std::int64_t PixelBytes = 0;

    std::int64_t HeadersSize() const { return FileHeaderSize + InfoHeaderSize; }
    std::int64_t TablesSize() const { return MaskBytes + ColourTableBytes; }
    std::int64_t Total() const { return HeadersSize() + TablesSize() + PixelBytes; }
};

/// The info header's size from the first 18 bytes of a BMP image (the file header and the info
/// header's size field). Returns false with a message for anything but a BMP header we can
/// measure.
bool BmpInfoHeaderSize(const QByteArray &first18, std::int64_t &size, QString &error);

/// Measures a BMP image from its file header and whole info header.
bool MeasureBmp(const QByteArray &headers, TBmpLayout &layout, QString &error);

/// True when bytes hold exactly one BMP image of the length its headers describe, so that a
/// reader that goes by the headers consumes all of it and nothing more.
bool IsStreamableBmp(const QByteArray &bytes);

/// Reads one BMP image from the streamer, exactly the bytes its headers describe, and makes it the
/// picture. Throws TCatalogueError naming what was wrong: a short read, a header that is not a
/// bitmap's, parts larger than the bytes that remain, or pixels that cannot be decoded.
void ReadBmpImage(TBinaryStreamer &FS, TEntryPicture &Picture);
