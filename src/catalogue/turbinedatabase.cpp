/*
 * Keeps the list of items and reads and writes it as a catalogue: version, name and item count,
 * then the item records, an end marker and, when some item has extension data, one framed JSON
 * record. Loading picks the record layout from the version, appends each item and notes the byte
 * span it came from. LoadEndFromStream then uses these spans to match extension entries with the
 * bytes in the file, so it must follow a successful LoadFromStream on the same device. A fault in
 * an item fails the load, while extension data that does not fit is set aside with a notice.
 */
#include "turbinedatabase.h"

#include "bandtables.h"
#include "binarystreamer.h"
#include "extensionrecord.h"
#include "outputfile.h"
#include "regularfile.h"
#include "turbinemeasurementinformationversion12.h"
#include "turbineproductinformationversion11.h"
#include "turbineproductinformationversion12.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <cmath>
#include <limits>
#include <optional>

namespace {

// The record layouts the loader tells apart; versions 1.0 and 1.1 share one, and so do 1.3 and
// 1.4.
enum class TLayout
{
    Unknown,
    Version11,
    Version12,
    Version14
};

// The version is a stored double, so it is compared with a tolerance: 1.2 with an error in its
// last digits still matches, while 1.25 or a NaN gives Unknown, which LoadFromStream refuses.
TLayout LayoutOf(double version)
{
    const auto is = [version](double v) { return std::fabs(version - v) < 1e-10; };
    if (is(1.0) || is(1.1))
        return TLayout::Version11;
    if (is(1.2))
        return TLayout::Version12;
    if (is(1.3) || is(1.4))
        return TLayout::Version14;
    return TLayout::Unknown;
}

// The fewest bytes an item can take: the smallest record (an octave product item with empty
// strings and no notes or modes), so that an item count can be checked against what remains.
constexpr std::int64_t MinVersion11ItemBytes =
    3 * 4 + 8 + 4 + 4 + 8 + 4 + 4 + 9 * 8 + 1 + 8 + 4 + 4;
// This comes to 145 bytes against 133 for the older layout, which has no kind field.
constexpr std::int64_t MinItemBytes = 4 + 3 * 4 + 8 + 8 + 4 + 4 + 8 + 4 + 4 + 9 * 8 + 1 + 8 + 4 + 4;

// Makes the item that then loads its own record. Kind 0 is an octave product item, 1 a
// one-third-octave product item and 2 an octave measurement item; 0x101 counts as 1, and -1
// becomes 255, a one-third-octave measurement item. Version11 records carry no kind, so
// LoadFromStream makes their items itself.
std::unique_ptr<TTurbineInfo> MakeItem(TLayout layout, std::int32_t kind)
{
    // Only the lowest byte of the kind names it; any other value is a one-third-octave
    // measurement item.
    const int k = kind & 0xFF;
    const int bands = (k == 0 || k == 2) ? OctaveBandCount : ThirdOctaveBandCount;
    const bool product = k == 0 || k == 1;
    if (layout == TLayout::Version12) {
        if (product)
            return std::make_unique<TTurbineProductInformationVersion12>(bands, 0);
        return std::make_unique<TTurbineMeasurementInformationVersion12>(bands);
    }
    if (product)
        return std::make_unique<TTurbineProductInformation>(bands, 0);
    return std::make_unique<TTurbineMeasurementInformation>(bands);
}

// The index counts from 0 and the text from 1: index 0 of 12 gives "Item 1 of 12: ".
QString ItemPrefix(int index, int count)
{
    return QCoreApplication::translate("Catalogue", "Item %1 of %2: ").arg(index + 1).arg(count);
}

// Call it only after the streamer has recorded an error, since that message becomes the reason.
[[noreturn]] void FailHeader(TBinaryStreamer &FS, const char *what)
{
    throw TCatalogueError(
        QCoreApplication::translate("Catalogue", "The file ends before the catalogue's %1: %2")
            .arg(CatalogueText(what), FS.ErrorMessage()));
}

// --- the extension record --------------------------------------------------------------------
// Its body is a JSON object {"Items": {"INDEX": {"RecordBytes": N, "RecordCrc": C, "Extension":
// {...}}}}: per item with extension data, the length and CRC-32 of the item's 1.4 record as the
// file holds it, from the kind field to the end of its picture. An older program that changed
// the item wrote other bytes, so its data no longer matches and is set aside.

// The modes an item's extension data may cover.
int ExtensionModeCount(const TTurbineInfo &item)
{
    // A measurement item counts as having no modes, so its extension data is checked against a
    // mode count of 0.
    const auto *product = dynamic_cast<const TTurbineProductInformation *>(&item);
    return product ? product->ModeInformationList().Count() : 0;
}

// The item's record as the catalogue's writer puts it into the file.
QByteArray ItemRecordBytes(const TTurbineInfo &item)
{
    // The item is written a second time, into memory. The bytes must equal those SaveToStream puts
    // into the file, because the loader compares their length and CRC with what it finds there.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    TBinaryStreamer FS(&buffer);
    item.SaveToStream(FS, buffer);
    return buffer.data();
}

// Count bytes from At, or nothing when the device cannot give them all.
std::optional<QByteArray> ReadAt(QIODevice &device, std::int64_t at, std::int64_t count)
{
    if (!device.seek(at))
        return std::nullopt;
    // A short read gives nothing rather than a truncated block.
    QByteArray bytes = device.read(count);
    if (bytes.size() != count)
        return std::nullopt;
    return bytes;
}

// Feeds the running CRC back in for each chunk, so a record with a large picture is never held in
// memory whole: 150000 bytes are read as 65536, 65536 and 18928. Nothing is returned when the
// device fails or ends early.
std::optional<std::uint32_t> CrcAt(QIODevice &device, std::int64_t at, std::int64_t count)
{
    if (!device.seek(at))
        return std::nullopt;
    std::uint32_t crc = 0;
    QByteArray chunk(64 * 1024, Qt::Uninitialized);
    while (count > 0) {
        const std::int64_t want = std::min<std::int64_t>(count, chunk.size());
        if (device.read(chunk.data(), want) != want)
            return std::nullopt;
        crc = ExtensionRecord::Crc32(QByteArrayView(chunk.constData(), want), crc);
        count -= want;
    }
    return crc;
}

// A whole number from 0 to max, as the writer puts lengths and CRCs.
std::optional<std::int64_t> WholeNumber(const QJsonValue &value, double max)
{
    if (!value.isDouble())
        return std::nullopt;
    const double d = value.toDouble();
    // 12.5 fails the first test and -1 the second. The upper bound also keeps the conversion to an
    // integer below within range.
    if (d != std::trunc(d) || d < 0 || d > max)
        return std::nullopt;
    return static_cast<std::int64_t>(d);
}

// What the body gives for one item.
struct TExtensionEntry
{
    // The position among the items this load read, which is an index into FItemSpans and not
    // always the index in the catalogue.
    std::size_t Item;
    std::int64_t RecordBytes;
    std::uint32_t RecordCrc;
    QJsonObject Extension;
};

// The entries of the body, or nothing with the reason (the path of the value that is wrong) when
// the body has another shape than the writer gives it.
std::optional<std::vector<TExtensionEntry>> ExtensionEntries(const QByteArray &body,
                                                             std::size_t itemCount, QString &reason)
{
    // Sets the reason and gives the empty result, so that each check below is a single return. The
    // text must hold %1 for the path.
    const auto fail = [&reason](const QString &path, const char *what) {
        reason = QCoreApplication::translate("Catalogue", what).arg(path);
        return std::nullopt;
    };
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError) {
        reason = error.errorString();
        return std::nullopt;
    }
    if (!doc.isObject())
        return fail(QStringLiteral("/"), QT_TRANSLATE_NOOP("Catalogue", "%1: expected an object"));
    const QJsonObject root = doc.object();
    // A key the writer does not use rejects the whole body, not just that key.
    for (const QString &key : root.keys())
        if (key != QLatin1String("Items"))
            return fail(key, QT_TRANSLATE_NOOP("Catalogue", "%1: unknown key"));
    const QJsonValue items = root.value(QLatin1String("Items"));
    if (!items.isObject())
        return fail(QStringLiteral("Items"),
                    QT_TRANSLATE_NOOP("Catalogue", "%1: expected an object"));
    std::vector<TExtensionEntry> entries;
    const QJsonObject itemObject = items.toObject();
    for (auto it = itemObject.begin(); it != itemObject.end(); ++it) {
        const QString path = QStringLiteral("Items.") + it.key();
        bool isNumber = false;
        const std::size_t index = it.key().toULongLong(&isNumber);
        // Turning the number back into text allows one spelling only: "07" reads as 7 but is
        // refused, so two keys cannot name the same item. The bound keeps the later lookup in
        // FItemSpans within range.
        if (!isNumber || QString::number(index) != it.key() || index >= itemCount)
            return fail(path, QT_TRANSLATE_NOOP("Catalogue", "%1: no item of the catalogue"));
        if (!it.value().isObject())
            return fail(path, QT_TRANSLATE_NOOP("Catalogue", "%1: expected an object"));
        const QJsonObject entry = it.value().toObject();
        for (const QString &key : entry.keys())
            if (key != QLatin1String("RecordBytes") && key != QLatin1String("RecordCrc") &&
                key != QLatin1String("Extension"))
                return fail(path + QLatin1Char('.') + key,
                            QT_TRANSLATE_NOOP("Catalogue", "%1: unknown key"));
        // 9e15 is below 2 to the power 53, so every whole number up to it is exact as a double.
        const auto bytes = WholeNumber(entry.value(QLatin1String("RecordBytes")), 9e15);
        if (!bytes)
            return fail(path + QStringLiteral(".RecordBytes"),
                        QT_TRANSLATE_NOOP("Catalogue", "%1: expected a number"));
        const auto crc = WholeNumber(entry.value(QLatin1String("RecordCrc")), 4294967295.0);
        if (!crc)
            return fail(path + QStringLiteral(".RecordCrc"),
                        QT_TRANSLATE_NOOP("Catalogue", "%1: expected a number"));
        const QJsonValue extension = entry.value(QLatin1String("Extension"));
        // What the object holds is not looked at here. FromJson checks it item by item, so a wrong
        // value inside costs one item its data and not all of them.
        if (!extension.isObject())
            return fail(path + QStringLiteral(".Extension"),
                        QT_TRANSLATE_NOOP("Catalogue", "%1: expected an object"));
        // The CRC was bounded by 4294967295 above, so the cast to 32 bits loses nothing.
        entries.push_back({index, *bytes, static_cast<std::uint32_t>(*crc), extension.toObject()});
    }
    return entries;
}

} // namespace

