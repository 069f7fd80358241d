// pickRandomLine against the cheapest possible pass over the same file, and
// "Generate Sentence" over twelve lists.
#include "platform/textfile.h"
#include "brainstorm/brainstorm.h"
#include "common/wordlists.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// A function-local static, so the whole run shares one temporary directory: it is made at the
// first call and removed when the program exits.
QTemporaryDir& workDir() {
    static QTemporaryDir dir;
    return dir;
}

// A word list of `lines` entries of a few letters each, written once.
std::string listFile(long lines) {
    const std::string path =
        workDir().path().toStdString() + "/list" + std::to_string(lines) + ".use";
    // An existing file is reused, so each line count is written once per run. For example,
    // listFile(1000) gives ".../list1000.use", with one '#' line and then 1000 CRLF-ended entries.
    if (access(path.c_str(), F_OK) == 0)
        return path;
    std::FILE* out = std::fopen(path.c_str(), "wb");
    std::fputs("# generated for the benchmark\r\n", out);
    for (long i = 0; i < lines; ++i)
        std::fprintf(out, "word%ld\r\n", i);
    std::fclose(out);
    return path;
}

long peakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // ru_maxrss is the highest resident size the process has reached, in kilobytes on Linux; it
    // never falls, so only growth above the earlier peak shows.
    return usage.ru_maxrss;
}

// One read of the whole file, counting line feeds with memchr.
void BM_BaselineRead(benchmark::State& state) {
    const std::string path = listFile(state.range(0));
    // Static, so the 128 KiB buffer is allocated once and never inside the timed loop.
    static char buffer[128 * 1024];
    for (auto _ : state) {
        const int fd = open(path.c_str(), O_RDONLY);
        long lines = 0;
        ssize_t got;
        while ((got = read(fd, buffer, sizeof buffer)) > 0) {
            const char* p = buffer;
            const char* end = buffer + got;
            // A line feed is one byte, so no chunk boundary can split one. The count is every '\n'
            // in the file: 1001 for the 1000-entry list.
            while ((p = static_cast<const char*>(std::memchr(p, '\n', std::size_t(end - p))))) {
                ++lines;
                ++p;
            }
        }
        close(fd);
        benchmark::DoNotOptimize(lines);
    }
}

void BM_PickRandomLine(benchmark::State& state) {
    const std::string path = listFile(state.range(0));
    const long before = peakKilobytes();
    for (auto _ : state)
        benchmark::DoNotOptimize(pelvan::pickRandomLine(path, false));
    state.counters["peak_growth_kB"] = double(peakKilobytes() - before);
}

void BM_GenerateSentence(benchmark::State& state) {
    pelvan::ChooserTexts choosers;
    QDir::setCurrent(workDir().path());
    for (int i = 0; i < pelvan::kChooserCount; ++i) {
        // Each chooser gets its own list, of 10000, 10001, … entries, so no two share a file.
        const std::string path = listFile(10000 + i);
        // Cuts the four characters ".use", leaving the path without its extension.
        choosers[std::size_t(i)] = path.substr(0, path.size() - 4);
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(pelvan::drawSentence(choosers));
}

} // namespace

BENCHMARK(BM_BaselineRead)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PickRandomLine)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GenerateSentence)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
