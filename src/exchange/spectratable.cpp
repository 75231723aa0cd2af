#include "spectratable.h"

#include "bandtables.h"
#include "datarange.h"
#include "decibel.h"
#include "exchangeerror.h"
#include "itemspectra.h"
#include "measurementlw.h"
#include "turbineinfo.h"

#include <QCoreApplication>

#include <cmath>

// The texts keep the context of the CSV that first wrote them, so that both exports read alike.

bool SpectraValue(double Value)
{
    return Value > -200.0 && std::isfinite(Value);
}

QString FrequencyLabel(double Hz)
{
    return QString::number(Hz, 'g', 6) + QStringLiteral(" Hz");
}

QString SpectraOutsideDataNote()
{
    return QCoreApplication::translate("SpectraCsv",
                                       "%1 = 否：该风速在数据之外，数值是保持或外推的，"
                                       "不是测量或给出的数值。")
        .arg(QCoreApplication::translate("SpectraCsv", "在数据范围内"));
}

QString SpectraInsideDataOnlyNote()
{
    return QCoreApplication::translate("SpectraCsv",
                                       "只有数据范围内的风速：保持或外推的数值已略去。");
}

QString SpectraMissingBandsNote(const QStringList &Bands, bool Octaves)
{
    return (Octaves ? QCoreApplication::translate("SpectraCsv",
                                                  "缺少三分之一倍频程频带 %1：没有可用的测量点，"
                                                  "含有这些频带的倍频程留空，总计不完整。")
                    : QCoreApplication::translate("SpectraCsv",
                                                  "缺少频带 %1：没有可用的测量点，总计不完整。"))
        .arg(Bands.join(QStringLiteral(" ")));
}

QString SpectraSummedOctavesNote()
{
    return QCoreApplication::translate("SpectraCsv", "倍频程，各为三个三分之一倍频程频带的能量和；"
                                                     "三个频带不全的倍频程留空");
}

QStringList WeightedTotalTitles(bool LowFrequency)
{
    QStringList titles{QStringLiteral("L_WA [dB(A)]"), QStringLiteral("L_WC [dB(C)]"),
                       QStringLiteral("L_WZ [dB]")};
    if (LowFrequency)
        titles << QStringLiteral("L_WA,LF 25-160 Hz [dB(A)]");
    return titles;
}

QString SpectraWeightedTotalsNote()
{
    return QCoreApplication::translate("SpectraCsv",
                                       "L_WA、L_WC、L_WZ 和 L_WA,LF 由各行的三分之一倍频程频带算出"
                                       "（各倍频程是它们的和），计权取三分之一倍频程表");
}

std::vector<double> OctaveBands(std::span<const double> ThirdOctaves)
{
    std::vector<double> octaves(OctaveBandCount, TDecibel::Empty);
    for (std::size_t o = 0; o < octaves.size(); ++o) {
        if (3 * o + 2 >= ThirdOctaves.size())
            break;
        double energy = 0;
        bool complete = true;
        for (std::size_t k = 3 * o; k < 3 * o + 3; ++k) {
            complete = complete && SpectraValue(ThirdOctaves[k]);
            energy += std::pow(10.0, ThirdOctaves[k] / 10.0);
        }
        if (complete)
            octaves[o] = 10.0 * std::log10(energy);
    }
    return octaves;
}

