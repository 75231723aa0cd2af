#pragma once

#include <array>
#include <span>

// The fixed frequency-band tables of the two spectrum resolutions: whole octaves (9 bands,
// 31.5 Hz to 8 kHz) and one-third octaves (27 bands, 25 Hz to 10 kHz). Element 0 is the lowest
// band; one-third-octave band k lies in octave k / 3.

inline constexpr int OctaveBandCount = 9;
inline constexpr int ThirdOctaveBandCount = 27;

/// Nominal mid-band frequencies in Hz.
extern const std::array<double, OctaveBandCount> OctaveCentres;
extern const std::array<double, ThirdOctaveBandCount> ThirdOctaveCentres;

/// A-weighting corrections in dB, added to a linear level.
extern const std::array<double, OctaveBandCount> AWeightOctave;
extern const std::array<double, ThirdOctaveBandCount> AWeightThirdOctave;

/// C-weighting corrections in dB, added to a linear level (the standard weighting curve at the
/// nominal mid-band frequencies, to 0.1 dB).
extern const std::array<double, OctaveBandCount> CWeightOctave;
extern const std::array<double, ThirdOctaveBandCount> CWeightThirdOctave;

/// Reference spectra (dB relative to the overall level) that a newly cleared item receives.
extern const std::array<double, OctaveBandCount> DefaultOctaveSpectrum;
extern const std::array<double, ThirdOctaveBandCount> DefaultThirdOctaveSpectrum;

// Code that chooses between the two resolutions tests for 9 bands and takes the one-third-octave
// table for every other size.
std::span<const double> BandCentres(int spectrumSize);
std::span<const double> AWeighting(int spectrumSize);
std::span<const double> CWeighting(int spectrumSize);
std::span<const double> DefaultSpectrum(int spectrumSize);
