#pragma once
// What the fuzz targets share: quiet Qt, and a catalogue saved to bytes and loaded back, as a file
// would be.
#include "binarystreamer.h"
#include "turbinedatabase.h"

#include <QBuffer>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

/// Drops Qt's messages: warnings such as "QBuffer::seek: Invalid pos" come by the thousand on
/// damaged input, slow the run down and bury what the fuzzer finds. A fatal message, which ends
/// the run as a finding, is still printed.
inline void DropQtMessages(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

inline void SilenceQt()
{
    qInstallMessageHandler(DropQtMessages);
}

/// Loads a catalogue from bytes, as from a file; false or TCatalogueError as LoadFromFile gives.
inline bool LoadCatalogue(TTurbineDatabase &db, const QByteArray &bytes, bool buffered)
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

/// The bytes of a catalogue file of db. A catalogue that cannot be saved is a finding.
inline QByteArray SaveCatalogue(const TTurbineDatabase &db)
{
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    TBinaryStreamer FS;
    FS.SetBuffered(true);
    FS.StartStreaming(&out);
    try {
        db.SaveToStream(FS, out);
    } catch (const TCatalogueError &error) {
        std::fprintf(stderr, "cannot save: %s\n", error.what());
        std::abort();
    }
    db.SaveEndToStream(FS);
    FS.Flush();
    if (FS.ErrorEncountered())
        std::abort();
    return out.data();
}

/// Saves db and loads the bytes again: what was built must open as a catalogue of as many items,
/// which saves to the same bytes.
inline void ExpectSavedCatalogueOpens(const TTurbineDatabase &db)
{
    const QByteArray saved = SaveCatalogue(db);
    TTurbineDatabase again;
    try {
        if (!LoadCatalogue(again, saved, true) || again.Count() != db.Count())
            std::abort();
    } catch (const TCatalogueError &error) {
        std::fprintf(stderr, "cannot open what was saved: %s\n", error.what());
        std::abort();
    }
    if (SaveCatalogue(again) != saved)
        std::abort();
}
