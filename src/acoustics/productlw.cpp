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
    const double factor = convert ? std::log10(H / z0) / std::log10(10.0 / z0) : 1.0;
    for (int k = 0; k <= last; ++k)
        Speeds[std::size_t(k)] = convert ? (k + 1) * factor : k + 1;
}

void CalcProductLw(TTurbineProductInformation &Item)
{
    const double H = Item.HubHeight();
    const double z0 = Item.Roughness();
    if (!(H > 0))
        return;

    // x[i - 1] is the hub-height wind speed of input column i.
    std::array<double, 25> x{};
    if (Item.InputType() == 0) {
        if (z0 != 0) {
            const double factor = std::log10(H / z0) / std::log10(10.0 / z0);
            if (!std::isfinite(factor) || !(factor > 0))
                return;
        }
        CalcHubHeightSpeeds(H, z0, x, 24);
    } else {
        for (int i = 1; i <= 25; ++i)
            x[std::size_t(i - 1)] = i;
    }

    // A level that is no number (NaN or infinite, from a damaged or hand-made file) is left out
    // as a level that was not entered.
    const auto entered = [](double Lw) { return Lw > 0 && std::isfinite(Lw); };
    TAdvMatrix table;
    for (TModeInfo &mode : Item.ModeInformationList()) {
        int n = 0;
        for (int i = 1; i <= 25; ++i)
            if (entered(mode.Lw[i]))
                ++n;
        table.Resize(0, 0);
        table.Resize(2, n);
        int row = 0;
        for (int i = 1; i <= 25; ++i) {
            if (entered(mode.Lw[i])) {
                ++row;
                table.SetVal(1, row, x[std::size_t(i - 1)]);
                table.SetVal(2, row, mode.Lw[i]);
            }
        }
        for (int v = 1; v <= 25; ++v)
            mode.LwHubHeight[v] = v >= Item.CutInSpeed() && v <= Item.CutOutSpeed()
                                      ? table.InterpolateValue(v)
                                      : -200.0;
    }
}
