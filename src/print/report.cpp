#include "report.h"

#include "bandtables.h"
#include "binanalysis.h"
#include "binchart.h"
#include "catalogueerror.h"
#include "datarange.h"
#include "directivity.h"
#include "itemspectra.h"
#include "measurementlw.h"
#include "printfont.h"
#include "printjob.h"
#include "printtabledata.h"
#include "spectratable.h"
#include "tdatetime.h"
#include "turbineinfo.h"
#include "valuetext.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTemporaryFile>
#include <QTextLayout>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

const QString DbA = QStringLiteral("[dB(A)]");

/// The unit of heights and lengths in the column titles.
QString Meters()
{
    return QCoreApplication::translate("TurbineReport", "[米]");
}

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

/// Widens the columns of Table whose texts would be cut, as the labels of a longer language are:
/// each such column grows to its widest text, taking the room from the columns that hold less
/// than their width, so that the table keeps its overall width (at most the width of the page).
/// A table whose texts all fit keeps its widths exactly.
void FitColumns(TPrintTableData &Table, TPrintJob &Job)
{
    // The report's tables have no padding: this keeps a widened column's text off the next one.
    constexpr double ColumnGap = 0.15; // cm
    const int columns = Table.NrCols();
    if (columns <= 0)
        return;
    const QPaintDevice &device = Job.Printer();
    const double pxPerCm = 10.0 * device.width() / std::max(device.widthMM(), 1);
    const QFont body = Table.BodyFont() ? *Table.BodyFont() : Job.Font();
    const QFont header = Table.HeaderFont() ? *Table.HeaderFont() : body;
    const QFontMetricsF bodyMetrics(PrintFont(body), &Job.Printer());
    const QFontMetricsF headerMetrics(PrintFont(header), &Job.Printer());

    QList<double> widths;
    double total = 0;
    for (int c = 0; c < columns; ++c) {
        widths << Table.ColumnWidth(c);
        total += widths.back();
    }
    // A table wider than the page is narrowed to it when printed.
    const double page = (Job.FinishPoint().x() - Job.MarginsPxl().Left - 4) / pxPerCm;
    const double scale = total > page && total > 0 ? page / total : 1.0;

    QList<double> needed;
    double growth = 0;
    double slack = 0;
    for (int c = 0; c < columns; ++c) {
        double widest = 0;
        for (int r = 0; r < Table.NrHeaderRows(); ++r)
            widest = std::max(widest, headerMetrics.horizontalAdvance(Table.HeaderCell(r, c)));
        for (int r = 0; r < Table.NrRows(); ++r)
            widest = std::max(widest, bodyMetrics.horizontalAdvance(Table.Cell(r, c)));
        // The text, the padding on both sides and a gap before the next column's text.
        needed << (std::ceil(widest) + 2) / pxPerCm + 2 * Table.CellPadHorz() + ColumnGap;
        widths[c] *= scale;
        growth += std::max(0.0, needed[c] - widths[c]);
        slack += std::max(0.0, widths[c] - needed[c]);
    }
    if (growth <= 0 || slack <= 0)
        return;
    const double moved = std::min(growth, slack);
    for (int c = 0; c < columns; ++c) {
        if (needed[c] > widths[c])
            widths[c] += (needed[c] - widths[c]) * moved / growth;
        else
            widths[c] -= (widths[c] - needed[c]) * moved / slack;
    }
    Table.SetColumnWidth(widths);
}

/// Prints Table with its columns fitted to their texts.
void PrintFittedTable(TPrintJob &Job, TPrintTableData &Table)
{
    FitColumns(Table, Job);
    Job.PrintTable(Table);
}

QString Int(int Value)
{
    return QString::number(Value);
}

/// "Lw(80 [米])[dB(A)]": the column of levels at hub height.
QString HubHeightColumn(const TTurbineInfo &Item)
{
    return QStringLiteral("Lw(") + ReportFloat(Item.HubHeight()) + QLatin1Char(' ') + Meters() +
           QLatin1Char(')') + DbA;
}

/// The mark of a level outside the speeds the data covers, and the note it refers to.
QString OutsideMark()
{
    return QStringLiteral(" *");
}

/// The report's number locale: the user's, without group separators.
QLocale ReportLocale()
{
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale;
}

/// Value rounded to 2 decimals, halves to even: the one rounding of the report's levels.
double RoundTo2(double Value)
{
    return std::nearbyint(Value * 100.0) / 100.0;
}

/// A derived level with two decimals, always shown ("98.60"; halves to even, as ReportFloat2
/// rounds), or "--".
QString ReportLevel2Fixed(double Value)
{
    if (!IsShownLevel(Value))
        return NoValueText();
    const double rounded = RoundTo2(Value);
    return ReportLocale().toString(rounded == 0 ? 0.0 : rounded, 'f', 2);
}

