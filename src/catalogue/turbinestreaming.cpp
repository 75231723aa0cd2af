// The item records of the catalogue file, in the current layout (versions 1.3 and 1.4).
#include "turbineinfo.h"

#include "binarystreamer.h"
#include "bmpimage.h"
#include "catalogueerror.h"
#include "recordreader.h"

namespace {

// Bytes of one mode in the file: Lw as a double, Power as a 32-bit integer and LwHubHeight as a
// double for each wind speed. Must change together with the mode loops in SaveToStream and
// LoadRecord.
constexpr std::int64_t ModeRecordBytes = WindSpeedCount * (8 + 4 + 8);
// Distance, LAeq and BGLAeq; CorrectedLAeq is not stored.
constexpr std::int64_t SampleRecordBytes = 3 * 8;
constexpr std::int64_t MinStringBytes = 4;

// V10 and Lw take 16 bytes, then each band adds a pair of doubles, LwSpectrum and CorrectedLw: 9
// bands give 16 + 144 = 160. The braces make the product 64-bit.
std::int64_t MeasuredPointBytes(int bands)
{
    return 16 + std::int64_t{16} * bands;
}
// Background points have one double per band, so 9 bands give 16 + 72 = 88 bytes.
std::int64_t BackgroundPointBytes(int bands)
{
    return 16 + std::int64_t{8} * bands;
}

// The writer refuses what the reader would refuse, so that every saved file can be opened again.
void CheckWritableCount(const char *what, std::size_t count, int maxCount)
{
    if (count > static_cast<std::size_t>(maxCount))
        throw TCatalogueError(QCoreApplication::translate(
                                  "Catalogue", "the %1 %2 is more than the %3 an item can have.")
                                  .arg(CatalogueText(what))
                                  .arg(count)
                                  .arg(maxCount));
}

// A text the reader would refuse fails the save with the name of the value.
void WriteString(TBinaryStreamer &FS, const QString &value, const char *what)
{
    try {
        FS.SetStreamString(value);
    } catch (const TStreamError &error) {
        throw TCatalogueError(QCoreApplication::translate("Catalogue", "%1: %2")
                                  .arg(CatalogueText(what), error.message()));
    }
}

void WriteNotes(TBinaryStreamer &FS, const QStringList &notes)
{
    FS.SetStreamInteger(static_cast<std::int32_t>(notes.size()));
    for (const QString &note : notes)
        WriteString(FS, note, QT_TRANSLATE_NOOP("Catalogue", "a note"));
}

void ReadNotes(TRecordReader &R, QStringList &notes)
{
    const int count = R.Count(QT_TRANSLATE_NOOP("Catalogue", "note count"), MinStringBytes);
    // The notes are added to those already in the list, hence the sum.
    notes.reserve(notes.size() + count);
    for (int i = 0; i < count; ++i)
        notes.append(R.String(QT_TRANSLATE_NOOP("Catalogue", "a note")));
}

} // namespace

// --- shared parts --------------------------------------------------------------------------

void TTurbineInfo::SaveGeneralData(TBinaryStreamer &FS) const
{
    // The order and widths here are the file layout and must mirror LoadGeneralData. The integer
    // for the item kind is written by the callers beforehand and is not part of this block.
    WriteString(FS, FName, QT_TRANSLATE_NOOP("Catalogue", "the name"));
    WriteString(FS, FManufacturer, QT_TRANSLATE_NOOP("Catalogue", "the manufacturer"));
    WriteString(FS, FCVType, QT_TRANSLATE_NOOP("Catalogue", "the type"));
    FS.SetStreamDouble(FHubHeight);
    FS.SetStreamDouble(FRotorWidth);
    FS.SetStreamInteger(FCutInSpeed);
    FS.SetStreamInteger(FCutOutSpeed);
    FS.SetStreamDouble(FRoughness);
    FS.SetStreamInteger(FNrOfModes);
    FS.SetStreamInteger(static_cast<std::int32_t>(FResultType));
}

