// cvtool analyse and declare end to end: the sample's measurement item binned on both axes, and
// declared values over three measurements of one type, added to a catalogue as a product item.

#include "childprocess.h"
#include "turbinedatabase.h"
#include "turbineinfo.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace {

const QString Tool = QStringLiteral(CVTOOL_PATH);
const QString Sample = QStringLiteral(CORVANE_SOURCE_DIR "/examples/sample.cv");

TChildResult RunTool(const QStringList &args)
{
    return RunChild({.Program = Tool, .Args = args, .Name = "cvtool"});
}

QJsonObject RunJson(const QStringList &args)
{
    const TChildResult r = RunTool(args);
    EXPECT_EQ(r.Exit, 0) << r.Err.toStdString();
    return QJsonDocument::fromJson(r.Out).object();
}

TEST(CvtoolAnalyse, SampleMeasurementOnBothAxes)
{
    // The CV-2000 measurement: H = 100 m over z0 = 0.05 m, 10 points from V10 = 4.2 to 9.9 m/s,
    // density factor 0.998531. Its lowest point lies at V_H = 4.2 · 1.434588 · 0.998531 = 6.0164
    // (bin 6.0) and, since z0 is the reference roughness, at V_S = 4.2 · 0.998531 = 4.1938
    // (bin 4.0).
    for (const auto &[axis, centre, speed] :
         {std::tuple{"vh", 6.0, 6.0164}, std::tuple{"vs", 4.0, 4.1938}}) {
        const QJsonObject a =
            RunJson({QStringLiteral("analyse"), Sample, QStringLiteral("--item"),
                     QStringLiteral("2"), QStringLiteral("--axis"), QLatin1String(axis)});
        EXPECT_EQ(a[QStringLiteral("Axis")].toString(), QLatin1String(axis));
        const QJsonArray bins = a[QStringLiteral("Bins")].toArray();
        ASSERT_FALSE(bins.isEmpty());
        const QJsonObject first = bins[0].toObject();
        EXPECT_EQ(first[QStringLiteral("Centre")].toDouble(), centre) << axis;
        EXPECT_NEAR(first[QStringLiteral("MeanSpeed")].toDouble(), speed, 1e-4) << axis;
        // Every point is in one bin; bins of one point have no u_A and say so.
        int points = 0;
        for (const QJsonValue &v : bins) {
            const QJsonObject bin = v.toObject();
            const int n = bin[QStringLiteral("N")].toInt();
            points += n;
            const QJsonArray marks = bin[QStringLiteral("Marks")].toArray();
            EXPECT_EQ(bin[QStringLiteral("uA")].isNull(), n < 2);
            EXPECT_EQ(marks.contains(QStringLiteral("N < 10")), n < 10);
            EXPECT_EQ(bin[QStringLiteral("BandLw")].toArray().size(), 9);
        }
        EXPECT_EQ(points, 10) << axis;
    }
    // Σ u_B² of the defaults: 0.04 · 4 + 0.01 · 2 + 0.16 + 0.09 = 0.43.
    const QJsonObject a =
        RunJson({QStringLiteral("analyse"), Sample, QStringLiteral("--item"), QStringLiteral("2")});
    EXPECT_NEAR(a[QStringLiteral("uB")].toDouble(), std::sqrt(0.43), 1e-12);
}

TEST(CvtoolAnalyse, Refusals)
{
    struct TCase
    {
        QStringList Args;
        int Exit;
    };
    for (const TCase &c :
         {TCase{{QStringLiteral("analyse"), Sample}, 2},
          TCase{{QStringLiteral("analyse"), Sample, QStringLiteral("--item"), QStringLiteral("2"),
                 QStringLiteral("--axis"), QStringLiteral("v10")},
                2},
          TCase{{QStringLiteral("analyse"), Sample, QStringLiteral("--item"), QStringLiteral("0")},
                1}, // a product item
          TCase{{QStringLiteral("analyse"), Sample, QStringLiteral("--item"), QStringLiteral("9")},
                1},
          TCase{{QStringLiteral("declare"), Sample, QStringLiteral("--items"), QStringLiteral("2")},
                2},
          TCase{
              {QStringLiteral("declare"), Sample, QStringLiteral("--items"), QStringLiteral("2,2")},
              2},
          TCase{{QStringLiteral("declare"), Sample, QStringLiteral("--items"),
                 QStringLiteral("2,3"), QStringLiteral("--sigma-r"), QStringLiteral("-1")},
                2}}) {
        const TChildResult r = RunTool(c.Args);
        EXPECT_EQ(r.Exit, c.Exit) << c.Args.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(r.Out.isEmpty());
    }
}

