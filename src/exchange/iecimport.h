#pragma once

#include <QByteArray>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class TTurbineProductInformation;

// Import of an IEC 61400-16 power-curve document: one product item from the turbine data and the
// acoustic emissions of its operating modes.

/// The largest document the import reads (16 MiB): many times a maker's document with every
/// mode in one-third octaves, and parsed in well under a gigabyte of memory.
constexpr std::int64_t MaxIecDocumentBytes = std::int64_t{16} << 20;

struct TIecImport
{
    std::unique_ptr<TTurbineProductInformation> Item;
    /// What the user should know about the import: modes left out, weighting applied, a margin
    /// not added, a hub height chosen. Sentences translated as TExchangeError's are.
    QStringList Notices;
};

/// The hub heights the document offers (turbine.available_hub_heights: the list, or the ends of
/// the range), in document order; empty when it gives none. The caller asks the user to choose
/// when there are several. Throws TExchangeError when the text is not a JSON object.
std::vector<double> IecHubHeights(const QByteArray &Json);

/// Builds the product item: name and type from turbine.model_name, manufacturer from
/// manufacturer_display_name (or manufacturer_name), rotor diameter, hub height HubHeight (refused
/// unless the document offers it: one of its list, or within its range) or the document's first
/// (lowest of a range), levels against the hub-height wind speed, one mode per operating mode
/// with acoustic emissions (at most 6), Lw at the whole speeds between the first and last given
/// speed interpolated linearly from the totals or the energetic sum of the bands (EmptyValue
/// elsewhere: no level is invented), power in kW from the mode's power curve, cut-in and cut-out
/// from the default mode's cuts or else from the first and last given speed, and the reference
/// spectrum as the mean relative spectrum of the default mode (the default spectrum, relative to
/// its own sum, when it gives totals only). Octaves may start at 63 Hz and one-third octaves lack
/// bands (at least 20 of the 27): a band not given has no level (EmptyValue). The item's extension
/// keeps per mode the margin, the given wind speeds and the band levels per given speed. A
/// document that Corvane wrote also gives back the item's name, notes, operating range, reference
/// spectrum and extension from additional.data.corvane. LwHubHeight is calculated.
///
/// Throws TExchangeError, with nothing built, for a document without acoustic emissions, a
/// frequency set that fits neither band table, a weighting that cannot be turned into A, a hub
/// height it does not offer, or data of the wrong shape.
TIecImport ImportIecDocument(const QByteArray &Json, std::optional<double> HubHeight = {});