// Uses its own reader on the caller's stream. LoadRecord made its reader earlier and goes on with
// it afterwards, which relies on the position being kept in FS and not in the reader.
void TTurbineInfo::LoadGeneralData(TBinaryStreamer &FS)
{
    TRecordReader R(FS);
    FName = R.String(QT_TRANSLATE_NOOP("Catalogue", "the name"));
    FManufacturer = R.String(QT_TRANSLATE_NOOP("Catalogue", "the manufacturer"));
    FCVType = R.String(QT_TRANSLATE_NOOP("Catalogue", "the type"));
    FHubHeight = R.Double();
    FRotorWidth = R.Double();
    FCutInSpeed = R.Integer();
    FCutOutSpeed = R.Integer();
    FRoughness = R.Double();
    // The field only: the mode records are sized by their own count further on.
    FNrOfModes = R.Integer();
    // The result type is one byte in memory; the file's 32-bit value is cut to it.
    FResultType = static_cast<TResultType>(R.Integer() & 0xFF);
    R.Check(QT_TRANSLATE_NOOP("Catalogue", "the general data"));
}

// An empty result means that the item has no picture, and the writers derive the picture flag from
// that. An image that is there but converts to nothing therefore throws, or the picture would
// vanish from the saved file without notice.
QByteArray TTurbineInfo::PictureBytes() const
{
    if (FEntryImage.IsEmpty())
        return {};
    QByteArray bmp = FEntryImage.ToBmp();
    if (bmp.isEmpty())
        throw TCatalogueError(
            QCoreApplication::translate("Catalogue",
                                        "The picture of \"%1\" cannot be written as a bitmap.")
                .arg(FName));
    return bmp;
}

// --- product items -------------------------------------------------------------------------

void TTurbineProductInformation::SaveToStream(TBinaryStreamer &FS, QIODevice &) const
{
    // The count check and the picture conversion can both throw, so they come before the first
    // write; an item refused by either leaves nothing of its record in the stream.
    CheckWritableCount(QT_TRANSLATE_NOOP("Catalogue", "mode count"), FModeInformationList.size(),
                       MaxModeCount);
    const QByteArray picture = PictureBytes();
    // The leading kind number tells both item type and band layout: 0 for a product with 9 bands
    // and 1 for one with another size, while measurements use 2 and 3. LoadRecord does not read
    // it, so it must be consumed before loading starts.
    FS.SetStreamInteger(FSpectrumSize == 9 ? 0 : 1);
    SaveGeneralData(FS);
    FS.WriteDoubles(Spectrum.data(), static_cast<std::int64_t>(Spectrum.size()));
    FS.SetStreamBoolean(!picture.isEmpty());
    FS.SetStreamDateTime(FModified);
    WriteNotes(FS, FNotes);
    FS.SetStreamInteger(FModeInformationList.Count());
    for (const TModeInfo &mode : FModeInformationList)
        for (int v = TWindSpeeds::First; v <= TWindSpeeds::Last; ++v) {
            FS.SetStreamDouble(mode.Lw[v]);
            FS.SetStreamInteger(mode.Power[v]);
            FS.SetStreamDouble(mode.LwHubHeight[v]);
        }
    FS.SetStreamInteger(FInputType);
    FS.WriteBytes(picture);
}

// Reads what SaveToStream writes after the kind number. Without the input type, FInputType keeps
// its value and the picture follows the mode tables directly. The bitmap is taken from FS itself,
// after the last read through R.
void TTurbineProductInformation::LoadRecord(TBinaryStreamer &FS, bool WithInputType)
{
    TRecordReader R(FS);
    LoadGeneralData(FS);
    // Spectrum must already have the length for the item's band layout, since the record gives
    // none at this point.
    R.Doubles(Spectrum);
    const bool hasPicture = R.Boolean();
    FModified = R.DateTime();
    R.Check(QT_TRANSLATE_NOOP("Catalogue", "the reference spectrum"));
    ReadNotes(R, FNotes);
    FModeInformationList.Resize(
        R.Count(QT_TRANSLATE_NOOP("Catalogue", "mode count"), ModeRecordBytes, MaxModeCount));
    for (TModeInfo &mode : FModeInformationList)
        for (int v = TWindSpeeds::First; v <= TWindSpeeds::Last; ++v) {
            mode.Lw[v] = R.Double();
            mode.Power[v] = R.Integer();
            mode.LwHubHeight[v] = R.Double();
        }
    R.Check(QT_TRANSLATE_NOOP("Catalogue", "the mode tables"));
    if (WithInputType) {
        FInputType = R.Integer();
        R.Check(QT_TRANSLATE_NOOP("Catalogue", "the input type"));
    }
    if (hasPicture)
        ReadBmpImage(FS, FEntryImage);
}