/// An entered power in whole kW, or "--" where none was entered.
QString PowerText(std::int32_t Power)
{
    return Power == EmptyPower ? NoValueText() : ReportLocale().toString(Power);
}

/// Where the entered levels and powers of a product item stand: "(V10米)" or "(V 轮毂高度)".
QString EnteredAt(const TTurbineProductInformation &Item)
{
    return Item.InputType() != 0 ? QCoreApplication::translate("TurbineReport", "(V 轮毂高度)")
                                 : QCoreApplication::translate("TurbineReport", "(V10米)");
}

/// The lines of Text as they fit Width pixels in the job's current font: broken between words
/// where it can, inside a word only where a word is wider than the line.
QStringList WrapToWidth(TPrintJob &Job, const QString &Text, int Width)
{
    QStringList lines;
    if (Text.isEmpty() || Width <= 0)
        return {Text};
    QTextLayout layout(Text, PrintFont(Job.Font()), &Job.Printer());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(Width);
        lines << Text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines;
}

/// The note under a table with marked levels: the speeds the data covers.
void PrintOutsideNote(TPrintJob &Job, const TDataRange &Range)
{
    const QString note =
        Range.Empty()
            ? QCoreApplication::translate("TurbineReport",
                                          "* 无法确定数据范围（没有带风速的数据或没有风廓线）："
                                          "这些数值不能当作由数据得出的数值。")
            : QCoreApplication::translate("TurbineReport",
                                          "* 在数据范围（轮毂高度风速 %1–%2 "
                                          "m/s）之外：保持或外推的数值，不是测量或给出的数值。")
                  .arg(ReportLocale().toString(Range.Low, 'f', 2),
                       ReportLocale().toString(Range.High, 'f', 2));
    const QFont saved = Job.Font();
    Job.Font() = ReportFont();
    const int width = Job.FinishPoint().x() - Job.MarginsPxl().Left - 3;
    for (const QString &line : WrapToWidth(Job, note, width))
        Job.WriteLn(line);
    Job.Font() = saved;
}

/// Pixels of Centimetres down the job's page.
int CmToPxY(TPrintJob &Job, double Centimetres)
{
    return static_cast<int>(std::lround(Centimetres * 10.0 * Job.Printer().height() /
                                        std::max(Job.Printer().heightMM(), 1)));
}

/// The chart below the last table: its title line and the chart at its fixed size, centred.
/// Title and chart stay together: when they do not fit in the rest of the page, they start a
/// new one. Returns whether it printed one.
bool PrintGraph(TPrintJob &PrintJob, const TReportOptions &Options)
{
    const QImage &bmp = Options.Bmp;
    const bool picture = !bmp.isNull() && bmp.width() > 0 && bmp.height() > 0;
    if (!Options.IncludeGraphs || (!Options.Chart && !picture))
        return false;
    const int lineHeight = std::max(PrintJob.CharHeight(), PrintJob.Metrics().height());
    const int needed = 2 * lineHeight + CmToPxY(PrintJob, ReportChartHeight) + 3;
    const int left = PrintJob.FinishPoint().y() - PrintJob.Cursor().y();
    const int pageTop = PrintJob.MarginsPxl().Top +
                        PrintJob.HeaderFooter().GetHeaderHeight(PrintJob.Printer()) + 4 +
                        lineHeight;
    if (needed > left && PrintJob.Cursor().y() > pageTop)
        PrintJob.NewPage();
    PrintJob.WriteLn();
    PrintJob.WriteLn(
        QCoreApplication::translate("TurbineReport", "图表 : %1").arg(Options.BmpString));
    int w = 0;
    int h = 0;
    QPainter *canvas = PrintJob.StartGraphics(ReportChartWidth, ReportChartHeight, paCenter, w, h);
    if (Options.Chart) {
        // The chart is laid out in points on paper, so its texts and lines have the same size
        // at any printer resolution.
        const double dpiX = std::max(canvas->device()->logicalDpiX(), 1);
        const double dpiY = std::max(canvas->device()->logicalDpiY(), 1);
        const QRectF target(0, 0, w * 72.0 / dpiX, h * 72.0 / dpiY);
        canvas->save();
        canvas->scale(dpiX / 72.0, dpiY / 72.0);
        Options.Chart(*canvas, target, PrintFont(ReportFont()));
        canvas->restore();
    } else {
        // A picture keeps its proportions inside the chart's place.
        const QSizeF size = QSizeF(bmp.size()).scaled(QSizeF(w, h), Qt::KeepAspectRatio);
        canvas->setRenderHint(QPainter::SmoothPixmapTransform);
        canvas->drawImage(QRectF(QPointF((w - size.width()) / 2, 0), size), bmp);
    }
    PrintJob.EndGraphics();
    return true;
}

