/*
 * Lays out an item's spectra as one CSV text in memory. SpectraCsv takes finished tables from
 * SpectraTables, which recalculates the item and picks modes, speeds and bands, and writes a
 * header line, a note line and then, per table, a blank line, a title, the column titles and the
 * rows. The writer class keeps the open line and the finished text, so fields must come in column
 * order and each line must be closed before the text is taken.
 */
#include "spectracsv.h"

#include "spectratable.h"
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
        // Counts the fields rather than testing the line for text, since the first field may be
        // empty: an empty field followed by "a" has to give ",a".
        if (FFieldsOnLine++ > 0)
            FLine += separator;
        // Of the two separators only the one in use forces quotes: in the ";" form 63,1 stays
        // bare, while a name such as A "B" becomes "A ""B""" in either form.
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
        if (!SpectraValue(value)) {
            Field(QString());
            return;
        }
        // QString::number writes "." whatever the locale, so one replacement is enough: 104.96
        // with one decimal gives 105.0, or 105,0 with decimal commas.
        QString text = QString::number(value, 'f', decimals);
        if (FDecimalComma)
            text.replace(QLatin1Char('.'), QLatin1Char(','));
        Field(text);
    }
    /// A number with every digit it holds (the shortest text that reads back as the same number).
    void ExactNumber(double value)
    {
        if (!std::isfinite(value)) {
            Field(QString());
            return;
        }
        QString text = QString::number(value, 'g', QLocale::FloatingPointShortest);
        if (FDecimalComma)
            text.replace(QLatin1Char('.'), QLatin1Char(','));
        Field(text);
    }
    void EndLine()
    {
        // A line without fields still gives a line end, which SpectraCsv uses for the blank line
        // before each table.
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

/// The hub height as the header line gives it: "--" for a height that is no number.
QString HeightText(double metres)
{
    return NumberText(metres, QLocale::c(), 'g', 10);
}

} // namespace

QByteArray SpectraCsv(const TTurbineInfo &Item, const TSpectraCsvOptions &Options)
{
    // The options go by position. The last two are both bool, so another order in
    // TSpectraTableOptions would swap them without a compile error. A mode the item lacks throws
    // here, before anything is written.
    const TSpectraTables tables =
        SpectraTables(Item, {Options.Mode, Options.InsideDataOnly, Options.Octaves});

    // The titles are written in the program's language, as the user reads them.
    TCsvWriter csv(Options.DecimalComma);
    csv.Field(QCoreApplication::translate("SpectraCsv", "名称: %1").arg(Item.Name()));
    csv.Field(QCoreApplication::translate("SpectraCsv", "类型: %1").arg(Item.CVType()));
    csv.Field(QCoreApplication::translate("SpectraCsv", "轮毂高度: %1 米")
                  .arg(HeightText(Item.HubHeight())));
    csv.Field(QCoreApplication::translate("SpectraCsv", "风速: V 轮毂高度 [m/s]"));
    csv.Field(tables.Linear ? QCoreApplication::translate("SpectraCsv", "声功率级: 线性 [dB]")
                            : QCoreApplication::translate("SpectraCsv", "声功率级: A计权 [dB(A)]"));
    // Summed octaves say that the weighted totals still come from the one-third octaves.
    if (tables.SummedOctaves) {
        csv.Field(
            QCoreApplication::translate("SpectraCsv", "频带: %1").arg(SpectraSummedOctavesNote()));
        csv.Field(QCoreApplication::translate("SpectraCsv", "计权总值: %1")
                      .arg(SpectraWeightedTotalsNote()));
    }
    csv.EndLine();
    csv.Field(Options.InsideDataOnly ? SpectraInsideDataOnlyNote() : SpectraOutsideDataNote());
    csv.EndLine();

    for (const TSpectraTable &table : tables.Tables) {
        csv.EndLine();
        csv.Field(table.Title);
        csv.EndLine();
        if (!tables.MissingBands.isEmpty()) {
            csv.Field(SpectraMissingBandsNote(tables.MissingBands, tables.SummedOctaves));
            csv.EndLine();
        }
        for (const QString &title : tables.ColumnTitles)
            csv.Field(title);
        csv.EndLine();
        for (const TSpectraRow &row : table.Rows) {
            // The fields follow tables.ColumnTitles one for one; a value that is not there still
            // takes its empty field, or later values would stand under the wrong titles.
            csv.Number(row.WindSpeed, 0);
            for (double band : row.Bands)
                csv.Number(band, 1);
            csv.Number(row.Total, 1);
            csv.Field(row.InsideData ? tables.Yes : tables.No);
            if (table.Margin)
                csv.ExactNumber(*table.Margin);
            else
                csv.Field(QString());
            if (tables.Product) {
                csv.Number(row.Power, 1);
                // Without a power there is nothing to mark, so the field stays empty instead of
                // saying no.
                csv.Field(!SpectraValue(row.Power) ? QString()
                          : row.PowerInsideData    ? tables.Yes
                                                   : tables.No);
            }
            const TWeightedTotals &w = row.Weighted;
            // A missing total becomes -200, which Number turns into an empty field.
            for (const auto &total : {w.A, w.C, w.Z})
                csv.Number(total.value_or(-200.0), 1);
            if (tables.LowFrequency)
                csv.Number(w.LowFrequencyA.value_or(-200.0), 1);
            csv.EndLine();
        }
    }
    return csv.Text();
}
