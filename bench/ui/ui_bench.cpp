// The main window's speed, offscreen: displaying the largest items (rebuilding the page set,
// filling every page, recalculating and painting), starting with a 1,000-item default catalogue
// against starting an empty window, starting with an item whose name has the format's largest
// length, and sorting the list of a 10,000-item catalogue. Start-up reads the catalogue on a worker
// thread: BM_StartWithCatalogue waits until it is shown in full, BM_StartShown until the window is
// shown, against an empty start in the same run, with 1,000 and 100,000 items.
//
// Goals: an item is displayed within one frame (16 ms) and within 10 times a plain 10,000-row
// table's row change (BM_PlainTableRowChange; BM_SwitchItem times both side by side, tab by tab,
// with the first switch, the median and the 90th percentile); start-up with the catalogue shows
// the window within 1.5 times an empty start, also with 100,000 items, and the window answers
// while the catalogue is read (longest_turn_ms says for how long at most it did not: taking the
// read catalogue over); the longest name opens within 2 s; a sort or a keystroke in the filter box
// takes at most 100 ms, also on a 100,000-item list; the comparison of 20 items
// opens within one frame (16 ms), median and p90; the IEC analysis page answers a click, a row
// change and an axis change within one frame.
#include "binanalysisform.h"
#include "binarystreamer.h"
#include "catalogueform.h"
#include "cataloguesession.h"
#include "comparedialog.h"
#include "generalform.h"
#include "itemlistmodel.h"
#include "quorchart.h"
#include "quorcombobox.h"
#include "quorgrid.h"
#include "recalculate.h"
#include "turbinedatabase.h"
#include "turbineinfo.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRandomGenerator>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QUndoStack>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using TItems = std::vector<std::unique_ptr<TTurbineInfo>>;

/// A one-third-octave measurement item with 200 measured and 50 background points and six LAeq
/// samples.
/// Offset raises every level, so that two items of one shape show other texts in every cell.
std::unique_ptr<TTurbineInfo> LargeMeasurement(const QString &Name, double Offset = 0)
{
    auto item = std::make_unique<TTurbineMeasurementInformation>(27);
    item->SetName(Name);
    item->SetManufacturer(QStringLiteral("示例风电设备有限公司"));
    item->SetCVType(QStringLiteral("CV-3000/130"));
    item->SetHubHeight(120);
    item->SetRotorWidth(130);
    item->SetRoughness(0.05);
    item->SetTemp(291.2);
    item->SetPressure(100.6);
    QRandomGenerator random(7);
    auto spread = [&] { return random.bounded(100) / 50.0 - 1.0; };
    for (int k = 0; k < 200; ++k) {
        TMeasurement point(27);
        point.V10 = 3.0 + 9.0 * k / 199.0;
        for (int b = 0; b < 27; ++b)
            point.LwSpectrum[static_cast<std::size_t>(b)] =
                52.0 + 0.4 * b - 0.02 * b * b + 1.8 * point.V10 + spread() + Offset;
        double energy = 0;
        for (double level : point.LwSpectrum)
            energy += std::pow(10.0, level / 10.0);
        point.Lw = 10.0 * std::log10(energy);
        item->MeasurementList.push_back(point);
    }
    for (int k = 0; k < 50; ++k) {
        TBackgroundMeasurement point(27);
        point.V10 = 3.0 + 9.0 * k / 49.0;
        for (int b = 0; b < 27; ++b)
            point.LwSpectrum[static_cast<std::size_t>(b)] =
                30.0 + 0.2 * b + 1.2 * point.V10 + Offset;
        point.Lw = 45.0 + 1.2 * point.V10 + Offset;
        item->BackgroundList.push_back(point);
    }
    item->SetNrOfPoints(6);
    item->DeltaLList.Resize(6);
    for (int k = 0; k < 6; ++k) {
        TLaEQSample &sample = item->DeltaLList[static_cast<std::size_t>(k)];
        sample.Distance = 150 + 10 * k + Offset;
        sample.LAeq = 52.0 - 0.8 * k;
        sample.BGLAeq = 38.0;
    }
    return item;
}

/// A one-third-octave product item with six modes, levels and power at every wind speed;
/// Offset raises the levels and the power.
std::unique_ptr<TTurbineInfo> LargeProduct(const QString &Name, int Bands = 27, int Modes = 6,
                                           double Offset = 0)
{
    auto item = std::make_unique<TTurbineProductInformation>(Bands, Modes);
    item->SetName(Name);
    item->SetManufacturer(QStringLiteral("示例风电设备有限公司"));
    item->SetCVType(QStringLiteral("CV-3000/130"));
    item->SetHubHeight(120);
    item->SetRotorWidth(130);
    item->SetRoughness(0.05);
    for (int m = 0; m < Modes; ++m) {
        TModeInfo &mode = item->ModeInformationList()[static_cast<std::size_t>(m)];
        for (int v = 3; v <= 25; ++v) {
            mode.Lw[v] = std::min(94.0 + 1.5 * v, 106.0 - m) + Offset;
            mode.Power[v] = std::min(80 * v * v, 3000 - 200 * m) + static_cast<int>(10 * Offset);
        }
    }
    return item;
}

