// Feeds arbitrary bytes to the catalogue reader. Whatever loads must also save, and the saved
// file must load again and save to the same bytes.
#include "fuzzsupport.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    SilenceQt();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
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
    return 0;
}
