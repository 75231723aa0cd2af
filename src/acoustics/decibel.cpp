/*
 * Adds, subtracts and A-weights levels by classifying each value first, so that sentinels never
 * enter the arithmetic. Valid levels are converted to energies, combined and converted back. The
 * way back is clamped to -200..200, so a sum or difference with no energy left comes out as the
 * empty level.
 */
#include "decibel.h"

#include "bandtables.h"
#include "levelmath.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

TDecibelStatus TDecibel::StatusNearLimits(double L)
{
    // Rounding turns -199.996 into -20000, which is empty, while -199.994 becomes -19999 and is
    // valid.
    const double scaled = std::nearbyint(L * 100.0); // the default rounding mode: ties to even
    // NaN and values beyond a 32-bit integer cannot be any of the sentinels.
    if (!(std::fabs(scaled) <= 2147483647.0))
        return TDecibelStatus::dsOutOfRange;
    // The magnitude test must come first, because converting a double that does not fit the
    // integer type is undefined.
    const auto v = static_cast<std::int32_t>(scaled);
    if (v == -30000)
        return TDecibelStatus::dsSpecial;
    if (v == -25000)
        return TDecibelStatus::dsInvalid;
    if (v == -20000)
        return TDecibelStatus::dsEmpty;
    // -20000 has already been returned as empty, so the lowest valid value here is -19999.
    if (v >= -20000 && v <= 20000)
        return TDecibelStatus::dsValid;
    return TDecibelStatus::dsOutOfRange;
}

double TDecibel::LevelToEnergy(double L)
{
    // An exact 0 instead of 10^-20 lets an empty level contribute nothing to a sum.
    if (L <= -200.0)
        return 0.0;
    if (L >= 200.0)
        return MaxEnergy;
    return std::exp(L * LevelToLn);
}

double TDecibel::EnergyToLevel(double E)
{
    // Also catches the negative energies that Subtract produces when B exceeds A, for which the
    // logarithm does not exist.
    if (E <= 0.0)
        return -200.0;
    const double L = std::log(E) / LevelToLn;
    return L < -200.0 ? -200.0 : (L > 200.0 ? 200.0 : L);
}

double TDecibel::Add(std::span<const double> Levels)
{
    // The first special, invalid or out-of-range value met decides the result.
    for (const double L : Levels) {
        // Order matters: {-250, -300} gives -250, but {-300, -250} gives -300.
        switch (StatusOf(L)) {
        case TDecibelStatus::dsValid:
        case TDecibelStatus::dsEmpty:
            break;
        case TDecibelStatus::dsSpecial:
            return Special;
        case TDecibelStatus::dsInvalid:
        case TDecibelStatus::dsOutOfRange:
            return Invalid;
        default:
            throw std::invalid_argument("TDecibel.Add - value status not handled");
        }
    }
    // Otherwise the energies of the valid levels are summed in order; empty values are skipped.
    // They are converted a chunk at a time, which lets the conversion work on several at once.
    constexpr std::size_t Chunk = 32;
    double levels[Chunk];
    double energies[Chunk];
    std::size_t count = 0;
    double sum = 0.0;
    // Adds up the collected chunk and empties it; 70 valid levels are handled as 32, 32 and 6.
    const auto flush = [&] {
        LevelsToEnergies(std::span<const double>(levels, count),
                         std::span<double>(energies, count));
        for (std::size_t i = 0; i < count; ++i)
            sum += energies[i];
        count = 0;
    };
    for (const double L : Levels) {
        if (StatusOf(L) != TDecibelStatus::dsValid)
            continue;
        levels[count++] = L;
        if (count == Chunk)
            flush();
    }
    // Takes the remainder. With no valid level at all the sum stays 0 and the result is -200.
    flush();
    return EnergyToLevel(sum);
}

double TDecibel::Add(std::span<const double> Levels, int High)
{
    // High is an inclusive index, so 2 takes three levels. It is widened before the 1 is added, so
    // the largest int cannot overflow, and the count is capped at the span's length.
    const std::size_t count = High < 0 ? 0 : std::min(Levels.size(), std::size_t(High) + 1);
    return Add(Levels.first(count));
}

double TDecibel::Subtract(double A, double B)
{
    // A is judged before B, so an empty or sentinel A is returned whatever B holds.
    switch (StatusOf(A)) {
    case TDecibelStatus::dsSpecial:
    case TDecibelStatus::dsInvalid:
    case TDecibelStatus::dsEmpty:
        return A;
    case TDecibelStatus::dsOutOfRange:
        return Invalid;
    case TDecibelStatus::dsValid:
        break;
    default:
        throw std::invalid_argument("TDecibel.Subtract - value status not handled");
    }
    switch (StatusOf(B)) {
    case TDecibelStatus::dsValid:
        // 63.01 minus 60 leaves about 60; equal levels leave zero energy and give -200.
        return EnergyToLevel(LevelToEnergy(A) - LevelToEnergy(B));
    case TDecibelStatus::dsEmpty:
        return A;
    case TDecibelStatus::dsSpecial:
    case TDecibelStatus::dsInvalid:
        return B;
    case TDecibelStatus::dsOutOfRange:
        return Invalid;
    default:
        throw std::invalid_argument("TDecibel.Subtract - value status not handled");
    }
}

double AWeightedLevel(double L, int Band, int SpectrumSize)
{
    const auto weights = AWeighting(SpectrumSize);
    // The index is checked against the table actually chosen, not against SpectrumSize. Band 0 of
    // 9 turns 50 dB into 50 - 39.4 = 10.6.
    if (Band < 0 || std::size_t(Band) >= weights.size() ||
        TDecibel::StatusOf(L) != TDecibelStatus::dsValid)
        return L;
    return L + weights[std::size_t(Band)];
}

void ApplyAWeighting(std::span<double> Levels)
{
    const int size = static_cast<int>(Levels.size());
    for (int i = 0; i < size; ++i)
        Levels[std::size_t(i)] = AWeightedLevel(Levels[std::size_t(i)], i, size);
}