/// Text cut as CutToLine cuts it, with the control characters that would break a header line
/// made blanks and with the markers of the header and footer lines ("$$" between the texts, "##"
/// for the page number) left out.
QString HeaderFooterText(const QString &Whole)
{
    QString Text = CutToLine(Whole);
    for (QChar &c : Text)
        if (c.unicode() < 32)
            c = QLatin1Char(' ');
    while (Text.contains(QStringLiteral("$$")))
        Text.replace(QStringLiteral("$$"), QStringLiteral("$"));
    while (Text.contains(QStringLiteral("##")))
        Text.replace(QStringLiteral("##"), QStringLiteral("#"));
    return Text;
}

/// Whether Pdf is a whole PDF document: it ends with its trailer, and the cross-reference table
/// stands where the trailer says. A write that failed (a full disk) leaves a file that is
/// shorter than the writer counted, so the table is not where it should be.
bool CompletePdf(const QByteArray &Pdf)
{
    const QByteArray tail = Pdf.right(64).trimmed();
    if (!Pdf.startsWith("%PDF-") || !tail.endsWith("%%EOF"))
        return false;
    const qsizetype at = Pdf.lastIndexOf("startxref");
    if (at < 0)
        return false;
    bool ok = false;
    const qsizetype offset =
        Pdf.mid(at + 9).trimmed().split('\n').value(0).trimmed().toLongLong(&ok);
    return ok && offset > 0 && offset < at && Pdf.mid(offset, 4) == "xref";
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Number formats

QString ReportFloat(double Value)
{
    const QLocale locale = ReportLocale();
    if (Value == 0)
        Value = 0; // no "-0"
    const double magnitude = std::fabs(Value);
    // Plain digits over the range that levels, heights and dates live in; an exponent beyond it,
    // where plain digits would run long.
    const bool plain = magnitude == 0 || (magnitude >= 1e-5 && magnitude < 1e15);
    return NumberText(Value, locale, plain ? 'f' : 'e', QLocale::FloatingPointShortest);
}

QString ReportFloat2(double Value)
{
    return ReportFloat(std::isfinite(Value) ? RoundTo2(Value) : Value);
}

QString ReportLevel(double Value)
{
    return IsShownLevel(Value) ? ReportFloat(Value) : NoValueText();
}

QString ReportLevel2(double Value)
{
    return IsShownLevel(Value) ? ReportFloat2(Value) : NoValueText();
}

QString ReportDateTime(const QDateTime &Moment)
{
    // The form follows the program's language; month names, where the form has them, the
    // user's locale.
    return QLocale().toString(
        Moment, QCoreApplication::translate("TurbineReport", "yyyy年M月d日 HH:mm",
                                            "date and time in the footer (a QDateTime format)"));
}

QString ReportDate(const QDate &Day)
{
    return DateText(Day, QLocale());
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
    hf.Header() << HeaderFooterText(Texts.HeaderLeft) + QStringLiteral("$$") +
                       HeaderFooterText(Texts.HeaderRight);
    // Printing begins here: page 1 and its header. The bottom limit is fixed with the footer
    // still empty, so the footer below stands in the bottom margin.
    Job.WriteLn();
    hf.FooterFont() = ReportFont();
    hf.SetFooterLine(true);
    hf.Footer().clear();
    hf.Footer() << HeaderFooterText(Texts.FooterLeft) + QStringLiteral("$$") +
                       HeaderFooterText(Texts.FooterRight) +
                       QCoreApplication::translate("TurbineReport", " 第 ## 页",
                                                   "page number: ## is the number");
}

// ---------------------------------------------------------------------------------------------
// The parts

void PrintProject(const TTurbineInfo &Item, TPrintJob &PrintJob, bool IncludeGraphs)
{
    Q_UNUSED(IncludeGraphs);
    QFont &font = PrintJob.Font();
    font.setPointSizeF(11);
    font.setBold(true);
    PrintJob.WriteLn(QCoreApplication::translate("TurbineReport", "风力发电机摘要"));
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
        // A text far longer than its line is cut before the table measures and draws it.
        table.AddRow(
            {QCoreApplication::translate("TurbineReport", "名称: "), CutToLine(Item.Name())});
        table.AddRow(
            {QCoreApplication::translate("TurbineReport", "类型:"), CutToLine(Item.CVType())});
        table.AddRow({QCoreApplication::translate("TurbineReport", "制造商"),
                      CutToLine(Item.Manufacturer())});
        table.AddRow({QCoreApplication::translate("TurbineReport", "轮毂高度 [米]"),
                      ReportFloat(Item.HubHeight())});
        table.AddRow({QCoreApplication::translate("TurbineReport", "转子直径 [米]"),
                      ReportFloat(Item.RotorWidth())});
        table.AddRow({QCoreApplication::translate("TurbineReport", "输入日期"),
                      ReportDate(DateTimeToDate(Item.Modified()))});
        table.AddRow({QCoreApplication::translate("TurbineReport", "切入速度 [m/s]"),
                      ReportFloat(Item.CutInSpeed())});
        table.AddRow({QCoreApplication::translate("TurbineReport", "切出速度 [m/s]"),
                      ReportFloat(Item.CutOutSpeed())});
        table.AddRow({QCoreApplication::translate("TurbineReport", "粗糙度 [m]"),
                      ReportFloat(Item.Roughness())});
        // The directivity correction ΔL belongs to measurements only; it is added to every total
        // of the results, which also show the totals without it.
        if (dynamic_cast<const TTurbineMeasurementInformation *>(&Item))
            table.AddRow({QCoreApplication::translate("TurbineReport", "方向修正 ΔL [dB]"),
                          ReportLevel2Fixed(Item.DirectionCorrection())});
        table.AddRow({QCoreApplication::translate("TurbineReport", "额外信息")});
        PrintFittedTable(PrintJob, table);
    }
    // The notes take the width of the page and wrap, so that nothing of them is lost.
    {
        const QFont saved = PrintJob.Font();
        PrintJob.Font() = ReportFont();
        const int width = PrintJob.FinishPoint().x() - PrintJob.MarginsPxl().Left - 3;
        for (const QString &note : Item.Notes())
            for (const QString &line : WrapToWidth(PrintJob, note, width))
                PrintJob.WriteLn(line);
        PrintJob.Font() = saved;
    }
    {
        TPrintTableData table;
        PrepareTable(table, {3.5, 13.5}, ReportFont());
        table.AddRow(
            {QCoreApplication::translate("TurbineReport", "模式的数目: "), Int(Item.NrOfModes())});
        PrintFittedTable(PrintJob, table);
    }

    {
        TPrintTableData table;
        PrepareTable(table, QList<double>(10, 2.0), ReportFont());
        QStringList header{QCoreApplication::translate("TurbineReport", "频率 Hz")};
        for (double centre : OctaveCentres)
            header << ReportFloat(centre);
        table.AddHeaderRow(header);
        const std::vector<double> &spectrum = Item.Spectrum;
        // A band without a level (no usable measured point) shows as no value.
        const auto value = [&](std::size_t index) {
            return index < spectrum.size() ? ReportLevel2(spectrum[index]) : QString();
        };
        if (spectrum.size() == static_cast<std::size_t>(OctaveBandCount)) {
            QStringList row{QCoreApplication::translate("TurbineReport", "值")};
            for (std::size_t j = 0; j < OctaveCentres.size(); ++j)
                row << value(j);
            table.AddRow(row);
        } else {
            // One row per third of the octaves: the lower, middle and upper band of each.
            const QString labels[] = {QCoreApplication::translate("TurbineReport", "低"),
                                      QCoreApplication::translate("TurbineReport", "中间"),
                                      QCoreApplication::translate("TurbineReport", "高")};
            for (std::size_t r = 0; r < 3; ++r) {
                QStringList row{labels[r] + QLatin1Char(' ') + DbA};
                for (std::size_t j = 0; j < OctaveCentres.size(); ++j)
                    row << value(r + 3 * j);
                table.AddRow(row);
            }
        }
        PrintFittedTable(PrintJob, table);
    }
    PrintJob.NewLine();
}

