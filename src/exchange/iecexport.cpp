#include "iecexport.h"

#include "bandtables.h"
#include "datarange.h"
#include "exchangeerror.h"
#include "itemspectra.h"
#include "measurementlw.h"
#include "turbineinfo.h"

#include <QCoreApplication>
#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace {

/// The schema's limit for model and display names.
constexpr int MaxNameLength = 40;

QJsonArray ToArray(const std::vector<double> &values)
{
    QJsonArray array;
    for (double v : values)
        array.append(v);
    return array;
}

QJsonObject Emissions(const std::vector<double> &speeds,
                      const std::vector<std::vector<double>> &bands,
                      const std::vector<double> &totals, int spectrumSize, bool aWeighted)
{
    QJsonObject ae;
    ae.insert(QStringLiteral("margin"), 0);
    ae.insert(QStringLiteral("weighting"),
              aWeighted ? QStringLiteral("A") : QStringLiteral("None"));
    ae.insert(QStringLiteral("wind_speed"), ToArray(speeds));
    if (!bands.empty() && !bands.front().empty()) {
        const auto centres = BandCentres(spectrumSize);
        ae.insert(QStringLiteral("frequency"),
                  ToArray(std::vector<double>(centres.begin(), centres.end())));
        QJsonArray rows;
        for (const std::vector<double> &row : bands)
            rows.append(ToArray(row));
        ae.insert(QStringLiteral("sound_power_level"), rows);
    } else {
        ae.insert(QStringLiteral("sound_power_level"), ToArray(totals));
    }
    return ae;
}

/// The totals of one mode, kept beside the band matrix (the schema's acoustic_emissions holds
/// either bands or totals).
QJsonObject Totals(int number, const std::vector<double> &speeds, const std::vector<double> &totals)
{
    QJsonObject mode;
    mode.insert(QStringLiteral("label"), QStringLiteral("mode_%1").arg(number));
    mode.insert(QStringLiteral("wind_speed"), ToArray(speeds));
    mode.insert(QStringLiteral("sound_power_level"), ToArray(totals));
    return mode;
}

QJsonObject Mode(int number)
{
    QJsonObject mode;
    mode.insert(QStringLiteral("label"), QStringLiteral("mode_%1").arg(number));
    mode.insert(QStringLiteral("name"),
                QCoreApplication::translate("IecExport", "模式 %1").arg(number));
    return mode;
}

/// A product mode's input table at hub height: the wind speed of each entered level.
std::vector<double> HubHeightSpeeds(const TTurbineProductInformation &item)
{
    std::vector<double> speeds(WindSpeedCount);
    for (int v = TWindSpeeds::First; v <= TWindSpeeds::Last; ++v)
        speeds[std::size_t(v - 1)] = v;
    if (item.InputType() == 0 && item.Roughness() != 0) {
        const double f = LogLawFactor(item.HubHeight(), item.Roughness());
        if (std::isfinite(f) && f > 0)
            for (double &s : speeds)
                s *= f;
    }
    return speeds;
}

void AddProductModes(const TTurbineProductInformation &item, QJsonArray &modes,
                     QJsonArray &allTotals, QStringList &notices)
{
    const std::vector<double> speeds = HubHeightSpeeds(item);
    const bool bandsKnown = SpectrumIsComplete(item.Spectrum);
    for (int m = 0; m < item.ModeInformationList().Count(); ++m) {
        const TModeInfo &info = item.ModeInformationList()[std::size_t(m)];
        QJsonObject mode = Mode(m + 1);

        std::vector<double> powerSpeeds, watts;
        for (int v = TWindSpeeds::First; v <= TWindSpeeds::Last; ++v) {
            if (info.Power[v] == EmptyPower)
                continue;
            powerSpeeds.push_back(speeds[std::size_t(v - 1)]);
            watts.push_back(double(info.Power[v]) * 1000.0);
        }
        if (!watts.empty()) {
            QJsonObject wind;
            wind.insert(QStringLiteral("label"), QStringLiteral("wind-speed"));
            wind.insert(QStringLiteral("axis"), 0);
            wind.insert(QStringLiteral("values"), ToArray(powerSpeeds));
            mode.insert(QStringLiteral("parameters"), QJsonArray{wind});
            mode.insert(QStringLiteral("power"), ToArray(watts));
        }

        std::vector<double> levelSpeeds, totals;
        std::vector<std::vector<double>> bands;
        for (int v = TWindSpeeds::First; v <= TWindSpeeds::Last; ++v) {
            if (!(info.Lw[v] > 0))
                continue;
            levelSpeeds.push_back(speeds[std::size_t(v - 1)]);
            totals.push_back(info.Lw[v]);
            if (bandsKnown)
                bands.push_back(SpreadBySpectrum(info.Lw[v], item.Spectrum));
        }
        if (totals.empty())
            notices << QCoreApplication::translate("IecExport",
                                                   "模式 %1 没有声功率级，写出时不带声学排放数据。")
                           .arg(m + 1);
        else {
            mode.insert(QStringLiteral("acoustic_emissions"),
                        Emissions(levelSpeeds, bands, totals, item.SpectrumSize(), true));
            allTotals.append(Totals(m + 1, levelSpeeds, totals));
        }
        modes.append(mode);
    }
}