TTurbineDatabase::TTurbineDatabase() = default;

TTurbineDatabase::~TTurbineDatabase() = default;

void TTurbineDatabase::SetItems(int Index, std::unique_ptr<TTurbineInfo> Item)
{
    // The item that was there is destroyed, so pointers to it end here. An index out of range
    // throws from at(), a negative one too, since it becomes a huge unsigned number.
    FItems.at(static_cast<std::size_t>(Index)) = std::move(Item);
}

int TTurbineDatabase::Add(std::unique_ptr<TTurbineInfo> Item)
{
    // The catalogue takes ownership, and the index returned holds until an insertion or deletion
    // before it shifts the items.
    FItems.push_back(std::move(Item));
    return Count() - 1;
}

void TTurbineDatabase::Insert(int Index, std::unique_ptr<TTurbineInfo> Item)
{
    // Index equal to Count() is allowed and appends.
    if (Index < 0 || Index > Count())
        throw std::out_of_range("TTurbineDatabase::Insert: index out of range");
    FItems.insert(FItems.begin() + Index, std::move(Item));
}

void TTurbineDatabase::Delete(int Index)
{
    if (Index < 0 || Index >= Count())
        throw std::out_of_range("TTurbineDatabase::Delete: index out of range");
    // Destroys the item and moves the later ones down by one.
    FItems.erase(FItems.begin() + Index);
}

