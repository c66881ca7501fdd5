// links: BibleKit
// The main corpus store on the shipped main corpus, as the build's bible-data target writes it:
// opening the store and reading John 3 in the Bíblia Livre (goal: under 20 ms after the first
// open), and searching "amor" across that translation (goal: under 50 ms).
#include "BibleKit/Storage/BibleStore.h"

#include "BenchMain.h"
#include "BibleShippedFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <benchmark/benchmark.h>

using namespace BibleKit;

namespace {

const QString portuguese = QStringLiteral("porbr2018");

QString corpusPath()
{
    return QDir(shippedBibleFolder()).filePath(QStringLiteral("velmo-bible.sqlite"));
}

bool corpusShipped(benchmark::State& state)
{
    if (QFileInfo::exists(corpusPath()))
        return true;
    state.SkipWithError("no shipped Bible corpus: build the bible-data target");
    return false;
}

void openAndReadJohnThree(benchmark::State& state)
{
    if (!corpusShipped(state))
        return;
    // The first open of the file (its pages into the cache) is not what is measured.
    const BibleResult<std::optional<BibleChapter>> warm =
        BibleStore::open(corpusPath(), false).value()->chapter(QStringLiteral("JHN"), 3, portuguese);
    benchmark::DoNotOptimize(warm);
    for (auto _ : state) {
        std::unique_ptr<BibleStore> store = BibleStore::open(corpusPath(), false).value();
        const std::optional<BibleChapter> chapter =
            store->chapter(QStringLiteral("JHN"), 3, portuguese).value();
        if (!chapter || chapter->verses.isEmpty())
            state.SkipWithError("John 3 not read");
        benchmark::DoNotOptimize(chapter);
    }
}

void searchLove(benchmark::State& state)
{
    if (!corpusShipped(state))
        return;
    std::unique_ptr<BibleStore> store = BibleStore::open(corpusPath(), false).value();
    for (auto _ : state) {
        const QList<BibleSearchResult> found =
            store->search(QStringLiteral("amor"), portuguese, 500).value();
        if (found.isEmpty())
            state.SkipWithError("nothing found");
        state.counters["found"] = double(found.size());
        benchmark::DoNotOptimize(found);
    }
}

} // namespace

BENCHMARK(openAndReadJohnThree)->Unit(benchmark::kMillisecond);
BENCHMARK(searchLove)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return runBenchmarks<QCoreApplication>(argc, argv);
}
