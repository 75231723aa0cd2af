#include "turbinedatabase.h"

#include "bandtables.h"
#include "binarystreamer.h"
#include "outputfile.h"
#include "regularfile.h"
#include "turbinemeasurementinformationversion12.h"
#include "turbineproductinformationversion11.h"
#include "turbineproductinformationversion12.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <cmath>
#include <limits>

namespace {

enum class TLayout
{
    Unknown,
    Version11,
    Version12,
    Version14
};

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
constexpr std::int64_t MinItemBytes = 4 + 3 * 4 + 8 + 8 + 4 + 4 + 8 + 4 + 4 + 9 * 8 + 1 + 8 + 4 + 4;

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

QString ItemPrefix(int index, int count)
{
    return QCoreApplication::translate("Catalogue", "Item %1 of %2: ").arg(index + 1).arg(count);
}

[[noreturn]] void FailHeader(TBinaryStreamer &FS, const char *what)
{
    throw TCatalogueError(
        QCoreApplication::translate("Catalogue", "The file ends before the catalogue's %1: %2")
            .arg(CatalogueText(what), FS.ErrorMessage()));
}

} // namespace

TTurbineDatabase::TTurbineDatabase() = default;

TTurbineDatabase::~TTurbineDatabase() = default;

void TTurbineDatabase::SetItems(int Index, std::unique_ptr<TTurbineInfo> Item)
{
    FItems.at(static_cast<std::size_t>(Index)) = std::move(Item);
}

int TTurbineDatabase::Add(std::unique_ptr<TTurbineInfo> Item)
{
    FItems.push_back(std::move(Item));
    return Count() - 1;
}

void TTurbineDatabase::Insert(int Index, std::unique_ptr<TTurbineInfo> Item)
{
    if (Index < 0 || Index > Count())
        throw std::out_of_range("TTurbineDatabase::Insert: index out of range");
    FItems.insert(FItems.begin() + Index, std::move(Item));
}

void TTurbineDatabase::Delete(int Index)
{
    if (Index < 0 || Index >= Count())
        throw std::out_of_range("TTurbineDatabase::Delete: index out of range");
    FItems.erase(FItems.begin() + Index);
}

int TTurbineDatabase::indexOf(const TTurbineInfo *Item) const
{
    for (int i = 0; i < Count(); ++i)
        if (FItems[static_cast<std::size_t>(i)].get() == Item)
            return i;
    return -1;
}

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

QString TTurbineDatabase::OpenErrorMessage(const QString &reason)
{
    return CatalogueOpenErrorText() + QLatin1Char('\n') + reason;
}

// --- writing -------------------------------------------------------------------------------

void TTurbineDatabase::SaveToStream(TBinaryStreamer &FS, QIODevice &FStream) const
{
    FS.SetStreamDouble(CurrentVersion);
    try {
        FS.SetStreamString(FDBName);
    } catch (const TStreamError &error) {
        throw TCatalogueError(QCoreApplication::translate("Catalogue", "The catalogue name: %1")
                                  .arg(error.message()));
    }
    FS.SetStreamInteger(Count());
    for (int i = 0; i < Count(); ++i) {
        try {
            FItems[static_cast<std::size_t>(i)]->SaveToStream(FS, FStream);
        } catch (const TCatalogueError &error) {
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
    QSaveFile file(FName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw TCatalogueError(QCoreApplication::translate("Catalogue", "Cannot write \"%1\": %2")
                                  .arg(shownName, SystemReasonText(file.errorString())));
    {
        TBinaryStreamer FS;
        FS.SetBuffered(true);
        FS.StartStreaming(&file);
        SaveToStream(FS, file);
        FS.WriteEndMarker();
        FS.Flush();
        if (FS.ErrorEncountered()) {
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
}

// --- reading -------------------------------------------------------------------------------

bool TTurbineDatabase::LoadFromStream(TBinaryStreamer &FS, QIODevice &FStream)
{
    FLastError.clear();
    const double version = FS.StreamDouble();
    if (FS.ErrorEncountered())
        FailHeader(FS, QT_TRANSLATE_NOOP("Catalogue", "version"));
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
    const std::int64_t left = FS.BytesLeft();
    if (left >= 0 && count > left / minBytes)
        throw TCatalogueError(
            QCoreApplication::translate(
                "Catalogue", "The item count %1 needs at least %2 bytes but only %3 bytes remain.")
                .arg(count)
                .arg(std::int64_t{count} * minBytes)
                .arg(left));

    for (int i = 0; i < count; ++i) {
        if (layout == TLayout::Version11) {
            auto item = std::make_unique<TTurbineProductInformationVersion11>(OctaveBandCount, 0);
            if (!item->LoadFromStream(FS, FStream)) {
                FLastError = ItemPrefix(i, count) + item->LoadError();
                return false;
            }
            Add(std::move(item));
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
        Add(std::move(item));
    }
    return true;
}

bool TTurbineDatabase::LoadFromFile(const QString &FName)
{
    // Opening a FIFO waits for a writer and a device never ends: only a regular file is read.
    CheckRegularFile(FName, std::numeric_limits<std::int64_t>::max());
    QFile file(FName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        throw TCatalogueError(
            QCoreApplication::translate("Catalogue", "Cannot open \"%1\": %2")
                .arg(QDir::toNativeSeparators(FName), SystemReasonText(file.errorString())));
    TBinaryStreamer FS;
    FS.SetBuffered(true);
    FS.StartStreaming(&file);
    const bool loaded = LoadFromStream(FS, file);
    // A missing or wrong end marker changes nothing.
    if (loaded)
        FS.ReadEndMarker();
    return loaded;
}
