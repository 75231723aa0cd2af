/*
 * Builds catalogues in memory, passes them through the save and load code, and checks items field
 * by field. The save helper writes the items and then the end part. The load helper reads them
 * back in that order and touches the end part only on request, so a test can stop after the items.
 * MakeProduct and MakeMeasurement fill items with values that differ by band, wind speed index and
 * mode, so a swapped or shifted field shows up in ExpectSameItem. That comparison covers neither
 * the extension data nor the result vectors, which tests compare themselves.
 */
#pragma once

#include "binarystreamer.h"
#include "turbinedatabase.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <memory>

/// The whole file as SaveToFile writes it, into memory.
inline QByteArray SaveToBytes(const TTurbineDatabase &db)
{
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    TBinaryStreamer FS(&out);
    db.SaveToStream(FS, out);
    db.SaveEndToStream(FS);
    // EXPECT rather than ASSERT, because a fatal assertion needs a function that returns void; the
    // bytes are returned even after a failure.
    EXPECT_FALSE(FS.ErrorEncountered());
    return out.data();
}

/// Loads through LoadFromStream from memory; throws what the load throws. With WholeFile the end
/// marker and the extension record are read after the items, as LoadFromFile does.
inline bool LoadFromBytes(TTurbineDatabase &db, const QByteArray &bytes, bool buffered = false,
                          bool WholeFile = false)
{
    QBuffer in;
    // The data has to be set before the buffer is opened, since QBuffer ignores setData while it
    // is open.
    in.setData(bytes);
    in.open(QIODevice::ReadOnly);
    TBinaryStreamer FS;
    // The streamer is built without a device so that the buffering mode can be set before
    // streaming starts.
    FS.SetBuffered(buffered);
    FS.StartStreaming(&in);
    const bool loaded = db.LoadFromStream(FS, in);
    // The end part follows directly after the last item, so it is read only when the items loaded
    // and the stream stands there.
    if (loaded && WholeFile)
        db.LoadEndFromStream(FS, in);
    return loaded;
}

/// Loads the whole file from memory as LoadFromFile does, end marker and extension record included.
inline bool LoadWholeBytes(TTurbineDatabase &db, const QByteArray &bytes, bool buffered = true)
{
    // Buffered by default, unlike LoadFromBytes, whose default is unbuffered.
    return LoadFromBytes(db, bytes, buffered, true);
}

// A file that cannot be opened is a non-fatal failure here, and the caller goes on with an empty
// array.
inline QByteArray ReadFile(const QString &path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    return f.readAll();
}

// The fatal assertions leave this helper only; the calling test continues after a failure.
inline void WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    // Comparing the count catches a short write as well as the -1 that QFile returns on an error.
    ASSERT_EQ(f.write(bytes), bytes.size());
}

/// A picture with some structure, so that a wrong row order or channel shows.
inline QImage TestImage(int w = 7, int h = 5)
{
    // Red grows with x, green with y, and blue falls with x. Pixel (2, 3) is (60, 120, 180). In an
    // image taller than 7 rows green passes 255 and qRgb keeps the low 8 bits, so row 8 gives 320
    // - 256 = 64, still different from the other rows up to there.
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb(30 * x, 40 * y, 200 - 10 * x));
    return image;
}

// The caller owns the item and can still change it before moving it into a database.
inline std::unique_ptr<TTurbineProductInformation> MakeProduct(int bands)
{
    auto p = std::make_unique<TTurbineProductInformation>(bands, 3);
    p->SetName(QStringLiteral("风机 A-1"));
    p->SetManufacturer(QStringLiteral("金风科技"));
    p->SetCVType(QStringLiteral("GW 121/2500"));
    p->SetHubHeight(90.5);
    p->SetRotorWidth(121);
    p->SetCutInSpeed(3);
    p->SetCutOutSpeed(22);
    p->SetRoughness(0.1);
    p->SetResultType(mtLinear);
    p->SetModified(44927);
    p->SetInputType(1);
    p->Notes() << QStringLiteral("第一行备注") << QString() << QStringLiteral("line 3");
    for (std::size_t b = 0; b < p->Spectrum.size(); ++b)
        p->Spectrum[b] = -30 + 0.75 * static_cast<double>(b);
    int m = 0;
    for (TModeInfo &mode : p->ModeInformationList()) {
        // Only indices 4 to 20 are set; the rest keep what the constructor gave them.
        for (int v = 4; v <= 20; ++v) {
            // The mode number m keeps the modes apart: at v = 10 the second mode has Lw 97, Power
            // 999 and LwHubHeight 98.
            mode.Lw[v] = 95 + m + v * 0.1;
            mode.Power[v] = 100 * v - m;
            mode.LwHubHeight[v] = 96 + m + v * 0.1;
        }
        ++m;
    }
    p->EntryImage().SetImage(TestImage());
    return p;
}

