/*
 * Wraps a body in a tagged, length-counted, checksummed frame and takes it out again. A reader
 * passes the file's last bytes to LengthFromTrailer, reads back that many bytes and hands them to
 * Body, which checks them before returning the content. All integers are little-endian on any
 * host.
 */
#include "extensionrecord.h"

#include <QCoreApplication>
#include <QtEndian>

#include <algorithm>

#include <zlib.h>

namespace ExtensionRecord {

namespace {

// Does no bounds check: callers make sure that four bytes are there at At.
std::uint32_t Le32(QByteArrayView Bytes, std::int64_t At)
{
    return qFromLittleEndian<std::uint32_t>(Bytes.data() + At);
}

void AppendLe32(QByteArray &Out, std::uint32_t Value)
{
    char b[4];
    qToLittleEndian(Value, b);
    Out.append(b, 4);
}

} // namespace

// An empty view skips the loop and returns Crc unchanged, so a checksum can be built up over
// several calls.
std::uint32_t Crc32(QByteArrayView Bytes, std::uint32_t Crc)
{
    // zlib takes the length as uInt: a large view goes in pieces.
    const char *data = Bytes.data();
    std::int64_t left = Bytes.size();
    while (left > 0) {
        const auto piece = static_cast<uInt>(std::min<std::int64_t>(left, 1 << 30));
        Crc = static_cast<std::uint32_t>(crc32(Crc, reinterpret_cast<const Bytef *>(data), piece));
        data += piece;
        left -= piece;
    }
    return Crc;
}

QByteArray Frame(QByteArrayView Body)
{
    QByteArray record;
    record.reserve(Body.size() + FrameBytes);
    record.append(Tag);
    AppendLe32(record, Version);
    AppendLe32(record, static_cast<std::uint32_t>(Body.size()));
    record.append(Body);
    // The checksum covers tag, version, length and body, so it must be taken before anything else
    // is appended. The record length then counts the trailer still to come: for a 5-byte body, 12
    // + 5 + 4 + 8 = 29.
    AppendLe32(record, Crc32(record));
    AppendLe32(record, static_cast<std::uint32_t>(record.size() + TrailerBytes));
    record.append(Tag);
    return record;
}

std::optional<std::int64_t> LengthFromTrailer(QByteArrayView Trailer)
{
    if (Trailer.size() != TrailerBytes || Trailer.sliced(4) != Tag)
        return std::nullopt;
    return Le32(Trailer, 0);
}

std::optional<QByteArray> Body(QByteArrayView Record, QString &Reason)
{
    const std::int64_t size = Record.size();
    const auto notARecord = [&] {
        Reason = QCoreApplication::translate(
                     "Catalogue", "the %1 bytes after the end marker are no complete record.")
                     .arg(size);
        return std::nullopt;
    };
    // The size test comes first because the fixed offsets read below rely on it.
    if (size < FrameBytes || Record.first(4) != Tag)
        return notARecord();
    const std::int64_t bodyBytes = Le32(Record, 8);
    if (bodyBytes != size - FrameBytes)
        return notARecord();
    // Checked before the version, so that a damaged version field is reported as damage.
    if (Crc32(Record.first(size - 12)) != Le32(Record, size - 12)) {
        Reason = QCoreApplication::translate("Catalogue",
                                             "its checksum does not match: the record is damaged.");
        return std::nullopt;
    }
    // A later version keeps the frame; only its body may take another form.
    if (const std::uint32_t version = Le32(Record, 4); version != Version) {
        Reason = QCoreApplication::translate("Catalogue",
                                             "its format version %1 is not one this program reads.")
                     .arg(version);
        return std::nullopt;
    }
    return Record.sliced(HeadBytes, bodyBytes).toByteArray();
}

} // namespace ExtensionRecord
