/*
 * Reads one old product record field by field through a TRecordReader, straight into the members
 * of the item. LoadFromStream calls ReadRecord and turns a TCatalogueError into a false result
 * with its message kept in FLoadError. The order of the reads is the file layout, and the band
 * flag has to be turned into a spectrum size before the levels follow. Both counts are held to
 * this version's limits before anything is sized or looped by them.
 */
#include "turbineproductinformationversion11.h"

#include "bandtables.h"
#include "bmpimage.h"
#include "recordreader.h"

#include <cmath>
#include <limits>

namespace {

// The power was stored as a double; it becomes the nearest integer, halves going to the even one.
std::int32_t RoundPower(double power, int mode, int windSpeed)
{
    const double rounded = std::nearbyint(power);
    // Written as a negated range test so that NaN, for which both comparisons are false, is
    // refused along with values outside 32 bits; the cast below is then defined. 1500.5 becomes
    // 1500 and 1501.5 becomes 1502.
    if (!(rounded >= std::numeric_limits<std::int32_t>::min() &&
          rounded <= std::numeric_limits<std::int32_t>::max()))
        throw TCatalogueError(
            QCoreApplication::translate(
                "Catalogue", "the power %1 kW of mode %2 at %3 m/s is not a valid power.")
                .arg(power)
                .arg(mode)
                .arg(windSpeed));
    return static_cast<std::int32_t>(rounded);
}

int LimitedCount(TRecordReader &R, const char *what, int limit)
{
    const std::int32_t count = R.Integer();
    R.Check(what);
    if (count > limit)
        throw TCatalogueError(
            QCoreApplication::translate("Catalogue", "the %1 %2 exceeds the limit of %3.")
                .arg(CatalogueText(what))
                .arg(count)
                .arg(limit));
    if (count < 0)
        throw TCatalogueError(QCoreApplication::translate("Catalogue", "the %1 %2 is negative.")
                                  .arg(CatalogueText(what))
                                  .arg(count));
    return count;
}

} // namespace

// FSpectrumSize and the length of Spectrum change together; the level loop in ReadRecord runs over
// Spectrum and so reads just this many values.
void TTurbineProductInformationVersion11::SetBandCount(int bands)
{
    FSpectrumSize = bands;
    Spectrum.assign(static_cast<std::size_t>(bands), 0.0);
}

void TTurbineProductInformationVersion11::ReadRecord(TBinaryStreamer &FS)
{
    TRecordReader R(FS);
    FName = R.String(QT_TRANSLATE_NOOP("Catalogue", "the name"));
    FManufacturer = R.String(QT_TRANSLATE_NOOP("Catalogue", "the manufacturer"));
    FCVType = R.String(QT_TRANSLATE_NOOP("Catalogue", "the type"));
    FHubHeight = R.Double();
    FCutInSpeed = R.Integer();
    FCutOutSpeed = R.Integer();
    FRoughness = R.Double();
    FNrOfModes = R.Integer();
    const std::int32_t bandFlag = R.Integer();
    R.Check(QT_TRANSLATE_NOOP("Catalogue", "the general data"));
    SetBandCount(bandFlag == 0 ? OctaveBandCount : ThirdOctaveBandCount);
    for (double &level : Spectrum)
        level = R.Double();
    const bool hasPicture = R.Boolean();
    FModified = R.DateTime();
    R.Check(QT_TRANSLATE_NOOP("Catalogue", "the reference spectrum"));

    const int notes = LimitedCount(R, QT_TRANSLATE_NOOP("Catalogue", "note count"), MaxNotes);
    for (int i = 0; i < notes; ++i)
        FNotes.append(R.String(QT_TRANSLATE_NOOP("Catalogue", "a note")));

    FModeInformationList.Resize(
        LimitedCount(R, QT_TRANSLATE_NOOP("Catalogue", "mode count"), MaxModes));
    int modeNumber = 0;
    for (TModeInfo &mode : FModeInformationList) {
        ++modeNumber;
        for (int v = TWindSpeeds::First; v <= TWindSpeeds::Last; ++v) {
            mode.Lw[v] = R.Double();
            const double power = R.Double();
            // Checked before the power is rounded, so that a read error is reported ahead of a
            // complaint about the value.
            R.Check(QT_TRANSLATE_NOOP("Catalogue", "the mode tables"));
            mode.Power[v] = RoundPower(power, modeNumber, v);
        }
    }
    if (hasPicture)
        ReadBmpImage(FS, FEntryImage);
}

bool TTurbineProductInformationVersion11::LoadFromStream(TBinaryStreamer &FS, QIODevice &)
{
    FLoadError.clear();
    try {
        ReadRecord(FS);
        return true;
    } catch (const TCatalogueError &error) {
        // What was read before the error stays in the members; the item is not put back to its
        // former state.
        FLoadError = error.message();
        return false;
    }
}
