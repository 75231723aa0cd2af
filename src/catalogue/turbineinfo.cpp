/*
 * Constructs, resets, copies and summarises the two kinds of catalogue item, product data and
 * sound power measurements. Both constructors run the base constructor, which fixes the band
 * count, then Clear() for the shared fields, and then or before that set up their own tables.
 * Unentered values are marked with -200 rather than 0, and the summaries at the end of each kind
 * skip that marker by testing the sign. Duplication goes through the virtual Copy(), on which
 * Clone() builds.
 */
#include "turbineinfo.h"

#include "bandtables.h"
#include "tdatetime.h"

#include <QCoreApplication>

#include <algorithm>
#include <climits>
#include <cmath>

// The tables start out zero-filled, and getMinMaxResults accepts a level of 0, so without this
// fill an untouched mode would report 0 dB as a result.
TModeInfo::TModeInfo()
{
    Lw.Fill(EmptyValue);
    Power.Fill(EmptyPower);
    LwHubHeight.Fill(EmptyValue);
}

void TModeInformationList::Resize(int NewCount)
{
    // A negative count becomes 0, because the cast to an unsigned size would otherwise turn it
    // into a huge length.
    resize(static_cast<std::size_t>(NewCount < 0 ? 0 : NewCount));
}

TBackgroundMeasurement::TBackgroundMeasurement(int SpectrumSize)
    : LwSpectrum(static_cast<std::size_t>(std::max(SpectrumSize, 0)), EmptyValue)
{
}

TMeasurement::TMeasurement(int SpectrumSize)
    : TBackgroundMeasurement(SpectrumSize),
      CorrectedLw(static_cast<std::size_t>(std::max(SpectrumSize, 0)), EmptyValue)
{
}

// ---------------------------------------------------------------------------------------------

TTurbineInfo::TTurbineInfo(int SpectrumSize, int NrOfModes)
    : Spectrum(static_cast<std::size_t>(std::max(SpectrumSize, 0)), 0.0), FNrOfModes(NrOfModes),
      FSpectrumSize(SpectrumSize), FResultType(mtAWeighted)
{
}

// Leaves the mode count, band count, result type and extension data as they are, along with
// everything the derived classes hold.
void TTurbineInfo::Clear()
{
    FName = QCoreApplication::translate("TTurbineInfo", "新的涡轮机");
    FManufacturer.clear();
    FCVType.clear();
    FHubHeight = 80;
    FRotorWidth = 60;
    FCutInSpeed = 1;
    FCutOutSpeed = TWindSpeeds::Last;
    FRoughness = 0.05;
    FEntryImage.Clear();
    FModified = TodayAsDateTime();
    FNotes.clear();
    FDirectionCorrection = 0;
    // The loop runs over the existing Spectrum, so its length stays as constructed; bands without
    // a default get 0.
    const auto defaults = DefaultSpectrum(FSpectrumSize);
    for (std::size_t i = 0; i < Spectrum.size(); ++i)
        Spectrum[i] = i < defaults.size() ? defaults[i] : 0.0;
}

QString TTurbineInfo::getSpectrumDescription() const
{
    return FSpectrumSize == OctaveBandCount
               ? QCoreApplication::translate("TTurbineInfo", "倍频程")
               : QCoreApplication::translate("TTurbineInfo", "1/3倍频程");
}

std::unique_ptr<TTurbineInfo> TTurbineInfo::Clone() const
{
    // Copy() is virtual, so the clone has the same kind as its source; only the name changes, and
    // the modified date stays the source's.
    std::unique_ptr<TTurbineInfo> copy = Copy();
    // The copy's name is stored with it, so it is in the language the program runs in.
    copy->FName =
        QCoreApplication::translate("TTurbineInfo", "复制%1", "name of a cloned item").arg(FName);
    return copy;
}

// ---------------------------------------------------------------------------------------------

TTurbineProductInformation::TTurbineProductInformation(int SpectrumSize, int NrOfModes)
    : TTurbineInfo(SpectrumSize, NrOfModes)
{
    FInputType = 0;
    FModeInformationList.Resize(NrOfModes);
    Clear();
}

