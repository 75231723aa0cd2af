#pragma once
// The frame of the extension record that follows a catalogue's end marker (the README gives the
// byte layout): a tag, the format version and the body length at its start; the CRC-32 of all
// that precedes it, the record's length and the tag again at its end, so that a reader finds the
// record from the end of the file without reading the catalogue before it.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <optional>

namespace ExtensionRecord {

/// The tag at both ends of the record.
inline constexpr QByteArrayView Tag{"CVEX", 4};
/// The format version this program writes and reads.
inline constexpr std::uint32_t Version = 1;
/// Tag, version and body length.
inline constexpr std::int64_t HeadBytes = 12;
/// The record length and the tag, the last bytes of the file.
inline constexpr std::int64_t TrailerBytes = 8;
/// Head, CRC and trailer: the record without its body.
inline constexpr std::int64_t FrameBytes = HeadBytes + 4 + TrailerBytes;

/// The CRC-32 of zlib (and of PNG and gzip) of Bytes, continuing from Crc.
std::uint32_t Crc32(QByteArrayView Bytes, std::uint32_t Crc = 0);

/// The whole record around Body.
QByteArray Frame(QByteArrayView Body);

/// The record length that the last TrailerBytes bytes of a file give, or nothing when they end
/// in no tag.
std::optional<std::int64_t> LengthFromTrailer(QByteArrayView Trailer);

/// The body of a whole record (as long as its trailer says), or nothing with the reason, in the
/// installed language, why it cannot be taken.
std::optional<QByteArray> Body(QByteArrayView Record, QString &Reason);

} // namespace ExtensionRecord
