#pragma once

#include "bandarray.h"
#include "inlinevector.h"
#include "itemextension.h"
#include "picture.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class QIODevice;
class TBinaryStreamer;

/// The empty value of every level, wind speed, power and LAeq that has not been entered.
inline constexpr double EmptyValue = -200.0;
inline constexpr std::int32_t EmptyPower = -200;

/// The most operating modes of a product item and LAeq samples of a measurement item: the pages
/// show at most that many. A file with more is damaged, and the writer refuses to produce one.
inline constexpr int MaxModeCount = 6;
inline constexpr int MaxSampleCount = 6;

/// Weighting of an item's band levels. One byte in memory, a 32-bit integer in the file.
enum TResultType : std::uint8_t
{
    mtAWeighted = 0,
    mtLinear = 1
};

/// The reference air of the density correction, 288 K and 101.3 kPa; a new measurement item's
/// weather.
inline constexpr double ReferenceTemperature = 288.0; ///< K
inline constexpr double ReferencePressure = 101.3;    ///< kPa
/// Whether T K and p kPa are the reference air, whose wind speeds need no density correction.
constexpr bool IsReferenceAir(double T, double p)
{
    return T == ReferenceTemperature && p == ReferencePressure;
}

/// The whole wind speeds an item keeps a value for, 1 to 25 m/s: their count.
inline constexpr int WindSpeedCount = 25;

/// A table indexed by the whole wind speed 1 to 25 m/s.
template <typename T> struct TWindTable
{
    static constexpr int First = 1;
    static constexpr int Last = WindSpeedCount;
    std::array<T, WindSpeedCount> Values{};

    T &operator[](int windSpeed) { return Values[static_cast<std::size_t>(windSpeed - 1)]; }
    const T &operator[](int windSpeed) const
    {
        return Values[static_cast<std::size_t>(windSpeed - 1)];
    }
    void Fill(T value) { Values.fill(value); }
    bool operator==(const TWindTable &) const = default;
};
using TWindSpeeds = TWindTable<double>;
using TWindPower = TWindTable<std::int32_t>;

/// One operating (noise) mode of a product item.
struct TModeInfo
{
    TModeInfo();
    TWindSpeeds Lw;          ///< sound power level in dB(A) as entered, per input wind speed
    TWindPower Power;        ///< electrical power in kW
    TWindSpeeds LwHubHeight; ///< derived: level at each hub-height wind speed
    bool operator==(const TModeInfo &) const = default;
};

class TModeInformationList : public std::vector<TModeInfo>
{
public:
    int Count() const { return static_cast<int>(size()); }
    /// Drops records from the end or appends new ones (all -200); kept records keep their values.
    void Resize(int NewCount);
};

/// Band levels of one point: 9 or 27 values, stored in a block of that size.
using TBandLevels = TBandArray;
/// Coefficients of a fitted polynomial, constant term first.
using TCubicCoefficients = TInlineVector<4>;
using TQuadraticCoefficients = TInlineVector<3>;

/// One background-noise point.
struct TBackgroundMeasurement
{
    explicit TBackgroundMeasurement(int SpectrumSize);
    double V10 = EmptyValue; ///< wind speed at 10 m, m/s; present when > 0
    double Lw = EmptyValue;  ///< overall level, dB
    TBandLevels LwSpectrum;  ///< band levels, dB
    bool operator==(const TBackgroundMeasurement &) const = default;
};

/// One point measured with the turbine running.
struct TMeasurement : TBackgroundMeasurement
{
    explicit TMeasurement(int SpectrumSize);
    TBandLevels CorrectedLw; ///< derived: band levels after background correction
    bool operator==(const TMeasurement &) const = default;
};

/// One measuring point of the directivity correction.
struct TLaEQSample
{
    double LAeq = EmptyValue;          ///< dB(A)
    double BGLAeq = EmptyValue;        ///< background LAeq, dB(A)
    double CorrectedLAeq = EmptyValue; ///< derived, not stored in the file
    double Distance = 0.0;             ///< m; the first sample's is the measuring distance R1
    bool operator==(const TLaEQSample &) const = default;
};

using TMeasurementList = std::vector<TMeasurement>;
using TBackgroundList = std::vector<TBackgroundMeasurement>;

class TDeltaLList : public std::vector<TLaEQSample>
{
public:
    int Count() const { return static_cast<int>(size()); }
    void Resize(int NewCount) { resize(static_cast<std::size_t>(NewCount < 0 ? 0 : NewCount)); }
};