TEST(CvtoolDeclare, ThreeMeasurementsIntoAProductItem)
{
    // Three measurements of the CV-2000: the sample's, and the same 1 dB louder and 0.5 dB
    // quieter (background as it is).
    QTemporaryDir dir;
    TTurbineDatabase sample;
    ASSERT_TRUE(sample.LoadFromFile(Sample));
    TTurbineDatabase three;
    for (const double shift : {0.0, 1.0, -0.5}) {
        auto item = sample.GetItems(2)->Clone();
        auto &m = dynamic_cast<TTurbineMeasurementInformation &>(*item);
        for (TMeasurement &p : m.MeasurementList)
            for (double &L : p.LwSpectrum)
                L += shift;
        three.Add(std::move(item));
    }
    const QString input = dir.filePath(QStringLiteral("three.cv"));
    three.SaveToFile(input);

    const QString out = dir.filePath(QStringLiteral("declared.cv"));
    const QJsonObject d = RunJson({QStringLiteral("declare"), input, QStringLiteral("--items"),
                                   QStringLiteral("0,1,2"), QStringLiteral("--sigma-r"),
                                   QStringLiteral("1.2"), QStringLiteral("--add-to"), out});
    EXPECT_EQ(d[QStringLiteral("SigmaR")].toDouble(), 1.2);
    const QJsonArray values = d[QStringLiteral("Values")].toArray();
    ASSERT_FALSE(values.isEmpty());
    // Each value from the items' own bins, as analyse gives them.
    const QJsonArray bins = RunJson({QStringLiteral("analyse"), input, QStringLiteral("--item"),
                                     QStringLiteral("1")})[QStringLiteral("Bins")]
                                .toArray();
    for (const QJsonValue &v : values) {
        const QJsonObject value = v.toObject();
        const QJsonArray lw = value[QStringLiteral("Lw")].toArray();
        ASSERT_EQ(lw.size(), 3);
        for (const QJsonValue &b : bins) {
            if (b[QStringLiteral("Centre")] == value[QStringLiteral("Centre")]) {
                EXPECT_EQ(lw[1].toDouble(), b[QStringLiteral("Lw")].toDouble());
            }
        }
        // The louder copy is louder, the quieter one quieter: the levels are per item.
        EXPECT_GT(lw[1].toDouble(), lw[0].toDouble());
        EXPECT_LT(lw[2].toDouble(), lw[0].toDouble());
        const double k = value[QStringLiteral("K")].toDouble();
        const double sigmaP = value[QStringLiteral("SigmaP")].toDouble();
        EXPECT_NEAR(k, 1.645 * std::sqrt(1.44 + sigmaP * sigmaP), 1e-12);
        EXPECT_NEAR(value[QStringLiteral("LWd")].toDouble(),
                    value[QStringLiteral("Mean")].toDouble() + k, 1e-12);
    }

    // The product item: one mode holding L_Wd at the whole speeds, margin 0, sources in the notes.
    TTurbineDatabase added;
    ASSERT_TRUE(added.LoadFromFile(out));
    ASSERT_EQ(added.Count(), 1);
    const auto &product = dynamic_cast<const TTurbineProductInformation &>(*added.GetItems(0));
    EXPECT_EQ(product.Extension().Modes.at(0).Margin, 0.0);
    int whole = 0;
    for (const QJsonValue &v : values) {
        const double centre = v[QStringLiteral("Centre")].toDouble();
        if (centre != std::round(centre))
            continue;
        ++whole;
        EXPECT_DOUBLE_EQ(product.ModeInformationList()[0].Lw[int(centre)],
                         v[QStringLiteral("LWd")].toDouble());
    }
    EXPECT_EQ(int(product.Extension().Modes[0].WindSpeeds.size()), whole);
    EXPECT_TRUE(product.Notes().join(QLatin1Char('\n')).contains(sample.GetItems(2)->Name()));

    // A second run appends to the catalogue.
    RunJson({QStringLiteral("declare"), input, QStringLiteral("--items"), QStringLiteral("0,1"),
             QStringLiteral("--add-to"), out});
    TTurbineDatabase twice;
    ASSERT_TRUE(twice.LoadFromFile(out));
    EXPECT_EQ(twice.Count(), 2);
}

} // namespace
