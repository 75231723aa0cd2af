/*
 * Reads a bitmap embedded in a longer stream that gives no overall length for it, so the extent
 * must be worked out from the bitmap's own headers. BmpInfoHeaderSize and MeasureBmp work on bytes
 * already in memory and report failure through a return value and a message. ReadBmpImage
 * alternates between them and ReadPart, since each stage tells how many bytes the next may take,
 * and turns failures into TCatalogueError. IsStreamableBmp applies the same measurement to a
 * complete picture, so what it accepts is what the reader would measure.
 */
#include "bmpimage.h"

#include "binarystreamer.h"
#include "catalogueerror.h"
#include "picture.h"

#include <QImage>
#include <QtEndian>

#include <limits>

namespace {

constexpr std::int64_t CoreHeaderSize = 12; // OS/2 1.x: 16-bit width and height, 3-byte colours
constexpr std::uint32_t BI_RGB = 0;
constexpr std::uint32_t BI_RLE8 = 1;
constexpr std::uint32_t BI_RLE4 = 2;
constexpr std::uint32_t BI_BITFIELDS = 3;
constexpr std::uint32_t BI_ALPHABITFIELDS = 6;

bool KnownInfoHeaderSize(std::int64_t size)
{
    switch (size) {
    case 12:  // BITMAPCOREHEADER
    case 16:  // short OS/2 2.x header
    case 40:  // BITMAPINFOHEADER
    case 52:  // with RGB masks
    case 56:  // with RGBA masks
    case 64:  // OS/2 2.x header
    case 108: // BITMAPV4HEADER
    case 124: // BITMAPV5HEADER
        return true;
    default:
        return false;
    }
}

// Like U32 and I32, does no bounds check: the caller must already know that the whole value lies
// within b.
std::uint16_t U16(const QByteArray &b, std::int64_t at)
{
    return qFromLittleEndian<std::uint16_t>(b.constData() + at);
}

std::uint32_t U32(const QByteArray &b, std::int64_t at)
{
    return qFromLittleEndian<std::uint32_t>(b.constData() + at);
}

std::int32_t I32(const QByteArray &b, std::int64_t at)
{
    return qFromLittleEndian<std::int32_t>(b.constData() + at);
}

} // namespace

// Needs 18 bytes: the 14-byte file header plus the 4-byte size field that opens every info header.
// The size is set before it is checked, so use it only when the result is true.
bool BmpInfoHeaderSize(const QByteArray &first18, std::int64_t &size, QString &error)
{
    if (first18.size() < 18) {
        error = QCoreApplication::translate("Catalogue",
                                            "the picture is shorter than a bitmap header.");
        return false;
    }
    if (first18[0] != 'B' || first18[1] != 'M') {
        error = QCoreApplication::translate(
            "Catalogue", "the picture does not start with a bitmap file header.");
        return false;
    }
    size = U32(first18, TBmpLayout::FileHeaderSize);
    if (!KnownInfoHeaderSize(size)) {
        error = QCoreApplication::translate(
                    "Catalogue", "the picture's bitmap info header size %1 is not a known one.")
                    .arg(size);
        return false;
    }
    return true;
}

