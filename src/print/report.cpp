#include "report.h"

#include "bandtables.h"
#include "printfont.h"
#include "printjob.h"
#include "printtabledata.h"
#include "tdatetime.h"
#include "turbineinfo.h"

#include <QLocale>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

const QString Meters = QStringLiteral("[米]");
const QString DbA = QStringLiteral("[dB(A)]");

QFont ReportFont(double PointSize = 8, bool Bold = false)
{
    return MakeFont(QStringLiteral("Arial"), PointSize, Bold);
}

/// A table as the report prints all of them: columns of the given widths, left aligned, no lines,
/// header and body in Font.
void PrepareTable(TPrintTableData &Table, const QList<double> &Widths, const QFont &Font)
{
    Table.SetColumnWidth(Widths);
    Table.SetAlignment(QList<TPrintAlignment>(Widths.size(), paLeft));
    Table.SetShowGrid(false);
    Table.SetBodyFont(Font);
}

QString Int(int Value)
{
    return QString::number(Value);
}

/// "Lw(80 [米])[dB(A)]": the column of levels at hub height.
QString HubHeightColumn(const TTurbineInfo &Item)
{
    return QStringLiteral("Lw(") + ReportFloat(Item.HubHeight()) + QLatin1Char(' ') + Meters +
           QLatin1Char(')') + DbA;
}

