// Loading and saving a large catalogue against a plain buffered read and write of the same
// bytes, and the peak memory of a load.
//
// The catalogues are generated once into a temporary folder: 0 is 10,000 one-third-octave
// measurement items with 40 measured points each (about 180 MB), 1 and 2 are mixed catalogues of
// 10,000 and 100,000 items of every kind (about 50 and 500 MB). Generating them and measuring peak
// memory each run in a child process, so that the figures are not those of this process's earlier
// work. Goals: a load takes at most 3 times the plain read, and its peak memory for a mixed
// catalogue is at most 1.3 times the file.
#include "mixedcatalogue.h"
#include "turbinedatabase.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int ItemCount = 10000;
constexpr int Bands = 27;
constexpr int PointsPerItem = 40;
constexpr qint64 ChunkSize = 64 * 1024;

struct TCatalogue
{
    QString Path;
    int Items = 0;
    double FileMB = 0;
    double LoadPeakMB = 0;
};

std::vector<TCatalogue> Catalogues;
QString CataloguePath;
QString SavePath;
QString PlainPath;
double FileMB = 0;
double SavePeakMB = 0;
double BaselineMB = 0;

double MaxRssMB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
}

// The catalogue that the file holds, built in memory.
void Build(TTurbineDatabase &db)
{
    for (int i = 0; i < ItemCount; ++i) {
        auto item = std::make_unique<TTurbineMeasurementInformation>(Bands);
        item->SetName(QStringLiteral("测量 %1").arg(i));
        item->SetManufacturer(QStringLiteral("制造商"));
        for (int v = 1; v <= 25; ++v)
            item->Lw[v] = 90 + 0.1 * v;
        item->MeasurementList.reserve(PointsPerItem);
        for (int p = 0; p < PointsPerItem; ++p) {
            TMeasurement &point = item->MeasurementList.emplace_back(Bands);
            point.V10 = 3 + 0.25 * p;
            point.Lw = 95 + 0.01 * (i % 100);
            for (int b = 0; b < Bands; ++b) {
                point.LwSpectrum[static_cast<std::size_t>(b)] = 60 + b + 0.001 * p;
                point.CorrectedLw[static_cast<std::size_t>(b)] = 59 + b + 0.001 * p;
            }
        }
        db.Add(std::move(item));
    }
}

void Generate(const QString &path)
{
    TTurbineDatabase db;
    Build(db);
    db.SaveToFile(path);
}

// Runs work in a child process and returns the child's peak resident memory in MB, or -1.
template <typename F> double InChild(F work)
{
    int fds[2];
    if (pipe(fds) != 0)
        return -1;
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        double peak = -1;
        try {
            work();
            peak = MaxRssMB();
        } catch (const std::exception &e) {
            std::fprintf(stderr, "%s\n", e.what());
        }
        [[maybe_unused]] auto n = write(fds[1], &peak, sizeof peak);
        _exit(peak < 0 ? 1 : 0);
    }
    close(fds[1]);
    double peak = -1;
    if (read(fds[0], &peak, sizeof peak) != sizeof peak)
        peak = -1;
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? peak : -1;
}

void AddMemoryCounters(benchmark::State &state, double fileMB, double peak)
{
    state.counters["file_MB"] = fileMB;
    state.counters["peak_MB"] = peak;
    state.counters["peak_per_file_size"] = peak / fileMB;
}

const TCatalogue &CatalogueOf(const benchmark::State &state)
{
    return Catalogues.at(static_cast<std::size_t>(state.range(0)));
}