/// A catalogue item: one wind-turbine type. Either a product item or a measurement item, with 9
/// (octave) or 27 (one-third-octave) bands fixed at construction.
class TTurbineInfo
{
public:
    TTurbineInfo(int SpectrumSize, int NrOfModes);
    virtual ~TTurbineInfo() = default;
    TTurbineInfo &operator=(const TTurbineInfo &) = delete;

    const QString &Name() const { return FName; }
    void SetName(const QString &v) { FName = v; }
    const QString &Manufacturer() const { return FManufacturer; }
    void SetManufacturer(const QString &v) { FManufacturer = v; }
    const QString &CVType() const { return FCVType; }
    void SetCVType(const QString &v) { FCVType = v; }
    double HubHeight() const { return FHubHeight; }
    void SetHubHeight(double v) { FHubHeight = v; }
    std::int32_t CutInSpeed() const { return FCutInSpeed; }
    void SetCutInSpeed(std::int32_t v) { FCutInSpeed = v; }
    std::int32_t CutOutSpeed() const { return FCutOutSpeed; }
    void SetCutOutSpeed(std::int32_t v) { FCutOutSpeed = v; }
    double Roughness() const { return FRoughness; }
    void SetRoughness(double v) { FRoughness = v; }
    std::int32_t NrOfModes() const { return FNrOfModes; }
    virtual void SetNrOfModes(std::int32_t Value) = 0;
    TEntryPicture &EntryImage() { return FEntryImage; }
    const TEntryPicture &EntryImage() const { return FEntryImage; }
    QStringList &Notes() { return FNotes; }
    const QStringList &Notes() const { return FNotes; }
    double Modified() const { return FModified; }
    void SetModified(double v) { FModified = v; }
    double DirectionCorrection() const { return FDirectionCorrection; }
    void SetDirectionCorrection(double v) { FDirectionCorrection = v; }
    double RotorWidth() const { return FRotorWidth; }
    void SetRotorWidth(double v) { FRotorWidth = v; }
    std::int32_t SpectrumSize() const { return FSpectrumSize; }
    TResultType ResultType() const { return FResultType; }
    void SetResultType(TResultType v) { FResultType = v; }
    /// What the item holds beyond its 1.4 record; written after the catalogue's end marker.
    TItemExtension &Extension() { return FExtension; }
    const TItemExtension &Extension() const { return FExtension; }

    /// Resets the general data: name (a new item's, in the program's language), identity, turbine
    /// data, picture, date, notes, ΔL and the default reference spectrum and mid-band frequencies
    /// of the band count.
    void Clear();

    /// Writes the item's record in the current (1.4) layout. Throws TCatalogueError when the
    /// picture cannot be written as a bitmap.
    virtual void SaveToStream(TBinaryStreamer &FS, QIODevice &AStream) const = 0;
    /// Reads the record that follows the kind field into this freshly constructed item. Throws
    /// TCatalogueError naming what was wrong when the data is damaged or ends early; the
    /// version-1.1 reader returns false instead.
    virtual bool LoadFromStream(TBinaryStreamer &FS, QIODevice &AStream) = 0;
    /// The same item again: every field, stored or derived, the name and the extension data
    /// included, so that the copy writes the same bytes as the item. Undo keeps its snapshots so.
    virtual std::unique_ptr<TTurbineInfo> Copy() const = 0;
    /// A new item for the catalogue made from this one: a Copy named "复制" and the item's name,
    /// in the program's language.
    std::unique_ptr<TTurbineInfo> Clone() const;
    /// Smallest and largest result level; -200 for each when there is none. A level that is not
    /// a finite number (from a damaged or hand-made file) is none.
    virtual void getMinMaxResults(double &Min, double &Max) const = 0;

    /// "倍频程" for 9 bands, "1/3倍频程" otherwise, in the program's language.
    QString getSpectrumDescription() const;
    /// "产品信息" or "测量", in the program's language.
    virtual QString getClassType() const = 0;

    std::vector<double> Spectrum; ///< reference spectrum, dB relative to the overall level

protected:
    /// Every field is copied; only Copy copies, so that an item is never cut down to its base.
    TTurbineInfo(const TTurbineInfo &) = default;
    void SetNrOfModesField(std::int32_t v) { FNrOfModes = v; }
    /// The values shared by both kinds' records, name to result type.
    void SaveGeneralData(TBinaryStreamer &FS) const;
    void LoadGeneralData(TBinaryStreamer &FS);
    /// The picture as it is written: empty when there is none. Throws TCatalogueError when a
    /// picture cannot be encoded.
    QByteArray PictureBytes() const;