TSpectraTables SpectraTables(const TTurbineInfo &Item, const TSpectraTableOptions &Options)
{
    const auto *product = dynamic_cast<const TTurbineProductInformation *>(&Item);
    // A measurement item has one result, which is its mode 1: a script may ask every item for
    // its first mode.
    const int modes = product ? Item.NrOfModes() : 1;
    if (Options.Mode && (*Options.Mode < 1 || *Options.Mode > modes))
        throw TExchangeError(product ? QCoreApplication::translate(
                                           "SpectraCsv", "该项目没有模式 %1（共有 %2 个模式）。")
                                           .arg(*Options.Mode)
                                           .arg(Item.NrOfModes())
                                     : QCoreApplication::translate(
                                           "SpectraCsv", "测量项目只有一个结果，不能选择模式 %1。")
                                           .arg(*Options.Mode));

    TSpectraTables result;
    result.Product = product != nullptr;
    result.Linear = !product && Item.ResultType() == mtLinear;
    result.Unit = result.Linear ? QStringLiteral("dB") : QStringLiteral("dB(A)");
    const auto centres = BandCentres(Item.SpectrumSize());
    // BandCentres gives the one-third-octave table for every size but 9.
    result.SummedOctaves = Options.Octaves && centres.size() == ThirdOctaveBandCount;
    if (const auto *measurement = dynamic_cast<const TTurbineMeasurementInformation *>(&Item))
        for (const int b : BandsWithoutLevels(*measurement))
            if (std::size_t(b) < centres.size())
                result.MissingBands << FrequencyLabel(centres[std::size_t(b)]);
    if (result.SummedOctaves)
        result.Centres.assign(OctaveCentres.begin(), OctaveCentres.end());
    else
        result.Centres.assign(centres.begin(), centres.end());

    result.ColumnTitles << QCoreApplication::translate("SpectraCsv", "V 轮毂高度 [m/s]");
    for (double hz : result.Centres)
        result.ColumnTitles << FrequencyLabel(hz);
    result.ColumnTitles << QCoreApplication::translate("SpectraCsv", "总计 [%1]").arg(result.Unit)
                        << QCoreApplication::translate("SpectraCsv", "在数据范围内")
                        << QCoreApplication::translate("SpectraCsv", "裕量 [dB]");
    // The power at hub height as the report heads the entered power: which wind speed it
    // stands at, and its unit.
    if (product)
        result.ColumnTitles << QCoreApplication::translate("SpectraCsv", "功率 (V 轮毂高度) [kW]")
                            << QCoreApplication::translate("SpectraCsv", "功率在数据范围内");
    // The weighted totals come last, so that a script reading the columns by position still
    // finds the others where they were.
    result.LowFrequency = centres.size() == ThirdOctaveBandCount;
    result.ColumnTitles << WeightedTotalTitles(result.LowFrequency);
    result.Yes = QCoreApplication::translate("SpectraCsv", "是");
    result.No = QCoreApplication::translate("SpectraCsv", "否");

    // A band without a level is named above and left empty in each row, as the note says.
    for (const TSpectraBlock &block : HubHeightSpectra(Item, result.Linear, true)) {
        if (Options.Mode && block.Mode != *Options.Mode)
            continue;
        TSpectraTable &table = result.Tables.emplace_back();
        table.Mode = block.Mode;
        table.Title = product ? QCoreApplication::translate("SpectraCsv", "模式 %1").arg(block.Mode)
                              : QCoreApplication::translate("SpectraCsv", "测量结果");
        const std::size_t modeIndex = std::size_t(block.Mode - 1);
        if (modeIndex < Item.Extension().Modes.size())
            table.Margin = Item.Extension().Modes[modeIndex].Margin;
        const TDataRange range = LevelRange(Item, block.Mode - 1);
        // Power stands at the hub-height speed as the levels do, moved from the entered speeds,
        // and is held beyond them as they are.
        const TWindSpeeds power =
            product ? ProductPowerAtHubHeight(*product, block.Mode - 1) : TWindSpeeds{};
        const TDataRange powerRange =
            product ? ProductPowerRange(*product, block.Mode - 1) : TDataRange{};
        for (std::size_t r = 0; r < block.WindSpeeds.size(); ++r) {
            TSpectraRow row;
            row.WindSpeed = block.WindSpeeds[r];
            row.InsideData = range.Contains(row.WindSpeed);
            if (Options.InsideDataOnly && !row.InsideData)
                continue;
            const std::vector<double> &bands = block.Bands[r];
            row.Bands.assign(centres.size(), -200.0);
            for (std::size_t i = 0; i < row.Bands.size() && i < bands.size(); ++i)
                row.Bands[i] = bands[i];
            // Summed octaves take their totals from the one-third octaves: the octave weighting
            // tables would give other C and Z totals.
            row.Weighted = block.Weighted[r];
            if (result.SummedOctaves)
                row.Bands = OctaveBands(row.Bands);
            row.Total = block.Totals[r];
            if (product) {
                const int speed = int(row.WindSpeed);
                row.Power = speed >= TWindSpeeds::First && speed <= TWindSpeeds::Last ? power[speed]
                                                                                      : -200.0;
                row.PowerInsideData = powerRange.Contains(row.WindSpeed);
            }
            table.Rows.push_back(std::move(row));
        }
    }
    return result;
}
