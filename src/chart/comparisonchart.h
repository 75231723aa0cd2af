#pragma once

// Items side by side: every mode of every item compared as a line of Lw over the hub-height wind
// speed, and the band levels of each at one wind speed. The comparison dialog, its printed
// report and the benchmark draw through these functions.

#include "chartdata.h"

#include <QString>

#include <array>
#include <vector>

class TTurbineInfo;

/// One line of a comparison: one mode of one item, at the hub-height wind speeds 1 .. 25 m/s.
struct TComparedMode
{
    QString ItemName;
    int ItemIndex = 0;        ///< the item's position among the compared items
    int Mode = 0;             ///< the mode's index (from 0); 0 for a measurement item
    bool Measurement = false; ///< a measurement item's derived Lw rather than a product mode's
    /// Lw in dB(A) at each hub-height speed (index = m/s), EmptyValue where there is none.
    std::array<double, 26> Lw{};
    /// Whether the level at that speed lies beyond the speeds the data covers (held or
    /// extrapolated).
    std::array<bool, 26> Outside{};
    /// The line's name: the item's name, with "模式 m" for a product item's mode.
    QString Title() const;
    /// Whether it has a level at hub-height speed V (1 .. 25).
    bool HasLevel(int V) const { return V >= 1 && V <= 25 && Lw[std::size_t(V)] > 0; }
};

/// The modes of Items (their results derived), in the items' order and each item's mode order:
/// all modes of a product item, the one result of a measurement item.
std::vector<TComparedMode> CompareModes(const std::vector<const TTurbineInfo *> &Items);

/// The colour and line style of the line at position Line among the lines drawn: six colours
/// (those of the modes) and six line styles, combined so that the first 36 lines all differ and
/// two lines next to each other differ in both from the seventh on.
QColor ComparisonColor(int Line);
TLineStyle ComparisonLineStyle(int Line);

/// The chart of the modes (every one, in order) over the hub-height wind speed: one line each,
/// its points beyond the data marked as on the result pages (hollow circles, thin dashes); with
/// more than 12 lines the points carry no circles and the stretches beyond the data stay thin and
/// dashed.
TChartData ComparisonLwChart(const std::vector<TComparedMode> &Modes);

/// The band levels of one mode at one wind speed.
struct TComparedSpectrum
{
    std::vector<double> Centres; ///< band centre frequencies, Hz
    std::vector<double> Levels;  ///< dB(A), EmptyValue for a band without a level
    bool Outside = false;        ///< the wind speed lies beyond the mode's data
};

/// The band levels of mode Mode of Item at hub-height speed V: the Lw there spread by the mode's
/// spectrum (a product mode's band levels as its source gave them, else the reference spectrum),
/// summing to that Lw. Empty when the mode has no Lw at V or no spectrum.
TComparedSpectrum CompareSpectrum(const TTurbineInfo &Item, const TComparedMode &Mode, int V);

/// The band spectra of the modes at hub-height speed V on one chart: the bottom axis holds the
/// one-third-octave numbers (an octave band stands on its centre), labelled with the centre
/// frequencies; each mode keeps its colour, line style and markers from ComparisonLwChart.
TChartData ComparisonSpectrumChart(const std::vector<const TTurbineInfo *> &Items,
                                   const std::vector<TComparedMode> &Modes, int V);