    QString FName;
    QString FManufacturer;
    QString FCVType;
    double FHubHeight = 0;
    std::int32_t FCutInSpeed = 0;
    std::int32_t FCutOutSpeed = 0;
    double FRoughness = 0;
    std::int32_t FNrOfModes = 0;
    TEntryPicture FEntryImage;
    QStringList FNotes;
    double FModified = 0;
    double FDirectionCorrection = 0;
    double FRotorWidth = 0;
    std::int32_t FSpectrumSize = 0;
    TResultType FResultType = mtAWeighted;
    TItemExtension FExtension;
};

/// Manufacturer's data: Lw and power per wind speed for each operating mode.
class TTurbineProductInformation : public TTurbineInfo
{
public:
    TTurbineProductInformation(int SpectrumSize, int NrOfModes);

    TModeInformationList &ModeInformationList() { return FModeInformationList; }
    const TModeInformationList &ModeInformationList() const { return FModeInformationList; }
    /// 0: the mode tables are given against V10; 1: against the hub-height wind speed.
    std::int32_t InputType() const { return FInputType; }
    void SetInputType(std::int32_t v) { FInputType = v; }

    void SetNrOfModes(std::int32_t Value) override;
    void SaveToStream(TBinaryStreamer &FS, QIODevice &AStream) const override;
    bool LoadFromStream(TBinaryStreamer &FS, QIODevice &AStream) override;
    std::unique_ptr<TTurbineInfo> Copy() const override;
    void getMinMaxResults(double &Min, double &Max) const override;
    QString getClassType() const override;

protected:
    TTurbineProductInformation(const TTurbineProductInformation &) = default;
    /// Reads the record after the kind field; version-1.2 records have no input type.
    void LoadRecord(TBinaryStreamer &FS, bool WithInputType);

    TModeInformationList FModeInformationList;
    std::int32_t FInputType = 0;
};

/// The data of a sound power measurement: measured and background points and LAeq samples.
class TTurbineMeasurementInformation : public TTurbineInfo
{
public:
    explicit TTurbineMeasurementInformation(int SpectrumSize);

    std::int32_t NrOfPoints() const { return FNrOfPoints; }
    void SetNrOfPoints(std::int32_t v) { FNrOfPoints = v; }
    double Temp() const { return FT; }
    void SetTemp(double v) { FT = v; }
    double Pressure() const { return FP; }
    void SetPressure(double v) { FP = v; }
    std::int32_t VMax() const { return FVMax; }
    void SetVMax(std::int32_t v) { FVMax = v; }
    std::int32_t BackgroundCorrectionType() const { return FBackgroundCorrectionType; }
    void SetBackgroundCorrectionType(std::int32_t v) { FBackgroundCorrectionType = v; }

    void SetNrOfModes(std::int32_t Value) override;
    void SaveToStream(TBinaryStreamer &FS, QIODevice &AStream) const override;
    bool LoadFromStream(TBinaryStreamer &FS, QIODevice &AStream) override;
    std::unique_ptr<TTurbineInfo> Copy() const override;
    void getMinMaxResults(double &Min, double &Max) const override;
    QString getClassType() const override;

    /// Measured points whose V10 is above 0.
    int NrOfValidMeasurement() const;
    /// Background points whose V10 is above 0.
    int NrOfValidBackgroundMeasurements() const;

    TMeasurementList MeasurementList;
    TBackgroundList BackgroundList;
    TDeltaLList DeltaLList;
    /// Derived, not stored: cubic coefficients per band (constant term first), last for the total.
    std::vector<TCubicCoefficients> ResVector;
    /// Derived, not stored: quadratic background coefficients per band, last for the total.
    std::vector<TQuadraticCoefficients> BGResVector;
    /// Derived and stored: total sound power level per hub-height wind speed, ΔL included.
    TWindSpeeds Lw;

protected:
    TTurbineMeasurementInformation(const TTurbineMeasurementInformation &) = default;
    /// Reads the record after the kind field; version-1.2 records have no background correction
    /// type.
    void LoadRecord(TBinaryStreamer &FS, bool WithBackgroundCorrectionType);

    std::int32_t FNrOfPoints = 1;
    double FT = ReferenceTemperature;
    double FP = ReferencePressure;
    std::int32_t FVMax = 0;
    std::int32_t FBackgroundCorrectionType = 1;
};
