// Feeds arbitrary bytes to the catalogue reader. Whatever loads must also save, and the saved
// file must load again and save to the same bytes.
#include "extensionrecord.h"
#include "fuzzsupport.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>

namespace {

/// Input that ends in an extension record, with the record's CRC made to match what precedes it
/// (empty for other input). A change to the body almost never keeps the CRC right, so without
/// this the body's parser would see only the seeds' bodies.
QByteArray WithMatchingCrc(QByteArray bytes)
{
    const std::optional<std::int64_t> length =
        ExtensionRecord::LengthFromTrailer(QByteArrayView(bytes).last(
            std::min<qsizetype>(bytes.size(), ExtensionRecord::TrailerBytes)));
    if (!length || *length < ExtensionRecord::FrameBytes || *length > bytes.size())
        return {};
    const qsizetype crcAt = bytes.size() - ExtensionRecord::TrailerBytes - 4;
    const std::uint32_t crc =
        ExtensionRecord::Crc32(QByteArrayView(bytes)
                                   .sliced(bytes.size() - *length)
                                   .first(*length - ExtensionRecord::TrailerBytes - 4));
    // Little-endian, as every integer of the file.
    for (int i = 0; i < 4; ++i)
        bytes[crcAt + i] = static_cast<char>((crc >> (8 * i)) & 0xFF);
    return bytes;
}

void Check(const QByteArray &bytes)
{
    for (bool buffered : {false, true}) {
        TTurbineDatabase db;
        try {
            if (!LoadCatalogue(db, bytes, buffered))
                continue;
        } catch (const TCatalogueError &) {
            continue;
        }
        const QByteArray saved = SaveCatalogue(db);
        TTurbineDatabase again;
        try {
            if (!LoadCatalogue(again, saved, buffered) || again.Count() != db.Count())
                std::abort();
        } catch (const TCatalogueError &) {
            std::abort();
        }
        if (SaveCatalogue(again) != saved)
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    SilenceQt();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    Check(bytes);
    const QByteArray matching = WithMatchingCrc(bytes);
    if (!matching.isEmpty() && matching != bytes)
        Check(matching);
    return 0;
}
