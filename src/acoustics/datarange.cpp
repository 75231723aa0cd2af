/*
 * Works out which hub-height wind speeds an item's data covers, and from that its power by whole
 * speed and the extremes of its levels. A measurement item's range comes from its measured points,
 * a product item's from the table entries of one mode, and LevelRange chooses between them by the
 * item's dynamic type. Each range starts inverted and is widened speed by speed, with a flag
 * telling whether anything was found; otherwise the default empty range is returned.
 */
#include "datarange.h"

#include "advmatrix.h"
#include "measurementlw.h"
#include "productlw.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace {

// HasData is asked with the mode and a table index. The speeds in x count from 0 while the indices
// count from TWindSpeeds::First, hence i - 1.
template <typename THasData>
TDataRange InputRange(const TTurbineProductInformation &Item, int Mode, THasData HasData)
{
    const TModeInformationList &modes = Item.ModeInformationList();
    if (Mode < 0 || Mode >= modes.Count())
        return {};
    const std::optional<std::array<double, WindSpeedCount>> x = EnteredHubHeightSpeeds(Item);
    if (!x)
        return {};
    TDataRange range{50, 0};
    bool any = false;
    for (int i = TWindSpeeds::First; i <= TWindSpeeds::Last; ++i)
        if (HasData(modes[std::size_t(Mode)], i)) {
            range.Low = std::min(range.Low, (*x)[std::size_t(i - 1)]);
            range.High = std::max(range.High, (*x)[std::size_t(i - 1)]);
            any = true;
        }
    return any ? range : TDataRange{};
}

} // namespace

TDataRange MeasurementDataRange(const TTurbineMeasurementInformation &Item)
{
    const double f = LogLawFactor(Item.HubHeight(), Item.Roughness());
    // The factor multiplies each V10 below, so a zero, negative or non-finite one could give no
    // usable range.
    if (Item.Roughness() == 0 || !std::isfinite(f) || !(f > 0))
        return {};
    // The regression's speeds: density-corrected when the weather differs from standard air
    // and is usable.
    const double T = Item.Temp();
    const double p = Item.Pressure();
    const bool densityCorrection = !IsReferenceAir(T, p) && T > 0 && p > 0;
    TDataRange range{std::numeric_limits<double>::infinity(),
                     -std::numeric_limits<double>::infinity()};
    bool any = false;
    for (const TMeasurement &m : Item.MeasurementList) {
        // The negated comparison turns away NaN as well as zero and negative speeds.
        if (!(m.V10 > 0) || !std::isfinite(m.V10))
            continue;
        // The speed is moved to hub height first and density-corrected second: with f = 1.3, a V10
        // of 8 m/s enters the correction as 10.4.
        const double V = densityCorrection ? DensityCorrectedSpeed(m.V10 * f, T, p) : m.V10 * f;
        range.Low = std::min(range.Low, V);
        range.High = std::max(range.High, V);
        any = true;
    }
    return any ? range : TDataRange{};
}

TDataRange ProductLevelRange(const TTurbineProductInformation &Item, int Mode)
{
    // The levels the derivation takes as entered.
    return InputRange(Item, Mode,
                      [](const TModeInfo &m, int i) { return IsEnteredLevel(m.Lw[i]); });
}

TDataRange ProductPowerRange(const TTurbineProductInformation &Item, int Mode)
{
    return InputRange(Item, Mode,
                      [](const TModeInfo &m, int i) { return m.Power[i] != EmptyPower; });
}

TDataRange LevelRange(const TTurbineInfo &Item, int Mode)
{
    if (const auto *measured = dynamic_cast<const TTurbineMeasurementInformation *>(&Item))
        return MeasurementDataRange(*measured);
    if (const auto *product = dynamic_cast<const TTurbineProductInformation *>(&Item))
        return ProductLevelRange(*product, Mode);
    return {};
}

TWindSpeeds ProductPowerAtHubHeight(const TTurbineProductInformation &Item, int Mode)
{
    TWindSpeeds power;
    // Each early return below therefore hands back a table that is empty at every speed.
    power.Fill(EmptyValue);
    const TModeInformationList &modes = Item.ModeInformationList();
    const std::optional<std::array<double, WindSpeedCount>> x = EnteredHubHeightSpeeds(Item);
    if (Mode < 0 || Mode >= modes.Count() || !x)
        return power;
    const TModeInfo &mode = modes[std::size_t(Mode)];
    const auto entered = [&mode](int i) { return mode.Power[i] != EmptyPower; };
    bool any = false;
    for (int i = TWindSpeeds::First; i <= TWindSpeeds::Last && !any; ++i)
        any = entered(i);
    if (!any)
        return power;
    // The levels' table and interpolation, for the power.
    const TAdvMatrix table =
        EnteredTable(*x, entered, [&mode](int i) { return double(mode.Power[i]); });
    // Clamping keeps v inside the table whatever the cut speeds are. If 7.5 and 8.5 m/s hold 1000
    // and 1400 kW, speed 8 gets 1200. A cut-in above the cut-out fills nothing.
    for (int v = std::max(Item.CutInSpeed(), TWindSpeeds::First);
         v <= std::min(Item.CutOutSpeed(), TWindSpeeds::Last); ++v)
        power[v] = table.InterpolateValue(v);
    return power;
}

void LevelExtremesInsideData(const TTurbineInfo &Item, double &Min, double &Max)
{
    const auto *measured = dynamic_cast<const TTurbineMeasurementInformation *>(&Item);
    if (!measured) {
        Item.getMinMaxResults(Min, Max);
        return;
    }
    // EmptyValue also serves as the mark for "no level found yet" in the loop.
    Min = EmptyValue;
    Max = EmptyValue;
    const TDataRange range = MeasurementDataRange(*measured);
    for (int v = TWindSpeeds::First; v <= TWindSpeeds::Last; ++v) {
        const double lw = measured->Lw[v];
        // Whole speeds are tested against the unrounded range: points from 5.6 to 9.4 m/s admit
        // the levels at 6 to 9. An empty range admits none.
        if (!(lw > 0) || !std::isfinite(lw) || !range.Contains(v))
            continue;
        Min = Min == EmptyValue ? lw : std::min(Min, lw);
        Max = Max == EmptyValue ? lw : std::max(Max, lw);
    }
}
