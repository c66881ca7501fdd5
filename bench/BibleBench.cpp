// links: BibleKit
// The main corpus store on a corpus of the full size (66 books, 31,102 verses of Portuguese-like
// text in one translation), written once into a temporary folder and finished as a shipped file
// is: opening the store and reading John 3 (goal: under 20 ms after the first open), and
// searching "amor" across the translation (goal: under 50 ms).
#include "BibleKit/Domain/BibleCanon.h"
#include "BibleKit/Storage/BibleSQLiteSchema.h"
#include "BibleKit/Storage/BibleStore.h"
#include "BibleKit/Storage/SQLiteDatabase.h"

#include "BenchMain.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace BibleKit;

namespace {

constexpr int corpusVerses = 31102;

const QStringList words = {
    QStringLiteral("Senhor"),  QStringLiteral("Deus"),
    QStringLiteral("povo"),    QStringLiteral("terra"),
    QStringLiteral("coração"), QStringLiteral("palavra"),
    QStringLiteral("caminho"), QStringLiteral("disse"),
    QStringLiteral("filhos"),  QStringLiteral("casa"),
    QStringLiteral("céu"),     QStringLiteral("justiça"),
    QStringLiteral("graça"),   QStringLiteral("vida"),
    QStringLiteral("luz"),     QStringLiteral("misericórdia"),
    QStringLiteral("e"),       QStringLiteral("o"),
    QStringLiteral("a"),       QStringLiteral("de"),
    QStringLiteral("que"),     QStringLiteral("para"),
    QStringLiteral("não"),     QStringLiteral("com"),
};

QString verseText(QRandomGenerator& random, int index)
{
    QStringList text;
    const int length = 12 + int(random.bounded(20));
    for (int i = 0; i < length; ++i)
        text.append(words.at(int(random.bounded(words.size()))));
    // About one verse in forty speaks of love, as the real text does a little less often.
    if (index % 40 == 0)
        text.insert(int(random.bounded(text.size())), QStringLiteral("amor"));
    return text.join(u' ') + u'.';
}

void check(const BibleResult<void>& result)
{
    if (!result) {
        qFatal("%s", qPrintable(result.error().description()));
    }
}

QString writeCorpus(const QTemporaryDir& folder)
{
    const QString path = folder.filePath(QStringLiteral("velmo-bible.sqlite"));
    std::unique_ptr<SQLiteDatabase> database = SQLiteDatabase::open(path, false).value();
    check(database->migrate());
    const QString license =
        QStringLiteral("CC-BY-3.0-BR|https://creativecommons.org/licenses/by/3.0/br/");
    check(database->execute(
        QStringLiteral("BEGIN; INSERT INTO licenses VALUES ('%1', 'CC-BY-3.0-BR', "
                       "'https://creativecommons.org/licenses/by/3.0/br/', 'CC-BY-3.0-BR'); "
                       "INSERT INTO dataset_versions VALUES ('ebible.porbr2018.text@2025.1.0', "
                       "'ebible.porbr2018.text', 'biblialivre', 'Bíblia Livre', '2025.1.0', "
                       "'https://sites.google.com/site/biblialivre/', '%1', 1700000000, '%2', "
                       "'Bíblia Livre', 'bundledAllowed', NULL, 1700000000, 1); INSERT INTO "
                       "translations VALUES ('porbr2018', 'ebible.porbr2018.text@2025.1.0', "
                       "'pt', 'Bíblia Livre', 'BLIVRE');")
            .arg(license, QString(64, u'a'))));
    QRandomGenerator random(2026);
    int index = 0;
    int chapters = 0;
    QStringList rows;
    for (const BibleBook& book : BibleCanon::protestant66()) {
        rows << QStringLiteral("INSERT INTO books VALUES ('%1', '%2', '%3', '%4', %5, %6);")
                    .arg(book.id, book.name, book.shortName, book.testament)
                    .arg(book.canonOrder)
                    .arg(book.chapterCount);
        for (int chapter = 1; chapter <= book.chapterCount; ++chapter, ++chapters) {
            // 26 or 27 verses a chapter spread the real count over the 1,189 chapters.
            const int verses = chapters % 6 == 0 ? 27 : 26;
            for (int verse = 1; verse <= verses && index < corpusVerses; ++verse, ++index) {
                const BibleReference reference(book.id, chapter, verse);
                rows << QStringLiteral("INSERT INTO bible_references VALUES ('%1', '%2', %3, %4, "
                                       "NULL, '%5');")
                            .arg(reference.stableID(), book.id)
                            .arg(chapter)
                            .arg(verse)
                            .arg(reference.compactLabel())
                     << QStringLiteral("INSERT INTO translation_verses VALUES ('porbr2018.%1', "
                                       "'%1', 'porbr2018', 'ebible.porbr2018.text@2025.1.0', "
                                       "'pt', '%2', %3);")
                            .arg(reference.stableID(), verseText(random, index))
                            .arg(index);
            }
        }
    }
    rows << QStringLiteral("COMMIT;");
    check(database->execute(rows.join(u'\n')));
    check(database->finishForShipping(true));
    return path;
}

struct Corpus {
    QTemporaryDir folder;
    QString path;

    static Corpus& shared()
    {
        static Corpus corpus;
        return corpus;
    }

private:
    Corpus() : path(writeCorpus(folder)) {}
};

void openAndReadJohnThree(benchmark::State& state)
{
    const QString& path = Corpus::shared().path;
    // The first open of the file (its pages into the cache) is not what is measured.
    const BibleResult<std::optional<BibleChapter>> warm =
        BibleStore::open(path, false)
            .value()
            ->chapter(QStringLiteral("JHN"), 3, QStringLiteral("porbr2018"));
    benchmark::DoNotOptimize(warm);
    for (auto _ : state) {
        std::unique_ptr<BibleStore> store = BibleStore::open(path, false).value();
        const std::optional<BibleChapter> chapter =
            store->chapter(QStringLiteral("JHN"), 3, QStringLiteral("porbr2018")).value();
        if (!chapter || chapter->verses.isEmpty())
            state.SkipWithError("John 3 not read");
        benchmark::DoNotOptimize(chapter);
    }
}

void searchLove(benchmark::State& state)
{
    std::unique_ptr<BibleStore> store = BibleStore::open(Corpus::shared().path, false).value();
    for (auto _ : state) {
        const QList<BibleSearchResult> found =
            store->search(QStringLiteral("amor"), QStringLiteral("porbr2018"), 500).value();
        if (found.isEmpty())
            state.SkipWithError("nothing found");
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
