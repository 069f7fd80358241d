// Rebuilding the character tree (reading char.obj, building, saving junk.obj
// and junk.tmp) from generated character files, without the window.

#include "platform/textfile.h"
#include "sorting/charactertree.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QLocale>
#include <QTemporaryDir>

#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

const char* const kSyllables[] = {"al",  "be",  "cor", "da",  "el",  "fin", "ga", "har", "is",
                                  "jo",  "ka",  "lin", "mor", "na",  "or",  "pe", "qui", "ra",
                                  "sel", "tor", "u",   "va",  "wen", "xi",  "ya", "zor"};

std::string syllables(std::mt19937& random, int count) {
    std::string word;
    for (int i = 0; i < count; ++i)
        word += kSyllables[random() % std::size(kSyllables)];
    return word;
}

// A character file of `count` records. `groups` group IDs, written in mixed
// letter case; about one name in fifty equals a group ID, so some names also
// collect members. Each record has its nine fields and a few notes lines.
std::vector<std::string> characterFile(int count, int groups) {
    std::mt19937 random(20240501);
    std::vector<std::string> ids;
    for (int g = 0; g < groups; ++g)
        ids.push_back(syllables(random, 2 + int(random() % 2)));
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i) {
        std::string name = syllables(random, 2 + int(random() % 3));
        name[0] = pelvan::asciiUpper(name[0]);
        if (random() % 50 == 0)
            name = ids[random() % ids.size()];
        std::string group = ids[random() % ids.size()];
        if (random() % 3 == 0)
            group = pelvan::groupText(group);
        lines.push_back("#" + name + " " + syllables(random, 3));
        lines.push_back(group);
        for (const char* field : {"5'9\"", "160", "brown", "black", "long nose", "white", "Male"})
            lines.push_back(field);
        for (int n = int(random() % 4); n > 0; --n)
            lines.push_back("A line of notes about " + name + " and the " + group + ".");
        lines.push_back(i + 1 == count ? "##" : "#");
    }
    return lines;
}

void BM_RebuildTree(benchmark::State& state) {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QTemporaryDir dir;
    if (!dir.isValid())
        throw std::runtime_error("no temporary directory");
    const std::string base = dir.path().toStdString() + "/";
    pelvan::writeTextLines(base + "char.obj",
                           characterFile(int(state.range(0)), int(state.range(1))));
    for (auto _ : state) {
        pelvan::CharacterTree tree = pelvan::buildCharacterTree(base + "char.obj");
        pelvan::saveCharacterTree(tree, base + "junk.obj", base + "junk.tmp");
        benchmark::DoNotOptimize(tree);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Characters, groups. The last case puts every character into one group.
BENCHMARK(BM_RebuildTree)
    ->Args({2500, 60})
    ->Args({10000, 60})
    ->Args({10000, 1})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