void WriteCatalogue(const QString &Path, TItems Items)
{
    TTurbineDatabase database;
    for (auto &item : Items) {
        RecalculateItem(*item);
        database.Add(std::move(item));
    }
    database.SaveToFile(Path);
}

/// Lets the window lay out and paint what the last command changed.
void Settle()
{
    QApplication::sendPostedEvents();
    QApplication::processEvents();
}

/// The window on the catalogue in ProgramDir, shown and with the catalogue read and shown.
std::unique_ptr<TCatalogueForm> StartWindow(const QString &ProgramDir)
{
    auto form = std::make_unique<TCatalogueForm>(ProgramDir);
    form->show();
    Settle();
    while (form->Loading())
        QApplication::processEvents();
    Settle();
    form->History().SetSaved();
    return form;
}

QString FolderWith(QTemporaryDir &Dir, TItems Items)
{
    if (!Items.empty())
        WriteCatalogue(QDir(Dir.path()).filePath(TCatalogueForm::DefaultCatalogueName),
                       std::move(Items));
    return Dir.path();
}

// --- Displaying an item -----------------------------------------------------------------------

/// A window holding two copies of the large measurement item (rows 1, 2) and of the large product
/// item (rows 3, 4).
/// The windows the benchmarks share; they go before the application object.
std::vector<std::unique_ptr<TCatalogueForm>> &SharedWindows()
{
    static std::vector<std::unique_ptr<TCatalogueForm>> windows;
    return windows;
}

TCatalogueForm &Shared(std::unique_ptr<TCatalogueForm> Form)
{
    SharedWindows().push_back(std::move(Form));
    return *SharedWindows().back();
}

TCatalogueForm &DisplayWindow()
{
    static QTemporaryDir dir;
    static TCatalogueForm &form = Shared([] {
        TItems items;
        items.push_back(LargeMeasurement(QStringLiteral("测量 A")));
        items.push_back(LargeMeasurement(QStringLiteral("测量 B")));
        items.push_back(LargeProduct(QStringLiteral("产品 A")));
        items.push_back(LargeProduct(QStringLiteral("产品 B")));
        return StartWindow(FolderWith(dir, std::move(items)));
    }());
    return form;
}

/// The index of the result tab ("结果"); a measurement item's analysis tab follows it.
int ResultTab(const TCatalogueForm &Form)
{
    int tab = Form.TabPage()->count() - 1;
    while (tab > 0 && Form.TabPage()->tabText(tab) != QStringLiteral("结果"))
        --tab;
    return tab;
}

/// Making a list row current as a click does: the open page is refilled, the item recalculated
/// and the window painted, with the tab of the second argument open (0 the General page, 1 the
/// first data page, -1 the result page). The two rows hold equal items, so every iteration
/// displays the same work.
void BM_MakeRowCurrent(benchmark::State &state)
{
    TCatalogueForm &form = DisplayWindow();
    const int first = static_cast<int>(state.range(0));
    int row = first;
    form.ItemList()->setCurrentIndex(form.ItemList()->model()->index(row - 1, 0));
    Settle();
    const int tab = static_cast<int>(state.range(1));
    form.TabPage()->setCurrentIndex(tab < 0 ? ResultTab(form) : tab);
    Settle();
    form.ItemList()->setCurrentIndex(form.ItemList()->model()->index(row - 1, 0));
    Settle();
    for (auto _ : state) {
        row = row == first ? first + 1 : first;
        form.ItemList()->setCurrentIndex(form.ItemList()->model()->index(row - 1, 0));
        Settle();
    }
    const char *const tabs[] = {"result tab", "General tab", "data tab"};
    state.SetLabel(std::string(first == 1 ? "27-band measurement, 200 points, "
                                          : "27-band product, 6 modes, ") +
                   tabs[tab + 1]);
    form.TabPage()->setCurrentIndex(0);
    Settle();
}
BENCHMARK(BM_MakeRowCurrent)
    ->ArgsProduct({{1, 3}, {0, 1, -1}})
    ->MinTime(0.5)
    ->Unit(benchmark::kMillisecond);

/// The yardstick of a row change: a plain table of 10,000 rows of nine texts, the current row
/// moved and the table painted as in BM_MakeRowCurrent.
void BM_PlainTableRowChange(benchmark::State &state)
{
    QTableWidget table(10000, 9);
    for (int r = 0; r < table.rowCount(); ++r)
        for (int c = 0; c < table.columnCount(); ++c)
            table.setItem(r, c, new QTableWidgetItem(QStringLiteral("CV-%1 %2").arg(r).arg(c)));
    table.setSelectionBehavior(QAbstractItemView::SelectRows);
    table.resize(792, 300);
    table.show();
    Settle();
    int row = 0;
    for (auto _ : state) {
        row = row == 0 ? 1 : 0;
        table.setCurrentCell(row, 0);
        Settle();
    }
}
BENCHMARK(BM_PlainTableRowChange)->MinTime(0.5)->Unit(benchmark::kMillisecond);

/// DisplayTurbine alone: the current item shown anew on its page set (built once), the open page
/// filled.
void BM_DisplayTurbine(benchmark::State &state)
{
    TCatalogueForm &form = DisplayWindow();
    form.ItemList()->setCurrentIndex(
        form.ItemList()->model()->index(static_cast<int>(state.range(0)) - 1, 0));
    Settle();
    for (auto _ : state)
        form.DisplayTurbine(form.Session().Current());
    Settle();
    state.SetLabel(state.range(0) == 1 ? "27-band measurement, 200 points"
                                       : "27-band product, 6 modes");
}
BENCHMARK(BM_DisplayTurbine)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);