/// The weighted totals of Block (a product item's mode, or a measurement item's result) per
/// hub-height wind speed: L_WA, L_WC, L_WZ and, for a one-third-octave item, L_WA,LF, each from
/// the block's bands at that speed, those the spectra export writes. A speed outside Range is
/// held or extrapolated and marked; the return says whether one was. A speed with a band
/// without a level has no totals.
bool PrintWeightedTotals(TPrintJob &PrintJob, const TTurbineInfo &Item, const TSpectraBlock &Block,
                         const TDataRange &Range)
{
    const QStringList titles = WeightedTotalTitles(Item.SpectrumSize() == ThirdOctaveBandCount);
    TPrintTableData table;
    PrepareTable(table, QList<double>(titles.size() + 1, 3.0), ReportFont());
    table.AddHeaderRow(
        QStringList{QCoreApplication::translate("TurbineReport", "V 轮毂高度 [m/s]")} + titles);
    bool marked = false;
    for (std::size_t r = 0; r < Block.WindSpeeds.size(); ++r) {
        const TWeightedTotals &w = Block.Weighted[r];
        const std::optional<double> values[] = {w.A, w.C, w.Z, w.LowFrequencyA};
        const bool outside = !Range.Contains(Block.WindSpeeds[r]);
        QStringList cells{Int(int(Block.WindSpeeds[r]))};
        for (int t = 0; t < titles.size(); ++t) {
            QString text = values[t] ? ReportLevel2Fixed(*values[t]) : NoValueText();
            if (values[t] && outside) {
                text += OutsideMark();
                marked = true;
            }
            cells << text;
        }
        table.AddRow(cells);
    }
    PrintJob.NewLine();
    PrintFittedTable(PrintJob, table);
    return marked;
}

