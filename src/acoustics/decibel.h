#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>

/// How a double is read as a level. Three exact values are sentinels rather than levels.
enum class TDecibelStatus : std::uint8_t
{
    dsValid = 0,     ///< an ordinary level, -199.995 < L < 200.005
    dsSpecial = 1,   ///< -300: only ever carried through
    dsInvalid = 2,   ///< -250: an operand lay outside the level range
    dsEmpty = 3,     ///< -200: nothing entered, nothing to report
    dsOutOfRange = 4 ///< any other value, NaN included
};

/// Decibel arithmetic: energetic sums and differences of levels in dB, with the sentinels
/// travelling through instead of numbers. Stateless; every operation is a class function.
class TDecibel
{
public:
    TDecibel() = delete;

    static constexpr double Empty = -200.0;
    static constexpr double Invalid = -250.0;
    static constexpr double Special = -300.0;

    /// ln(10)/10 rounded to the nearest double: 10^(L/10) = exp(L * LevelToLn).
    static constexpr double LevelToLn = 0x1.d791c5f888823p-3;
    /// exp(200 * LevelToLn), about 10^20: the energy of every level at or above 200 dB.
    static constexpr double MaxEnergy = 0x1.5af1d78b58c45p+66;

    /// Energetic sum of Levels[0..High]; High = -1 (or an empty span) sums nothing and gives -200.
    /// Empty values are skipped; the first special, invalid or out-of-range value decides the
    /// result (-300 for special, -250 otherwise).
    static double Add(std::span<const double> Levels, int High);
    static double Add(std::span<const double> Levels);
    static double Add(std::initializer_list<double> Levels)
    {
        return Add(std::span<const double>(Levels.begin(), Levels.size()));
    }

    /// Energetic difference A minus B: what remains of A when B is taken away. A difference of
    /// zero or less gives the empty level. No threshold of its own.
    static double Subtract(double A, double B);

    /// Classifies L by its value rounded to 0.01 dB (ties to even).
    static TDecibelStatus StatusOf(double L)
    {
        // Well inside the level range no rounding can reach a boundary.
        if (L > -199.99 && L < 199.99)
            return TDecibelStatus::dsValid;
        return StatusNearLimits(L);
    }

    /// 10^(L/10); 0 at or below -200, 10^20 at or above 200.
    static double LevelToEnergy(double L);
    /// 10 lg E clamped to [-200, 200]; -200 for E <= 0.
    static double EnergyToLevel(double E);

private:
    static TDecibelStatus StatusNearLimits(double L);
};

/// The A-weighted form of linear band level L of band Band in a spectrum of SpectrumSize bands
/// (octave table for 9 bands, one-third-octave table otherwise). A value that is not a level
/// (empty or a sentinel) is returned unchanged, so an empty band stays empty.
double AWeightedLevel(double L, int Band, int SpectrumSize);

/// A-weights a linear band spectrum in place; the spectrum size is the span's length.
void ApplyAWeighting(std::span<double> Levels);
