#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

class QJsonValue;
class TEntryPicture;
class TJsonWriter;
class TTurbineDatabase;
class TTurbineInfo;

// The JSON form of a catalogue: one object with Version, DBName and Items, each item an object
// whose keys are the record property names. Dump writes it and import reads the same shape.

struct TJsonDumpOptions
{
    /// Called for each item that has a picture, with the item's 0-based index: it saves the
    /// picture and returns the name to put in the picture's "File". Without it a picture carries
    /// only its size. It reports a failure by throwing.
    std::function<QString(int index, const TEntryPicture &picture)> SavePicture;
};

/// Writes the catalogue as one JSON document; version is the file version to report. A writer
/// with a sink hands the text on item by item.
void WriteCatalogueJson(TJsonWriter &writer, const TTurbineDatabase &db, double version,
                        const TJsonDumpOptions &options = {});
/// The catalogue as JSON text, as WriteCatalogueJson writes it.
QByteArray CatalogueToJson(const TTurbineDatabase &db, double version,
                           const TJsonDumpOptions &options = {});
/// One item as a JSON object, written into an open array or after a key.
void WriteItemJson(TJsonWriter &writer, const TTurbineInfo &item, int index,
                   const TJsonDumpOptions &options = {});

/// A JSON catalogue that cannot be imported. The message starts with the JSON path of the value
/// that is wrong, for example "Items[2].Modes[0].Lw: expected 25 numbers".
class TJsonImportError : public std::runtime_error
{
public:
    explicit TJsonImportError(const QString &message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};

/// A catalogue read from JSON, ready to be moved into a TTurbineDatabase.
struct TJsonCatalogue
{
    QString DBName;
    std::vector<std::unique_ptr<TTurbineInfo>> Items;
};

/// Reads the image file that a picture's "File" names into picture; reports a failure by
/// throwing. The import itself touches no file, so that it can run on text alone.
using TPictureLoader = std::function<void(const QString &file, TEntryPicture &picture)>;
/// Loads pictures from their files, a relative name taken against folder.
TPictureLoader PicturesFromFolder(const QString &folder);

/// Reads a catalogue from JSON text; a leading byte order mark is passed over. A key that is
/// missing keeps the construction default of the item's kind. Throws TJsonImportError.
TJsonCatalogue CatalogueFromJson(const QByteArray &json, const TPictureLoader &loadPicture);
/// The same with the picture files resolved against baseDir.
TJsonCatalogue CatalogueFromJson(const QByteArray &json, const QString &baseDir);
/// One item from its JSON object; path names the item in messages ("Items[2]").
std::unique_ptr<TTurbineInfo> ItemFromJson(const QJsonValue &value, const QString &path,
                                           const TPictureLoader &loadPicture);