bool TTurbineProductInformation::LoadFromStream(TBinaryStreamer &FS, QIODevice &)
{
    // The result is never false here: a failed read has to leave LoadRecord as an exception.
    LoadRecord(FS, true);
    return true;
}

// --- measurement items ---------------------------------------------------------------------

void TTurbineMeasurementInformation::SaveToStream(TBinaryStreamer &FS, QIODevice &) const
{
    // Of the sample, measured point and background point lists, only the samples have a maximum to
    // check. As with products, this and the picture come before the first write.
    CheckWritableCount(QT_TRANSLATE_NOOP("Catalogue", "sample count"), DeltaLList.size(),
                       MaxSampleCount);
    const QByteArray picture = PictureBytes();
    FS.SetStreamInteger(FSpectrumSize == 9 ? 2 : 3);
    SaveGeneralData(FS);
    FS.SetStreamInteger(FVMax);
    FS.SetStreamInteger(FBackgroundCorrectionType);
    FS.WriteDoubles(Spectrum.data(), static_cast<std::int64_t>(Spectrum.size()));
    FS.SetStreamBoolean(!picture.isEmpty());
    FS.SetStreamDateTime(FModified);
    WriteNotes(FS, FNotes);
    FS.SetStreamInteger(FNrOfPoints);
    FS.SetStreamDouble(FT);
    FS.SetStreamDouble(FP);
    FS.WriteDoubles(Lw.Values.data(), static_cast<std::int64_t>(Lw.Values.size()));
    // Each point goes out as one run of doubles: V10, Lw, then the band pairs.
    const auto bands = static_cast<std::size_t>(FSpectrumSize);
    // One buffer serves all points, as every point has the same length: 9 bands give 2 + 18 = 20
    // doubles, the 160 bytes of MeasuredPointBytes.
    std::vector<double> run(2 + 2 * bands);
    FS.SetStreamInteger(static_cast<std::int32_t>(MeasurementList.size()));
    for (const TMeasurement &point : MeasurementList) {
        run[0] = point.V10;
        run[1] = point.Lw;
        for (std::size_t b = 0; b < bands; ++b) {
            // Band b lies at 2 + 2b and 3 + 2b, so band 0 fills places 2 and 3 and band 8 places
            // 18 and 19. Both band arrays must hold at least FSpectrumSize values.
            run[2 + 2 * b] = point.LwSpectrum[b];
            run[3 + 2 * b] = point.CorrectedLw[b];
        }
        FS.WriteDoubles(run.data(), static_cast<std::int64_t>(run.size()));
    }
    FS.SetStreamInteger(static_cast<std::int32_t>(BackgroundList.size()));
    for (const TBackgroundMeasurement &point : BackgroundList) {
        FS.SetStreamDouble(point.V10);
        FS.SetStreamDouble(point.Lw);
        FS.WriteDoubles(point.LwSpectrum.data(), static_cast<std::int64_t>(bands));
    }
    FS.SetStreamInteger(DeltaLList.Count());
    for (const TLaEQSample &sample : DeltaLList) {
        FS.SetStreamDouble(sample.Distance);
        FS.SetStreamDouble(sample.LAeq);
        FS.SetStreamDouble(sample.BGLAeq);
    }
    FS.SetStreamDouble(FDirectionCorrection);
    FS.WriteBytes(picture);
}

