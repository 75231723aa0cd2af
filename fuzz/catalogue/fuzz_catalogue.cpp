// Feeds arbitrary bytes to the catalogue reader. Whatever loads must also save, and the saved
// file must load again and save to the same bytes.
#include "binarystreamer.h"
#include "turbinedatabase.h"

#include <QBuffer>

#include <cstdint>
#include <cstdlib>

namespace {

bool Load(TTurbineDatabase &db, const QByteArray &bytes, bool buffered)
{
    QBuffer in;
    in.setData(bytes);
    in.open(QIODevice::ReadOnly);
    TBinaryStreamer FS;
    FS.SetBuffered(buffered);
    FS.StartStreaming(&in);
    const bool loaded = db.LoadFromStream(FS, in);
    if (loaded)
        db.LoadEndFromStream(FS, in);
    return loaded;
}

QByteArray Save(const TTurbineDatabase &db)
{
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    TBinaryStreamer FS;
    FS.SetBuffered(true);
    FS.StartStreaming(&out);
    db.SaveToStream(FS, out);
    db.SaveEndToStream(FS);
    FS.Flush();
    if (FS.ErrorEncountered())
        std::abort();
    return out.data();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    for (bool buffered : {false, true}) {
        TTurbineDatabase db;
        try {
            if (!Load(db, bytes, buffered))
                continue;
        } catch (const TCatalogueError &) {
            continue;
        }
        const QByteArray saved = Save(db);
        TTurbineDatabase again;
        try {
            if (!Load(again, saved, buffered) || again.Count() != db.Count())
                std::abort();
        } catch (const TCatalogueError &) {
            std::abort();
        }
        if (Save(again) != saved)
            std::abort();
    }
    return 0;
}
