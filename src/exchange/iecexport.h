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
/// with its acoustic emissions and, for a product item, its power curve. Band levels are given per
/// hub-height wind speed, each row summing energetically to the total: a product mode's input
/// levels (moved to hub height when given against V10) spread by the reference spectrum, a
/// measurement item's calculated band levels with ΔL, A-weighted or unweighted ("None") as the
/// item's levels are.
///
/// The schema requires values the catalogue does not hold (thrust coefficients, drive type,
/// number of blades and more), so the text is a fragment: everything in it has the shape the
/// schema gives it, and each acoustic_emissions object validates on its own. The operating range
/// travels in additional.data.corvane, so that importing the text gives the item back, together
/// with each mode's totals per wind speed (the sums of its band rows), which acoustic_emissions
/// cannot hold beside the bands. Throws
/// TExchangeError when the item has no level to export. The item itself is not changed.
TIecExport ExportIecDocument(const TTurbineInfo &Item);