/// The recalculation with its refresh of the list row and the pages it shows again.
void BM_Recalculate(benchmark::State &state)
{
    TCatalogueForm &form = DisplayWindow();
    form.ItemList()->setCurrentIndex(
        form.ItemList()->model()->index(static_cast<int>(state.range(0)) - 1, 0));
    Settle();
    const bool product = state.range(0) == 3;
    // An edit that changes no input: the step derives the results and the views show them.
    const TItemAspects what = TItemAspect::iaData | TItemAspect::iaResults;
    for (auto _ : state)
        form.Session().EditItem(
            form.Session().Current(), QStringLiteral("bench"), [](TTurbineInfo &) {}, what);
    state.SetLabel(product ? "27-band product, 6 modes" : "27-band measurement, 200 points");
}
BENCHMARK(BM_Recalculate)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);

/// The General page alone: built for the item, filled, then destroyed with its tab.
void BM_GeneralPage(benchmark::State &state)
{
    TCatalogueForm &form = DisplayWindow();
    form.ItemList()->setCurrentIndex(
        form.ItemList()->model()->index(static_cast<int>(state.range(0)) - 1, 0));
    Settle();
    for (auto _ : state) {
        auto page = std::make_unique<TGeneralForm>(form.Session());
        page->DisplayItem(form.Session().Current());
        benchmark::DoNotOptimize(page.get());
    }
    state.SetLabel(state.range(0) == 1 ? "27-band measurement" : "27-band product");
}
BENCHMARK(BM_GeneralPage)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);

/// A paste of 200 rows × 28 columns (V10 and 27 bands of every measured point) into the
/// measurement grid, as Ctrl+V does it: one undo step with one recalculation, the pages shown
/// again. Goal: at most 50 ms. Each iteration pastes other levels over the same points, so that
/// every paste changes the item.
void BM_PasteBlock(benchmark::State &state)
{
    TCatalogueForm &form = DisplayWindow();
    form.ItemList()->setCurrentIndex(form.ItemList()->model()->index(0, 0));
    Settle();
    form.TabPage()->setCurrentIndex(1);
    Settle();
    auto *grid = form.TabPage()->currentWidget()->findChild<TQuorGrid *>();
    if (!grid) {
        state.SkipWithError("no measurement grid");
        return;
    }
    auto block = [](int Round) {
        QStringList lines;
        for (int r = 0; r < 200; ++r) {
            QStringList values{QString::number(3.0 + 9.0 * r / 199.0, 'f', 1)};
            for (int b = 0; b < 27; ++b)
                values << QString::number(55.0 + 0.3 * b + (r + Round) % 7, 'f', 1);
            lines << values.join(QLatin1Char('\t'));
        }
        return lines.join(QLatin1Char('\n'));
    };
    const QString blocks[] = {block(0), block(1)};
    int round = 0;
    const quint64 derivations = form.Session().Derivations();
    const int steps = form.Session().UndoStack()->count();
    for (auto _ : state) {
        grid->SetCurrentCell(1, 1);
        grid->PasteText(blocks[round++ % 2]);
        Settle();
    }
    const auto pastes = static_cast<double>(state.iterations());
    state.counters["recalculations per paste"] =
        static_cast<double>(form.Session().Derivations() - derivations) / pastes;
    state.counters["steps per paste"] =
        static_cast<double>(form.Session().UndoStack()->count() - steps) / pastes;
    state.SetLabel("27-band measurement, 200 × 28 cells");
    form.TabPage()->setCurrentIndex(0);
    Settle();
}
BENCHMARK(BM_PasteBlock)->Unit(benchmark::kMillisecond);

// --- Switching the item, tab by tab -------------------------------------------------------------

/// A window holding two large measurement items (rows 1, 2) and two large product items (rows 3,
/// 4) whose values differ in every cell, so that each switch changes every text a grid shows.
TCatalogueForm &SwitchWindow()
{
    static QTemporaryDir dir;
    static TCatalogueForm &form = Shared([] {
        TItems items;
        items.push_back(LargeMeasurement(QStringLiteral("测量 A")));
        items.push_back(LargeMeasurement(QStringLiteral("测量 B"), 0.3));
        items.push_back(LargeProduct(QStringLiteral("产品 A")));
        items.push_back(LargeProduct(QStringLiteral("产品 B"), 27, 6, 0.3));
        return StartWindow(FolderWith(dir, std::move(items)));
    }());
    return form;
}

/// The yardstick: a plain table of 10,000 rows of nine texts, shown beside the window.
QTableWidget &PlainTable()
{
    static QTableWidget *table = [] {
        auto *plain = new QTableWidget(10000, 9);
        for (int r = 0; r < plain->rowCount(); ++r)
            for (int c = 0; c < plain->columnCount(); ++c)
                plain->setItem(r, c,
                               new QTableWidgetItem(QStringLiteral("CV-%1 %2").arg(r).arg(c)));
        plain->setSelectionBehavior(QAbstractItemView::SelectRows);
        plain->resize(792, 300);
        plain->show();
        Settle();
        return plain;
    }();
    return *table;
}

