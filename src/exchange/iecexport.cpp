#include "iecexport.h"

#include "bandtables.h"
#include "datarange.h"
#include "decibel.h"
#include "exchangeerror.h"
#include "itemspectra.h"
#include "measurementlw.h"
#include "productlw.h"
#include "turbineinfo.h"

#include <QCoreApplication>
#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>
#include <memory>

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

/// The acoustic emissions of one mode. Bands without a level in every row (31.5 Hz of a maker's
/// octaves from 63 Hz) are left out of the frequencies, as the source left them out.
QJsonObject Emissions(double margin, const std::vector<double> &speeds,
                      const std::vector<std::vector<double>> &bands,
                      const std::vector<double> &totals, int spectrumSize, bool aWeighted)
{
    QJsonObject ae;
    ae.insert(QStringLiteral("margin"), margin);
    ae.insert(QStringLiteral("weighting"),
              aWeighted ? QStringLiteral("A") : QStringLiteral("None"));
    ae.insert(QStringLiteral("wind_speed"), ToArray(speeds));
    if (!bands.empty() && !bands.front().empty()) {
        const auto centres = BandCentres(spectrumSize);
        std::vector<std::size_t> kept;
        for (std::size_t b = 0; b < centres.size(); ++b)
            if (std::any_of(bands.begin(), bands.end(), [&](const std::vector<double> &row) {
                    return b < row.size() && TDecibel::StatusOf(row[b]) != TDecibelStatus::dsEmpty;
                }))
                kept.push_back(b);
        QJsonArray frequencies;
        for (const std::size_t b : kept)
            frequencies.append(centres[b]);
        ae.insert(QStringLiteral("frequency"), frequencies);
        QJsonArray rows;
        for (const std::vector<double> &row : bands) {
            QJsonArray levels;
            for (const std::size_t b : kept)
                levels.append(row[b]);
            rows.append(levels);
        }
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

/// The whole hub-height wind speeds of an item's operating range, 1 .. 25 m/s.
std::pair<int, int> OperatingSpeeds(const TTurbineInfo &item)
{
    return {std::max(item.CutInSpeed(), TWindSpeeds::First),
            std::min(item.CutOutSpeed(), TWindSpeeds::Last)};
}

/// The power of mode m at the whole hub-height wind speeds inside its entered power, in kW: the
/// entered power itself for a table against the hub-height speed, moved up with the wind profile
/// and interpolated for a table against V10 (inside the operating range, as the level's).
std::vector<std::pair<double, double>> HubHeightPower(const TTurbineProductInformation &item, int m)
{
    std::vector<std::pair<double, double>> power;
    const TModeInfo &info = item.ModeInformationList()[std::size_t(m)];
    if (item.InputType() != 0) {
        for (int v = 1; v <= 25; ++v)
            if (info.Power[v] != EmptyPower)
                power.emplace_back(v, double(info.Power[v]));
        return power;
    }
    const TDataRange range = ProductPowerRange(item, m);
    const TWindSpeeds moved = ProductPowerAtHubHeight(item, m);
    for (int v = 1; v <= 25; ++v)
        if (range.Contains(v) && moved[v] != EmptyValue && std::isfinite(moved[v]))
            power.emplace_back(v, moved[v]);
    return power;
}

void AddProductModes(const TTurbineProductInformation &stored, QJsonArray &modes,
                     QJsonArray &allTotals, QStringList &notices)
{
    // The levels at hub height as the item's pages show them.
    const std::unique_ptr<TTurbineInfo> copy = stored.Copy();
    auto &item = dynamic_cast<TTurbineProductInformation &>(*copy);
    CalcProductLw(item);
    const auto [first, last] = OperatingSpeeds(item);
    QStringList withoutMargin;
    for (int m = 0; m < item.ModeInformationList().Count(); ++m) {
        const TModeInfo &info = item.ModeInformationList()[std::size_t(m)];
        const TModeExtension *kept = std::size_t(m) < item.Extension().Modes.size()
                                         ? &item.Extension().Modes[std::size_t(m)]
                                         : nullptr;
        QJsonObject mode = Mode(m + 1);

        std::vector<double> powerSpeeds, watts;
        for (const auto &[speed, kW] : HubHeightPower(item, m)) {
            powerSpeeds.push_back(speed);
            watts.push_back(kW * 1000.0);
        }
        if (!watts.empty()) {
            QJsonObject wind;
            wind.insert(QStringLiteral("label"), QStringLiteral("wind-speed"));
            wind.insert(QStringLiteral("axis"), 0);
            wind.insert(QStringLiteral("values"), ToArray(powerSpeeds));
            mode.insert(QStringLiteral("parameters"), QJsonArray{wind});
            mode.insert(QStringLiteral("power"), ToArray(watts));
        }

        // The whole hub-height speeds inside the mode's data and the operating range: a level
        // held beyond the data is the program's, not the source's, and is not handed on as data.
        // A mode that its source gave as totals only goes out as totals only.
        const TDataRange range = ProductLevelRange(item, m);
        const bool totalsOnly = kept && !kept->WindSpeeds.empty() && kept->Spectra.empty();
        std::vector<double> levelSpeeds, totals;
        std::vector<std::vector<double>> bands;
        for (int v = first; v <= last; ++v) {
            const double total = info.LwHubHeight[v];
            if (!range.Contains(v) || !IsEnteredLevel(total))
                continue;
            levelSpeeds.push_back(v);
            totals.push_back(total);
            if (!totalsOnly)
                bands.push_back(ModeBandsAt(item, m, v, total));
        }
        if (!bands.empty() &&
            std::any_of(bands.begin(), bands.end(), [](const auto &row) { return row.empty(); }))
            bands.clear();
        if (totals.empty()) {
            notices << QCoreApplication::translate("IecExport",
                                                   "模式 %1 没有声功率级，写出时不带声学排放数据。")
                           .arg(m + 1);
        } else {
            const bool marginKnown = kept && kept->Margin && *kept->Margin >= 0;
            if (!marginKnown)
                withoutMargin << QString::number(m + 1);
            mode.insert(QStringLiteral("acoustic_emissions"),
                        Emissions(marginKnown ? *kept->Margin : 0.0, levelSpeeds, bands, totals,
                                  item.SpectrumSize(), true));
            allTotals.append(Totals(m + 1, levelSpeeds, totals));
        }
        modes.append(mode);
    }
    if (!withoutMargin.isEmpty())
        notices << QCoreApplication::translate(
                       "IecExport", "模式 %1 没有给出裕量，按该标准的要求写为 margin 0 dB。")
                       .arg(withoutMargin.join(
                           QCoreApplication::translate("IecExport", "、", "list of numbers")));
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
    // A measured result has no margin of its own.
    mode.insert(
        QStringLiteral("acoustic_emissions"),
        Emissions(0.0, block.WindSpeeds, block.Bands, block.Totals, item.SpectrumSize(), !linear));
    modes.append(mode);
    allTotals.append(Totals(1, block.WindSpeeds, block.Totals));
}

} // namespace

TIecExport ExportIecDocument(const TTurbineInfo &Item)
{
    TIecExport result;
    QJsonArray modes, totals;
    const auto *product = dynamic_cast<const TTurbineProductInformation *>(&Item);
    if (product)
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
        (Item.CVType().isEmpty() ? Item.Name() : Item.CVType()).left(MaxNameLength);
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
    // The item's own name and notes, which the schema's turbine has no place for: a measurement
    // item, whose name is not its type, comes back by its name.
    own.insert(QStringLiteral("name"), Item.Name());
    own.insert(QStringLiteral("notes"), QJsonArray::fromStringList(Item.Notes()));
    // What the import would otherwise derive again from the rows: the reference spectrum and the
    // extension data as stored (the wind speeds the source gave, its band levels at those
    // speeds, the margins), so that exporting and importing again gives the same item.
    if (product) {
        own.insert(QStringLiteral("reference_spectrum"), ToArray(Item.Spectrum));
        QJsonObject extension = Item.Extension().ToJson();
        if (!extension.contains(QLatin1String("Modes"))) {
            QJsonArray empty;
            for (int m = 0; m < Item.NrOfModes(); ++m)
                empty.append(QJsonObject());
            extension.insert(QStringLiteral("Modes"), empty);
        }
        own.insert(QStringLiteral("extension"), extension);
    } else if (!Item.Extension().Settings.isEmpty()) {
        own.insert(QStringLiteral("extension"),
                   QJsonObject{{QStringLiteral("Settings"), Item.Extension().Settings}});
    }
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