// Keeps the stored count, the mode list and the extension data in step. Going from 4 modes to 2
// keeps modes 0 and 1; going back to 4 appends two empty ones, not the old values.
void TTurbineProductInformation::SetNrOfModes(std::int32_t Value)
{
    SetNrOfModesField(Value);
    FModeInformationList.Resize(Value);
    FExtension.DropModesFrom(Value);
}

std::unique_ptr<TTurbineInfo> TTurbineProductInformation::Copy() const
{
    // The mode list follows the source's, also where a stored file gave it another length than
    // NrOfModes. An item read from an older version is copied as a current one.
    return std::unique_ptr<TTurbineInfo>(new TTurbineProductInformation(*this));
}

void TTurbineProductInformation::getMinMaxResults(double &Min, double &Max) const
{
    // Starting values beyond any real level: if they are still there after the loop, no level
    // qualified and -200 is returned. Levels of -200, 98.5 and 104 give 98.5 and 104.
    Min = INT_MAX;
    Max = -INT_MAX;
    for (const TModeInfo &mode : FModeInformationList)
        for (int v = TWindSpeeds::First; v <= TWindSpeeds::Last; ++v) {
            const double lw = mode.Lw[v];
            if (lw >= 0 && std::isfinite(lw)) {
                Min = std::min(Min, lw);
                Max = std::max(Max, lw);
            }
        }
    if (Min == INT_MAX)
        Min = EmptyValue;
    if (Max == -INT_MAX)
        Max = EmptyValue;
}

QString TTurbineProductInformation::getClassType() const
{
    return QCoreApplication::translate("TTurbineInfo", "产品信息");
}

// ---------------------------------------------------------------------------------------------

TTurbineMeasurementInformation::TTurbineMeasurementInformation(int SpectrumSize)
    : TTurbineInfo(SpectrumSize, 1)
{
    Clear();
    // Must follow Clear(), which has just filled in the default spectrum; a measurement item
    // starts with empty bands instead.
    std::fill(Spectrum.begin(), Spectrum.end(), EmptyValue);
    const auto bands = static_cast<std::size_t>(std::max(SpectrumSize, 0));
    // One polynomial more than there are bands: with 9 bands, indices 0 to 8 are the bands and 9
    // is the total.
    ResVector.assign(bands + 1, TCubicCoefficients(4, 0.0));
    BGResVector.assign(bands + 1, TQuadraticCoefficients(3, 0.0));
    DeltaLList.Resize(1);
}

void TTurbineMeasurementInformation::SetNrOfModes(std::int32_t Value)
{
    // There is no mode list here to resize, so only the number is stored.
    SetNrOfModesField(Value);
}

std::unique_ptr<TTurbineInfo> TTurbineMeasurementInformation::Copy() const
{
    // The copy constructor is protected, so std::make_unique could not call it.
    return std::unique_ptr<TTurbineInfo>(new TTurbineMeasurementInformation(*this));
}

void TTurbineMeasurementInformation::getMinMaxResults(double &Min, double &Max) const
{
    Min = INT_MAX;
    Max = -INT_MAX;
    for (int v = TWindSpeeds::First; v <= TWindSpeeds::Last; ++v) {
        const double lw = Lw[v];
        // Zero is excluded here, unlike for product items, because Lw is zero-filled in a new
        // item; until levels are set, both results are -200.
        if (lw > 0 && std::isfinite(lw)) {
            Min = std::min(Min, lw);
            Max = std::max(Max, lw);
        }
    }
    if (Min == INT_MAX)
        Min = EmptyValue;
    if (Max == -INT_MAX)
        Max = EmptyValue;
}

QString TTurbineMeasurementInformation::getClassType() const
{
    return QCoreApplication::translate("TTurbineInfo", "测量");
}

int TTurbineMeasurementInformation::NrOfValidMeasurement() const
{
    // Counts by content, not by list length: points with V10 of -200, 0 and 6.2 count as 1.
    return static_cast<int>(std::count_if(MeasurementList.begin(), MeasurementList.end(),
                                          [](const TMeasurement &m) { return m.V10 > 0; }));
}

int TTurbineMeasurementInformation::NrOfValidBackgroundMeasurements() const
{
    return static_cast<int>(
        std::count_if(BackgroundList.begin(), BackgroundList.end(),
                      [](const TBackgroundMeasurement &m) { return m.V10 > 0; }));
}
