#include "FuzzEntries.h"

#include "BibleKit/BundledData/BibleBundledCorpus.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// The download's target reads the shipped catalogue, which a clone without the Bible datasets
// beside it does not build.
bool corpusBuilt()
{
    return QFile::exists(QDir(BibleKit::BibleBundledCorpus::dataFolder())
                             .filePath(QStringLiteral("corpus-manifest.json")));
}

const struct {
    const char* name;
    bool (*entry)(const QByteArray&);
} fuzzEntries[] = {
    {"bibleDownload", Fuzz::bibleDownload},
    {"externalTasks", Fuzz::externalTasks},
    {"feedbackQueue", Fuzz::feedbackQueue},
    {"googleCalendar", Fuzz::googleCalendar},
    {"iCalendarEvents", Fuzz::iCalendarEvents},
    {"localDataDocument", Fuzz::localDataDocument},
    {"mailMessages", Fuzz::mailMessages},
    {"markdownNotes", Fuzz::markdownNotes},
    {"microsoftCalendar", Fuzz::microsoftCalendar},
    {"modelReplies", Fuzz::modelReplies},
    {"oauthTokens", Fuzz::oauthTokens},
    {"routines", Fuzz::routines},
    {"schemeCallback", Fuzz::schemeCallback},
    {"updateManifest", Fuzz::updateManifest},
    {"wireRecords", Fuzz::wireRecords},
};

// Every seed of every fuzz target goes once through the entry its fuzzer calls, so that a seed
// that once crashed a reader keeps it mended, and every target keeps seeds to start from.
TEST(FuzzSeedsTest, EverySeedGoesThroughItsReaderOnce)
{
    bool skippedDownload = false;
    for (const auto& target : fuzzEntries) {
        if (target.entry == Fuzz::bibleDownload && !corpusBuilt()) {
            skippedDownload = true;
            continue;
        }
        SCOPED_TRACE(target.name);
        const QDir seeds(QStringLiteral(ORV_FUZZ_SEEDS_DIR "/%1").arg(QLatin1String(target.name)));
        const QStringList files = seeds.entryList(QDir::Files, QDir::Name);
        EXPECT_FALSE(files.isEmpty()) << seeds.absolutePath().toStdString();
        for (const QString& name : files) {
            SCOPED_TRACE(name.toStdString());
            QFile seed(seeds.filePath(name));
            ASSERT_TRUE(seed.open(QIODevice::ReadOnly));
            EXPECT_TRUE(target.entry(seed.readAll()));
        }
    }
    if (skippedDownload)
        GTEST_SKIP() << "bibleDownload's seeds not run: the corpus was not built (no Bible "
                        "datasets beside the checkout); every other target's ran";
}

// A seeds folder without its entry here would never run.
TEST(FuzzSeedsTest, EverySeedsFolderBelongsToATarget)
{
    QStringList names;
    for (const auto& target : fuzzEntries)
        names.append(QLatin1String(target.name));
    EXPECT_EQ(QDir(QStringLiteral(ORV_FUZZ_SEEDS_DIR))
                  .entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name),
              names);
}

} // namespace