void PrintProject(const TTurbineProductInformation &Item, TPrintJob &PrintJob,
                  const TReportOptions &Options)
{
    PrintProject(static_cast<const TTurbineInfo &>(Item), PrintJob, Options.IncludeGraphs);

    const TModeInformationList &modes = Item.ModeInformationList();
    // A catalogue may hold fewer mode records than its mode count says; only those are printed.
    const int count = std::min(Item.NrOfModes(), modes.Count());
    for (int m = 1; m <= count; ++m) {
        const TModeInfo &mode = modes[static_cast<std::size_t>(m - 1)];
        TPrintTableData table;
        PrepareTable(table, {3.5, 3.5, 3.5, 3.5}, ReportFont());
        table.AddHeaderRow({QCoreApplication::translate("TurbineReport", "模式 %1").arg(m)});
        // The entered levels and powers stand at the wind speed at 10 m or at hub height, as
        // the product data page says; the derived levels at the wind speed at hub height.
        table.AddHeaderRow(
            {QCoreApplication::translate("TurbineReport", "风速 [m/s]"),
             QStringLiteral("Lw ") + EnteredAt(Item) + QLatin1Char(' ') + DbA,
             QCoreApplication::translate("TurbineReport", "功率 %1 [kW]").arg(EnteredAt(Item)),
             HubHeightColumn(Item)});
        PrintJob.NewLine();
        // Entered values as their grid shows them (every digit held), derived levels with two
        // decimals; a level outside the speeds the mode's levels were given for is held, and
        // marked.
        const TDataRange range = ProductLevelRange(Item, m - 1);
        bool marked = false;
        for (int k = TWindSpeeds::First; k <= TWindSpeeds::Last; ++k) {
            QString derived = ReportLevel2Fixed(mode.LwHubHeight[k]);
            if (IsShownLevel(mode.LwHubHeight[k]) && !range.Contains(k)) {
                derived += OutsideMark();
                marked = true;
            }
            table.AddRow({Int(k), EnteredText(mode.Lw[k], 1, ReportLocale()),
                          PowerText(mode.Power[k]), derived});
        }
        PrintFittedTable(PrintJob, table);
        // From the item as it is printed, so that L_WA stands beside the mode's Lw above.
        for (const TSpectraBlock &block : RecalculatedHubHeightSpectra(Item, false))
            if (block.Mode == m)
                marked = PrintWeightedTotals(PrintJob, Item, block, range) || marked;
        if (marked)
            PrintOutsideNote(PrintJob, range);
        PrintJob.NewLine();
    }
    PrintGraph(PrintJob, Options);
}

