#pragma once

#include "weightedtotals.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <span>
#include <vector>

class TTurbineInfo;

/// Which of an item's spectra an export holds.
struct TSpectraTableOptions
{
    /// Only this 1-based mode of a product item; all modes when not set.
    std::optional<int> Mode;
    /// Only the wind speeds inside the data the levels derive from (no held or extrapolated
    /// levels).
    bool InsideDataOnly = false;
    /// Octave bands for a one-third-octave item, each summed from its three bands (OctaveBands);
    /// an octave item's bands stay as they are.
    bool Octaves = false;
};

/// One hub-height wind speed of a table. A value that is not there is -200 or no finite number:
/// SpectraValue() tells them.
struct TSpectraRow
{
    double WindSpeed = 0;      ///< m/s
    std::vector<double> Bands; ///< one level per band centre of TSpectraTables::Centres
    double Total = -200;
    bool InsideData = false; ///< false: the level is held or extrapolated, not measured or given
    double Power = -200;     ///< kW at this hub-height speed; -200 for a measurement item
    /// false: the power is held beyond the speeds it was entered at (moved to hub height).
    bool PowerInsideData = false;
    /// L_WA, L_WC, L_WZ and L_WA,LF of the row, from its bands; with summed octaves from the
    /// one-third-octave bands they were summed from. Missing where a band has no level.
    TWeightedTotals Weighted;
};

/// A product item's mode, or a measurement item's one result.
struct TSpectraTable
{
    int Mode = 1;  ///< 1-based
    QString Title; ///< "模式 1", or "测量结果" for a measurement item
    /// The margin in dB the source gave with the mode's levels; none when it gave none.
    std::optional<double> Margin;
    std::vector<TSpectraRow> Rows;
};

/// What the spectra exports (CSV, workbook) write of an item, the titles in the program's
/// language.
struct TSpectraTables
{
    bool Product = false;
    bool Linear = false; ///< a linear measurement item: no A-weighting
    /// The bands are octaves summed from the item's one-third-octave bands.
    bool SummedOctaves = false;
    /// The item's bands are one-third octaves: the rows have a low-frequency total L_WA,LF.
    bool LowFrequency = false;
    QString Unit;                ///< "dB(A)", or "dB" for a linear item
    std::vector<double> Centres; ///< band centre frequencies, Hz
    /// The centres of a measurement item's bands without a level, as "1000 Hz": the item's own
    /// bands, one-third octaves when the table holds octaves summed from them.
    QStringList MissingBands;
    /// The column titles of a table: the wind speed, each band, the total, whether the speed lies
    /// inside the data, the margin, for a product item the power at hub height and whether it
    /// lies inside the speeds the power was entered at, and last the weighted totals L_WA, L_WC,
    /// L_WZ and, for a one-third-octave item, L_WA,LF 25-160 Hz.
    QStringList ColumnTitles;
    QString Yes; ///< the mark of a speed inside the data
    QString No;
    std::vector<TSpectraTable> Tables;
};

/// The item's spectra per whole hub-height wind speed from cut-in to cut-out as HubHeightSpectra
/// gives them (on a recalculated copy), with the data range of each mode, its margin and a
/// product item's power at hub height. Throws TExchangeError for a mode the item does not have.
TSpectraTables SpectraTables(const TTurbineInfo &Item, const TSpectraTableOptions &Options = {});

/// Whether a value of a table is there: above -200 and finite.
bool SpectraValue(double Value);

/// The octave levels of one-third-octave levels (25 Hz .. 10 kHz, one-third-octave band k in
/// octave k / 3): each octave 10 lg of the sum of 10^(L/10) over its three bands, and -200 for an
/// octave whose three bands are not all there (SpectraValue), rather than a sum of fewer bands
/// that would read as too low. Levels beyond the 27th band are not taken.
std::vector<double> OctaveBands(std::span<const double> ThirdOctaves);

/// The titles of the weighted totals, each with its weighting and unit: "L_WA [dB(A)]",
/// "L_WC [dB(C)]", "L_WZ [dB]" and, with LowFrequency, "L_WA,LF 25-160 Hz [dB(A)]".
QStringList WeightedTotalTitles(bool LowFrequency);

/// A band centre frequency as the column titles give it: "31.5 Hz".
QString FrequencyLabel(double Hz);

/// What a "否" in the column 在数据范围内 means, for the reader of an export.
QString SpectraOutsideDataNote();
/// The note of an export with the speeds inside the data only.
QString SpectraInsideDataOnlyNote();
/// The note on a measurement item's bands without a level; Octaves: the bands are one-third
/// octaves and the table's octaves that hold them are empty.
QString SpectraMissingBandsNote(const QStringList &Bands, bool Octaves = false);
/// What the bands of a table with octaves summed from one-third octaves are.
QString SpectraSummedOctavesNote();
/// Which bands the weighted totals of a table with octaves summed from one-third octaves come
/// from: the one-third octaves, as the octave weighting tables would give other C and Z totals.
QString SpectraWeightedTotalsNote();