/// The chart below the last table: its title line and the bitmap stretched to the free width,
/// cut off at the bottom of the page.
/// Returns whether it printed one.
bool PrintGraph(TPrintJob &PrintJob, bool IncludeGraphs, const QImage &Bmp,
                const QString &BmpString)
{
    if (!IncludeGraphs || Bmp.isNull() || Bmp.width() <= 0 || Bmp.height() <= 0)
        return false;
    PrintJob.WriteLn();
    PrintJob.WriteLn(QStringLiteral("图表") + QStringLiteral(" : ") + BmpString);
    int w = 0;
    int h = 0;
    QPainter *canvas = PrintJob.StartGraphics(0, 0, paLeft, w, h);
    const double ratio = double(Bmp.width()) / Bmp.height();
    canvas->setRenderHint(QPainter::SmoothPixmapTransform);
    canvas->drawImage(QRect(0, 0, w, RoundHalfEven(w / ratio)), Bmp);
    PrintJob.EndGraphics();
    return true;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Number formats

QString ReportFloat(double Value)
{
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    if (Value == 0)
        Value = 0; // no "-0"
    const double magnitude = std::fabs(Value);
    // Plain digits over the range that levels, heights and dates live in; an exponent beyond it,
    // where plain digits would run long.
    const bool plain =
        !std::isfinite(Value) || magnitude == 0 || (magnitude >= 1e-5 && magnitude < 1e15);
    return locale.toString(Value, plain ? 'f' : 'e', QLocale::FloatingPointShortest);
}

QString ReportFloat2(double Value)
{
    if (!std::isfinite(Value))
        return ReportFloat(Value);
    return ReportFloat(std::nearbyint(Value * 100.0) / 100.0);
}

QString ReportLevel(double Value)
{
    return Value == EmptyValue ? QStringLiteral("--") : ReportFloat(Value);
}

QString ReportLevel2(double Value)
{
    return Value == EmptyValue ? QStringLiteral("--") : ReportFloat2(Value);
}

QString ReportDateTime(const QDateTime &Moment)
{
    return QLocale().toString(Moment, QStringLiteral("d MMMM yyyy, hh:mm")) +
           QStringLiteral(" uur");
}

TRectEdges ReportMargins()
{
    return {20, 10, 15, 15};
}

// ---------------------------------------------------------------------------------------------
// Header and footer

void SetReportHeaderFooter(TPrintJob &Job, const TReportTexts &Texts)
{
    THeaderFooter &hf = Job.HeaderFooter();
    hf.HeaderFont() = ReportFont();
    hf.SetHeaderLine(true);
    hf.Header().clear();
    hf.Header() << Texts.HeaderLeft + QStringLiteral("$$") + Texts.HeaderRight;
    // Printing begins here: page 1 and its header. The bottom limit is fixed with the footer
    // still empty, so the footer below stands in the bottom margin.
    Job.WriteLn();
    hf.FooterFont() = ReportFont();
    hf.SetFooterLine(true);
    hf.Footer().clear();
    hf.Footer() << Texts.FooterLeft + QStringLiteral("$$") + Texts.FooterRight +
                       QStringLiteral(", blz. ##");
}

// ---------------------------------------------------------------------------------------------
// The parts

void PrintProject(const TTurbineInfo &Item, TPrintJob &PrintJob, bool IncludeGraphs)
{
    Q_UNUSED(IncludeGraphs);
    QFont &font = PrintJob.Font();
    font.setPointSizeF(11);
    font.setBold(true);
    PrintJob.WriteLn(QStringLiteral("风力发电机摘要"));
    font.setBold(false);
    font.setPointSizeF(8);

    int w = 0;
    int h = 0;
    QPainter *canvas = PrintJob.StartGraphics(100, 0.1, paCenter, w, h);
    canvas->drawLine(0, 0, w, 0);
    PrintJob.EndGraphics();
    PrintJob.WriteLn();

    {
        TPrintTableData table;
        PrepareTable(table, {3.5, 13.5}, ReportFont());
        table.AddRow({QStringLiteral("名称: "), Item.Name()});
        table.AddRow({QStringLiteral("类型:"), Item.CVTYpe()});
        table.AddRow({QStringLiteral("制造商"), Item.Manufacturer()});
        table.AddRow({QStringLiteral("轴的高度") + QLatin1Char(' ') + Meters + QStringLiteral(" :"),
                      ReportFloat(Item.HubHeight())});
        table.AddRow({QStringLiteral("转子宽度 [米]"), ReportFloat(Item.RotorWidth())});
        table.AddRow({QStringLiteral("发表日期"),
                      QLocale().toString(DateTimeToDate(Item.Modified()), QLocale::ShortFormat)});
        table.AddRow({QStringLiteral("切入速度 [m/s]"), ReportFloat(Item.CutInSpeed())});
        table.AddRow({QStringLiteral("切出速度 [m/s]"), ReportFloat(Item.CutOutSpeed())});
        table.AddRow({QStringLiteral("粗糙度"), ReportFloat(Item.Roughness())});
        table.AddRow({QStringLiteral("方向修正"), ReportFloat(Item.DirectionCorrection())});
        table.AddRow({QStringLiteral("额外信息")});
        for (const QString &line : Item.Notes())
            table.AddRow({line});
        table.AddRow({QStringLiteral("模式的数目: "), Int(Item.NrOfModes())});
        PrintJob.PrintTable(table);
    }

    {
        TPrintTableData table;
        PrepareTable(table, QList<double>(10, 2.0), ReportFont());
        QStringList header{QStringLiteral("频率") + QLatin1Char(' ') + QStringLiteral("Hz")};
        for (double centre : OctaveCentres)
            header << ReportFloat(centre);
        table.AddHeaderRow(header);
        const std::vector<double> &spectrum = Item.Spectrum;
        const auto value = [&](std::size_t index) {
            return index < spectrum.size() ? ReportFloat2(spectrum[index]) : QString();
        };
        if (spectrum.size() == static_cast<std::size_t>(OctaveBandCount)) {
            QStringList row{QStringLiteral("值")};
            for (std::size_t j = 0; j < OctaveCentres.size(); ++j)
                row << value(j);
            table.AddRow(row);
        } else {
            // One row per third of the octaves: the lower, middle and upper band of each.
            const QString labels[] = {QStringLiteral("低"), QStringLiteral("中间"),
                                      QStringLiteral("高")};
            for (std::size_t r = 0; r < 3; ++r) {
                QStringList row{labels[r] + QLatin1Char(' ') + DbA};
                for (std::size_t j = 0; j < OctaveCentres.size(); ++j)
                    row << value(r + 3 * j);
                table.AddRow(row);
            }
        }
        PrintJob.PrintTable(table);
    }
    PrintJob.NewLine();
}

void PrintProject(const TTurbineProductInformation &Item, TPrintJob &PrintJob, bool IncludeGraphs,
                  const QImage &Bmp, const QString &BmpString)
{
    PrintProject(static_cast<const TTurbineInfo &>(Item), PrintJob, IncludeGraphs);

    const TModeInformationList &modes = Item.ModeInformationList();
    // A catalogue may hold fewer mode records than its mode count says; only those are printed.
    const int count = std::min(Item.NrOfModes(), modes.Count());
    for (int m = 1; m <= count; ++m) {
        const TModeInfo &mode = modes[static_cast<std::size_t>(m - 1)];
        TPrintTableData table;
        PrepareTable(table, {3.5, 3.5, 3.5, 3.5}, ReportFont());
        table.AddHeaderRow({QStringLiteral("模式") + QLatin1Char(' ') + Int(m)});
        table.AddHeaderRow({QStringLiteral("WS [m/s]"),
                            QStringLiteral("Lw ") + QLatin1Char(' ') + DbA, QStringLiteral("功率"),
                            HubHeightColumn(Item)});
        PrintJob.NewLine();
        for (int k = TWindSpeeds::First; k <= TWindSpeeds::Last; ++k)
            table.AddRow({Int(k), ReportLevel(mode.Lw[k]), Int(mode.Power[k]),
                          ReportLevel2(mode.LwHubHeight[k])});
        PrintJob.PrintTable(table);
        PrintJob.NewLine();
    }
    PrintGraph(PrintJob, IncludeGraphs, Bmp, BmpString);
}

void PrintProject(const TTurbineMeasurementInformation &Item, TPrintJob &PrintJob,
                  bool IncludeGraphs, const QImage &Bmp, const QString &BmpString)
{
    PrintProject(static_cast<const TTurbineInfo &>(Item), PrintJob, IncludeGraphs);

    // "TestFont" is no font of any system: the tables come out in the default sans-serif font.
    const QFont font = MakeFont(QStringLiteral("TestFont"), 8);
    {
        TPrintTableData table;
        PrepareTable(table, {3.5, 3.5}, font);
        table.AddRow({QStringLiteral("测量的数目"), Int(Item.NrOfValidMeasurement())});
        table.AddRow(
            {QStringLiteral("背景测量的数目"), Int(Item.NrOfValidBackgroundMeasurements())});
        PrintJob.PrintTable(table);
        PrintJob.NewLine();
    }
    {
        PrintJob.WriteLn(QStringLiteral("气象修正"));
        TPrintTableData table;
        PrepareTable(table, {3.5, 3.5}, font);
        table.AddRow({QStringLiteral("温度 [K]"), ReportFloat(Item.Temp())});
        table.AddRow({QStringLiteral("气压 [kPa]"), ReportFloat(Item.Pressure())});
        PrintJob.PrintTable(table);
        PrintJob.NewLine();
    }
    {
        PrintJob.WriteLn(QStringLiteral("结果"));
        TPrintTableData table;
        PrepareTable(table, {3.5, 3.5}, font);
        table.AddHeaderRow({QStringLiteral("WS [m/s]"), HubHeightColumn(Item)});
        for (int k = TWindSpeeds::First; k <= TWindSpeeds::Last; ++k)
            table.AddRow({Int(k), ReportLevel2(Item.Lw[k])});
        PrintJob.PrintTable(table);
    }
    // The chart takes the rest of the page; a line below it would only open an empty page.
    if (!PrintGraph(PrintJob, IncludeGraphs, Bmp, BmpString))
        PrintJob.NewLine();
}

void PrintItemProject(const TTurbineInfo &Item, TPrintJob &PrintJob, bool IncludeGraphs,
                      const QImage &Bmp, const QString &BmpString)
{
    if (const auto *product = dynamic_cast<const TTurbineProductInformation *>(&Item))
        PrintProject(*product, PrintJob, IncludeGraphs, Bmp, BmpString);
    else if (const auto *measurement = dynamic_cast<const TTurbineMeasurementInformation *>(&Item))
        PrintProject(*measurement, PrintJob, IncludeGraphs, Bmp, BmpString);
    else
        PrintProject(Item, PrintJob, IncludeGraphs);
}

// ---------------------------------------------------------------------------------------------
// The whole report

void WriteReport(TPrintJob &Job, const TTurbineInfo &Item, const TReportOptions &Options)
{
    Job.SetMargins(ReportMargins());
    Job.Font() = ReportFont();
    SetReportHeaderFooter(Job, Options.Texts);
    PrintItemProject(Item, Job, Options.IncludeGraphs, Options.Bmp, Options.BmpString);
}

void WriteReportPdf(const QString &FileName, const TTurbineInfo &Item,
                    const TReportOptions &Options)
{
    TPrintJob job(FileName, Item.Name());
    WriteReport(job, Item, Options);
}