void PrintProject(const TTurbineMeasurementInformation &Item, TPrintJob &PrintJob,
                  const TReportOptions &Options)
{
    PrintProject(static_cast<const TTurbineInfo &>(Item), PrintJob, Options.IncludeGraphs);

    // "TestFont" is no font of any system: the tables come out in the default sans-serif font.
    const QFont font = MakeFont(QStringLiteral("TestFont"), 8);
    {
        TPrintTableData table;
        PrepareTable(table, {3.5, 3.5}, font);
        table.AddRow({QCoreApplication::translate("TurbineReport", "测量的数目"),
                      Int(Item.NrOfValidMeasurement())});
        table.AddRow({QCoreApplication::translate("TurbineReport", "背景测量的数目"),
                      Int(Item.NrOfValidBackgroundMeasurements())});
        // The distance the levels are converted with: from the rotor centre to the microphone.
        table.AddRow({QCoreApplication::translate("TurbineReport", "R1 斜距 [米]"),
                      Item.DeltaLList.empty() ? NoValueText()
                                              : ReportLevel(Item.DeltaLList.front().Distance)});
        PrintFittedTable(PrintJob, table);
        PrintJob.NewLine();
    }
    {
        PrintJob.WriteLn(QCoreApplication::translate("TurbineReport", "气象修正"));
        TPrintTableData table;
        PrepareTable(table, {3.5, 3.5}, font);
        table.AddRow(
            {QCoreApplication::translate("TurbineReport", "温度 [K]"), ReportFloat(Item.Temp())});
        table.AddRow({QCoreApplication::translate("TurbineReport", "气压 [kPa]"),
                      ReportFloat(Item.Pressure())});
        PrintFittedTable(PrintJob, table);
        PrintJob.NewLine();
    }
    PrintJob.WriteLn(QCoreApplication::translate("TurbineReport", "结果"));
    if (Item.NrOfValidMeasurement() <= 0) {
        // Whatever the item still holds was not derived from its measurements.
        PrintJob.WriteLn(
            QCoreApplication::translate("TurbineReport", "没有有效的测量，无法得出结果。"));
        PrintJob.NewLine();
        return;
    }
    {
        // Each total with and without ΔL, so that the reader can undo the correction; a total at
        // a speed outside the measured speeds is held or extrapolated, and marked.
        const TDataRange range = MeasurementDataRange(Item);
        const double deltaL = Item.DirectionCorrection();
        TPrintTableData table;
        PrepareTable(table, {3.5, 3.5, 3.5}, font);
        table.AddHeaderRow({QCoreApplication::translate("TurbineReport", "V 轮毂高度 [m/s]"),
                            QCoreApplication::translate("TurbineReport", "Lw 不含 ΔL %1").arg(DbA),
                            HubHeightColumn(Item) + QStringLiteral(" ") +
                                QCoreApplication::translate("TurbineReport", "含 ΔL")});
        bool marked = false;
        for (int k = TWindSpeeds::First; k <= TWindSpeeds::Last; ++k) {
            const double lw = Item.Lw[k];
            QString without = IsShownLevel(lw) ? ReportLevel2Fixed(lw - deltaL) : NoValueText();
            QString with = ReportLevel2Fixed(lw);
            if (IsShownLevel(lw) && !range.Contains(k)) {
                without += OutsideMark();
                with += OutsideMark();
                marked = true;
            }
            table.AddRow({Int(k), without, with});
        }
        PrintFittedTable(PrintJob, table);
        for (const TSpectraBlock &block : RecalculatedHubHeightSpectra(Item, false))
            marked = PrintWeightedTotals(PrintJob, Item, block, range) || marked;
        if (marked)
            PrintOutsideNote(PrintJob, range);
        // Directivity points too close to their background went into ΔL uncorrected.
        const std::vector<bool> near = DirectivityPointsNearBackground(Item);
        QStringList points;
        for (std::size_t k = 0; k < near.size(); ++k)
            if (near[k])
                points << QString::number(k + 1);
        if (!points.isEmpty())
            PrintJob.WriteLn(QCoreApplication::translate(
                                 "TurbineReport",
                                 "方向性测点 %1 的 LAeq 比背景高不到 3 dB：未做背景修正就计入 ΔL。")
                                 .arg(points.join(QCoreApplication::translate(
                                     "TurbineReport", "、", "between the names of a list"))));
        // Bands without a usable measured point have no level, and the totals lack them.
        const std::vector<int> missing = BandsWithoutLevels(Item);
        if (!missing.empty()) {
            const auto centres = BandCentres(Item.SpectrumSize());
            QStringList names;
            for (const int b : missing)
                names << (std::size_t(b) < centres.size() ? ReportFloat(centres[std::size_t(b)])
                                                          : QString::number(b + 1)) +
                             QStringLiteral(" Hz");
            PrintJob.WriteLn(QCoreApplication::translate(
                                 "TurbineReport",
                                 "缺少频带 %1：没有可用的测量点，这些频带没有声级，总声级不完整。")
                                 .arg(names.join(QCoreApplication::translate(
                                     "TurbineReport", "、", "between the names of a list"))));
        }
    }
    // A line below a chart at the foot of a page would only open an empty page.
    if (!PrintGraph(PrintJob, Options))
        PrintJob.NewLine();
    PrintBinAnalysis(Item, PrintJob, Options.IncludeGraphs);
}

void PrintItemProject(const TTurbineInfo &Item, TPrintJob &PrintJob, const TReportOptions &Options)
{
    if (const auto *product = dynamic_cast<const TTurbineProductInformation *>(&Item))
        PrintProject(*product, PrintJob, Options);
    else if (const auto *measurement = dynamic_cast<const TTurbineMeasurementInformation *>(&Item))
        PrintProject(*measurement, PrintJob, Options);
    else
        PrintProject(Item, PrintJob, Options.IncludeGraphs);
}

// ---------------------------------------------------------------------------------------------
// The bin analysis of a measurement item