// Looks for the very same object by address; an equal copy is not found.
int TTurbineDatabase::indexOf(const TTurbineInfo *Item) const
{
    for (int i = 0; i < Count(); ++i)
        if (FItems[static_cast<std::size_t>(i)].get() == Item)
            return i;
    return -1;
}

// Returns the index the item had, or -1 when the catalogue does not hold it. A found item is
// destroyed, so the caller's pointer must not be used afterwards.
int TTurbineDatabase::Remove(const TTurbineInfo *Item)
{
    const int index = indexOf(Item);
    if (index >= 0)
        Delete(index);
    return index;
}

QString CatalogueOpenErrorText()
{
    return QCoreApplication::translate("TTurbineDatabase", "当打开要求的文档时出现错误");
}

// --- writing -------------------------------------------------------------------------------

void TTurbineDatabase::SaveToStream(TBinaryStreamer &FS, QIODevice &FStream) const
{
    // The order version, name, count is the one LoadFromStream reads. The version written is the
    // current one, whatever version was loaded.
    FS.SetStreamDouble(CurrentVersion);
    try {
        FS.SetStreamString(FDBName);
    } catch (const TStreamError &error) {
        // The streamer's error does not know which value it was given, so the name is added here.
        throw TCatalogueError(QCoreApplication::translate("Catalogue", "The catalogue name: %1")
                                  .arg(error.message()));
    }
    FS.SetStreamInteger(Count());
    for (int i = 0; i < Count(); ++i) {
        try {
            FItems[static_cast<std::size_t>(i)]->SaveToStream(FS, FStream);
        } catch (const TCatalogueError &error) {
            // The item does not know its place in the catalogue, so the prefix is put on here.
            throw TCatalogueError(ItemPrefix(i, Count()) + error.message());
        }
    }
}

