#pragma once

#include <QByteArray>

#include <optional>

class TTurbineInfo;

struct TSpectraCsvOptions
{
    /// false: "," between fields and "." decimals; true: ";" between fields and "," decimals, as
    /// spreadsheet programs in many locales expect.
    bool DecimalComma = false;
    /// Only this 1-based mode of a product item; all modes when not set.
    std::optional<int> Mode;
    /// Only the wind speeds inside the data the levels derive from (no held or extrapolated
    /// levels).
    bool InsideDataOnly = false;
    /// Octave bands for a one-third-octave item, each the energy sum of its three bands; an
    /// octave whose three bands are not all there stays empty. An octave item is written as it is.
    bool Octaves = false;
};

/// The item's sound power spectra per hub-height wind speed for noise-mapping programs: a header
/// line with the item's name, type, hub height, wind-speed reference, weighting and (octaves
/// summed from one-third octaves) the bands, then for each mode (one block for a measurement
/// item) a title line, for a measurement item a line naming the bands without a level, a column
/// line with the band centre frequencies and one row per wind speed from cut-in to cut-out with
/// the band levels, the total, whether the speed lies inside the data ("是"/"否": outside it the
/// level is held or extrapolated), the mode's margin (empty when the source gave none) and, for a
/// product item, the electrical power at that hub-height speed and whether it lies inside the
/// speeds the power was entered at. The titles are in the program's language.
/// A-weighted, or linear for a linear measurement item. UTF-8 with a byte-order mark, so that
/// spreadsheet programs read the Chinese text; lines end in CR LF. The item is recalculated on a
/// copy first. Throws TExchangeError for a mode the item does not have.
QByteArray SpectraCsv(const TTurbineInfo &Item, const TSpectraCsvOptions &Options = {});
