// links: BibleKit PkgConfig::ZSTD
// The Bible engine on the shipped corpus, as the build's bible-data target writes it (the build
// tree's share/orv-velmo/bible, or the folder ORV_BIBLE_SHIPPED_DIR names): the study context of
// a five-verse selection, John 3:14–18 in Portuguese with its words, lexicon, academic notes and
// cross references (goal: under 30 ms), the word study of καί, the most frequent lemma after
// the article, with every occurrence the study screen asks for (goal: under 50 ms), and the
// senses of John 3's 656 Greek words that the word-by-word grid shows (goal: under 30 ms; each
// lemma's two Strong numbers are read through their index). The cross-reference pack is decoded
// once into a temporary folder first; the academic pack is used when the build wrote one, with
// its gloss index.
#include "BibleKit/Engine/BibleEngine.h"
#include "BibleKit/Importing/BibleAcademicPackManifest.h"
#include "BibleKit/Importing/SHA256Checksum.h"

#include "BenchMain.h"
#include "BibleShippedFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <zstd.h>

#include <benchmark/benchmark.h>

using namespace BibleKit;

namespace {

const QString portuguese = QStringLiteral("porbr2018");

// The whole archive decoded into the file; false when either cannot be read or written.
bool decode(const QString& archivePath, const QString& databasePath)
{
    QFile archive(archivePath);
    QFile database(databasePath);
    if (!archive.open(QIODevice::ReadOnly) || !database.open(QIODevice::WriteOnly))
        return false;
    ZSTD_DCtx* context = ZSTD_createDCtx();
    QByteArray output(int(ZSTD_DStreamOutSize()), Qt::Uninitialized);
    bool ok = true;
    while (ok && !archive.atEnd()) {
        const QByteArray chunk = archive.read(qint64(ZSTD_DStreamInSize()));
        ZSTD_inBuffer in{chunk.constData(), size_t(chunk.size()), 0};
        while (ok && in.pos < in.size) {
            ZSTD_outBuffer out{output.data(), size_t(output.size()), 0};
            ok = !ZSTD_isError(ZSTD_decompressStream(context, &out, &in)) &&
                 database.write(output.constData(), qint64(out.pos)) == qint64(out.pos);
        }
    }
    ZSTD_freeDCtx(context);
    return ok;
}

template <class Store> std::shared_ptr<const Store> openedStore(const QString& path)
{
    if (!QFileInfo::exists(path))
        return nullptr;
    BibleResult<std::unique_ptr<Store>> store = Store::open(path, false);
    if (!store)
        qFatal("%s", qPrintable(store.error().description()));
    return std::shared_ptr<const Store>(std::move(store).value());
}

// The shipped gloss index, checked against the shipped academic pack's manifest.
std::optional<BibleLexicalGlossIndex> glossIndex(const QDir& shipped)
{
    const BibleResult<BibleAcademicPackManifest> manifest = BibleAcademicPackManifest::decode(
        shipped.filePath(QStringLiteral("academic-manifest.json")));
    QFile file(shipped.filePath(QStringLiteral("lexical-glosses.json")));
    if (!manifest || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray data = file.readAll();
    BibleResult<BibleLexicalGlossIndex> index =
        BibleLexicalGlossIndex::make(data, SHA256Checksum::digest(data), manifest.value(),
                                     LicenseRegistry::reviewedFoundation());
    if (!index)
        qFatal("%s", qPrintable(index.error().description()));
    return index.value();
}

struct ShippedEngine {
    QTemporaryDir folder;
    std::optional<BibleEngine> engine;

    static ShippedEngine& shared()
    {
        static ShippedEngine shipped;
        return shipped;
    }

private:
    ShippedEngine()
    {
        const QDir shipped(shippedBibleFolder());
        if (!QFileInfo::exists(shipped.filePath(QStringLiteral("velmo-bible.sqlite"))))
            return;
        const QString crossReferences =
            folder.filePath(QStringLiteral("velmo-bible-cross-references.sqlite"));
        if (!decode(shipped.filePath(QStringLiteral("velmo-bible-cross-references.sqlite.zst")),
                    crossReferences))
            qFatal("the cross-reference pack could not be decoded");
        engine.emplace(
            openedStore<BibleStore>(shipped.filePath(QStringLiteral("velmo-bible.sqlite"))),
            BibleEngine::TranslationStores(),
            openedStore<BibleCrossReferenceStore>(crossReferences),
            openedStore<BibleAcademicStore>(
                shipped.filePath(QStringLiteral("velmo-bible-academic.sqlite"))),
            glossIndex(shipped), LicenseRegistry::reviewedFoundation(),
            BibleStudyContextBuilder(40, 12000));
    }
};

const BibleEngine* shippedEngine(benchmark::State& state)
{
    const std::optional<BibleEngine>& engine = ShippedEngine::shared().engine;
    if (!engine)
        state.SkipWithError("no shipped Bible corpus: build the bible-data target");
    return engine ? &*engine : nullptr;
}

void studyContextOfFiveVerses(benchmark::State& state)
{
    const BibleEngine* engine = shippedEngine(state);
    if (!engine)
        return;
    QList<BibleReference> selection;
    for (int verse = 14; verse <= 18; ++verse)
        selection << BibleReference(QStringLiteral("JHN"), 3, verse);
    qint64 pieces = 0;
    for (auto _ : state) {
        const BibleResult<BibleStudyContext> context = engine->studyContext(
            QStringLiteral("O que o texto diz sobre a vida eterna?"), selection, portuguese);
        if (!context || context.value().evidence.isEmpty())
            state.SkipWithError("no study context");
        pieces = context ? context.value().evidence.size() : 0;
        benchmark::DoNotOptimize(context);
    }
    state.counters["evidence"] = double(pieces);
}

void wordStudyOfAFrequentLemma(benchmark::State& state)
{
    const BibleEngine* engine = shippedEngine(state);
    if (!engine)
        return;
    std::optional<QString> kai;
    for (const OriginalToken& token :
         engine->originalTokens(BibleReference(QStringLiteral("JHN"), 3, 19)).value()) {
        if (token.lemma && token.lemma->normalizedForm == QStringLiteral("καί"))
            kai = token.id;
    }
    if (!kai) {
        state.SkipWithError("no καί in John 3:19");
        return;
    }
    qint64 occurrences = 0;
    for (auto _ : state) {
        const BibleResult<std::optional<BibleWordStudy>> study = engine->wordStudy(*kai, 20000);
        if (!study || !study.value())
            state.SkipWithError("no word study");
        occurrences = study && study.value() ? study.value()->occurrenceCount : 0;
        benchmark::DoNotOptimize(study);
    }
    state.counters["occurrences"] = double(occurrences);
}

void sensesOfAGreekChapter(benchmark::State& state)
{
    const BibleEngine* engine = shippedEngine(state);
    if (!engine)
        return;
    QList<OriginalToken> words;
    for (const QList<OriginalToken>& verse :
         engine->originalTokens(QStringLiteral("JHN"), 3).value())
        words += verse;
    qint64 glossed = 0;
    for (auto _ : state) {
        const BibleResult<QHash<QString, BibleTokenGlosses>> glosses =
            engine->lexicalGlosses(words);
        if (!glosses)
            state.SkipWithError("no glosses");
        glossed = glosses ? glosses.value().size() : 0;
        benchmark::DoNotOptimize(glosses);
    }
    state.counters["words"] = double(glossed);
}

} // namespace

BENCHMARK(studyContextOfFiveVerses)->Unit(benchmark::kMillisecond);
BENCHMARK(wordStudyOfAFrequentLemma)->Unit(benchmark::kMillisecond);
BENCHMARK(sensesOfAGreekChapter)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return runBenchmarks<QCoreApplication>(argc, argv);
}