double Quantile(std::vector<double> Samples, double Q)
{
    std::sort(Samples.begin(), Samples.end());
    const auto at = static_cast<std::size_t>(std::ceil(Q * static_cast<double>(Samples.size())));
    return Samples[std::min(Samples.size() - 1, at == 0 ? 0 : at - 1)];
}

/// A click on the other list row as the user meets it, with one tab open: the list's current
/// row changes, the open page shows the other item and the window is painted. Each switch is
/// timed beside a row change of the plain table, one after the other, so that both see the same
/// load of the machine. The counters give the first switch after the tab was opened and the
/// median and 90th percentile of all switches in milliseconds (first_ms, median_ms, p90_ms), the
/// plain table's (plain_median_ms, plain_p90_ms) and the ratios (x_median, x_p90).
void BM_SwitchItem(benchmark::State &state)
{
    using TClock = std::chrono::steady_clock;
    TCatalogueForm &form = SwitchWindow();
    QTableWidget &plain = PlainTable();
    const int first = static_cast<int>(state.range(0));
    const int tab = static_cast<int>(state.range(1));
    const auto select = [&](int Row) {
        form.ItemList()->setCurrentIndex(form.ItemList()->model()->index(Row - 1, 0));
    };
    select(first);
    Settle();
    form.TabPage()->setCurrentIndex(tab < 0 ? ResultTab(form) : tab);
    Settle();
    std::vector<double> item, table;
    int row = first;
    int plainRow = 0;
    for (auto _ : state) {
        row = row == first ? first + 1 : first;
        const TClock::time_point start = TClock::now();
        select(row);
        Settle();
        const TClock::time_point switched = TClock::now();
        plainRow = plainRow == 0 ? 1 : 0;
        plain.setCurrentCell(plainRow, 0);
        Settle();
        const TClock::time_point moved = TClock::now();
        item.push_back(std::chrono::duration<double, std::milli>(switched - start).count());
        table.push_back(std::chrono::duration<double, std::milli>(moved - switched).count());
    }
    const double median = Quantile(item, 0.5), p90 = Quantile(item, 0.9);
    const double plainMedian = Quantile(table, 0.5), plainP90 = Quantile(table, 0.9);
    state.counters["first_ms"] = item.front();
    state.counters["median_ms"] = median;
    state.counters["p90_ms"] = p90;
    state.counters["plain_median_ms"] = plainMedian;
    state.counters["plain_p90_ms"] = plainP90;
    state.counters["x_median"] = median / plainMedian;
    state.counters["x_p90"] = p90 / plainP90;
    const char *const measurementTabs[] = {"General tab", "measurement data tab",
                                           "background data tab", "directivity tab"};
    const char *const productTabs[] = {"General tab", "data tab"};
    const std::string tabName =
        tab < 0 ? "result tab" : (first == 1 ? measurementTabs : productTabs)[tab];
    state.SetLabel(std::string(first == 1 ? "27-band measurement, 200 points, "
                                          : "27-band product, 6 modes, ") +
                   tabName);
    form.TabPage()->setCurrentIndex(0);
    Settle();
}
BENCHMARK(BM_SwitchItem)
    ->Args({1, 0})
    ->Args({1, 1})
    ->Args({1, 2})
    ->Args({1, 3})
    ->Args({1, -1})
    ->Args({3, 0})
    ->Args({3, 1})
    ->Args({3, -1})
    ->Iterations(60)
    ->Unit(benchmark::kMillisecond);

// --- Start-up -----------------------------------------------------------------------------------

/// A mix of the kinds of a working catalogue: products and measurements, both band styles, or
/// with ThirdOctaves all in one-third octave bands.
TItems Catalogue(int Count, bool ThirdOctaves = false)
{
    TItems items;
    QRandomGenerator random(11);
    for (int i = 0; i < Count; ++i) {
        const QString name = QStringLiteral("CV-%1 型 %2").arg(random.bounded(1000, 9999)).arg(i);
        std::unique_ptr<TTurbineInfo> item;
        switch (i % 4) {
        case 0:
            item = LargeProduct(name, ThirdOctaves ? 27 : 9, 3);
            break;
        case 1:
            item = LargeProduct(name, 27, 3);
            break;
        default: {
            auto measurement = std::make_unique<TTurbineMeasurementInformation>(
                i % 4 == 2 && !ThirdOctaves ? 9 : 27);
            measurement->SetName(name);
            for (int k = 0; k < 12; ++k) {
                TMeasurement point(measurement->SpectrumSize());
                point.V10 = 3.0 + k * 0.75;
                for (double &level : point.LwSpectrum)
                    level = 50.0 + 1.5 * point.V10 + random.bounded(100) / 100.0;
                point.Lw = 62.0 + 1.5 * point.V10;
                measurement->MeasurementList.push_back(point);
            }
            measurement->DeltaLList.front().Distance = 150;
            item = std::move(measurement);
        }
        }
        item->SetManufacturer(QStringLiteral("制造商 %1").arg(random.bounded(60)));
        item->SetCVType(QStringLiteral("T%1").arg(random.bounded(500)));
        item->SetHubHeight(60 + random.bounded(100));
        item->SetModified(45000 + random.bounded(1500));
        items.push_back(std::move(item));
    }
    return items;
}

