// A whole random character (every switch on) and a ten-syllable word, as the
// user gets them: real clock, files read from the working directory.
#include "generators/cardmaker.h"
#include "generators/lettermodel.h"
#include "notebook/recordfile.h"
#include "platform/textfile.h"
#include "common/settings.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

namespace {

using namespace pelvan;

void copyInto(const QTemporaryDir& dir, const std::string& from, const std::string& name) {
    writeFileBytes(dir.filePath(QString::fromStdString(name)).toStdString(),
                   readFileBytes(from + "/" + name));
}

void BM_RandomCharacter(benchmark::State& state) {
    QTemporaryDir dir;
    if (!dir.isValid())
        throw std::runtime_error("no temporary directory");
    for (const char* name :
         {"eyec.tab", "eyes.tab", "nose.tab", "lips.tab", "face.tab", "hair.tab", "traits.use"})
        copyInto(dir, PELVAN_SOURCE_DATA, name);
    for (const char* name : {"male.use", "female.use", "surname.use"})
        copyInto(dir, std::string(PELVAN_TEST_DATA) + "/generators", name);
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    // The trait list is the writer's own file: a first start makes it from
    // the shipped starter list, and so does the benchmark.
    checkForFiles();

    Settings settings;
    settings.traitFileName = "trait.obj";
    settings.traitsOn = settings.birthdaysOn = settings.facialOn = true;
    for (auto _ : state) {
        CharacterCard card;
        card.skin = "-";
        card.sex = "Female";
        benchmark::DoNotOptimize(randomCharacter(card, settings));
    }
    QDir::setCurrent(previous);
}
BENCHMARK(BM_RandomCharacter)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

void BM_ProbableWordTenSyllables(benchmark::State& state) {
    LetterModel language;
    language.setLetterOrder(initialLetterOrder());
    for (auto _ : state)
        benchmark::DoNotOptimize(language.probableWord(10));
}
BENCHMARK(BM_ProbableWordTenSyllables)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

} // namespace

BENCHMARK_MAIN();