namespace {

QString BinFixed(double Value, int Decimals)
{
    return std::isfinite(Value) ? ReportLocale().toString(Value, 'f', Decimals) : NoValueText();
}

QString BinUncertainty(const std::optional<double> &Value)
{
    return Value ? BinFixed(*Value, 2) : NoValueText();
}

/// Text in the report's font, broken to the width of the page.
void WriteWrapped(TPrintJob &Job, const QString &Text)
{
    const QFont saved = Job.Font();
    Job.Font() = ReportFont();
    const int width = Job.FinishPoint().x() - Job.MarginsPxl().Left - 3;
    for (const QString &line : WrapToWidth(Job, Text, width))
        Job.WriteLn(line);
    Job.Font() = saved;
}

/// The bin chart below the tables, as PrintGraph prints the result chart: title and chart kept
/// together on one page.
void PrintBinChart(TPrintJob &Job, const TTurbineMeasurementInformation &Item,
                   const TBinAnalysis &Analysis)
{
    const int lineHeight = std::max(Job.CharHeight(), Job.Metrics().height());
    const int needed = 2 * lineHeight + CmToPxY(Job, ReportChartHeight) + 3;
    const int left = Job.FinishPoint().y() - Job.Cursor().y();
    if (needed > left)
        Job.NewPage();
    Job.WriteLn();
    Job.WriteLn(
        QCoreApplication::translate("TurbineReport", "图表 : 分仓 L_W ± u_c，回归 Lw 不含 ΔL（%1）")
            .arg(BinAxisText(Analysis.Axis)));
    int w = 0;
    int h = 0;
    QPainter *canvas = Job.StartGraphics(ReportChartWidth, ReportChartHeight, paCenter, w, h);
    const double dpiX = std::max(canvas->device()->logicalDpiX(), 1);
    const double dpiY = std::max(canvas->device()->logicalDpiY(), 1);
    canvas->save();
    canvas->scale(dpiX / 72.0, dpiY / 72.0);
    PaintBinChartForReport(*canvas, QRectF(0, 0, w * 72.0 / dpiX, h * 72.0 / dpiY),
                           PrintFont(ReportFont()), Item, Analysis);
    canvas->restore();
    Job.EndGraphics();
}

} // namespace

void PrintBinAnalysis(const TTurbineMeasurementInformation &Item, TPrintJob &PrintJob,
                      bool IncludeGraphs)
{
    TBinAnalysis analysis;
    try {
        analysis = AnalyseBins(Item);
    } catch (const TCatalogueError &e) {
        PrintJob.WriteLn(QCoreApplication::translate("TurbineReport", "IEC 61400-11 分仓分析"));
        WriteWrapped(PrintJob,
                     QCoreApplication::translate("TurbineReport", "无法读取该项保存的分仓设置：%1")
                         .arg(QString::fromUtf8(e.what())));
        PrintJob.NewLine();
        return;
    }
    PrintJob.WriteLn(
        QCoreApplication::translate("TurbineReport", "IEC 61400-11 分仓分析（风速轴 %1）")
            .arg(BinAxisText(analysis.Axis)));
    if (!analysis.Problem.isEmpty()) {
        WriteWrapped(PrintJob, analysis.Problem);
        PrintJob.NewLine();
        return;
    }
    const QFont font = ReportFont();
    {
        const QString axis = BinAxisTitle(analysis.Axis);
        TPrintTableData table;
        PrepareTable(table, {2.2, 1.2, 2.6, 2.2, 1.8, 1.8, 4.2}, font);
        table.AddHeaderRow({QCoreApplication::translate("TurbineReport", "仓中心 %1").arg(axis),
                            QStringLiteral("N"),
                            QCoreApplication::translate("TurbineReport", "平均风速 %1").arg(axis),
                            QStringLiteral("L_W ") + DbA, QStringLiteral("u_A [dB]"),
                            QStringLiteral("u_c [dB]"),
                            QCoreApplication::translate("TurbineReport", "标记")});
        for (const TBin &bin : analysis.Bins)
            table.AddRow({BinFixed(bin.Centre, 1), Int(bin.N), BinFixed(bin.MeanSpeed, 2),
                          IsShownLevel(bin.Total.SoundPower) ? BinFixed(bin.Total.SoundPower, 1)
                                                             : NoValueText(),
                          BinUncertainty(bin.TypeA), BinUncertainty(bin.Combined), BinMarks(bin)});
        PrintFittedTable(PrintJob, table);
    }
    WriteWrapped(PrintJob, QCoreApplication::translate(
                               "TurbineReport",
                               "L_W：视在声功率级 L_W = L_p,c − 6 + 10 lg(4π R1² / 1 m²)，A 计权，"
                               "不含 ΔL；仓宽 0.5 m/s，各仓的值已移到仓中心。"));
    WriteWrapped(PrintJob, BinMarksLegend());
    PrintJob.NewLine();
    {
        PrintJob.WriteLn(QCoreApplication::translate("TurbineReport", "B 类不确定度分量"));
        TPrintTableData table;
        PrepareTable(table, {3.5, 2.2, 2.4, 2.4}, font);
        table.AddHeaderRow({QCoreApplication::translate("TurbineReport", "分量"),
                            QStringLiteral("u_B [dB]"),
                            QCoreApplication::translate("TurbineReport", "默认值 [dB]"),
                            QCoreApplication::translate("TurbineReport", "来源")});
        for (const TUncertaintyComponent &c : analysis.TypeB) {
            const double fallback = TypeBComponentDefault(c.Key);
            table.AddRow({TypeBComponentName(c.Key), BinFixed(c.Value, 2), BinFixed(fallback, 2),
                          c.Value == fallback
                              ? QCoreApplication::translate("TurbineReport", "默认值")
                              : QCoreApplication::translate("TurbineReport", "用户输入")});
        }
        PrintFittedTable(PrintJob, table);
        WriteWrapped(PrintJob,
                     QCoreApplication::translate("TurbineReport",
                                                 "√(Σ u_B,i²) = %1 dB；u_c = √(u_A² + Σ u_B,i²)，"
                                                 "背景的 u_A 按灵敏度系数计入。")
                         .arg(BinFixed(analysis.TypeBCombined, 2)));
    }
    if (IncludeGraphs)
        PrintBinChart(PrintJob, Item, analysis);
    PrintJob.NewLine();
}

