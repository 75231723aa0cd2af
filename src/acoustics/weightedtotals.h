#pragma once
// The totals that regulations ask for: the A-, C- and Z-weighted sum of a band spectrum and the
// A-weighted low-frequency sum over the one-third-octave bands 25 to 160 Hz. The spectrum comes in
// A-weighted, as the program holds sound power; the C and Z forms first take the A-weighting
// away band by band and then apply the C-weighting (or none). The weightings are the
// one-third-octave (or octave) tables to 0.1 dB of bandtables.h.

#include <optional>
#include <span>
#include <vector>

class TTurbineInfo;

/// The weighted totals of one spectrum in dB: L_WA in dB(A), L_WC in dB(C), L_WZ in dB (no
/// weighting). A total is missing when a band is not a level: a sum without it would look
/// complete and be too low.
struct TWeightedTotals
{
    std::optional<double> A;
    std::optional<double> C;
    std::optional<double> Z;
    /// L_WA,LF: the A-weighted sum of the one-third-octave bands 25 .. 160 Hz (the first nine);
    /// missing for an octave spectrum, whose bands do not end at 160 Hz.
    std::optional<double> LowFrequencyA;
};

/// The lowest and highest one-third-octave band (0-based) of the low-frequency total: 25 Hz and
/// 160 Hz. The item's bands start at 25 Hz, so a rule that starts lower (at 10 Hz) cannot be met
/// from them.
inline constexpr int LowFrequencyFirstBand = 0;
inline constexpr int LowFrequencyLastBand = 8;

/// The totals of an A-weighted spectrum of 9 (octave) or 27 (one-third-octave) bands. Another
/// band count gives no totals.
TWeightedTotals WeightedTotals(std::span<const double> AWeightedBands);

/// The octave levels of a one-third-octave spectrum: the energetic sum of each three bands
/// (31.5 Hz octave from 25, 31.5 and 40 Hz, and so on). An octave missing a band is -200.
std::vector<double> OctaveSums(std::span<const double> ThirdOctaveBands);

/// The A-weighted band levels of an item at the whole hub-height wind speed Speed (1 .. 25), as
/// they are derived today: for a product item mode Mode's LwHubHeight plus the stored reference
/// spectrum as it is stored (its own sum is not taken away, so the bands sum to Lw plus the
/// spectrum's sum), for a measurement item the band levels of the regression with ΔL added to
/// each band (Mode ignored). The item must have been recalculated (RecalculateItem). Empty when
/// the item has no level at that speed or its spectrum is incomplete.
std::vector<double> ItemBandsAtSpeed(const TTurbineInfo &Item, int Mode, int Speed);
