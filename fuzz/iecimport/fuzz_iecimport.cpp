// Feeds arbitrary bytes to the IEC 61400-16 import, as the window and cvtool call it: first the
// hub heights the document offers, then the import at each. A document it refuses is refused
// with a message. What it accepts must be an item of one to six modes that saves as a catalogue
// that opens again, with notices short enough for a message box; when the item can be written
// as a document, that document must import again.
#include "exchangeerror.h"
#include "fuzzsupport.h"
#include "iecexport.h"
#include "iecimport.h"
#include "turbineinfo.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr qsizetype MaxNoticeLength = 1000;

void Check(TIecImport imported)
{
    if (!imported.Item || imported.Item->NrOfModes() < 1 || imported.Item->NrOfModes() > 6)
        std::abort();
    for (const QString &notice : imported.Notices)
        if (notice.size() > MaxNoticeLength) {
            std::fprintf(stderr, "a notice of %lld characters\n",
                         static_cast<long long>(notice.size()));
            std::abort();
        }
    QByteArray written;
    try {
        written = ExportIecDocument(*imported.Item).Json;
    } catch (const TExchangeError &) {
        written.clear(); // an item without levels is not written
    }
    TTurbineDatabase db;
    db.Add(std::move(imported.Item));
    ExpectSavedCatalogueOpens(db);
    if (written.isEmpty())
        return;
    try {
        ImportIecDocument(written);
    } catch (const TExchangeError &error) {
        std::fprintf(stderr, "what was written does not import: %s\n", error.what());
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
    const QByteArray json(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    std::vector<double> heights;
    try {
        heights = IecHubHeights(json);
    } catch (const TExchangeError &) {
    }
    try {
        Check(ImportIecDocument(json));
    } catch (const TExchangeError &) {
        return 0;
    }
    // Each height the user could choose imports as the document's first does.
    for (const double height : heights) {
        try {
            Check(ImportIecDocument(json, height));
        } catch (const TExchangeError &error) {
            std::fprintf(stderr, "the offered hub height %g does not import: %s\n", height,
                         error.what());
            std::abort();
        }
    }
    return 0;
}