// ---------------------------------------------------------------------------------------------
// The whole report

void WriteReport(TPrintJob &Job, const TTurbineInfo &Item, const TReportOptions &Options)
{
    Job.SetMargins(ReportMargins());
    Job.Font() = ReportFont();
    SetReportHeaderFooter(Job, Options.Texts);
    PrintItemProject(Item, Job, Options);
}

TReportFileError::TReportFileError(const QString &AFile, const QString &AReason)
    : std::runtime_error(QCoreApplication::translate("TurbineReport", "无法写入文件 %1：%2")
                             .arg(QDir::toNativeSeparators(AFile), AReason)
                             .toStdString()),
      File(AFile), Reason(AReason)
{
}

void WritePdfDocument(const QString &FileName, const QString &Title,
                      const std::function<void(TPrintJob &)> &Write)
{
    const QFileInfo target(FileName);
    const QString shown = QDir::toNativeSeparators(FileName);
    // As a catalogue save does: an existing file that may not be written is not replaced.
    if (target.exists() && !target.isFile())
        throw TReportFileError(
            FileName, QCoreApplication::translate("Report", "%1 is not a regular file").arg(shown));
    if (target.exists() && !target.isWritable())
        throw TReportFileError(
            FileName,
            QCoreApplication::translate("Report", "Existing file %1 is not writable").arg(shown));

    // The document goes to a new file beside the target, which replaces the target only once it
    // is complete. The temporary file removes itself on every way out but the rename.
    QTemporaryFile temp(target.absolutePath() + QLatin1Char('/') + QLatin1Char('.') +
                        target.fileName() + QStringLiteral(".XXXXXX"));
    if (!temp.open())
        throw TReportFileError(FileName, SystemReasonText(temp.errorString()));
    temp.close();
    try {
        TPrintJob job(temp.fileName(), Title);
        Write(job);
        job.Finish();
    } catch (const TReportFileError &) {
        throw;
    } catch (const std::exception &) {
        throw TReportFileError(
            FileName, QCoreApplication::translate("Report", "the PDF writer could not write %1")
                          .arg(QDir::toNativeSeparators(temp.fileName())));
    }
    // The PDF writer does not report failed writes (a full disk): the file must hold the whole
    // document.
    QFile written(temp.fileName());
    if (!written.open(QIODevice::ReadOnly))
        throw TReportFileError(FileName, SystemReasonText(written.errorString()));
    const QByteArray pdf = written.readAll();
    written.close();
    if (!CompletePdf(pdf))
        throw TReportFileError(
            FileName,
            QCoreApplication::translate("Report", "the document could not be written completely "
                                                  "(is the disk full?)"));

    const QFileDevice::Permissions permissions =
        target.exists() ? QFile::permissions(FileName)
                        : QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                              QFileDevice::ReadGroup | QFileDevice::ReadOther;
    QFile::setPermissions(temp.fileName(), permissions);
    if (std::rename(QFile::encodeName(temp.fileName()).constData(),
                    QFile::encodeName(FileName).constData()) != 0)
        throw TReportFileError(FileName,
                               SystemReasonText(QString::fromLocal8Bit(std::strerror(errno))));
    temp.setAutoRemove(false);
}

void WriteReportPdf(const QString &FileName, const TTurbineInfo &Item,
                    const TReportOptions &Options)
{
    WritePdfDocument(FileName, Item.Name(),
                     [&](TPrintJob &Job) { WriteReport(Job, Item, Options); });
}

bool PrintReportGraph(TPrintJob &Job, const TReportOptions &Options)
{
    return PrintGraph(Job, Options);
}

void PrintReportTable(TPrintJob &Job, const QStringList &Header,
                      const std::vector<QStringList> &Rows, const QList<double> &Widths)
{
    TPrintTableData table;
    PrepareTable(table, Widths, ReportFont());
    table.SetHeaderFont(ReportFont(8, true));
    table.AddHeaderRow(Header);
    for (const QStringList &row : Rows)
        table.AddRow(row);
    PrintFittedTable(Job, table);
}
