/*
 * Derives a product item's sound power at whole hub-height wind speeds from the levels entered per
 * input column. CalcProductLw gets the columns' hub-height speeds once per item, builds for each
 * mode a table of its entered levels against them, and interpolates that table at the speeds
 * between cut-in and cut-out. Columns and speeds count from 1, while the speed array starts at
 * index 0.
 */
#include "productlw.h"

#include "advmatrix.h"
#include "turbineinfo.h"

#include <algorithm>
#include <array>
#include <cmath>

void CalcHubHeightSpeeds(double H, double z0, std::span<double> Speeds, int High)
{
    const int last = std::min<int>(High, static_cast<int>(Speeds.size()) - 1);
    const bool convert = H != 0 && z0 != 0;
    // With H = 100 and z0 = 0.1 the factor is lg 1000 / lg 100 = 1.5, so the column for 4 m/s
    // stands at 6 m/s.
    const double factor = convert ? std::log10(H / z0) / std::log10(10.0 / z0) : 1.0;
    for (int k = 0; k <= last; ++k)
        Speeds[std::size_t(k)] = convert ? (k + 1) * factor : k + 1;
}

bool IsEnteredLevel(double Lw)
{
    return Lw > 0 && std::isfinite(Lw);
}

std::optional<std::array<double, WindSpeedCount>>
EnteredHubHeightSpeeds(const TTurbineProductInformation &Item)
{
    std::array<double, WindSpeedCount> x{};
    if (Item.InputType() != 0) {
        for (int i = TWindSpeeds::First; i <= TWindSpeeds::Last; ++i)
            x[std::size_t(i - 1)] = i;
        return x;
    }
    const double H = Item.HubHeight();
    const double z0 = Item.Roughness();
    if (!(H > 0))
        return std::nullopt;
    if (z0 != 0) {
        const double factor = std::log10(H / z0) / std::log10(10.0 / z0);
        // H equal to z0 gives lg 1 = 0, and z0 = 10 divides by lg 1; neither leaves speeds that
        // rise from column to column.
        if (!std::isfinite(factor) || !(factor > 0))
            return std::nullopt;
    }
    CalcHubHeightSpeeds(H, z0, x, 24);
    return x;
}

TAdvMatrix EnteredTable(const std::array<double, WindSpeedCount> &Speeds,
                        const std::function<bool(int Column)> &Entered,
                        const std::function<double(int Column)> &Value)
{
    // The rows are counted first because the table gets its size before it is filled.
    int n = 0;
    for (int i = TWindSpeeds::First; i <= TWindSpeeds::Last; ++i)
        if (Entered(i))
            ++n;
    TAdvMatrix table;
    table.Resize(2, n);
    int row = 0;
    for (int i = TWindSpeeds::First; i <= TWindSpeeds::Last; ++i)
        if (Entered(i)) {
            ++row;
            table.SetVal(1, row, Speeds[std::size_t(i - 1)]);
            table.SetVal(2, row, Value(i));
        }
    return table;
}

void CalcProductLw(TTurbineProductInformation &Item)
{
    if (!(Item.HubHeight() > 0))
        return;
    // x[i - 1] is the hub-height wind speed of input column i.
    const std::optional<std::array<double, WindSpeedCount>> x = EnteredHubHeightSpeeds(Item);
    if (!x)
        return;

    for (TModeInfo &mode : Item.ModeInformationList()) {
        const TAdvMatrix table = EnteredTable(
            *x, [&mode](int i) { return IsEnteredLevel(mode.Lw[i]); },
            [&mode](int i) { return mode.Lw[i]; });
        for (int v = TWindSpeeds::First; v <= TWindSpeeds::Last; ++v)
            mode.LwHubHeight[v] = v >= Item.CutInSpeed() && v <= Item.CutOutSpeed()
                                      ? table.InterpolateValue(v)
                                      : -200.0;
    }
}
