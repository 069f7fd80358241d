// The notebook's record files on character files of 100 to 100,000 records:
// counting, reading the last record and saving a middle one, each beside the
// baseline it is measured against (one plain read of the file; one copy of
// the file, read and written), a search through the window, opening a record
// with a 20 MB line, and what a user waits for in the windows on large files:
// opening the notebook, moving to the first, previous, next and last record,
// rebuilding the character tree, a memo holding one long line shown and typed
// into, on either side of the length where it stops being editable, and the
// recovery copy of a page typed into (a character whose notes are 10,000
// characters: well under a frame).
//
//   bench_notebook --benchmark_counters_tabular=true
#include "notebook/notebookwindow.h"
#include "notebook/recordmemo.h"
#include "sorting/charactertreewindow.h"
#include "platform/fileio.h"
#include "platform/textfile.h"
#include "app/application.h"
#include "common/settings.h"

#include <QAction>
#include <QApplication>
#include <QPlainTextEdit>
#include <QDir>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <array>
#include <fstream>
#include <map>
#include <memory>

using namespace pelvan;

namespace {

// A character file of `count` records of about `recordBytes` bytes each (at
// least ~250), in a directory of its own; or, with `longLine` bytes, one
// character whose notes are a single line of that length.
class CharacterFile {
public:
    CharacterFile(int count, int recordBytes, int longLine = 0) {
        path_ = dir_.filePath(QStringLiteral("char.obj")).toStdString();
        std::vector<std::string> lines;
        for (int i = 1; i <= count; ++i) {
            std::size_t size = 0;
            const auto add = [&lines, &size](std::string line) {
                size += line.size() + 2;
                lines.push_back(std::move(line));
            };
            add("#Character number " + std::to_string(i));
            for (const char* field :
                 {"north", "5 ft 8 in", "150", "blue", "brown", "round", "white", "Female"})
                add(field);
            add("BACKGROUND: grew up by the sea, the youngest of four");
            add("GOAL: to find out who sent the letters");
            add("FEAR: deep water, and being found out");
            add("VOICE: quick, dry, never finishes a sentence");
            while (int(size) + 72 <= recordBytes)
                add("DETAIL: keeps a notebook of every boat that passes the harbour wall");
            if (longLine > 0) {
                std::string line;
                line.reserve(std::size_t(longLine));
                while (int(line.size()) < longLine)
                    line += "the tide came in over the rocks and the gulls went quiet ";
                line.resize(std::size_t(longLine));
                add(std::move(line));
            }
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

// The file of a benchmark's arguments: the record count and the record size
// (0: ~250 bytes).
CharacterFile& fileOf(const benchmark::State& state) {
    static std::map<std::pair<int, int>, std::unique_ptr<CharacterFile>> files;
    const int count = int(state.range(0));
    const int bytes = int(state.range(1));
    auto& file = files[{count, bytes}];
    if (!file)
        file = std::make_unique<CharacterFile>(count, bytes);
    return *file;
}

// One character whose notes are one line of 20 MB.
CharacterFile& longLineFile() {
    static CharacterFile file(1, 0, 20'000'000);
    return file;
}

// The most memory the process has held since resetPeakMemory(), in MB.
void resetPeakMemory() {
    std::ofstream("/proc/self/clear_refs") << "5";
}
double peakMemoryMB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    }
    return 0;
}

void setBytes(benchmark::State& state, const std::string& path) {
    state.SetBytesProcessed(std::int64_t(state.iterations()) *
                            std::int64_t(readFileBytes(path).size()));
}

void BM_PlainReadLines(benchmark::State& state) {
    const CharacterFile& file = fileOf(state);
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
    const CharacterFile& file = fileOf(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(readFileBytes(file.path()));
    setBytes(state, file.path());
}

void BM_HowMany(benchmark::State& state) {
    const CharacterFile& file = fileOf(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(countRecords(file.path()));
    setBytes(state, file.path());
}

void BM_ReadLast(benchmark::State& state) {
    const CharacterFile& file = fileOf(state);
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
    const CharacterFile& file = fileOf(state);
    for (auto _ : state)
        copyFile(file.path(), file.copy(), true);
    setBytes(state, file.path());
}

void BM_SaveMiddle(benchmark::State& state) {
    const CharacterFile& file = fileOf(state);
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
// the records are read from the file in one pass, the number box repainted
// once a frame, and the first record shown again at the end.
// The search is the one opening the notebook on a character asks for.
void BM_WindowSearchNoMatch(benchmark::State& state) {
    WindowsOn on(fileOf(state));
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
    WindowsOn on(fileOf(state));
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
    const auto move = Move(state.range(2));
    WindowsOn on(fileOf(state));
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

// Opening the notebook on a character whose notes are one line of 20 MB: the
// file read and the record put on its page, shown. Beside it, one read of the
// file. peak_MB is the most memory the process held meanwhile.
void BM_WindowOpenLongLine(benchmark::State& state) {
    WindowsOn on(longLineFile());
    double peak = 0;
    for (auto _ : state) {
        resetPeakMemory();
        NotebookWindow notebook(on.services(), on.settings);
        notebook.show();
        QApplication::processEvents();
        child<QTimer>(notebook, "searchTimer").stop();
        notebook.hide();
        peak = std::max(peak, peakMemoryMB());
    }
    state.counters["peak_MB"] = peak;
}

void BM_PlainReadLongLine(benchmark::State& state) {
    double peak = 0;
    for (auto _ : state) {
        resetPeakMemory();
        benchmark::DoNotOptimize(readFileBytes(longLineFile().path()));
        peak = std::max(peak, peakMemoryMB());
    }
    state.counters["peak_MB"] = peak;
}

// Where a memo's line stops being editable: a memo of the notebook's size
// shows one line of N characters (words, or one unbroken run), and a key is
// typed at its start, which lays the whole paragraph out again. Up to
// RecordMemo::kLongLine the line is editable, beyond it shown in pieces.
std::string memoLine(qsizetype length, bool words) {
    std::string line;
    line.reserve(std::size_t(length));
    while (qsizetype(line.size()) < length)
        line += words ? "the tide came in over the rocks and the gulls went quiet " : "x";
    line.resize(std::size_t(length));
    return line;
}

void BM_MemoLineShow(benchmark::State& state) {
    const std::string line = memoLine(state.range(0), state.range(1) != 0);
    RecordMemo memo;
    memo.resize(480, 200);
    memo.show();
    for (auto _ : state) {
        memo.showLines({line});
        QApplication::processEvents();
    }
    state.SetLabel(holdsLongLine(memo) ? "pieces" : "editable");
    memo.hide();
}

void BM_MemoLineKeystroke(benchmark::State& state) {
    RecordMemo memo;
    memo.resize(480, 200);
    memo.show();
    memo.showLines({memoLine(state.range(0), state.range(1) != 0)});
    QApplication::processEvents();
    memo.moveCursor(QTextCursor::Start);
    for (auto _ : state) {
        QTest::keyClick(&memo, Qt::Key_A);
        QApplication::processEvents();
    }
    state.SetLabel(holdsLongLine(memo) ? "pieces" : "editable");
    memo.hide();
}

// The tree window's Rebuild: the character file read, the tree built and
// shown, and the tree files written.
void BM_TreeWindowRebuild(benchmark::State& state) {
    WindowsOn on(fileOf(state));
    CharacterTreeWindow tree(on.services());
    tree.show();
    QApplication::processEvents();
    QAction& rebuild = child<QAction>(tree, "rebuildAction");
    for (auto _ : state)
        rebuild.trigger();
    tree.hide();
}

// The recovery copy the notebook's timer writes for a page typed into: one
// key more each time, on a character whose notes hold 10,000 characters.
void BM_WindowRecoveryCopy(benchmark::State& state) {
    WindowsOn on(fileOf(state));
    NotebookWindow notebook(on.services(), on.settings);
    notebook.show();
    QApplication::processEvents();
    child<QTimer>(notebook, "searchTimer").stop();
    auto& notes = child<QPlainTextEdit>(notebook, "notesMemo");
    notes.setPlainText(QString(10000, QLatin1Char('w')));
    QApplication::processEvents();
    QTimer& timer = child<QTimer>(notebook, "recoveryTimer");
    for (auto _ : state) {
        state.PauseTiming();
        notes.moveCursor(QTextCursor::End);
        notes.insertPlainText(QStringLiteral("x"));
        QApplication::processEvents();
        state.ResumeTiming();
        QMetaObject::invokeMethod(&timer, "timeout", Qt::DirectConnection);
    }
    notes.document()->undo();
    notebook.hide();
}

} // namespace

// Files: {records, bytes per record}, 0 bytes for ~250. The notebook
// rows a writer waits for are measured beside their baselines: the search over
// 10,000 records of 900 bytes and 100,000 of 330 beside one read of the same
// file; saving a middle record and Last over 100,000 beside one copy of it;
// opening a 20 MB line beside one read of it.
BENCHMARK(BM_PlainReadBytes)
    ->Args({100, 0})
    ->Args({10000, 0})
    ->Args({10000, 900})
    ->Args({100000, 330});
BENCHMARK(BM_PlainReadLines)->Args({100, 0})->Args({10000, 0});
BENCHMARK(BM_HowMany)->Args({100, 0})->Args({10000, 0});
BENCHMARK(BM_ReadLast)->Args({100, 0})->Args({10000, 0});
BENCHMARK(BM_CopyBaseline)->Args({100, 0})->Args({10000, 0})->Args({100000, 330});
BENCHMARK(BM_SaveMiddle)->Args({100, 0})->Args({10000, 0})->Args({100000, 330});
BENCHMARK(BM_WindowOpen)->Args({10000, 0})->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_WindowMove)
    ->ArgsProduct({{10000}, {0}, {0, 1, 2, 3}})
    ->Args({100000, 330, 3})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
BENCHMARK(BM_TreeWindowRebuild)->Args({10000, 0})->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_WindowSearchNoMatch)
    ->Args({10000, 900})
    ->Args({100000, 330})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_PlainReadLongLine)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_WindowOpenLongLine)->Unit(benchmark::kMillisecond)->Iterations(1);
// Lines of 4, 16 and 64 KiB characters, words and one unbroken run.
BENCHMARK(BM_MemoLineShow)
    ->ArgsProduct({{4096, RecordMemo::kLongLine, RecordMemo::kLongLine * 4}, {1, 0}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MemoLineKeystroke)
    ->ArgsProduct({{4096, RecordMemo::kLongLine}, {1, 0}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowRecoveryCopy)->Args({100, 0})->Unit(benchmark::kMicrosecond)->Iterations(50);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    PelvanApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
