#include "spectracsv.h"

#include "bandtables.h"
#include "datarange.h"
#include "exchangeerror.h"
#include "itemspectra.h"
#include "measurementlw.h"
#include "turbineinfo.h"
#include "valuetext.h"

#include <QCoreApplication>
#include <QString>

#include <cmath>

namespace {

class TCsvWriter
{
public:
    explicit TCsvWriter(bool decimalComma) : FDecimalComma(decimalComma) {}

    void Field(const QString &text)
    {
        const QChar separator = FDecimalComma ? QLatin1Char(';') : QLatin1Char(',');
        if (FFieldsOnLine++ > 0)
            FLine += separator;
        if (text.contains(separator) || text.contains(QLatin1Char('"')) ||
            text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'))) {
            QString quoted = text;
            quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
            FLine += QLatin1Char('"') + quoted + QLatin1Char('"');
        } else {
            FLine += text;
        }
    }
    /// A number with the given decimals; an empty field for a value that is not there, and for a
    /// number that is none (NaN, infinite).
    void Number(double value, int decimals)
    {
        if (!(value > -200.0) || !std::isfinite(value)) {
            Field(QString());
            return;
        }
        QString text = QString::number(value, 'f', decimals);
        if (FDecimalComma)
            text.replace(QLatin1Char('.'), QLatin1Char(','));
        Field(text);
    }
    void EndLine()
    {
        FText += FLine.toUtf8() + "\r\n";
        FLine.clear();
        FFieldsOnLine = 0;
    }
    QByteArray Text() const { return FText; }

private:
    bool FDecimalComma;
    QString FLine;
    int FFieldsOnLine = 0;
    QByteArray FText = QByteArray("\xEF\xBB\xBF");
};

QString FrequencyLabel(double hz)
{
    return QString::number(hz, 'g', 6) + QStringLiteral(" Hz");
}

/// The hub height as the header line gives it: "--" for a height that is no number.
QString HeightText(double metres)
{
    return NumberText(metres, QLocale::c(), 'g', 10);
}

} // namespace

QByteArray SpectraCsv(const TTurbineInfo &Item, const TSpectraCsvOptions &Options)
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

    const bool linear = !product && Item.ResultType() == mtLinear;
    const std::vector<TSpectraBlock> blocks = HubHeightSpectra(Item, linear);
    const auto centres = BandCentres(Item.SpectrumSize());
    const QString unit = linear ? QStringLiteral("dB") : QStringLiteral("dB(A)");

    // The titles are written in the program's language, as the user reads them.
    TCsvWriter csv(Options.DecimalComma);
    csv.Field(QCoreApplication::translate("SpectraCsv", "名称: %1").arg(Item.Name()));
    csv.Field(QCoreApplication::translate("SpectraCsv", "类型: %1").arg(Item.CVTYpe()));
    csv.Field(QCoreApplication::translate("SpectraCsv", "轮毂高度: %1 米")
                  .arg(HeightText(Item.HubHeight())));
    csv.Field(QCoreApplication::translate("SpectraCsv", "风速: V 轮毂高度 [m/s]"));
    csv.Field(linear ? QCoreApplication::translate("SpectraCsv", "声功率级: 线性 [dB]")
                     : QCoreApplication::translate("SpectraCsv", "声功率级: A计权 [dB(A)]"));
    csv.EndLine();
    const QString inside = QCoreApplication::translate("SpectraCsv", "在数据范围内");
    csv.Field(Options.InsideDataOnly
                  ? QCoreApplication::translate("SpectraCsv",
                                                "只有数据范围内的风速：保持或外推的数值已略去。")
                  : QCoreApplication::translate("SpectraCsv",
                                                "%1 = 否：该风速在数据之外，数值是保持或外推的，"
                                                "不是测量或给出的数值。")
                        .arg(inside));
    csv.EndLine();

    const QString yes = QCoreApplication::translate("SpectraCsv", "是");
    const QString no = QCoreApplication::translate("SpectraCsv", "否");
    for (const TSpectraBlock &block : blocks) {
        if (Options.Mode && block.Mode != *Options.Mode)
            continue;
        const TDataRange range = LevelRange(Item, block.Mode - 1);
        csv.EndLine();
        csv.Field(product ? QCoreApplication::translate("SpectraCsv", "模式 %1").arg(block.Mode)
                          : QCoreApplication::translate("SpectraCsv", "测量结果"));
        csv.EndLine();
        if (const auto *measurement = dynamic_cast<const TTurbineMeasurementInformation *>(&Item)) {
            QStringList missing;
            for (const int b : BandsWithoutLevels(*measurement))
                if (std::size_t(b) < centres.size())
                    missing << FrequencyLabel(centres[std::size_t(b)]);
            if (!missing.isEmpty()) {
                csv.Field(QCoreApplication::translate("SpectraCsv",
                                                      "缺少频带 %1：没有可用的测量点，总计不完整。")
                              .arg(missing.join(QStringLiteral(" "))));
                csv.EndLine();
            }
        }
        // Power stands at the hub-height speed as the levels do, moved from the entered speeds.
        const TWindSpeeds power =
            product ? ProductPowerAtHubHeight(*product, block.Mode - 1) : TWindSpeeds{};
        csv.Field(QCoreApplication::translate("SpectraCsv", "V 轮毂高度 [m/s]"));
        for (double hz : centres)
            csv.Field(FrequencyLabel(hz));
        csv.Field(QCoreApplication::translate("SpectraCsv", "总计 [%1]").arg(unit));
        csv.Field(inside);
        if (product)
            csv.Field(QCoreApplication::translate("SpectraCsv", "功率 [kW]"));
        csv.EndLine();
        for (std::size_t r = 0; r < block.WindSpeeds.size(); ++r) {
            const double v = block.WindSpeeds[r];
            const bool covered = range.Contains(v);
            if (Options.InsideDataOnly && !covered)
                continue;
            csv.Number(v, 0);
            const std::vector<double> &bands = block.Bands[r];
            for (std::size_t i = 0; i < centres.size(); ++i)
                csv.Number(i < bands.size() ? bands[i] : -200.0, 1);
            csv.Number(block.Totals[r], 1);
            csv.Field(covered ? yes : no);
            if (product) {
                const int speed = int(v);
                csv.Number(speed >= 1 && speed <= 25 ? power[speed] : -200.0, 1);
            }
            csv.EndLine();
        }
    }
    return csv.Text();
}
