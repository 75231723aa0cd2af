#pragma once

#include "weightedtotals.h"

#include <QString>

#include <span>
#include <vector>

class TTurbineInfo;

/// One table of band spectra per wind speed: a product item's mode or a measurement item's
/// result. Each row's bands sum energetically to its total.
struct TSpectraBlock
{
    int Mode = 1;                           ///< 1-based mode number; 1 for a measurement item
    std::vector<double> WindSpeeds;         ///< hub-height wind speeds, m/s, ascending
    std::vector<std::vector<double>> Bands; ///< one row per wind speed, one level per band
    std::vector<double> Totals;             ///< energetic sum of each row
    /// The A-, C- and Z-weighted totals of each row, from exactly the row's bands (BandTotals).
    std::vector<TWeightedTotals> Weighted;
};

/// The weighted totals of one row of bands as an export or a page shows them: A-weighted bands,
/// or with Linear unweighted (Z) bands of a linear measurement item, which are A-weighted by the
/// table first. As the totals come from the very bands beside them, L_WA of A-weighted bands is
/// their energetic sum (the row's total), and L_WZ of linear ones.
TWeightedTotals BandTotals(std::span<const double> Bands, bool Linear);

/// The band levels of a total level spread by a reference spectrum. The spectrum is taken
/// relative to its own energetic sum, so that the bands add up to Total exactly as a planner
/// expects of a spectrum per wind speed, whatever the sum of the stored spectrum. A band without
/// a level (EmptyValue, a band the source did not give) stays without one.
std::vector<double> SpreadBySpectrum(double Total, const std::vector<double> &Spectrum);

/// Whether the reference spectrum can spread a level: every element a level or EmptyValue (a band
/// without level), and at least one a level.
bool SpectrumIsComplete(const std::vector<double> &Spectrum);

class TTurbineProductInformation;

/// The band levels of mode Mode (from 0) of a product item at hub-height wind speed WindSpeed,
/// summing to Total: the shape of the band levels the source gave for the mode (the item's
/// extension), between two of its wind speeds interpolated band by band linearly in the speed, and
/// beyond them the nearest one's; for a mode without such levels the reference spectrum's. Empty
/// when neither is known.
std::vector<double> ModeBandsAt(const TTurbineProductInformation &Item, int Mode, double WindSpeed,
                                double Total);

/// The item's spectra at the whole hub-height wind speeds from cut-in to cut-out, as its result
/// pages show them after a recalculation: for a product item one block per mode (LwHubHeight
/// spread by the mode's spectrum as ModeBandsAt gives it), for a measurement item one block (the
/// band levels of the calculation with ΔL added to every band). Linear == true gives a linear
/// measurement item's bands without A-weighting; product data are always A-weighted. Speeds without
/// a level (no data in a mode, a calculation that could not run, or a level that is no finite
/// number) are left out, and so are a measurement item's speeds with a band without a usable
/// measured point unless KeepMissingBands, which keeps them with that band -200. The item itself
/// is not changed: the recalculation works on a copy.
std::vector<TSpectraBlock> HubHeightSpectra(const TTurbineInfo &Item, bool Linear,
                                            bool KeepMissingBands = false);

/// HubHeightSpectra of an item that has just been recalculated (RecalculateItem), as a result page
/// holds it: read from the item itself, without a copy and a second recalculation.
std::vector<TSpectraBlock> RecalculatedHubHeightSpectra(const TTurbineInfo &Item, bool Linear,
                                                        bool KeepMissingBands = false);