inline std::unique_ptr<TTurbineMeasurementInformation> MakeMeasurement(int bands)
{
    auto m = std::make_unique<TTurbineMeasurementInformation>(bands);
    m->SetName(QStringLiteral("测量 2023"));
    m->SetManufacturer(QStringLiteral("Vestas"));
    m->SetHubHeight(105);
    m->SetResultType(mtLinear);
    m->SetModified(45000);
    m->SetNrOfPoints(2);
    m->SetTemp(281.5);
    m->SetPressure(99.8);
    m->SetVMax(9);
    m->SetBackgroundCorrectionType(2);
    m->SetDirectionCorrection(-1.25);
    m->Notes() << QStringLiteral("背景噪声较高");
    for (std::size_t b = 0; b < m->Spectrum.size(); ++b)
        m->Spectrum[b] = -20 - static_cast<double>(b);
    for (int v = 1; v <= 25; ++v)
        m->Lw[v] = 90 + v * 0.5;
    for (int i = 0; i < 3; ++i) {
        // The reference is used within this pass only, because the next emplace_back may move the
        // elements.
        TMeasurement &point = m->MeasurementList.emplace_back(bands);
        point.V10 = 4 + i;
        point.Lw = 80 + i;
        for (int b = 0; b < bands; ++b) {
            point.LwSpectrum[static_cast<std::size_t>(b)] = 60 + b + i;
            // Half a unit below LwSpectrum in the same band, so the two arrays cannot be exchanged
            // unnoticed.
            point.CorrectedLw[static_cast<std::size_t>(b)] = 59.5 + b + i;
        }
    }
    TBackgroundMeasurement &bg = m->BackgroundList.emplace_back(bands);
    bg.V10 = 5;
    bg.Lw = 45;
    for (int b = 0; b < bands; ++b)
        bg.LwSpectrum[static_cast<std::size_t>(b)] = 30 + b;
    m->DeltaLList.Resize(2);
    m->DeltaLList[0] = {70, 50, -200, 150};
    m->DeltaLList[1] = {71, 52, -200, 160};
    m->EntryImage().SetImage(TestImage(4, 9));
    return m;
}

// QImage's comparison also looks at the pixel format, so both sides are brought to one format
// first.
inline QImage Rgb(const QImage &image)
{
    return image.convertToFormat(QImage::Format_RGB32);
}

/// Every stored field of two items of the same kind agrees.
inline void ExpectSameItem(const TTurbineInfo &a, const TTurbineInfo &b)
{
    EXPECT_EQ(a.getClassType(), b.getClassType());
    EXPECT_EQ(a.SpectrumSize(), b.SpectrumSize());
    EXPECT_EQ(a.Name(), b.Name());
    EXPECT_EQ(a.Manufacturer(), b.Manufacturer());
    EXPECT_EQ(a.CVType(), b.CVType());
    EXPECT_EQ(a.HubHeight(), b.HubHeight());
    EXPECT_EQ(a.RotorWidth(), b.RotorWidth());
    EXPECT_EQ(a.CutInSpeed(), b.CutInSpeed());
    EXPECT_EQ(a.CutOutSpeed(), b.CutOutSpeed());
    EXPECT_EQ(a.Roughness(), b.Roughness());
    EXPECT_EQ(a.NrOfModes(), b.NrOfModes());
    EXPECT_EQ(a.ResultType(), b.ResultType());
    EXPECT_EQ(a.Spectrum, b.Spectrum);
    EXPECT_EQ(a.Modified(), b.Modified());
    EXPECT_EQ(a.Notes(), b.Notes());
    EXPECT_EQ(a.DirectionCorrection(), b.DirectionCorrection());
    EXPECT_EQ(a.EntryImage().IsEmpty(), b.EntryImage().IsEmpty());
    if (!a.EntryImage().IsEmpty() && !b.EntryImage().IsEmpty()) {
        EXPECT_EQ(Rgb(a.EntryImage().Image()), Rgb(b.EntryImage().Image()));
    }
    // The type of a decides which fields are compared. If b is of another kind its cast gives
    // null, and the assertion returns before it is used.
    if (auto *pa = dynamic_cast<const TTurbineProductInformation *>(&a)) {
        auto *pb = dynamic_cast<const TTurbineProductInformation *>(&b);
        ASSERT_NE(pb, nullptr);
        EXPECT_EQ(pa->InputType(), pb->InputType());
        EXPECT_EQ(pa->ModeInformationList(), pb->ModeInformationList());
    } else {
        auto *ma = dynamic_cast<const TTurbineMeasurementInformation *>(&a);
        auto *mb = dynamic_cast<const TTurbineMeasurementInformation *>(&b);
        ASSERT_NE(ma, nullptr);
        ASSERT_NE(mb, nullptr);
        EXPECT_EQ(ma->NrOfPoints(), mb->NrOfPoints());
        EXPECT_EQ(ma->Temp(), mb->Temp());
        EXPECT_EQ(ma->Pressure(), mb->Pressure());
        EXPECT_EQ(ma->VMax(), mb->VMax());
        EXPECT_EQ(ma->BackgroundCorrectionType(), mb->BackgroundCorrectionType());
        EXPECT_EQ(ma->Lw, mb->Lw);
        EXPECT_EQ(ma->MeasurementList, mb->MeasurementList);
        EXPECT_EQ(ma->BackgroundList, mb->BackgroundList);
        EXPECT_EQ(ma->DeltaLList, mb->DeltaLList);
    }
}