/// The 90th percentile of the repetitions' times.
double P90(const std::vector<double> &Values)
{
    std::vector<double> sorted = Values;
    std::sort(sorted.begin(), sorted.end());
    return sorted.empty() ? 0.0 : sorted[static_cast<std::size_t>(0.9 * (sorted.size() - 1) + 0.5)];
}

void BM_StartEmpty(benchmark::State &state)
{
    QTemporaryDir dir;
    for (auto _ : state) {
        auto form = StartWindow(dir.path());
        state.PauseTiming();
        form.reset();
        Settle();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartEmpty)->Unit(benchmark::kMillisecond);

void BM_StartWithCatalogue(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString folder = FolderWith(dir, Catalogue(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        auto form = StartWindow(folder);
        state.PauseTiming();
        form.reset();
        Settle();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartWithCatalogue)->Arg(1000)->Unit(benchmark::kMillisecond);

/// Start-up as the user meets it: the time from creating the window until it is shown and
/// painted (the timed figure), with a default catalogue of the first argument's items (none: the
/// yardstick of an empty start in the same run), mixed or, with a second argument of 1, all in
/// one-third octaves. The catalogue is read on a worker thread meanwhile; the counters give the
/// time until it is shown in full (loaded_ms) and the longest the window's thread was busy in one
/// turn of its event loop until then (longest_turn_ms), which is how long it did not answer.
void BM_StartShown(benchmark::State &state)
{
    QTemporaryDir dir;
    const int count = static_cast<int>(state.range(0));
    const QString folder =
        count > 0 ? FolderWith(dir, Catalogue(count, state.range(1) != 0)) : dir.path();
    double loaded = 0;
    double longest = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        auto form = std::make_unique<TCatalogueForm>(folder);
        form->show();
        Settle();
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
        while (form->Loading()) {
            QElapsedTimer turn;
            turn.start();
            QApplication::processEvents();
            longest = std::max(longest, turn.nsecsElapsed() / 1e6);
        }
        Settle();
        loaded += clock.nsecsElapsed() / 1e6;
        form.reset();
        Settle();
    }
    state.counters["loaded_ms"] = loaded / static_cast<double>(state.iterations());
    state.counters["longest_turn_ms"] = longest;
    state.SetLabel(count == 0 ? std::string("empty")
                              : std::to_string(count) +
                                    (state.range(1) != 0 ? " items, 27-band" : " items, mixed"));
}
BENCHMARK(BM_StartShown)
    ->Args({0, 0})
    ->Args({1000, 0})
    ->Args({1000, 1})
    ->UseManualTime()
    ->Repetitions(5)
    ->ComputeStatistics("p90", P90)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartShown)
    ->Args({100000, 0})
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

/// Start-up with a default catalogue of one product item whose name has the format's largest
/// length (50,000,000 characters): reading it dominates; the list and the pages show its start.
void BM_StartWithLongName(benchmark::State &state)
{
    QTemporaryDir dir;
    TItems items;
    items.push_back(LargeProduct(QString(TBinaryStreamer::MaxStringLength, QLatin1Char('n'))));
    const QString folder = FolderWith(dir, std::move(items));
    for (auto _ : state) {
        auto form = StartWindow(folder);
        state.PauseTiming();
        form.reset();
        Settle();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartWithLongName)->Unit(benchmark::kMillisecond)->Iterations(3);

// --- Sorting ------------------------------------------------------------------------------------

/// The window on a catalogue of Items items, started once for every benchmark that asks for it.
template <int Items> TCatalogueForm &ListWindow()
{
    static QTemporaryDir dir;
    static TCatalogueForm &form = Shared(StartWindow(FolderWith(dir, Catalogue(Items))));
    return form;
}

/// A click on a column header of the 10,000-item list, the list painted afterwards. Each
/// iteration first sorts by the item kind so that the timed sort starts from the same mixed order.
void BM_SortList(benchmark::State &state)
{
    TCatalogueForm &form = ListWindow<10000>();
    QHeaderView *header = form.ItemList()->horizontalHeader();
    const int column = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        form.ItemList()->model()->sort(column == 2 ? 1 : 2, Qt::AscendingOrder);
        Settle();
        state.ResumeTiming();
        emit header->sectionClicked(column);
        Settle();
    }
    const char *names[] = {"name",  "manufacturer", "type",   "height", "kind",
                           "bands", "date",         "Lw min", "Lw max"};
    state.SetLabel(names[column]);
}
BENCHMARK(BM_SortList)->DenseRange(0, 8)->Unit(benchmark::kMillisecond);

// --- The 100,000-item list as a user meets it ------------------------------------------------

/// Each timed step of a benchmark, kept so that the median and the 90th percentile can be told,
/// and the median of the plain table's row change of the same run as the yardstick.
class TStepTimes
{
public:
    void Add(double Milliseconds) { FTimes.push_back(Milliseconds); }

    /// Sets the counters median_ms, p90_ms and, once the yardstick has run, ratio (the median
    /// over the yardstick's).
    void Report(benchmark::State &State)
    {
        if (FTimes.empty())
            return;
        std::sort(FTimes.begin(), FTimes.end());
        auto at = [&](double Share) {
            const auto i = static_cast<std::size_t>(std::ceil(Share * FTimes.size())) - 1;
            return FTimes[std::min(i, FTimes.size() - 1)];
        };
        State.counters["median_ms"] = at(0.5);
        State.counters["p90_ms"] = at(0.9);
        if (Yardstick() > 0)
            State.counters["ratio"] = at(0.5) / Yardstick();
    }

    /// The median of BM_PlainTableRowChange in milliseconds, 0 before it ran.
    static double &Yardstick()
    {
        static double median = 0;
        return median;
    }

private:
    std::vector<double> FTimes;
};

/// Runs Step as a timed iteration after the untimed Prepare, recording its time.
template <typename TPrepare, typename TStep>
void TimedSteps(benchmark::State &State, TPrepare Prepare, TStep Step)
{
    TStepTimes times;
    for (auto _ : State) {
        State.PauseTiming();
        Prepare();
        State.ResumeTiming();
        QElapsedTimer clock;
        clock.start();
        Step();
        times.Add(static_cast<double>(clock.nsecsElapsed()) / 1e6);
    }
    times.Report(State);
}

/// The yardstick again, with its median kept for the ratios of the benchmarks below.
void BM_PlainTableYardstick(benchmark::State &state)
{
    QTableWidget table(10000, 9);
    for (int r = 0; r < table.rowCount(); ++r)
        for (int c = 0; c < table.columnCount(); ++c)
            table.setItem(r, c, new QTableWidgetItem(QStringLiteral("CV-%1 %2").arg(r).arg(c)));
    table.setSelectionBehavior(QAbstractItemView::SelectRows);
    table.resize(792, 300);
    table.show();
    Settle();
    int row = 0;
    std::vector<double> times;
    for (auto _ : state) {
        row = row == 0 ? 1 : 0;
        QElapsedTimer clock;
        clock.start();
        table.setCurrentCell(row, 0);
        Settle();
        times.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    TStepTimes::Yardstick() = times[times.size() / 2];
    state.counters["median_ms"] = TStepTimes::Yardstick();
}
BENCHMARK(BM_PlainTableYardstick)->MinTime(0.5)->Unit(benchmark::kMillisecond);

/// A real key press and its release on Target, then the window painted.
void PressKey(QWidget *Target, int Key, const QString &Text = {})
{
    QKeyEvent press(QEvent::KeyPress, Key, Qt::NoModifier, Text);
    QApplication::sendEvent(Target, &press);
    QKeyEvent release(QEvent::KeyRelease, Key, Qt::NoModifier, Text);
    QApplication::sendEvent(Target, &release);
    Settle();
}

// --- The IEC analysis page -------------------------------------------------------------------

/// The analysis page of the 200-point measurement item as a user meets it, against the plain
/// table's row change of the same run (ratio): 0, the first click on its tab after the item
/// changed (the page analyses and fills itself then); 1, a row change to the other measurement
/// item with the tab open; 2, a change of the wind-speed axis with the keyboard (one step, the
/// page analysed and painted anew). Goal: each within one frame (16 ms) at the median and p90.
void BM_BinPage(benchmark::State &state)
{
    TCatalogueForm &form = DisplayWindow();
    QTabWidget *tabs = form.TabPage();
    auto row = [&](int Row) {
        form.ItemList()->setCurrentIndex(form.ItemList()->model()->index(Row - 1, 0));
        Settle();
    };
    row(1);
    const int last = tabs->count() - 1;
    tabs->setCurrentIndex(last);
    Settle();
    auto *page = dynamic_cast<TBinAnalysisForm *>(form.ShownPages().at(std::size_t(last)));
    if (!page) {
        state.SkipWithError("no analysis page on the last tab");
        return;
    }
    int current = 1;
    const int mode = static_cast<int>(state.range(0));
    switch (mode) {
    case 0:
        TimedSteps(
            state,
            [&] {
                tabs->setCurrentIndex(0);
                Settle();
                current = current == 1 ? 2 : 1;
                row(current);
            },
            [&] {
                tabs->setCurrentIndex(last);
                Settle();
            });
        break;
    case 1:
        TimedSteps(
            state, [&] { current = current == 1 ? 2 : 1; }, [&] { row(current); });
        break;
    default: {
        // As a user picks: Down opens the list and an arrow moves to the other entry (untimed),
        // Enter picks it.
        TQuorComboBox *box = page->AxisBox();
        const int steps = form.Session().UndoStack()->count();
        TimedSteps(
            state,
            [&] {
                box->setFocus();
                PressKey(box, Qt::Key_Down);
                PressKey(box->view(), box->currentIndex() == 0 ? Qt::Key_Down : Qt::Key_Up);
            },
            [&] { PressKey(box->view(), Qt::Key_Return); });
        if (form.Session().UndoStack()->count() < steps + int(state.iterations()))
            state.SkipWithError("not every pick changed the axis");
        break;
    }
    }
    const char *const labels[] = {"first click on the tab", "row change, tab open", "axis change"};
    state.SetLabel(std::string("27-band measurement, 200 points, ") + labels[mode]);
    tabs->setCurrentIndex(0);
    Settle();
    form.History().SetSaved();
}
BENCHMARK(BM_BinPage)
    ->DenseRange(0, 2)
    ->Iterations(40)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

/// A real click on the title of Column, then the window painted.
void ClickHeader(QHeaderView *Header, int Column)
{
    const QPoint at(Header->sectionViewportPosition(Column) + Header->sectionSize(Column) / 2,
                    Header->height() / 2);
    QMouseEvent press(QEvent::MouseButtonPress, at, Header->viewport()->mapToGlobal(at),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Header->viewport(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, Header->viewport()->mapToGlobal(at),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(Header->viewport(), &release);
    Settle();
}

/// The 100,000-item window's list as just loaded: the catalogue's own order, no filter, nothing
/// the list keeps for sorting or filtering made yet. With Wait, the window's events are handled
/// until the list says it has its sort keys (or 10 s have passed), as when a user clicks a title
/// some moments after the catalogue has opened.
void LoadLargeList(TCatalogueForm &Form, bool Wait)
{
    Form.ItemFilter()->clear();
    // As the window fills its list after opening a catalogue.
    auto *proxy = qobject_cast<TItemListProxy *>(Form.ItemList()->model());
    auto *model = qobject_cast<TItemListModel *>(proxy->sourceModel());
    proxy->sort(-1);
    Form.ItemList()->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    model->Reload();
    Settle();
    if (!Wait)
        return;
    QElapsedTimer clock;
    clock.start();
    while (model->SortKeysPending() && clock.elapsed() < 10000)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
}

/// Sets the filter box's text without timing it.
void SetFilter(TCatalogueForm &Form, const QString &Text)
{
    if (Form.ItemFilter()->text() != Text)
        Form.ItemFilter()->setText(Text);
    Form.ItemFilter()->setFocus();
    Form.ItemFilter()->end(false);
    Settle();
}

/// Filling the 100,000-item list after opening, on the window's thread: the model's reset, the
/// copies of the texts the background thread collates, the list painted.
void BM_FillLargeList(benchmark::State &state)
{
    TCatalogueForm &form = ListWindow<100000>();
    TimedSteps(
        state, [] {}, [&] { LoadLargeList(form, false); });
    LoadLargeList(form, true);
    state.SetLabel("100,000 rows");
}
BENCHMARK(BM_FillLargeList)->Iterations(8)->Unit(benchmark::kMillisecond)->UseRealTime();

const QString FilterStem = QStringLiteral("制造商 ");

/// One keystroke in the filter box over the 100,000-item list, typed into it as a user types
/// (the manufacturers are 制造商 0 .. 制造商 59):
///   0  the first keystroke that narrows the list after the catalogue opened: "制造商 " + "1"
///      keeps 11 of 60 manufacturers;
///   1  the same keystroke again from the whole list;
///   2  the following keystroke: "制造商 1" + "2" keeps one manufacturer;
///   3  deleting back: Backspace from "制造商 12" to "制造商 1";
///   4  deleting back to the whole list: Backspace from "制造商 1";
///   5  the first keystroke after the catalogue opened: "制", which every row holds.
void BM_FilterKeystroke(benchmark::State &state)
{
    TCatalogueForm &form = ListWindow<100000>();
    QLineEdit *filter = form.ItemFilter();
    const int step = static_cast<int>(state.range(0));
    const QString before[] = {FilterStem,
                              FilterStem,
                              FilterStem + QLatin1Char('1'),
                              FilterStem + QStringLiteral("12"),
                              FilterStem + QLatin1Char('1'),
                              QString()};
    TimedSteps(
        state,
        [&] {
            if (step == 0 || step == 5)
                LoadLargeList(form, true);
            SetFilter(form, before[step]);
        },
        [&] {
            if (step <= 1)
                PressKey(filter, Qt::Key_1, QStringLiteral("1"));
            else if (step == 5)
                PressKey(filter, Qt::Key_unknown, QStringLiteral("制"));
            else if (step == 2)
                PressKey(filter, Qt::Key_2, QStringLiteral("2"));
            else
                PressKey(filter, Qt::Key_Backspace);
        });
    SetFilter(form, {});
    const char *labels[] = {"first narrowing keystroke after opening",
                            "narrowing keystroke",
                            "following keystroke",
                            "deleting back",
                            "deleting back to all rows",
                            "first keystroke after opening"};
    state.SetLabel(std::string(labels[step]) + ", 100,000 rows");
}
BENCHMARK(BM_FilterKeystroke)
    ->Arg(0)
    ->Arg(5)
    ->Iterations(8)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_FilterKeystroke)
    ->DenseRange(1, 4)
    ->Iterations(30)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

const char *const ColumnNames[] = {"name",  "manufacturer", "type",   "height", "kind",
                                   "bands", "date",         "Lw min", "Lw max"};

/// The first click on a column's title after the 100,000-item catalogue opened, the list painted
/// afterwards. With a second argument of 1 the click comes at once, before the list has made its
/// sort keys in the background.
void BM_SortFirstClick(benchmark::State &state)
{
    TCatalogueForm &form = ListWindow<100000>();
    QHeaderView *header = form.ItemList()->horizontalHeader();
    const int column = static_cast<int>(state.range(0));
    const bool atOnce = state.range(1) != 0;
    TimedSteps(
        state, [&] { LoadLargeList(form, !atOnce); }, [&] { ClickHeader(header, column); });
    state.SetLabel(std::string(ColumnNames[column]) + ", 100,000 rows" +
                   (atOnce ? ", at once after opening" : ""));
}
BENCHMARK(BM_SortFirstClick)
    ->ArgsProduct({benchmark::CreateDenseRange(0, 8, 1), {0}})
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_SortFirstClick)
    ->ArgsProduct({{0, 7}, {1}})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

/// Repeated clicks on the 100,000-item list: each iteration clicks the column's title once,
/// alternating with another column's click (untimed) so that each timed sort starts from another
/// order. With a second argument of 1 the current item is changed (as an edit does) before each
/// click; with 2 the click sorts the same column the other way round.
void BM_SortClick(benchmark::State &state)
{
    TCatalogueForm &form = ListWindow<100000>();
    QHeaderView *header = form.ItemList()->horizontalHeader();
    const int column = static_cast<int>(state.range(0));
    const int mode = static_cast<int>(state.range(1));
    TimedSteps(
        state,
        [&] {
            if (mode != 2)
                ClickHeader(header, column == 2 ? 1 : 2);
            if (mode == 1) {
                const TTurbineInfo *item = form.Session().Current();
                const double height = item->HubHeight() + 1;
                form.Session().EditItem(
                    item, QStringLiteral("bench"),
                    [height](TTurbineInfo &Item) { Item.SetHubHeight(height); },
                    TItemAspect::iaListColumns);
                Settle();
            }
        },
        [&] { ClickHeader(header, column); });
    const char *modes[] = {"", ", after an edit", ", other way round"};
    state.SetLabel(std::string(ColumnNames[column]) + ", 100,000 rows" + modes[mode]);
}
BENCHMARK(BM_SortClick)
    ->ArgsProduct({benchmark::CreateDenseRange(0, 8, 1), {0, 1, 2}})
    ->Iterations(12)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// --- Items side by side ------------------------------------------------------------------------

/// The comparison dialog of 20 items (ten 27-band product items of six modes and ten 27-band
/// measurement items, 70 lines), built with its two charts and its table, then painted: the
/// first opening and the repeats, with the median and the 90th percentile over the yardstick's
/// median. Goal: under 16 ms (one frame), median and p90.
void BM_CompareTwentyItems(benchmark::State &state)
{
    TCatalogueSession session;
    std::vector<const TTurbineInfo *> items;
    for (int i = 0; i < 20; ++i) {
        const QString name = QStringLiteral("比较 %1").arg(i + 1);
        std::unique_ptr<TTurbineInfo> item = i % 2 ? LargeMeasurement(name) : LargeProduct(name);
        RecalculateItem(*item);
        items.push_back(item.get());
        session.Catalogue().Add(std::move(item));
    }
    TStepTimes times;
    double first = -1;
    double builtTotal = 0;
    double paintTotal = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        auto dialog = std::make_unique<TCompareDialog>(session, items);
        const double built = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        dialog->show();
        Settle();
        const double ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        state.PauseTiming();
        if (first < 0)
            first = ms;
        times.Add(ms);
        builtTotal += built;
        QElapsedTimer paint;
        paint.start();
        benchmark::DoNotOptimize(dialog->LwChart()->GraphImage());
        benchmark::DoNotOptimize(dialog->SpectrumChart()->GraphImage());
        paintTotal += static_cast<double>(paint.nsecsElapsed()) / 1e6;
        dialog.reset();
        Settle();
        state.ResumeTiming();
    }
    times.Report(state);
    state.counters["first_ms"] = first;
    state.counters["built_ms"] = builtTotal / static_cast<double>(state.iterations());
    state.counters["charts_ms"] = paintTotal / static_cast<double>(state.iterations());
    state.SetLabel("20 items, 70 lines");
}
BENCHMARK(BM_CompareTwentyItems)->Iterations(30)->Unit(benchmark::kMillisecond)->UseRealTime();

/// The same comparison's contents alone, without the dialog's widgets: the modes, both charts'
/// data and the table, as the dialog and its report build them.
void BM_CompareTwentyItemsContents(benchmark::State &state)
{
    TTurbineDatabase catalogue;
    std::vector<const TTurbineInfo *> items;
    for (int i = 0; i < 20; ++i) {
        const QString name = QStringLiteral("比较 %1").arg(i + 1);
        std::unique_ptr<TTurbineInfo> item = i % 2 ? LargeMeasurement(name) : LargeProduct(name);
        RecalculateItem(*item);
        items.push_back(item.get());
        catalogue.Add(std::move(item));
    }
    TStepTimes times;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        const std::vector<TComparedMode> modes = CompareModes(items);
        benchmark::DoNotOptimize(ComparisonLwChart(modes));
        benchmark::DoNotOptimize(ComparisonSpectrumChart(items, modes, 10));
        benchmark::DoNotOptimize(ComparisonTable(modes));
        times.Add(static_cast<double>(clock.nsecsElapsed()) / 1e6);
    }
    times.Report(state);
}
BENCHMARK(BM_CompareTwentyItemsContents)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // The window reads and writes its settings: never the user's.
    static QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    QApplication app(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    // The shared windows go while the QApplication still exists: a window destroyed after it
    // crashes the program at exit.
    SharedWindows().clear();
    benchmark::Shutdown();
    return 0;
}
