// The runtime over the data the build ships, as the program starts it: once per run, the
// reading engine first and the study engine beside it, the cross-reference pack restored into
// this run's temporary folder (nothing under the user's data), and the feature model reading the
// shipped catalogue, sources and related passages.
#include "Bible/Feature/BibleShippedRuntime.h"
#include "Assistant/VelmoSkillControl.h"
#include "Bible/Feature/BibleFeatureModel.h"
#include "Platform/Core/Clock.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Platform/LanguageModel/ScriptedLanguageModel.h"

#include "FutureResult.h"
#include "TestTime.h"

#include <QDir>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

class BibleShippedRuntimeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!QFile::exists(QDir(QStringLiteral(ORV_BIBLE_SHIPPED_DIR))
                               .filePath(QStringLiteral("velmo-bible.sqlite"))))
            GTEST_SKIP() << "the Bible data was not built (no datasets beside this checkout)";
    }
    // The restored pack is this run's; a test run leaves none behind.
    static void TearDownTestSuite()
    {
        QDir(BibleRuntime::automationTranslationDirectory()).removeRecursively();
    }
};

TEST_F(BibleShippedRuntimeTest, TheEngineIsBuiltOnceInThisRunsOwnFolder)
{
    BibleRuntime& runtime = BibleShippedRuntime::shared();
    const auto first = resultOf(runtime.load(true), TestSupport::shippedCorpusPatienceMs);
    ASSERT_TRUE(first) << first.error().description().toStdString();
    const auto second = resultOf(runtime.load(true), TestSupport::shippedCorpusPatienceMs);
    ASSERT_TRUE(second);
    EXPECT_EQ(first.value().get(), second.value().get());
    EXPECT_EQ(first.value()->crossReferenceStore(), nullptr) << "reading waits for no pack";
    EXPECT_EQ(first.value()->academicStore(), nullptr);
    // The study engine beside it, once too, over the same main corpus.
    ASSERT_TRUE(runtime.buildsStudyApart());
    const auto study = resultOf(runtime.loadStudy(true), TestSupport::shippedCorpusPatienceMs);
    ASSERT_TRUE(study) << study.error().description().toStdString();
    const auto again = resultOf(runtime.loadStudy(true), TestSupport::shippedCorpusPatienceMs);
    ASSERT_TRUE(again);
    EXPECT_EQ(study.value().get(), again.value().get());
    EXPECT_EQ(&study.value()->store(), &first.value()->store());
    EXPECT_NE(study.value()->crossReferenceStore(), nullptr);
    EXPECT_NE(study.value()->academicStore(), nullptr);
    EXPECT_TRUE(
        QDir(BibleRuntime::automationTranslationDirectory()).exists(QStringLiteral("Bundled")));
    EXPECT_TRUE(BibleRuntime::automationTranslationDirectory().contains(
        QStringLiteral("orv-velmo-bible-qa-")));
    const QString userData = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    EXPECT_FALSE(QDir(userData).exists(QStringLiteral("Ov Velmo Beta/Bible")));
}

TEST_F(BibleShippedRuntimeTest, TheModelReadsTheShippedCatalogueAndRelatedPassages)
{
    auto defaults = Platform::UserDefaults::makeInMemory();
    Platform::ScriptedLanguageModel model;
    Assistant::VelmoSkillControl control(*defaults, [&model] { return model.isAvailable(); });
    const Platform::ManualClock clock(TestSupport::utc(2026, 3, 10, 10));
    const std::unique_ptr<BibleReadScheduler> reads = BibleReadScheduler::makeWorker();
    BibleFeatureModel feature({BibleShippedRuntime::shared(),
                               *reads,
                               BibleShippedRuntime::catalogue(),
                               {{model, control}, *defaults},
                               clock,
                               true},
                              {}, {},
                              [](const QString&, const QString&, Platform::CancellationToken) {
                                  return QtFuture::makeReadyFuture();
                              });
    ASSERT_TRUE(
        TestSupport::waitUntilFinished(feature.load(), TestSupport::shippedCorpusPatienceMs));
    ASSERT_EQ(feature.phase(), BibleFeaturePhase::ready())
        << feature.phase().failureText.toStdString();
    EXPECT_EQ(feature.optionalTranslationPacks().size(), 2);
    EXPECT_FALSE(feature.thirdPartyNotices().isEmpty());
    EXPECT_GT(feature.bundledDatabaseSizeBytes(), 0);
    EXPECT_FALSE(feature.sources().isEmpty());
    // Read on the worker thread: John 3:16 has more related passages than the twelve shown.
    ASSERT_TRUE(TestSupport::waitUntilFinished(
        feature.selectReference(BibleKit::BibleReference(QStringLiteral("JHN"), 3, 16))));
    EXPECT_EQ(feature.crossReferences().size(), 12);
    EXPECT_FALSE(feature.comparedVerses().isEmpty());
    EXPECT_TRUE(feature.wordStudy());
}

} // namespace
