#pragma once

// Small catalogue items for the report tests: every printed value is distinct enough to be found
// in the text of the PDF.

#include "tdatetime.h"
#include "turbineinfo.h"

#include <QDate>
#include <QImage>
#include <QPainter>

#include <memory>

inline void FillGeneral(TTurbineInfo &Item, const QString &Name)
{
    Item.SetName(Name);
    Item.SetManufacturer(QStringLiteral("Vestas 风能"));
    Item.SetCVType(QStringLiteral("V90-2MW"));
    Item.SetHubHeight(80.5);
    Item.SetRotorWidth(90);
    Item.SetCutInSpeed(4);
    Item.SetCutOutSpeed(25);
    Item.SetRoughness(0.03);
    Item.SetDirectionCorrection(1.25);
    Item.SetModified(DateToDateTime(QDate(2024, 5, 1)));
    Item.Notes() = QStringList{QStringLiteral("第一行备注"), QStringLiteral("Second note")};
    // Levels of a spectrum; index i holds -(i + 1) - i/100 so each reads differently.
    for (std::size_t i = 0; i < Item.Spectrum.size(); ++i)
        Item.Spectrum[i] = -double(i + 1) - double(i) / 100.0;
}

/// A product item of Modes modes. Mode m (1-based) has Lw 90 + m + k/4 at wind speed k, power
/// 100 m + k, and hub-height levels 100 + m + k/8; at 7 m/s both levels are empty.
inline std::unique_ptr<TTurbineProductInformation> MakeProduct(int Bands, int Modes,
                                                               const QString &Name)
{
    auto item = std::make_unique<TTurbineProductInformation>(Bands, Modes);
    FillGeneral(*item, Name);
    for (int m = 1; m <= Modes; ++m) {
        TModeInfo &mode = item->ModeInformationList()[static_cast<std::size_t>(m - 1)];
        for (int k = 1; k <= 25; ++k) {
            mode.Lw[k] = 90 + m + k / 4.0;
            mode.Power[k] = 100 * m + k;
            mode.LwHubHeight[k] = 100 + m + k / 8.0;
        }
        mode.Lw[7] = EmptyValue;
        mode.LwHubHeight[7] = EmptyValue;
        mode.Power[7] = 0;
    }
    return item;
}

/// A measurement item with 3 valid of 4 measured points, 2 valid of 3 background points, and
/// results 95 + k/8 (k = 1 .. 25) except an empty value at 3 m/s.
inline std::unique_ptr<TTurbineMeasurementInformation> MakeMeasurement(int Bands,
                                                                       const QString &Name)
{
    auto item = std::make_unique<TTurbineMeasurementInformation>(Bands);
    FillGeneral(*item, Name);
    item->SetTemp(283.5);
    item->SetPressure(99.8);
    for (int i = 0; i < 4; ++i) {
        item->MeasurementList.emplace_back(Bands);
        item->MeasurementList.back().V10 = i < 3 ? 5.0 + i : 0.0;
    }
    for (int i = 0; i < 3; ++i) {
        item->BackgroundList.emplace_back(Bands);
        item->BackgroundList.back().V10 = i < 2 ? 4.0 + i : EmptyValue;
    }
    for (int k = 1; k <= 25; ++k)
        item->Lw[k] = 95 + k / 8.0;
    item->Lw[3] = EmptyValue;
    return item;
}

/// A chart stand-in: a white picture with a black frame and a diagonal.
inline QImage MakeChart(int Width, int Height)
{
    QImage image(Width, Height, QImage::Format_RGB888);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setPen(QPen(Qt::black, 3));
    p.drawRect(1, 1, Width - 3, Height - 3);
    p.drawLine(0, Height, Width, 0);
    return image;
}