void TTurbineDatabase::SaveToFile(const QString &FName)
{
    const QString shownName = QDir::toNativeSeparators(FName);
    // The new content goes to a temporary file beside the old one and replaces it only once it
    // is complete; on any failure the temporary file is removed and the old file stays. A pipe
    // or a device in the target's place is refused, not replaced.
    CheckOutputTarget(FName);
    // Leaving by an exception needs no clean-up: QSaveFile discards its temporary file when it is
    // destroyed without a commit.
    QSaveFile file(FName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw TCatalogueError(QCoreApplication::translate("Catalogue", "Cannot write \"%1\": %2")
                                  .arg(shownName, SystemReasonText(file.errorString())));
    {
        // The inner block ends the streamer's life before the commit, so nothing can write to the
        // file after it.
        TBinaryStreamer FS;
        FS.SetBuffered(true);
        FS.StartStreaming(&file);
        SaveToStream(FS, file);
        SaveEndToStream(FS);
        // Buffered bytes may reach the file only now, so the error check has to come after the
        // flush.
        FS.Flush();
        if (FS.ErrorEncountered()) {
            // The device's own reason, such as a full disk, says more than the streamer's message
            // and is preferred when there is one.
            const QString reason = file.error() != QFileDevice::NoError
                                       ? SystemReasonText(file.errorString())
                                       : FS.ErrorMessage();
            file.cancelWriting();
            throw TCatalogueError(
                QCoreApplication::translate("Catalogue", "Cannot write \"%1\": %2")
                    .arg(shownName, reason));
        }
    }
    if (!file.commit())
        throw TCatalogueError(QCoreApplication::translate("Catalogue", "Cannot write \"%1\": %2")
                                  .arg(shownName, SystemReasonText(file.errorString())));
    // What a load set aside is not in the file now.
    FExtensionNotice.clear();
}

// Must follow SaveToStream with the items unchanged in between: the keys, lengths and CRCs made
// here describe the records that call wrote.
void TTurbineDatabase::SaveEndToStream(TBinaryStreamer &FS) const
{
    FS.WriteEndMarker();
    QJsonObject items;
    for (int i = 0; i < Count(); ++i) {
        const TTurbineInfo &item = *FItems[static_cast<std::size_t>(i)];
        if (item.Extension().IsEmpty())
            continue;
        try {
            // Data the reader would refuse stops the save here. In SaveToFile nothing is committed
            // yet, so the old file stays.
            item.Extension().Check(item.SpectrumSize(), ExtensionModeCount(item));
        } catch (const TCatalogueError &error) {
            throw TCatalogueError(ItemPrefix(i, Count()) +
                                  QCoreApplication::translate("Catalogue", "the extension data: %1")
                                      .arg(error.message()));
        }
        const QByteArray record = ItemRecordBytes(item);
        // The key is the item's place in the file, from 0, which the loader looks up in its spans.
        // The CRC is widened to 64 bits so that values above 2147483647 stay positive, as
        // WholeNumber demands.
        items.insert(
            QString::number(i),
            QJsonObject{{QLatin1String("RecordBytes"), qint64{record.size()}},
                        {QLatin1String("RecordCrc"), qint64{ExtensionRecord::Crc32(record)}},
                        {QLatin1String("Extension"), item.Extension().ToJson()}});
    }
    // A catalogue without extension data ends at the end marker, as every file before.
    if (items.isEmpty())
        return;
    const QJsonObject body{{QLatin1String("Items"), items}};
    FS.WriteBytes(ExtensionRecord::Frame(QJsonDocument(body).toJson(QJsonDocument::Compact)));
}

// --- reading -------------------------------------------------------------------------------

bool TTurbineDatabase::LoadFromStream(TBinaryStreamer &FS, QIODevice &FStream)
{
    // Clears what an earlier load left behind. The item list itself is not emptied: items read
    // here go after those already held, which is why each span stores the index Add returned.
    FLastError.clear();
    FExtensionNotice.clear();
    FItemSpans.clear();
    const double version = FS.StreamDouble();
    if (FS.ErrorEncountered())
        FailHeader(FS, QT_TRANSLATE_NOOP("Catalogue", "version"));
    // Set before the layout is judged, so it also holds the number of a version that is then
    // refused.
    FLoadedVersion = version;
    const TLayout layout = LayoutOf(version);
    // Anything else is no catalogue this program can read (a file of zeros reads as version 0);
    // opening it as an empty one would let the next save replace it.
    if (layout == TLayout::Unknown)
        throw TCatalogueError(
            QCoreApplication::translate(
                "Catalogue",
                "The version number %1 is not one of the catalogue versions 1.0 to 1.4; "
                "the file is no catalogue or comes from a newer program.")
                .arg(version, 0, 'g', 17));
    // Must come before the name, the first string of the file, is read.
    if (std::fabs(version - 1.0) < 1e-10)
        FS.SetANSI(true);
    FDBName = FS.StreamString();
    if (FS.ErrorEncountered())
        FailHeader(FS, QT_TRANSLATE_NOOP("Catalogue", "name"));
    const std::int32_t count = FS.StreamInteger();
    if (FS.ErrorEncountered())
        FailHeader(FS, QT_TRANSLATE_NOOP("Catalogue", "item count"));

    if (count < 0)
        throw TCatalogueError(
            QCoreApplication::translate("Catalogue", "The item count %1 is negative.").arg(count));
    const std::int64_t minBytes =
        layout == TLayout::Version11 ? MinVersion11ItemBytes : MinItemBytes;
    // A negative value means that the streamer cannot tell, and the check is left out. Otherwise,
    // with 100000 bytes left and 145 per item, at most 689 items can fit, so a count of 1000 fails
    // before any item is made.
    const std::int64_t left = FS.BytesLeft();
    if (left >= 0 && count > left / minBytes)
        throw TCatalogueError(
            QCoreApplication::translate(
                "Catalogue", "The item count %1 needs at least %2 bytes but only %3 bytes remain.")
                .arg(count)
                .arg(std::int64_t{count} * minBytes)
                .arg(left));

    for (int i = 0; i < count; ++i) {
        // Asked before each item. When the callback returns false the load ends without an
        // exception, and the items read so far stay in the list.
        if (FLoadProgress && !FLoadProgress(i, count)) {
            FLastError = QCoreApplication::translate("Catalogue", "The reading was stopped.");
            return false;
        }
        // Taken before the kind is read, because the stored length and CRC cover the kind as well.
        const std::int64_t begin = FS.Position();
        if (layout == TLayout::Version11) {
            auto item = std::make_unique<TTurbineProductInformationVersion11>(OctaveBandCount, 0);
            // This item class reports a failure by its return value and LoadError(), so the
            // message goes to FLastError instead of into an exception.
            if (!item->LoadFromStream(FS, FStream)) {
                FLastError = ItemPrefix(i, count) + item->LoadError();
                return false;
            }
            FItemSpans.push_back({Add(std::move(item)), begin, FS.Position()});
            continue;
        }
        const std::int32_t kind = FS.StreamInteger();
        if (FS.ErrorEncountered())
            throw TCatalogueError(
                ItemPrefix(i, count) +
                QCoreApplication::translate("Catalogue", "the kind: %1").arg(FS.ErrorMessage()));
        std::unique_ptr<TTurbineInfo> item = MakeItem(layout, kind);
        try {
            item->LoadFromStream(FS, FStream);
        } catch (const TCatalogueError &error) {
            throw TCatalogueError(ItemPrefix(i, count) + error.message());
        }
        // One span per item in file order, so the number of an extension entry finds its span
        // directly.
        FItemSpans.push_back({Add(std::move(item)), begin, FS.Position()});
    }
    return true;
}

void TTurbineDatabase::LoadEndFromStream(TBinaryStreamer &FS, QIODevice &FStream)
{
    using namespace ExtensionRecord;
    // Without a complete end marker this position serves as the start of whatever follows the
    // items.
    const std::int64_t itemsEnd = FS.Position();
    const bool marked = FS.ReadEndMarker();
    const std::int64_t recordBegin = marked ? FS.Position() : itemsEnd;
    // A short end marker is no failure: its message goes.
    FS.ErrorMessage();
    // The record is found from the end of the file: the device is read directly from here on.
    FS.Flush();
    // Finding the record needs the size and seeking, which a sequential device does not offer.
    if (FStream.isSequential())
        return;
    const std::int64_t size = FStream.size();
    // Nothing after the marker is the usual case of a catalogue without extension data, and gives
    // no notice.
    if (size <= recordBegin)
        return;

    QStringList notices;
    const auto setAside = [&notices](const QString &reason) {
        notices << QCoreApplication::translate(
                       "Catalogue",
                       "The extension data after the catalogue's end marker was set aside: %1")
                       .arg(reason);
    };
    // The length stands in the trailer, the last TrailerBytes bytes of the file. It stays empty
    // when too few bytes remain, the read fails or the trailer is not recognised.
    std::optional<std::int64_t> length;
    if (size - recordBegin >= TrailerBytes)
        if (const auto trailer = ReadAt(FStream, size - TrailerBytes, TrailerBytes))
            length = LengthFromTrailer(*trailer);
    std::optional<QByteArray> body;
    QString reason;
    if (!marked) {
        // A damaged end marker with nothing after it changes nothing, as it always did.
        if (!length)
            return;
        // A valid trailer shows that there was extension data. The body stays empty, so all of it
        // is set aside below.
        reason = QCoreApplication::translate("Catalogue", "the end marker before it is damaged.");
    } else if (length && *length == size - recordBegin) {
        // The record must fill the space from the marker to the end exactly: with the marker
        // ending at 5000 and a file of 5600 bytes, only a length of 600 is taken.
        if (const auto record = ReadAt(FStream, recordBegin, *length))
            body = Body(*record, reason);
    }
    // Used only when Body gave no reason of its own, as when the lengths disagree or the read
    // failed.
    if (marked && !body && reason.isEmpty())
        reason = QCoreApplication::translate(
                     "Catalogue", "the %1 bytes after the end marker are no complete record.")
                     .arg(size - recordBegin);
    std::optional<std::vector<TExtensionEntry>> entries;
    if (body) {
        // The number of spans, not Count(), is the limit, since the list may hold items from
        // before this load.
        entries = ExtensionEntries(*body, FItemSpans.size(), reason);
        if (!entries)
            reason = QCoreApplication::translate("Catalogue", "its content cannot be read: %1")
                         .arg(reason);
    }
    // Each path that ends without entries has set a reason by now.
    if (!entries)
        setAside(reason);

    // Without entries the loop runs over an empty list, and the notice below is still put
    // together.
    for (const TExtensionEntry &entry : entries.value_or(std::vector<TExtensionEntry>())) {
        const TItemSpan &span = FItemSpans[entry.Item];
        TTurbineInfo &item = *GetItems(span.Index);
        const auto itemNotice = [&](const QString &why) {
            notices << QCoreApplication::translate(
                           "Catalogue", "The extension data of item %1 was set aside: %2")
                           .arg(entry.Item + 1)
                           .arg(why);
        };
        const std::int64_t bytes = span.End - span.Begin;
        // The bytes in the file are compared, not the item written anew. A different length
        // decides without reading; a failed read gives an empty CRC, which equals no stored one,
        // so the data is set aside then too.
        if (entry.RecordBytes != bytes || CrcAt(FStream, span.Begin, bytes) != entry.RecordCrc) {
            itemNotice(QCoreApplication::translate(
                "Catalogue",
                "the item was changed by a program that does not keep extension data."));
            continue;
        }
        try {
            // FromJson throws before anything is assigned, so an item whose data is refused keeps
            // the extension it had, and the loop goes on with the next entry.
            item.Extension() = TItemExtension::FromJson(entry.Extension, item.SpectrumSize(),
                                                        ExtensionModeCount(item));
        } catch (const TCatalogueError &error) {
            itemNotice(error.message());
        }
    }
    // The closing sentence is added once, after all the reasons, each on a line of its own.
    if (!notices.isEmpty())
        FExtensionNotice = notices.join(QLatin1Char('\n')) + QLatin1Char('\n') +
                           QCoreApplication::translate(
                               "Catalogue", "The catalogue's own data was read in full; saving the "
                                            "catalogue leaves out what was set aside.");
}

bool TTurbineDatabase::LoadFromFile(const QString &FName)
{
    // Opening a FIFO waits for a writer and a device never ends: only a regular file is read.
    CheckRegularFile(FName, std::numeric_limits<std::int64_t>::max());
    QFile file(FName);
    // The streamer below does the buffering, so the file does none of its own.
    if (const QString reason = OpenRegularFile(file, QIODevice::Unbuffered); !reason.isEmpty())
        throw TCatalogueError(QCoreApplication::translate("Catalogue", "Cannot open \"%1\": %2")
                                  .arg(QDir::toNativeSeparators(FName), SystemReasonText(reason)));
    // Declared after the file, so it is destroyed before the device it reads from.
    TBinaryStreamer FS;
    FS.SetBuffered(true);
    FS.StartStreaming(&file);
    const bool loaded = LoadFromStream(FS, file);
    // After a stopped load the position is somewhere among the items and the spans are incomplete,
    // so the end is not looked at. The caller then gets false, with the reason in FLastError.
    if (loaded)
        LoadEndFromStream(FS, file);
    return loaded;
}
