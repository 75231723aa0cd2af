#pragma once

#include <QByteArray>
#include <QStringList>

class TTurbineInfo;

// Export of an item as an IEC 61400-16 power-curve document.

struct TIecExport
{
    QByteArray Json;
    /// What the user should know: that the text is a fragment, modes without data. In the program's
    /// language.
    QStringList Notices;
};

/// The item as far as the catalogue knows it: turbine names, rotor diameter, hub height and one
/// operating mode per mode (one for a measurement item, named "模式 n" in the program's language)
/// with its acoustic emissions and, for a product item, its power curve. Levels are given at the
/// whole hub-height wind speeds inside the mode's data and the operating range (no level the
/// program only holds, none beyond cut-out), with the mode's margin (0 when none is known, which
/// a notice says). Band levels per speed sum energetically to the total: for a product mode the
/// band levels its source gave (the extension), interpolated between the given speeds, else the
/// reference spectrum; a mode its source gave as totals only goes out as totals. A band without
/// a level in every row is left out of the frequencies. A measurement item's rows are its
/// calculated band levels with ΔL, A-weighted or unweighted ("None") as its levels are.
///
/// The schema requires values the catalogue does not hold (thrust coefficients, drive type,
/// number of blades and more), so the text is a fragment: everything in it has the shape the
/// schema gives it, and each acoustic_emissions object validates on its own. What the schema has
/// no place for travels in additional.data.corvane, so that importing the text gives the item
/// back: the operating range, the item's name and notes, each mode's totals per wind speed, and
/// for a product item the reference spectrum and the extension data as the catalogue stores
/// them. Throws TExchangeError when the item has no level to export. The item itself is not
/// changed.
TIecExport ExportIecDocument(const TTurbineInfo &Item);