// Bytes after the info header are ignored, so both a bare header and a whole picture can be
// passed. Rely on layout only when the result is true.
bool MeasureBmp(const QByteArray &headers, TBmpLayout &layout, QString &error)
{
    std::int64_t infoSize = 0;
    if (!BmpInfoHeaderSize(headers, infoSize, error))
        return false;
    if (headers.size() < TBmpLayout::FileHeaderSize + infoSize) {
        error = QCoreApplication::translate("Catalogue",
                                            "the picture's bitmap info header is incomplete.");
        return false;
    }
    const std::int64_t h = TBmpLayout::FileHeaderSize; // the info header starts here
    std::int64_t width = 0;
    std::int64_t height = 0;
    std::uint32_t bitCount = 0;
    std::uint32_t compression = BI_RGB;
    std::uint32_t imageSize = 0;
    std::uint32_t coloursUsed = 0;
    std::int64_t colourEntrySize = 4;
    if (infoSize == CoreHeaderSize) {
        width = U16(headers, h + 4);
        height = U16(headers, h + 6);
        bitCount = U16(headers, h + 10);
        colourEntrySize = 3;
    } else {
        width = I32(headers, h + 4);
        height = I32(headers, h + 8);
        bitCount = U16(headers, h + 14);
        // A short header ends before some fields, which then keep their defaults. The 16-byte
        // form, for example, stops after the bit count and counts as uncompressed.
        if (infoSize >= 20)
            compression = U32(headers, h + 16);
        if (infoSize >= 24)
            imageSize = U32(headers, h + 20);
        if (infoSize >= 36)
            coloursUsed = U32(headers, h + 32);
    }
    // The 64-bit type matters here: negating the lowest 32-bit height would overflow in 32 bits.
    if (height < 0)
        height = -height; // top-down rows
    if (width <= 0 || height == 0) {
        error = QCoreApplication::translate("Catalogue", "the picture's size %1 x %2 is not valid.")
                    .arg(width)
                    .arg(height);
        return false;
    }
    switch (bitCount) {
    case 1:
    case 4:
    case 8:
    case 16:
    case 24:
    case 32:
        break;
    default:
        error =
            QCoreApplication::translate("Catalogue", "the picture's bit count %1 is not supported.")
                .arg(bitCount);
        return false;
    }
    if (compression != BI_RGB && compression != BI_RLE8 && compression != BI_RLE4 &&
        compression != BI_BITFIELDS && compression != BI_ALPHABITFIELDS) {
        error = QCoreApplication::translate("Catalogue",
                                            "the picture's compression %1 is not supported.")
                    .arg(compression);
        return false;
    }

    layout.InfoHeaderSize = infoSize;
    layout.MaskBytes = 0;
    // Larger headers carry the masks inside; the plain info header has them right after it.
    if (infoSize == 40 && compression == BI_BITFIELDS)
        layout.MaskBytes = 12;
    else if (infoSize == 40 && compression == BI_ALPHABITFIELDS)
        layout.MaskBytes = 16;
    // Zero colours means a full palette up to 8 bits per pixel: 8 bits give 256 entries, or 1024
    // bytes at 4 bytes each. At higher depths zero means no table.
    std::int64_t colours = coloursUsed;
    if (colours == 0 && bitCount <= 8)
        colours = std::int64_t{1} << bitCount;
    layout.ColourTableBytes = colours * colourEntrySize;
    if (imageSize != 0) {
        layout.PixelBytes = imageSize;
    } else {
        // Rows are padded to a multiple of 4 bytes: 5 pixels of 24 bits are 120 bits, giving 151 /
        // 32 = 4 units, or 16 bytes.
        const std::int64_t rowBytes = (width * bitCount + 31) / 32 * 4;
        // Dividing the limit tests the product without overflowing it. rowBytes is at least 4
        // here, as width and bitCount are positive.
        if (height > std::numeric_limits<std::int64_t>::max() / 2 / rowBytes) {
            error =
                QCoreApplication::translate("Catalogue", "the picture's size %1 x %2 is not valid.")
                    .arg(width)
                    .arg(height);
            return false;
        }
        layout.PixelBytes = rowBytes * height;
    }
    return true;
}

// Demands an exact match, so surplus bytes at the end are refused: a reader would stop before them
// and take them for the next value.
bool IsStreamableBmp(const QByteArray &bytes)
{
    TBmpLayout layout;
    QString error;
    return MeasureBmp(bytes, layout, error) && layout.Total() == bytes.size();
}

namespace {

void Fail(const QString &message)
{
    throw TCatalogueError(message);
}

// Throws if the part cannot be read whole. An error recorded in FS before the call also ends up
// here, and fetching its message clears it.
QByteArray ReadPart(TBinaryStreamer &FS, std::int64_t count, const QString &what)
{
    const std::int64_t left = FS.BytesLeft();
    // A sequential device reports -1, which skips this check and leaves a shortfall to be noticed
    // by the read itself.
    if (left >= 0 && count > left)
        Fail(QCoreApplication::translate(
                 "Catalogue", "the picture claims %1 bytes of %2 but only %3 bytes remain.")
                 .arg(count)
                 .arg(what)
                 .arg(left));
    QByteArray bytes = FS.ReadByteArray(count);
    if (FS.ErrorEncountered())
        Fail(QCoreApplication::translate("Catalogue", "the picture's %1: %2")
                 .arg(what, FS.ErrorMessage()));
    return bytes;
}

} // namespace

// On success FS stands just past the pixel data. On failure Picture is unchanged, but the bytes
// read so far stay consumed.
void ReadBmpImage(TBinaryStreamer &FS, TEntryPicture &Picture)
{
    QByteArray bytes = ReadPart(FS, 18, QCoreApplication::translate("Catalogue", "header"));
    std::int64_t infoSize = 0;
    QString error;
    if (!BmpInfoHeaderSize(bytes, infoSize, error))
        Fail(error);
    // The first 18 bytes already include the 4-byte size field: a 40-byte header needs 36 more,
    // making 54 in all.
    bytes += ReadPart(FS, infoSize - 4, QCoreApplication::translate("Catalogue", "info header"));
    TBmpLayout layout;
    if (!MeasureBmp(bytes, layout, error))
        Fail(error);
    if (layout.TablesSize() > 0)
        bytes += ReadPart(FS, layout.TablesSize(),
                          QCoreApplication::translate("Catalogue", "colour table"));
    bytes +=
        ReadPart(FS, layout.PixelBytes, QCoreApplication::translate("Catalogue", "pixel data"));
    // Naming the format keeps Qt from trying other decoders. Decoding before the assignment means
    // a picture Qt rejects never reaches Picture.
    const QImage image = QImage::fromData(bytes, "BMP");
    if (image.isNull())
        Fail(QCoreApplication::translate("Catalogue", "the picture is not a valid bitmap."));
    Picture.SetFromBmp(bytes, image);
}
