// The notebook's record files on character files of 100, 2,500 and 10,000
// records: counting, reading the last record and saving a middle one, each
// beside the baseline it is measured against (one plain read of the file; one
// copy of the file, read and written), a search through the window, and what
// a user waits for in the windows on the largest file: opening the notebook,
// moving to the first, previous, next and last record, and rebuilding the
// character tree.
//
//   bench_notebook --benchmark_counters_tabular=true
#include "notebook/notebookwindow.h"
#include "sorting/charactertreewindow.h"
#include "platform/fileio.h"
#include "platform/textfile.h"
#include "app/application.h"
#include "common/settings.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <array>
#include <map>
#include <memory>

using namespace pelvan;

namespace {

// A character file of `count` records in a directory of its own.
class CharacterFile {
public:
    explicit CharacterFile(int count) {
        path_ = dir_.filePath(QStringLiteral("char.obj")).toStdString();
        std::vector<std::string> lines;
        for (int i = 1; i <= count; ++i) {
            lines.push_back("#Character number " + std::to_string(i));
            for (const char* field :
                 {"north", "5 ft 8 in", "150", "blue", "brown", "round", "white", "Female"})
                lines.push_back(field);
            lines.push_back("BACKGROUND: grew up by the sea, the youngest of four");
            lines.push_back("GOAL: to find out who sent the letters");
            lines.push_back("FEAR: deep water, and being found out");
            lines.push_back("VOICE: quick, dry, never finishes a sentence");
            lines.push_back(i < count ? "#" : "##");
        }
        writeTextLines(path_, lines);
        copy_ = dir_.filePath(QStringLiteral("copy.obj")).toStdString();
    }
    const std::string& path() const { return path_; }
    const std::string& copy() const { return copy_; }
    QString directory() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
    std::string path_;
    std::string copy_;
};

CharacterFile& fileOf(int count) {
    static std::map<int, std::unique_ptr<CharacterFile>> files;
    auto& file = files[count];
    if (!file)
        file = std::make_unique<CharacterFile>(count);
    return *file;
}

void setBytes(benchmark::State& state, const std::string& path) {
    state.SetBytesProcessed(std::int64_t(state.iterations()) *
                            std::int64_t(readFileBytes(path).size()));
}

void BM_PlainReadLines(benchmark::State& state) {
    const CharacterFile& file = fileOf(int(state.range(0)));
    std::string line;
    for (auto _ : state) {
        TextReader in;
        in.open(file.path());
        std::size_t n = 0;
        while (in.readLine(line))
            ++n;
        benchmark::DoNotOptimize(n);
    }
    setBytes(state, file.path());
}

void BM_PlainReadBytes(benchmark::State& state) {
    const CharacterFile& file = fileOf(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(readFileBytes(file.path()));
    setBytes(state, file.path());
}

void BM_HowMany(benchmark::State& state) {
    const CharacterFile& file = fileOf(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(countRecords(file.path()));
    setBytes(state, file.path());
}

void BM_ReadLast(benchmark::State& state) {
    const CharacterFile& file = fileOf(int(state.range(0)));
    const int last = int(state.range(0));
    for (auto _ : state) {
        TextReader in;
        in.open(file.path());
        bool isLast = false;
        benchmark::DoNotOptimize(readCharacterRecord(in, last, isLast));
    }
    setBytes(state, file.path());
}

void BM_CopyBaseline(benchmark::State& state) {
    const CharacterFile& file = fileOf(int(state.range(0)));
    for (auto _ : state)
        copyFile(file.path(), file.copy(), true);
    setBytes(state, file.path());
}

void BM_SaveMiddle(benchmark::State& state) {
    const CharacterFile& file = fileOf(int(state.range(0)));
    const int middle = int(state.range(0)) / 2;
    TextReader in;
    in.open(file.path());
    bool last = false;
    CharacterRecord record = readCharacterRecord(in, middle, last);
    in.close();
    for (auto _ : state) {
        record.weight = record.weight == "150" ? "151" : "150";
        writeRecord(file.path(), middle, storedLines(record));
    }
    setBytes(state, file.path());
}

struct SilentMessages final : MessageBoxes {
    MessageAnswer show(QWidget*, const QString&, const QString&, MessageKind,
                       MessageButtons) override {
        return MessageAnswer::Ok;
    }
};
struct NoLauncher final : Launcher {
    void start(const std::string&) override {}
};
struct NoHelp final : HelpViewer {
    void showContents(const std::string&) override {}
    void showTopic(int) override {}
};

// The program's windows on a character file, in its directory, for one
// benchmark.
class WindowsOn {
public:
    explicit WindowsOn(const CharacterFile& file) : previous_(QDir::currentPath()) {
        QDir::setCurrent(file.directory());
        settings.startPage = "Characters";
    }
    ~WindowsOn() { QDir::setCurrent(previous_); }
    WindowsOn(const WindowsOn&) = delete;
    WindowsOn& operator=(const WindowsOn&) = delete;

    Services services() { return Services{launcher_, help_, messages_}; }
    Settings settings;

private:
    QString previous_;
    SilentMessages messages_;
    NoLauncher launcher_;
    NoHelp help_;
};

// A control of a window by its object name.
template <typename Control> Control& child(const QObject& window, const char* name) {
    auto* found = window.findChild<Control*>(QString::fromLatin1(name));
    if (found == nullptr)
        qFatal("no %s", name);
    return *found;
}

void runSearchTimer(const NotebookWindow& notebook) {
    QMetaObject::invokeMethod(&child<QTimer>(notebook, "searchTimer"), "timeout",
                              Qt::DirectConnection);
}

// A Name/Title search from record 1 through every character, matching none:
// each record passes through the page (saved unchanged, loaded, repainted).
// The search is the one opening the notebook on a character asks for.
void BM_WindowSearchNoMatch(benchmark::State& state) {
    WindowsOn on(fileOf(int(state.range(0))));
    NotebookWindow notebook(on.services(), on.settings);
    notebook.show();
    for (auto _ : state) {
        notebook.openOnCharacter(QStringLiteral("nobody"));
        runSearchTimer(notebook);
    }
    notebook.hide();
}

// Creating the notebook and showing it: the record files are counted and
// checked, and record 1 of each kind is put on its page.
void BM_WindowOpen(benchmark::State& state) {
    WindowsOn on(fileOf(int(state.range(0))));
    for (auto _ : state) {
        NotebookWindow notebook(on.services(), on.settings);
        notebook.show();
        QApplication::processEvents();
        child<QTimer>(notebook, "searchTimer").stop();
        notebook.hide();
    }
}

// One move on the Characters page of a shown notebook, from the record where
// the previous step leaves it: the record shown is saved (unchanged) and the
// next one read onto the page.
enum class Move { First, Previous, Next, Last };

void BM_WindowMove(benchmark::State& state) {
    const int count = int(state.range(0));
    const auto move = Move(state.range(1));
    WindowsOn on(fileOf(count));
    NotebookWindow notebook(on.services(), on.settings);
    notebook.show();
    QApplication::processEvents();
    child<QTimer>(notebook, "searchTimer").stop();
    const QWidget& page = child<QWidget>(notebook, "charactersPage");
    QSpinBox& number = child<QSpinBox>(page, "recordNumberBox");
    QAction& jump = child<QAction>(page, "jumpToRecordAction");
    QAction& measured =
        child<QAction>(page, std::array{"firstRecordAction", "previousRecordAction",
                                        "nextRecordAction", "lastRecordAction"}[int(move)]);
    for (auto _ : state) {
        state.PauseTiming();
        // Where the move is slowest: away from the start of the file.
        number.setMaximum(count);
        number.setValue(move == Move::Last || move == Move::Next ? count - 1 : count);
        jump.trigger();
        state.ResumeTiming();
        measured.trigger();
    }
    state.SetLabel(std::array{"first", "previous", "next", "last"}[int(move)]);
    notebook.hide();
}

// The tree window's Rebuild: the character file read, the tree built and
// shown, and the tree files written.
void BM_TreeWindowRebuild(benchmark::State& state) {
    WindowsOn on(fileOf(int(state.range(0))));
    CharacterTreeWindow tree(on.services());
    tree.show();
    QApplication::processEvents();
    QAction& rebuild = child<QAction>(tree, "rebuildAction");
    for (auto _ : state)
        rebuild.trigger();
    tree.hide();
}

} // namespace

BENCHMARK(BM_PlainReadBytes)->Arg(100)->Arg(2500)->Arg(10000);
BENCHMARK(BM_PlainReadLines)->Arg(100)->Arg(2500)->Arg(10000);
BENCHMARK(BM_HowMany)->Arg(100)->Arg(2500)->Arg(10000);
BENCHMARK(BM_ReadLast)->Arg(100)->Arg(2500)->Arg(10000);
BENCHMARK(BM_CopyBaseline)->Arg(100)->Arg(2500)->Arg(10000);
BENCHMARK(BM_SaveMiddle)->Arg(100)->Arg(2500)->Arg(10000);
BENCHMARK(BM_WindowOpen)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_WindowMove)
    ->ArgsProduct({{10000}, {0, 1, 2, 3}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
BENCHMARK(BM_TreeWindowRebuild)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_WindowSearchNoMatch)->Arg(2500)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_WindowSearchNoMatch)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    PelvanApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
