// The character tree on generated character files of up to 100,000
// characters, each beside the baseline it is measured against in the same run:
// Rebuild (reading char.obj, building, saving junk.obj and junk.tmp) beside
// one read of char.obj; the saved tree loaded into the window's model beside
// one read of junk.obj and junk.tmp; the tree window made at start with a
// saved tree beside the same window made without one. peak_MB is the most
// memory the process held meanwhile.
//
//   bench_chartree --benchmark_counters_tabular=true

#include "platform/messages.h"
#include "platform/services.h"
#include "platform/textfile.h"
#include "sorting/charactertree.h"
#include "sorting/charactertreemodel.h"
#include "sorting/charactertreewindow.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QTemporaryDir>

#include <malloc.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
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

// A directory holding char.obj of a benchmark's arguments (characters,
// groups) and the tree saved from it, made once per run.
class TreeFiles {
public:
    TreeFiles(int count, int groups) {
        if (!dir_.isValid())
            throw std::runtime_error("no temporary directory");
        pelvan::writeTextLines(path(pelvan::kCharacterFile), characterFile(count, groups));
        const pelvan::CompactCharacterTree tree =
            pelvan::buildCompactTree(path(pelvan::kCharacterFile));
        pelvan::saveCompactTree(tree.nodes, tree.names, path(pelvan::kSavedTreeFile),
                                path(pelvan::kSavedNamesFile));
    }
    std::string path(const char* name) const { return dir_.filePath(name).toStdString(); }
    QString directory() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
};

TreeFiles& filesOf(const benchmark::State& state) {
    static std::map<std::pair<int, int>, std::unique_ptr<TreeFiles>> files;
    auto& file = files[{int(state.range(0)), int(state.range(1))}];
    if (!file)
        file = std::make_unique<TreeFiles>(int(state.range(0)), int(state.range(1)));
    return *file;
}

// A line of /proc/self/status in MB ("VmHWM:", the most memory held since
// the last reset; "VmRSS:", the memory held now).
double statusMB(const char* key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(key, 0) == 0)
            return std::stod(line.substr(std::strlen(key))) / 1024.0;
    }
    return 0;
}

// Runs `body` once per iteration and reports the most memory the process held
// meanwhile (peak_MB) and how much of it the body added (added_MB). Freed
// memory goes back to the system first, so what an earlier benchmark left
// counts for none.
template <typename Body> void measurePeak(benchmark::State& state, Body body) {
    double peak = 0, added = 0;
    for (auto _ : state) {
        state.PauseTiming();
        malloc_trim(0);
        std::ofstream("/proc/self/clear_refs") << "5";
        const double before = statusMB("VmRSS:");
        state.ResumeTiming();
        body();
        const double reached = statusMB("VmHWM:");
        peak = std::max(peak, reached);
        added = std::max(added, reached - before);
    }
    state.counters["peak_MB"] = peak;
    state.counters["added_MB"] = added;
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Every line of the files, read once.
std::size_t readLines(const std::vector<std::string>& paths) {
    std::size_t lines = 0;
    std::string line;
    for (const std::string& path : paths) {
        pelvan::TextReader in;
        if (!in.open(path))
            throw std::runtime_error("cannot open " + path);
        while (in.readLine(line))
            ++lines;
    }
    return lines;
}

void BM_ReadCharacterFile(benchmark::State& state) {
    const TreeFiles& files = filesOf(state);
    measurePeak(state,
                [&] { benchmark::DoNotOptimize(readLines({files.path(pelvan::kCharacterFile)})); });
}

void BM_RebuildTree(benchmark::State& state) {
    const TreeFiles& files = filesOf(state);
    const std::string out = files.path("rebuilt.obj"), names = files.path("rebuilt.tmp");
    measurePeak(state, [&] {
        const pelvan::CompactCharacterTree tree =
            pelvan::buildCompactTree(files.path(pelvan::kCharacterFile));
        pelvan::saveCompactTree(tree.nodes, tree.names, out, names);
    });
}

void BM_ReadSavedTree(benchmark::State& state) {
    const TreeFiles& files = filesOf(state);
    measurePeak(state, [&] {
        benchmark::DoNotOptimize(
            readLines({files.path(pelvan::kSavedTreeFile), files.path(pelvan::kSavedNamesFile)}));
    });
}

// The saved tree loaded and handed to the model, and the model asked for the
// groups a view shows first.
void BM_LoadSavedTreeIntoModel(benchmark::State& state) {
    const TreeFiles& files = filesOf(state);
    measurePeak(state, [&] {
        pelvan::LoadedCompactTree loaded = pelvan::loadCompactTree(
            files.path(pelvan::kSavedTreeFile), files.path(pelvan::kSavedNamesFile));
        pelvan::CharacterTreeModel model;
        model.setNodes(std::move(loaded.tree.nodes));
        for (int row = 0; row < model.rowCount(); ++row)
            benchmark::DoNotOptimize(model.index(row, 0).data());
    });
}

struct SilentMessages final : pelvan::MessageBoxes {
    pelvan::MessageAnswer show(QWidget*, const QString&, const QString&, pelvan::MessageKind,
                               pelvan::MessageButtons) override {
        return pelvan::MessageAnswer::Ok;
    }
};
struct NoLauncher final : pelvan::Launcher {
    void start(const std::string&) override {}
};
struct NoHelp final : pelvan::HelpViewer {
    void showContents(const std::string&) override {}
    void showTopic(int) override {}
};

// The tree window as the program makes it at start, in a folder with the
// saved tree (arguments 1: with it, 0: without it).
void BM_TreeWindowAtStart(benchmark::State& state) {
    const TreeFiles& files = filesOf(state);
    QTemporaryDir empty;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(state.range(2) != 0 ? files.directory() : empty.path());
    SilentMessages messages;
    NoLauncher launcher;
    NoHelp help;
    const pelvan::Services services{launcher, help, messages};
    measurePeak(state, [&] {
        pelvan::CharacterTreeWindow window(services);
        benchmark::DoNotOptimize(&window);
    });
    QDir::setCurrent(previous);
    state.SetLabel(state.range(2) != 0 ? "saved tree" : "no saved tree");
}

} // namespace

// Characters, groups. The last small case puts every character into one group.
BENCHMARK(BM_ReadCharacterFile)
    ->Args({10000, 60})
    ->Args({100000, 60})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RebuildTree)
    ->Args({2500, 60})
    ->Args({10000, 60})
    ->Args({10000, 1})
    ->Args({100000, 60})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadSavedTree)->Args({100000, 60})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadSavedTreeIntoModel)->Args({100000, 60})->Unit(benchmark::kMillisecond);
// Characters, groups, whether the folder holds the saved tree.
BENCHMARK(BM_TreeWindowAtStart)
    ->Args({100000, 60, 0})
    ->Args({100000, 60, 1})
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
