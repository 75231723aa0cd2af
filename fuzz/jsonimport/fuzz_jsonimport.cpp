// Feeds arbitrary bytes to the JSON import of cvtool (what "cvtool import" parses). Text it
// refuses is refused with a message; what it accepts must save as a catalogue that opens again,
// which is what the import promises its output is.
#include "catalogue_json.h"
#include "fuzzsupport.h"
#include "turbineinfo.h"

#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    SilenceQt();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray json(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    // No file is read: a picture stays empty, whatever file it names.
    const TPictureLoader noFiles = [](const QString &, TEntryPicture &) {};
    TJsonCatalogue catalogue;
    try {
        catalogue = CatalogueFromJson(json, noFiles);
    } catch (const TJsonImportError &) {
        return 0;
    }
    TTurbineDatabase db;
    db.SetDBName(catalogue.DBName);
    for (auto &item : catalogue.Items)
        db.Add(std::move(item));
    ExpectSavedCatalogueOpens(db);
    return 0;
}
