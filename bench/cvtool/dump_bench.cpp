// cvtool dump of a large mixed catalogue (10,000 and 100,000 items of every kind, about 50 and
// 500 MB) to /dev/null, against the same tool only loading it (export-csv of one item loads the
// whole catalogue), and the JSON writing alone in this process.
//
// The tool runs as a child process; its time is the wall time until it ends and its peak memory
// the child's peak resident set. Goals: a dump's peak memory is at most 1.2 times that of loading
// the catalogue. Run with CVTOOL=/path/to/an/earlier/cvtool to measure that build instead.
#include "catalogue_json.h"
#include "jsonwriter.h"
#include "mixedcatalogue.h"
#include "turbinedatabase.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct TCatalogue
{
    QString Path;
    int Items = 0;
    double FileMB = 0;
    double LoadPeakMB = 0; ///< the tool loading it
};

std::vector<TCatalogue> Catalogues;
QString CsvPath;

std::string Tool()
{
    const char *other = std::getenv("CVTOOL");
    return other && *other ? other : CVTOOL_PATH;
}

struct TRun
{
    double Seconds = -1;
    double PeakMB = -1;
};

// Runs the tool with its standard output on /dev/null; a failed run gives -1 for both.
TRun RunTool(const std::vector<std::string> &args)
{
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        std::vector<char *> argv;
        std::string tool = Tool();
        argv.push_back(tool.data());
        std::vector<std::string> copies = args;
        for (std::string &arg : copies)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (pid < 0 || wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0)
        return {};
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    return {elapsed.count(), static_cast<double>(usage.ru_maxrss) / 1024.0};
}

const TCatalogue &CatalogueOf(const benchmark::State &state)
{
    return Catalogues.at(static_cast<std::size_t>(state.range(0)));
}

void RunTimed(benchmark::State &state, const std::vector<std::string> &args, bool isDump)
{
    const TCatalogue &catalogue = CatalogueOf(state);
    double peak = 0;
    for (auto _ : state) {
        const TRun run = RunTool(args);
        if (run.Seconds < 0) {
            state.SkipWithError("the tool failed");
            return;
        }
        state.SetIterationTime(run.Seconds);
        peak = std::max(peak, run.PeakMB);
    }
    state.counters["file_MB"] = catalogue.FileMB;
    state.counters["peak_MB"] = peak;
    state.counters["peak_per_file_size"] = peak / catalogue.FileMB;
    if (isDump)
        state.counters["peak_per_load_peak"] = peak / catalogue.LoadPeakMB;
}

void BM_ToolDump(benchmark::State &state)
{
    RunTimed(state, {"dump", CatalogueOf(state).Path.toStdString()}, true);
}

void BM_ToolLoad(benchmark::State &state)
{
    RunTimed(
        state,
        {"export-csv", CatalogueOf(state).Path.toStdString(), "--item", "0", CsvPath.toStdString()},
        false);
}

// The JSON alone, from a loaded catalogue to /dev/null, as dump writes it.
void BM_WriteJson(benchmark::State &state)
{
    TTurbineDatabase db;
    if (!db.LoadFromFile(CatalogueOf(state).Path)) {
        state.SkipWithError("the catalogue did not load");
        return;
    }
    std::FILE *out = std::fopen("/dev/null", "wb");
    for (auto _ : state) {
        TJsonWriter writer(
            [out](const char *data, std::size_t size) { std::fwrite(data, 1, size, out); });
        WriteCatalogueJson(writer, db, db.LoadedVersion());
    }
    std::fclose(out);
}

} // namespace

// The argument is the catalogue: 0 the mixed 10,000 items, 1 the mixed 100,000.
BENCHMARK(BM_ToolLoad)->DenseRange(0, 1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ToolDump)->DenseRange(0, 1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteJson)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    CsvPath = dir.filePath("item.csv");
    Catalogues = {{dir.filePath("mixed-10000.cv"), 10000},
                  {dir.filePath("mixed-100000.cv"), 100000}};
    for (TCatalogue &catalogue : Catalogues) {
        // Generated in a child, so that this process does not keep the memory of building it.
        const pid_t pid = fork();
        if (pid == 0) {
            try {
                MixedCatalogue::Generate(catalogue.Path, catalogue.Items);
            } catch (const std::exception &e) {
                std::fprintf(stderr, "%s\n", e.what());
                _exit(1);
            }
            _exit(0);
        }
        int status = 0;
        if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) ||
            WEXITSTATUS(status) != 0) {
            std::fprintf(stderr, "cannot generate the catalogue\n");
            return 1;
        }
        catalogue.FileMB =
            static_cast<double>(QFileInfo(catalogue.Path).size()) / (1024.0 * 1024.0);
        catalogue.LoadPeakMB = RunTool({"export-csv", catalogue.Path.toStdString(), "--item", "0",
                                        CsvPath.toStdString()})
                                   .PeakMB;
        std::printf("%s: %.1f MB; peak memory of the tool loading it: %.1f MB\n",
                    qPrintable(QFileInfo(catalogue.Path).fileName()), catalogue.FileMB,
                    catalogue.LoadPeakMB);
    }
    std::printf("tool: %s\n", Tool().c_str());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