void TTurbineMeasurementInformation::LoadRecord(TBinaryStreamer &FS,
                                                bool WithBackgroundCorrectionType)
{
    TRecordReader R(FS);
    // FSpectrumSize must be right before the call: it sets the length of every point read below,
    // and a wrong value would shift all that follows.
    const auto bands = static_cast<std::size_t>(FSpectrumSize);
    LoadGeneralData(FS);
    FVMax = R.Integer();
    // When the field is absent nothing is read for it, and the next bytes already belong to
    // Spectrum.
    if (WithBackgroundCorrectionType)
        FBackgroundCorrectionType = R.Integer();
    R.Doubles(Spectrum);
    const bool hasPicture = R.Boolean();
    FModified = R.DateTime();
    R.Check(QT_TRANSLATE_NOOP("Catalogue", "the reference spectrum"));
    ReadNotes(R, FNotes);
    FNrOfPoints = R.Integer();
    FT = R.Double();
    FP = R.Double();
    R.Doubles(Lw.Values);
    R.Check(QT_TRANSLATE_NOOP("Catalogue", "the sound power levels"));

    const int measured = R.Count(QT_TRANSLATE_NOOP("Catalogue", "measured point count"),
                                 MeasuredPointBytes(FSpectrumSize));
    // Emptied first, so a second load replaces the earlier points rather than adding to them.
    MeasurementList.clear();
    MeasurementList.reserve(static_cast<std::size_t>(measured));
    std::vector<double> run(2 + 2 * bands);
    for (int i = 0; i < measured; ++i) {
        R.Doubles(run);
        // Empty band arrays, sized next without the fill that the loop below overwrites.
        TMeasurement &point = MeasurementList.emplace_back(0);
        point.LwSpectrum.resize_for_overwrite(bands);
        point.CorrectedLw.resize_for_overwrite(bands);
        point.V10 = run[0];
        point.Lw = run[1];
        for (std::size_t b = 0; b < bands; ++b) {
            // The same places as in SaveToStream; a change to one loop needs the same change in
            // the other.
            point.LwSpectrum[b] = run[2 + 2 * b];
            point.CorrectedLw[b] = run[3 + 2 * b];
        }
    }
    R.Check(QT_TRANSLATE_NOOP("Catalogue", "the measured points"));

    const int background = R.Count(QT_TRANSLATE_NOOP("Catalogue", "background point count"),
                                   BackgroundPointBytes(FSpectrumSize));
    BackgroundList.clear();
    BackgroundList.reserve(static_cast<std::size_t>(background));
    for (int i = 0; i < background; ++i) {
        TBackgroundMeasurement &point = BackgroundList.emplace_back(0);
        point.LwSpectrum.resize_for_overwrite(bands);
        point.V10 = R.Double();
        point.Lw = R.Double();
        R.Doubles(point.LwSpectrum);
    }
    R.Check(QT_TRANSLATE_NOOP("Catalogue", "the background points"));

    DeltaLList.Resize(
        R.Count(QT_TRANSLATE_NOOP("Catalogue", "sample count"), SampleRecordBytes, MaxSampleCount));
    for (TLaEQSample &sample : DeltaLList) {
        sample.Distance = R.Double();
        sample.LAeq = R.Double();
        sample.BGLAeq = R.Double();
        // Not in the file, so it is marked as empty instead of keeping whatever the resized list
        // holds.
        sample.CorrectedLAeq = EmptyValue;
    }
    FDirectionCorrection = R.Double();
    // Covers the direction correction too, and comes before the picture because that is read from
    // FS without going through R.
    R.Check(QT_TRANSLATE_NOOP("Catalogue", "the LAeq samples"));
    if (hasPicture)
        ReadBmpImage(FS, FEntryImage);
}

bool TTurbineMeasurementInformation::LoadFromStream(TBinaryStreamer &FS, QIODevice &)
{
    LoadRecord(FS, true);
    return true;
}