void BM_PlainRead(benchmark::State &state)
{
    const TCatalogue &catalogue = CatalogueOf(state);
    std::vector<char> buffer(ChunkSize);
    for (auto _ : state) {
        QFile file(catalogue.Path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
            state.SkipWithError("cannot open the catalogue");
        qint64 total = 0;
        qint64 n = 0;
        while ((n = file.read(buffer.data(), ChunkSize)) > 0)
            total += n;
        benchmark::DoNotOptimize(total);
    }
    state.SetBytesProcessed(state.iterations() * QFileInfo(catalogue.Path).size());
}

void PlainWrite(benchmark::State &state, bool sync)
{
    QFile source(CataloguePath);
    source.open(QIODevice::ReadOnly);
    const QByteArray bytes = source.readAll();
    for (auto _ : state) {
        QFile file(PlainPath);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
            state.SkipWithError("cannot create the copy");
        for (qint64 at = 0; at < bytes.size(); at += ChunkSize)
            file.write(bytes.constData() + at, std::min(ChunkSize, bytes.size() - at));
        if (sync)
            fsync(file.handle());
        file.close();
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void BM_PlainWrite(benchmark::State &state)
{
    PlainWrite(state, false);
}
void BM_PlainWriteSynced(benchmark::State &state)
{
    PlainWrite(state, true);
}

void BM_Load(benchmark::State &state)
{
    const TCatalogue &catalogue = CatalogueOf(state);
    for (auto _ : state) {
        auto db = std::make_unique<TTurbineDatabase>();
        if (!db->LoadFromFile(catalogue.Path) || db->Count() != catalogue.Items)
            state.SkipWithError("the catalogue did not load");
        state.PauseTiming();
        db.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * QFileInfo(catalogue.Path).size());
    AddMemoryCounters(state, catalogue.FileMB, catalogue.LoadPeakMB);
}

// What a load cannot do with less: building the same records in memory, without any file.
void BM_BuildRecords(benchmark::State &state)
{
    for (auto _ : state) {
        auto db = std::make_unique<TTurbineDatabase>();
        Build(*db);
        state.PauseTiming();
        db.reset();
        state.ResumeTiming();
    }
}

void BM_Save(benchmark::State &state)
{
    TTurbineDatabase db;
    db.LoadFromFile(CataloguePath);
    for (auto _ : state)
        db.SaveToFile(SavePath);
    state.SetBytesProcessed(state.iterations() * QFileInfo(CataloguePath).size());
    AddMemoryCounters(state, FileMB, SavePeakMB);
}

} // namespace

// The argument is the catalogue: 0 measurement items, 1 and 2 the mixed 10,000 and 100,000 items.
BENCHMARK(BM_PlainRead)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_Load)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_BuildRecords)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_PlainWrite)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_PlainWriteSynced)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_Save)->Unit(benchmark::kMillisecond)->MinTime(2);

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    CataloguePath = dir.filePath("large.cv");
    SavePath = dir.filePath("saved.cv");
    PlainPath = dir.filePath("plain.bin");
    Catalogues = {{CataloguePath, ItemCount},
                  {dir.filePath("mixed-10000.cv"), 10000},
                  {dir.filePath("mixed-100000.cv"), 100000}};
    const bool generated =
        InChild([] { Generate(CataloguePath); }) >= 0 &&
        InChild([] { MixedCatalogue::Generate(Catalogues[1].Path, Catalogues[1].Items); }) >= 0 &&
        InChild([] { MixedCatalogue::Generate(Catalogues[2].Path, Catalogues[2].Items); }) >= 0;
    if (!generated) {
        std::fprintf(stderr, "cannot generate the catalogues\n");
        return 1;
    }
    BaselineMB = InChild([] {});
    for (TCatalogue &catalogue : Catalogues) {
        catalogue.FileMB =
            static_cast<double>(QFileInfo(catalogue.Path).size()) / (1024.0 * 1024.0);
        catalogue.LoadPeakMB = InChild([&catalogue] {
            TTurbineDatabase db;
            db.LoadFromFile(catalogue.Path);
        });
        std::printf("catalogue %s: %.1f MB; peak memory of a process that loads it: %.1f MB "
                    "(%.2f x the file)\n",
                    qPrintable(QFileInfo(catalogue.Path).fileName()), catalogue.FileMB,
                    catalogue.LoadPeakMB, catalogue.LoadPeakMB / catalogue.FileMB);
    }
    FileMB = Catalogues[0].FileMB;
    SavePeakMB = InChild([] {
        TTurbineDatabase db;
        db.LoadFromFile(CataloguePath);
        db.SaveToFile(SavePath);
    });
    std::printf("peak memory of a process that loads and saves catalogue 0: %.1f MB, of one that "
                "does nothing: %.1f MB\n",
                SavePeakMB, BaselineMB);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
