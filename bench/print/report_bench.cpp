// The report of a product item written as a PDF file, offscreen: an item whose name has the
// catalogue format's largest length (50,000,000 characters) against the same item with a short
// name, the yardstick, in the same process.
//
// Goal: the long name costs no more than the time it takes to copy a name of that length a few
// times: within 1 s of the short name's report, and within 300 MB of memory above it. PeakRSSMB is
// the process's peak resident set after the benchmark: run one benchmark at a time
// (--benchmark_filter) to read the memory of that one alone.
#include "binarystreamer.h"
#include "report.h"
#include "turbineinfo.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include <sys/resource.h>

namespace {

/// A product item of three modes of 25 wind speeds each, as the sample catalogue has.
std::unique_ptr<TTurbineProductInformation> Product(const QString &Name)
{
    auto item = std::make_unique<TTurbineProductInformation>(9, 3);
    item->SetName(Name);
    item->SetManufacturer(QStringLiteral("示例风电设备有限公司"));
    item->SetCVType(QStringLiteral("CV-2000/93"));
    item->SetHubHeight(100);
    item->SetRotorWidth(93);
    item->SetCutInSpeed(3);
    item->SetCutOutSpeed(25);
    item->SetRoughness(0.05);
    item->Notes() = {QStringLiteral("示例数据，仅供演示。")};
    for (std::size_t i = 0; i < item->Spectrum.size(); ++i)
        item->Spectrum[i] = -5.0 - double(i);
    for (int m = 0; m < 3; ++m) {
        TModeInfo &mode = item->ModeInformationList()[std::size_t(m)];
        for (int k = 1; k <= 25; ++k) {
            mode.Lw[k] = 90 + k / 2.0 - m;
            mode.Power[k] = 100 * k;
            mode.LwHubHeight[k] = 92 + k / 2.0 - m;
        }
    }
    return item;
}

/// The 90th percentile of the repetitions' times, with linear interpolation between two.
double P90(const std::vector<double> &Values)
{
    if (Values.empty())
        return 0;
    std::vector<double> sorted = Values;
    std::sort(sorted.begin(), sorted.end());
    const double at = 0.9 * double(sorted.size() - 1);
    const auto below = static_cast<std::size_t>(at);
    const std::size_t above = std::min(below + 1, sorted.size() - 1);
    return sorted[below] + (at - double(below)) * (sorted[above] - sorted[below]);
}

double PeakResidentMB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

/// The report with the item's name in its page header, as cvtool writes it by default.
void WriteReportOf(const TTurbineInfo &Item, const QString &Pdf)
{
    TReportOptions options;
    options.Texts = {Item.Name(), Item.Manufacturer(), QString(),
                     QStringLiteral("1 May 2024, 10:00 uur")};
    WriteReportPdf(Pdf, Item, options);
}

void RunReport(benchmark::State &state, const QString &Name)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    const auto item = Product(Name);
    for (auto _ : state)
        WriteReportOf(*item, pdf);
    state.counters["PeakRSSMB"] = PeakResidentMB();
}

void BM_ReportShortName(benchmark::State &state)
{
    RunReport(state, QStringLiteral("示例 CV-2000 产品数据"));
}
BENCHMARK(BM_ReportShortName)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.5)
    ->Repetitions(10)
    ->ComputeStatistics("p90", P90);

void BM_ReportLongName(benchmark::State &state)
{
    RunReport(state, QString(TBinaryStreamer::MaxStringLength, QLatin1Char('n')));
}
BENCHMARK(BM_ReportLongName)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(10)
    ->ComputeStatistics("p90", P90);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    QGuiApplication app(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