void AddMeasurementMode(const TTurbineMeasurementInformation &item, QJsonArray &modes,
                        QJsonArray &allTotals)
{
    const bool linear = item.ResultType() == mtLinear;
    const std::vector<TSpectraBlock> blocks = HubHeightSpectra(item, linear);
    if (blocks.empty() || blocks.front().WindSpeeds.empty())
        throw TExchangeError(QCoreApplication::translate(
            "IecExport",
            "该测量项目还没有计算出声功率级（需要有风速的测量点），没有可导出的内容。"));
    // Only the speeds the measured points cover: the levels beyond them are held or
    // extrapolated, and a document hands its levels on as data.
    const TDataRange covered = MeasurementDataRange(item);
    TSpectraBlock block;
    const TSpectraBlock &all = blocks.front();
    for (std::size_t r = 0; r < all.WindSpeeds.size(); ++r)
        if (covered.Contains(all.WindSpeeds[r])) {
            block.WindSpeeds.push_back(all.WindSpeeds[r]);
            block.Bands.push_back(all.Bands[r]);
            block.Totals.push_back(all.Totals[r]);
        }
    if (block.WindSpeeds.empty())
        throw TExchangeError(QCoreApplication::translate(
            "IecExport", "该测量项目的测点没有覆盖任何整数的轮毂高度风速，没有可导出的测量数值。"));
    QJsonObject mode = Mode(1);
    mode.insert(
        QStringLiteral("acoustic_emissions"),
        Emissions(block.WindSpeeds, block.Bands, block.Totals, item.SpectrumSize(), !linear));
    modes.append(mode);
    allTotals.append(Totals(1, block.WindSpeeds, block.Totals));
}

} // namespace

TIecExport ExportIecDocument(const TTurbineInfo &Item)
{
    TIecExport result;
    QJsonArray modes, totals;
    if (const auto *product = dynamic_cast<const TTurbineProductInformation *>(&Item))
        AddProductModes(*product, modes, totals, result.Notices);
    else if (const auto *measurement = dynamic_cast<const TTurbineMeasurementInformation *>(&Item))
        AddMeasurementMode(*measurement, modes, totals);
    bool anyLevels = false;
    for (const QJsonValue &mode : modes)
        anyLevels = anyLevels || mode.toObject().contains(QLatin1String("acoustic_emissions"));
    if (!anyLevels)
        throw TExchangeError(
            QCoreApplication::translate("IecExport", "该项目没有任何声功率级，没有可导出的内容。"));

    QJsonObject turbine;
    const QString model =
        (Item.CVTYpe().isEmpty() ? Item.Name() : Item.CVTYpe()).left(MaxNameLength);
    if (!model.isEmpty())
        turbine.insert(QStringLiteral("model_name"), model);
    if (!Item.Manufacturer().isEmpty()) {
        turbine.insert(QStringLiteral("manufacturer_name"), Item.Manufacturer());
        turbine.insert(QStringLiteral("manufacturer_display_name"),
                       Item.Manufacturer().left(MaxNameLength));
    }
    if (Item.RotorWidth() > 0 && Item.RotorWidth() < 1000)
        turbine.insert(QStringLiteral("rotor_diameter"), Item.RotorWidth());
    if (Item.HubHeight() > 0)
        turbine.insert(QStringLiteral("available_hub_heights"), QJsonArray{Item.HubHeight()});

    QJsonObject curves;
    curves.insert(QStringLiteral("default_operating_mode_label"), QStringLiteral("mode_1"));
    curves.insert(QStringLiteral("operating_modes"), modes);

    QJsonObject metadata;
    metadata.insert(QStringLiteral("term"), QStringLiteral("Source"));
    metadata.insert(QStringLiteral("value"), QStringLiteral("Corvane"));
    QJsonObject date;
    date.insert(QStringLiteral("term"), QStringLiteral("Date"));
    date.insert(
        QStringLiteral("value"),
        QDate(1899, 12, 30).addDays(qint64(std::floor(Item.Modified()))).toString(Qt::ISODate));
    QJsonObject document;
    document.insert(QStringLiteral("metadata"), QJsonArray{metadata, date});

    QJsonObject own;
    own.insert(QStringLiteral("cut_in_speed"), Item.CutInSpeed());
    own.insert(QStringLiteral("cut_out_speed"), Item.CutOutSpeed());
    own.insert(QStringLiteral("total_sound_power_level"), totals);
    QJsonObject data;
    data.insert(QStringLiteral("corvane"), own);
    QJsonObject additional;
    additional.insert(QStringLiteral("data"), data);

    QJsonObject root;
    root.insert(QStringLiteral("document"), document);
    root.insert(QStringLiteral("turbine"), turbine);
    root.insert(QStringLiteral("power_curves"), curves);
    root.insert(QStringLiteral("additional"), additional);
    result.Json = QJsonDocument(root).toJson(QJsonDocument::Indented);
    result.Notices.prepend(QCoreApplication::translate(
        "IecExport",
        "IEC 61400-16 要求的部分数据（推力系数、传动类型、叶片数等）本目录没有保存，因此写出的是"
        "片段：其中各模式的声学排放数据（acoustic_emissions）符合该标准的格式。"));
    return result;
}
