#include "itemspectra.h"

#include "decibel.h"
#include "measurementlw.h"
#include "recalculate.h"
#include "turbineinfo.h"

#include <algorithm>
#include <cmath>

std::vector<double> SpreadBySpectrum(double Total, const std::vector<double> &Spectrum)
{
    const double sum = TDecibel::Add(Spectrum);
    std::vector<double> bands(Spectrum.size());
    for (std::size_t i = 0; i < Spectrum.size(); ++i)
        bands[i] = Total + Spectrum[i] - sum;
    return bands;
}

bool SpectrumIsComplete(const std::vector<double> &Spectrum)
{
    return !Spectrum.empty() && std::all_of(Spectrum.begin(), Spectrum.end(), [](double s) {
        return TDecibel::StatusOf(s) == TDecibelStatus::dsValid;
    });
}

std::vector<TSpectraBlock> HubHeightSpectra(const TTurbineInfo &Item, bool Linear)
{
    std::vector<TSpectraBlock> blocks;
    const std::unique_ptr<TTurbineInfo> copy = Item.Clone();
    RecalculateItem(*copy);
    const int first = std::max(copy->CutInSpeed(), TWindSpeeds::First);
    const int last = std::min(copy->CutOutSpeed(), TWindSpeeds::Last);

    if (const auto *product = dynamic_cast<const TTurbineProductInformation *>(copy.get())) {
        const bool bandsKnown = SpectrumIsComplete(product->Spectrum);
        for (int m = 0; m < product->ModeInformationList().Count(); ++m) {
            const TModeInfo &mode = product->ModeInformationList()[std::size_t(m)];
            TSpectraBlock &block = blocks.emplace_back();
            block.Mode = m + 1;
            for (int v = first; v <= last; ++v) {
                // A level that is no number (kept from a damaged file where the item could not
                // be recalculated) is none.
                const double total = mode.LwHubHeight[v];
                if (!(total > 0) || !std::isfinite(total))
                    continue;
                block.WindSpeeds.push_back(v);
                block.Bands.push_back(bandsKnown ? SpreadBySpectrum(total, product->Spectrum)
                                                 : std::vector<double>());
                block.Totals.push_back(total);
            }
        }
    } else if (const auto *measurement =
                   dynamic_cast<const TTurbineMeasurementInformation *>(copy.get())) {
        const auto table = MeasurementBandTable(*measurement, !Linear);
        const double deltaL = measurement->DirectionCorrection();
        TSpectraBlock &block = blocks.emplace_back();
        for (int v = first; v <= last; ++v) {
            std::vector<double> row = table[std::size_t(v - 1)];
            if (row.empty() || std::any_of(row.begin(), row.end(), [](double L) {
                    return TDecibel::StatusOf(L) != TDecibelStatus::dsValid;
                }))
                continue;
            for (double &L : row)
                L += deltaL;
            block.WindSpeeds.push_back(v);
            block.Totals.push_back(TDecibel::Add(row));
            block.Bands.push_back(std::move(row));
        }
    }
    return blocks;
}
