#pragma once
// What an item holds beyond its 1.4 record: data that sources give and the record has no place
// for. It is stored in the extension record after the catalogue's end marker, which programs that
// read only the 1.4 record never see (the README describes the record).

#include <QJsonObject>

#include <optional>
#include <vector>

/// The band levels a source gives for one wind speed.
struct TSpeedSpectrum
{
    double WindSpeed = 0;       ///< hub-height wind speed, m/s
    std::vector<double> Levels; ///< dB, one per band of the item, lowest band first
    bool operator==(const TSpeedSpectrum &) const = default;
};

/// What one operating mode holds beyond its tables.
struct TModeExtension
{
    /// The margin in dB the source gives with the mode's levels, when it gives one.
    std::optional<double> Margin;
    /// The wind speeds (m/s) the source gave levels at. A table value at any other wind speed was
    /// interpolated or held by the program, not given.
    std::vector<double> WindSpeeds;
    /// The source's band levels per wind speed.
    std::vector<TSpeedSpectrum> Spectra;

    bool IsEmpty() const { return !Margin && WindSpeeds.empty() && Spectra.empty(); }
    bool operator==(const TModeExtension &) const = default;
};

/// The extension data of one item.
class TItemExtension
{
public:
    /// By the index of the item's mode; a product item has at most as many as modes.
    std::vector<TModeExtension> Modes;
    /// Settings that analyses keep with the item, under names of their own.
    QJsonObject Settings;

    /// True when nothing is held: an item like that writes no extension data.
    bool IsEmpty() const;
    bool operator==(const TItemExtension &) const = default;

    /// Drops the data of the modes from Count on, when an item's modes are cut to Count.
    void DropModesFrom(int Count);

    /// The JSON form (keys Modes and Settings, each only when it holds something).
    QJsonObject ToJson() const;
    /// The JSON form as compact UTF-8 text; the same data gives the same text.
    QByteArray ToJsonText() const;
    /// Reads the JSON form for an item of Bands bands and ModeCount modes, and checks it as Check
    /// does. Throws TCatalogueError whose message starts with the path of the wrong value.
    static TItemExtension FromJson(const QJsonObject &Json, int Bands, int ModeCount);
    /// Fails with TCatalogueError when the data does not fit an item of Bands bands and ModeCount
    /// modes or holds a number that JSON cannot: the writer refuses what the reader would not take
    /// back.
    void Check(int Bands, int ModeCount) const;
};
