#include "spectracsv.h"

#include "bandtables.h"
#include "exchangeerror.h"
#include "itemspectra.h"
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
    if (Options.Mode && (!product || *Options.Mode < 1 || *Options.Mode > Item.NrOfModes()))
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
    csv.Field(QCoreApplication::translate("SpectraCsv", "水平轴的高度: %1 米")
                  .arg(HeightText(Item.HubHeight())));
    csv.Field(QCoreApplication::translate("SpectraCsv", "风速: V 水平轴 [m/s]"));
    csv.Field(linear ? QCoreApplication::translate("SpectraCsv", "声功率级: 线性 [dB]")
                     : QCoreApplication::translate("SpectraCsv", "声功率级: A计权 [dB(A)]"));
    csv.EndLine();

    for (const TSpectraBlock &block : blocks) {
        if (Options.Mode && block.Mode != *Options.Mode)
            continue;
        csv.EndLine();
        csv.Field(product ? QCoreApplication::translate("SpectraCsv", "模式 %1").arg(block.Mode)
                          : QCoreApplication::translate("SpectraCsv", "测量结果"));
        csv.EndLine();
        csv.Field(QCoreApplication::translate("SpectraCsv", "V 水平轴 [m/s]"));
        for (double hz : centres)
            csv.Field(FrequencyLabel(hz));
        csv.Field(QCoreApplication::translate("SpectraCsv", "总计 [%1]").arg(unit));
        csv.EndLine();
        for (std::size_t r = 0; r < block.WindSpeeds.size(); ++r) {
            csv.Number(block.WindSpeeds[r], 0);
            const std::vector<double> &bands = block.Bands[r];
            for (std::size_t i = 0; i < centres.size(); ++i)
                csv.Number(i < bands.size() ? bands[i] : -200.0, 1);
            csv.Number(block.Totals[r], 1);
            csv.EndLine();
        }
    }
    return csv.Text();
}
