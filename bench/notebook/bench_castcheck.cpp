// The cast check over 10,000 characters with names drawn from the shipped
// name lists, beside its baseline: reading the character file once.
//
//   bench_castcheck --benchmark_counters_tabular=true
#include "notebook/castcheck.h"
#include "platform/textfile.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <random>

using namespace pelvan;

namespace {

std::vector<std::string> namesOf(const char* list) {
    std::vector<std::string> names;
    TextReader in;
    in.open(std::string(PELVAN_SOURCE_DATA) + "/" + list);
    for (std::string line; in.readLine(line);) {
        if (!line.empty() && line[0] != '#')
            names.push_back(line);
    }
    return names;
}

// A character file of `count` characters in a folder of its own, which the
// benchmark works in.
class CastFolder {
public:
    explicit CastFolder(int count) {
        const std::vector<std::string> female = namesOf("female.use");
        const std::vector<std::string> male = namesOf("male.use");
        const std::vector<std::string> surnames = namesOf("surname.use");
        std::mt19937 random(20261216);
        const auto pick = [&random](const std::vector<std::string>& from) {
            return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random)];
        };
        std::vector<std::string> lines;
        for (int i = 1; i <= count; ++i) {
            lines.push_back("#" + pick(i % 2 == 0 ? female : male) + " " + pick(surnames));
            for (const char* field :
                 {"north", "5 ft 8 in", "150", "blue", "brown", "round", "white", "Female"})
                lines.emplace_back(field);
            lines.emplace_back("BACKGROUND: grew up by the sea, the youngest of four");
            lines.emplace_back("GOAL: to find out who sent the letters");
            lines.push_back(i < count ? "#" : "##");
        }
        QDir::setCurrent(dir_.path());
        writeTextLines("char.obj", lines);
    }

private:
    QTemporaryDir dir_;
};

CastFolder& castFolder() {
    static CastFolder folder(10'000);
    return folder;
}

void BM_ReadCharacterFile(benchmark::State& state) {
    castFolder();
    for (auto _ : state)
        benchmark::DoNotOptimize(readFileBytes("char.obj"));
}

void BM_CastCheck(benchmark::State& state) {
    castFolder();
    std::size_t findings = 0;
    for (auto _ : state) {
        const std::vector<CastMember> cast = readCast();
        findings = checkCast(cast).size();
        benchmark::DoNotOptimize(findings);
    }
    state.counters["findings"] = double(findings);
}

void BM_ClashOfOneName(benchmark::State& state) {
    castFolder();
    for (auto _ : state)
        benchmark::DoNotOptimize(clashOfName(readCast(), "Amelia Hartley", 0));
}

// The line under the Name field, as the notebook checks one name after
// another: the names are worked out at the first check only.
void BM_ClashOfOneNameIndexed(benchmark::State& state) {
    castFolder();
    CastIndex index;
    index.clashOf("Amelia Hartley", 0);
    for (auto _ : state)
        benchmark::DoNotOptimize(index.clashOf("Amelia Hartley", 0));
}

} // namespace

BENCHMARK(BM_ReadCharacterFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CastCheck)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClashOfOneName)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClashOfOneNameIndexed)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
