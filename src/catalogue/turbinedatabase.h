#pragma once

#include "catalogueerror.h"
#include "turbineinfo.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QIODevice;
class TBinaryStreamer;

/// The line the program shows before the reason when a catalogue cannot be opened, in the
/// program's language (so it is looked up when shown, after the translation is installed).
QString CatalogueOpenErrorText();

/// The catalogue: the ordered, owning list of items with a catalogue name, and its .cv file.
class TTurbineDatabase
{
public:
    /// The version the writer produces.
    static constexpr double CurrentVersion = 1.4;

    TTurbineDatabase();
    ~TTurbineDatabase();
    TTurbineDatabase(const TTurbineDatabase &) = delete;
    TTurbineDatabase &operator=(const TTurbineDatabase &) = delete;

    const QString &DBName() const { return FDBName; }
    void SetDBName(const QString &name) { FDBName = name; }

    int Count() const { return static_cast<int>(FItems.size()); }
    TTurbineInfo *GetItems(int Index) const
    {
        return FItems.at(static_cast<std::size_t>(Index)).get();
    }
    void SetItems(int Index, std::unique_ptr<TTurbineInfo> Item);

    /// Appends the item and returns its index.
    int Add(std::unique_ptr<TTurbineInfo> Item);
    /// Inserts the item at Index.
    void Insert(int Index, std::unique_ptr<TTurbineInfo> Item);
    /// Removes and destroys the item.
    void Delete(int Index);
    int indexOf(const TTurbineInfo *Item) const;
    /// Deletes the item when it is in the list; returns the index it had, or -1.
    int Remove(const TTurbineInfo *Item);

    void SaveToStream(TBinaryStreamer &FS, QIODevice &FStream) const;
    /// Writes what follows the items: the end marker and, when some item holds extension data,
    /// the extension record. Throws TCatalogueError when an item's extension data does not fit
    /// the item.
    void SaveEndToStream(TBinaryStreamer &FS) const;
    /// Writes the whole file atomically: on failure an earlier file of that name stays unchanged
    /// and nothing half-written remains. Throws TCatalogueError.
    void SaveToFile(const QString &FName);

    /// Reads the version, name, count and items, appending the items. Throws TCatalogueError
    /// with a message that names what was wrong when the data is damaged; returns false when a
    /// version-1.0 or 1.1 record breaks its limits or cannot be read (LastError() then holds the
    /// message, and the items before it stay in the list). An unknown version is no catalogue
    /// and throws.
    bool LoadFromStream(TBinaryStreamer &FS, QIODevice &FStream);
    /// Reads what follows the items after LoadFromStream returned true: the end marker and the
    /// extension record, whose data goes to the items it belongs to. Never fails: a missing or
    /// wrong end marker changes nothing, and extension data that is damaged, unknown or belongs
    /// to an item that was changed since is set aside with a notice (ExtensionNotice).
    void LoadEndFromStream(TBinaryStreamer &FS, QIODevice &FStream);
    /// Reads the whole file; a missing or wrong end marker is no failure. Throws TCatalogueError
    /// for a file that cannot be opened, is no regular file, or is damaged.
    bool LoadFromFile(const QString &FName);

    /// Told before each item is read, with the items read so far and the count the file gives;
    /// returning false stops the load (LoadFromStream then returns false).
    using TLoadProgress = std::function<bool(int Read, int Count)>;
    /// The progress the next loads report to; none by default. A load on a worker thread reports
    /// on that thread.
    void SetLoadProgress(TLoadProgress Progress) { FLoadProgress = std::move(Progress); }

    /// The version double read by the last load (0 before any load).
    double LoadedVersion() const { return FLoadedVersion; }
    /// The message of the last failed load.
    const QString &LastError() const { return FLastError; }
    /// What the last load set aside of the extension data and why, in the installed language;
    /// empty when nothing was set aside, and again once the catalogue has been saved.
    const QString &ExtensionNotice() const { return FExtensionNotice; }

private:
    QString FDBName;
    std::vector<std::unique_ptr<TTurbineInfo>> FItems;
    double FLoadedVersion = 0;
    QString FLastError;
    QString FExtensionNotice;
    TLoadProgress FLoadProgress;
    /// Where each item read by the last load lies in the file: its index in the list, and the
    /// first and one past the last byte of its record.
    struct TItemSpan
    {
        int Index;
        std::int64_t Begin;
        std::int64_t End;
    };
    std::vector<TItemSpan> FItemSpans;
};
