/*
 * Keeps the band tables as constants and hands one out by spectrum size. The four selectors test
 * the size in the same way, so tables fetched for one size line up element by element. The spans
 * they return view static arrays and own nothing.
 */
#include "bandtables.h"

const std::array<double, OctaveBandCount> OctaveCentres = {31.5, 63,   125,  250, 500,
                                                           1000, 2000, 4000, 8000};

// Octave k has its centre at element 3k + 1: 1000 Hz is octave 5 and element 16.
const std::array<double, ThirdOctaveBandCount> ThirdOctaveCentres = {
    25,  31.5, 40,   50,   63,   80,   100,  125,  160,  200,  250,  315,  400,  500,
    630, 800,  1000, 1250, 1600, 2000, 2500, 3150, 4000, 5000, 6300, 8000, 10000};

const std::array<double, OctaveBandCount> AWeightOctave = {-39.4, -26.2, -16.1, -8.6, -3.2,
                                                           0.0,   1.2,   1.0,   -1.1};

// Elements 3k + 1 repeat AWeightOctave, as -8.6 dB for 250 Hz at element 10, so the two tables
// must change together.
const std::array<double, ThirdOctaveBandCount> AWeightThirdOctave = {
    -44.7, -39.4, -34.6, -30.2, -26.2, -22.5, -19.1, -16.1, -13.4, -10.9, -8.6, -6.6, -4.8, -3.2,
    -1.9,  -0.8,  0.0,   0.6,   1.0,   1.2,   1.3,   1.2,   1.0,   0.5,   -0.1, -1.1, -2.5};

const std::array<double, OctaveBandCount> CWeightOctave = {-3.0, -0.8, -0.2, 0.0, 0.0,
                                                           0.0,  -0.2, -0.8, -3.0};

// Agrees with CWeightOctave at elements 3k + 1 in the same way, as -0.8 dB for 4000 Hz at element
// 22.
const std::array<double, ThirdOctaveBandCount> CWeightThirdOctave = {
    -4.4, -3.0, -2.0, -1.3, -0.8, -0.5, -0.3, -0.2, -0.1, 0.0,  0.0,  0.0,  0.0, 0.0,
    0.0,  0.0,  0.0,  0.0,  -0.1, -0.2, -0.3, -0.5, -0.8, -1.3, -2.0, -3.0, -4.4};

const std::array<double, OctaveBandCount> DefaultOctaveSpectrum = {-25.1, -16.6, -11.0, -7.4, -5.4,
                                                                   -5.5,  -8.3,  -12.0, -24.0};

// A table of its own, not the octave table spread over thirds: each octave's value is repeated
// for its three one-third-octave bands.
const std::array<double, ThirdOctaveBandCount> DefaultThirdOctaveSpectrum = {
    -14.7, -14.7, -14.7, -20.3, -20.3, -20.3, -15.7, -15.7, -15.7,
    -12.1, -12.1, -12.1, -10.8, -10.8, -10.8, -10.5, -10.5, -10.5,
    -13.1, -13.1, -13.1, -16.7, -16.7, -16.7, -28.7, -28.7, -28.7};

std::span<const double> BandCentres(int spectrumSize)
{
    if (spectrumSize == OctaveBandCount)
        return OctaveCentres;
    return ThirdOctaveCentres;
}

std::span<const double> AWeighting(int spectrumSize)
{
    // Sizes other than 9, 0 included, get 27 elements, so the span's length does not prove how
    // many bands the caller has.
    if (spectrumSize == OctaveBandCount)
        return AWeightOctave;
    return AWeightThirdOctave;
}

std::span<const double> CWeighting(int spectrumSize)
{
    if (spectrumSize == OctaveBandCount)
        return CWeightOctave;
    return CWeightThirdOctave;
}

std::span<const double> DefaultSpectrum(int spectrumSize)
{
    if (spectrumSize == OctaveBandCount)
        return DefaultOctaveSpectrum;
    return DefaultThirdOctaveSpectrum;
}
