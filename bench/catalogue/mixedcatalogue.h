#pragma once

// A large catalogue of every kind of item, for the benchmarks of loading, saving and dumping.
// Items cycle through four kinds: an octave product item with three modes, a one-third-octave
// product item with six modes, and octave and one-third-octave measurement items with 20 measured
// points, 5 background points and three LAeq samples. An item averages about 5 kB in the file.
#include "turbinedatabase.h"
#include "turbineinfo.h"

#include <QString>

#include <memory>

namespace MixedCatalogue {

inline void FillGeneral(TTurbineInfo &item, int index)
{
    item.SetName(QStringLiteral("风机 %1").arg(index));
    item.SetManufacturer(QStringLiteral("示例风电设备有限公司"));
    item.SetCVType(QStringLiteral("CV-%1").arg(1000 + index % 3000));
    item.SetHubHeight(80 + index % 60);
    item.SetModified(45000 + index % 1000);
    item.Notes().append(QStringLiteral("生成的条目 %1").arg(index));
}

inline std::unique_ptr<TTurbineInfo> Product(int index, int bands, int modes)
{
    auto item = std::make_unique<TTurbineProductInformation>(bands, modes);
    FillGeneral(*item, index);
    for (int m = 0; m < modes; ++m) {
        TModeInfo &mode = item->ModeInformationList()[static_cast<std::size_t>(m)];
        for (int v = 3; v <= 25; ++v) {
            mode.Lw[v] = 95 + 0.3 * v - m + 0.001 * (index % 100);
            mode.Power[v] = 100 * v;
            mode.LwHubHeight[v] = mode.Lw[v] + 0.5;
        }
    }
    return item;
}

inline std::unique_ptr<TTurbineInfo> Measurement(int index, int bands)
{
    auto item = std::make_unique<TTurbineMeasurementInformation>(bands);
    FillGeneral(*item, index);
    const auto n = static_cast<std::size_t>(bands);
    for (int v = 1; v <= 25; ++v)
        item->Lw[v] = 90 + 0.1 * v;
    item->MeasurementList.reserve(20);
    for (int p = 0; p < 20; ++p) {
        TMeasurement &point = item->MeasurementList.emplace_back(bands);
        point.V10 = 3 + 0.4 * p;
        point.Lw = 95 + 0.01 * (index % 100);
        for (std::size_t b = 0; b < n; ++b) {
            point.LwSpectrum[b] = 60 + static_cast<double>(b) + 0.001 * p;
            point.CorrectedLw[b] = 59 + static_cast<double>(b) + 0.001 * p;
        }
    }
    for (int p = 0; p < 5; ++p) {
        TBackgroundMeasurement &point = item->BackgroundList.emplace_back(bands);
        point.V10 = 3 + 2 * p;
        point.Lw = 45 + p;
        for (std::size_t b = 0; b < n; ++b)
            point.LwSpectrum[b] = 30 + 0.2 * static_cast<double>(b);
    }
    item->SetNrOfPoints(3);
    item->DeltaLList.Resize(3);
    for (int k = 0; k < 3; ++k) {
        TLaEQSample &sample = item->DeltaLList[static_cast<std::size_t>(k)];
        sample.Distance = 150 + 10 * k;
        sample.LAeq = 52 - 0.8 * k;
        sample.BGLAeq = 38;
    }
    return item;
}

inline std::unique_ptr<TTurbineInfo> Item(int index)
{
    switch (index % 4) {
    case 0:
        return Product(index, 9, 3);
    case 1:
        return Product(index, 27, 6);
    case 2:
        return Measurement(index, 9);
    default:
        return Measurement(index, 27);
    }
}

/// Writes a catalogue of count items to path; throws as SaveToFile does.
inline void Generate(const QString &path, int count)
{
    TTurbineDatabase db;
    db.SetDBName(QStringLiteral("混合目录"));
    for (int i = 0; i < count; ++i)
        db.Add(Item(i));
    db.SaveToFile(path);
}

} // namespace MixedCatalogue
