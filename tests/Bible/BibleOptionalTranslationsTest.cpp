// Installing and removing an optional translation through the feature model: the archive comes
// from the server the setting "bible.downloadHost" names (here a local one), is checked by size
// and digest before use, and the engine built again reads it; without the setting, or with a
// tampered archive, nothing is installed and the reason is shown; a removal reads the default
// translation again. The main corpus also holds the pack's translation: once installed, the pack
// answers for it and it is listed once.
#include "Bible/Feature/BibleDownloadServer.h"
#include "Bible/Feature/BibleShippedRuntime.h"
#include "BibleKit/BundledData/BibleBundledCorpus.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/Result.h"
#include "Platform/Http/NetworkHttpTransport.h"

#include "BibleWorkspaceWorld.h"
#include "LocalHttpServer.h"
#include "TestTime.h"

#include <QDir>

namespace optionaltranslations {

using namespace BibleTesting;
using namespace BibleKit;

TEST(BibleDownloadServerTest, OnlyAConfiguredHttpsServerOrThisComputerIsUsed)
{
    const struct {
        const char* setting;
        const char* server;
    } cases[] = {
        {"downloads.example.org", "https://downloads.example.org"},
        {" https://example.org:8443/ ", "https://example.org:8443"},
        {"http://127.0.0.1:8080", "http://127.0.0.1:8080"},
        {"", nullptr},
        {"http://example.org", nullptr},
        {"https://example.org/bible", nullptr},
        {"https://user@example.org", nullptr},
        {"ftp://example.org", nullptr},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.setting);
        const auto server = BibleDownloadServer::fromSetting(QString::fromLatin1(entry.setting));
        // When an accepted row is refused after all, the error text is compared in place of the
        // address, so the failure shows the reason and value() is not called on a failed result.
        if (entry.server)
            EXPECT_EQ(server ? server.value().toString() : server.error(),
                      QString::fromLatin1(entry.server));
        else
            EXPECT_FALSE(server);
    }
    // A null QString, unlike the empty one in the table. Here the exact text matters too, because
    // the model puts it at the end of the message it shows when no server is set.
    EXPECT_EQ(BibleDownloadServer::fromSetting(QString()).error(),
              BibleDownloadServer::noServerText);
}

class BibleOptionalTranslationsTest : public ::testing::Test {
protected:
    // A skip or a failed ASSERT here ends the set-up and keeps the test body from running, but
    // TearDown still runs. The members are therefore filled in an order that leaves folder empty
    // until the archive has been read.
    void SetUp() override
    {
        if (!hasShippedCorpus())
            GTEST_SKIP() << "the Bible data was not built (no datasets beside this checkout)";
        auto packs = BibleBundledCorpus::optionalTranslationPacks();
        ASSERT_TRUE(packs) << packs.error().description().toStdString();
        for (const BibleOptionalTranslationPack& pack : packs.value())
            if (pack.id == QLatin1String("engwebp"))
                english = pack;
        // The lookup above leaves english empty when no pack has this id. From here on it is
        // dereferenced without a check, also inside the engine builder.
        ASSERT_TRUE(english);
        QFile archive(QDir(QStringLiteral(ORV_BIBLE_DOWNLOADS_DIR))
                          .filePath(QStringLiteral("velmo-bible-engwebp.sqlite.zst")));
        ASSERT_TRUE(archive.open(QIODevice::ReadOnly));
        archiveBytes = archive.readAll();
        folder = QDir(BibleRuntime::automationTranslationDirectory())
                     .filePath(QStringLiteral("Translations"));
        // A pack left behind by a run that was cut short would be opened by the first build, so
        // the folder must be emptied before the model loads.
        QDir(folder).removeRecursively();
        model = makeModel();
        // This load makes the first build, so each test starts with builds at 1.
        ASSERT_TRUE(builtEngine(model->load()));
        ASSERT_EQ(model->phase(), BibleFeaturePhase::ready());
    }
    // A skipped test has no folder, and QDir of an empty path is the working folder.
    void TearDown() override
    {
        if (!folder.isEmpty())
            QDir(folder).removeRecursively();
    }

    // Until an operation that builds the engine again has finished. The engine starts over the
    // shipped corpus in its turn (ShippedBibleCheckTurn), which on a loaded machine may come only
    // after the suites started beside this one have checked the shipped data in full.
    static bool builtEngine(const QFuture<void>& operation)
    {
        return TestSupport::waitUntilFinished(operation, TestSupport::shippedCorpusPatienceMs);
    }

    // The shipped main corpus with whatever the translations folder holds that verifies.
    std::unique_ptr<BibleFeatureModel> makeModel()
    {
        auto executor = std::make_unique<ManualReadScheduler>();
        // Set before the move below, after which the fixture no longer has a pointer to this
        // executor.
        executor->answersAtOnce = true;
        reads.answersAtOnce = true;
        // The builder runs again for each build and looks into the folder each time. That is how
        // an install or a removal reaches the engine without a new model.
        runtime = std::make_unique<BibleRuntime>(
            [this](bool) -> BibleResult<BibleRuntime::Engine> {
                // Counted before anything can fail, so an attempt that ends in an error counts as
                // well.
                ++builds;
                auto seed = BibleBundledCorpus::descriptor();
                if (!seed)
                    return seed.error();
                BibleEngine::TranslationStores stores;
                auto store = BibleOptionalTranslationInstaller::installedStore(
                    *english, folder, LicenseRegistry::reviewedFoundation());
                // A failed lookup and a folder without the pack end the same way: stores stays
                // empty and the engine starts on the main corpus alone.
                if (store && store.value())
                    stores.emplace(english->id,
                                   std::shared_ptr<const BibleStore>(std::move(store.value())));
                // Held until the builder returns, so it covers the whole engine start below.
                const TestSupport::ShippedBibleCheckTurn turn;
                auto started = BibleEngine::bootstrapBundledReadOnly(
                    seed.value(), std::move(stores), std::nullopt, std::nullopt, std::nullopt, {},
                    LicenseRegistry::reviewedFoundation(), &TestSupport::shippedBibleProofs());
                if (!started)
                    return started.error();
                return started.value().engine;
            },
            std::move(executor));
        BibleShippedCatalogue catalogue = BibleShippedRuntime::catalogue();
        // The room is read from the member at the moment it is asked for, and the path is ignored.
        // A test can therefore change room after SetUp has already made the model.
        return std::make_unique<BibleFeatureModel>(
            BibleFeatureModel::Services{
                *runtime,
                reads,
                catalogue,
                {{languageModel, control}, *defaults},
                clock,
                true,
                &transport,
                [this](const QString&) { return BibleResult<std::optional<qint64>>(room); }},
            BibleFeatureModel::GlossLoader{}, BibleFeatureModel::LifecycleCheck{},
            [](const QString&, const QString&, Platform::CancellationToken) {
                return QtFuture::makeReadyFuture();
            });
    }

    // Must run before the install. It keeps the path of the pack's own archive address and changes
    // only the host, through the setting. Until it is called the in-memory defaults hold no
    // server, which is the state one test starts from.
    void serve(const QByteArray& body)
    {
        server.replyTo(english->archiveURL.path().toUtf8(), 200, body);
        defaults->setString(BibleFeatureModel::downloadHostKey, server.baseUrl().toString());
    }

    // The reason an operation gave, for a failure's message.
    std::string reasonGiven() const
    {
        return model->operationError().value_or(QString()).toStdString();
    }

    // The unpacked database: the archive's name without its .zst ending.
    QString installedFile() const
    {
        return QDir(folder).filePath(QStringLiteral("velmo-bible-engwebp.sqlite"));
    }

    std::optional<BibleOptionalTranslationPack> english;
    QByteArray archiveBytes;
    QString folder;
    std::unique_ptr<Platform::UserDefaults> defaults = Platform::UserDefaults::makeInMemory();
    const Platform::ManualClock clock{TestSupport::utc(2026, 3, 10, 10)};
    Platform::ScriptedLanguageModel languageModel;
    Assistant::VelmoSkillControl control{*defaults, [] { return false; }};
    ManualReadScheduler reads;
    Platform::NetworkHttpTransport transport;
    TestSupport::LocalHttpServer server;
    // The room the translations folder's volume offers, whatever the disk of the machine
    // running the suite holds at that moment.
    std::optional<qint64> room = qint64(8) * 1024 * 1024 * 1024;
    // Declared after the reads, transport, server and defaults, and before the model. Members are
    // destroyed in reverse, so the model goes first, then the runtime, then what both were given.
    std::unique_ptr<BibleRuntime> runtime;
    std::unique_ptr<BibleFeatureModel> model;
    int builds = 0;
};

TEST_F(BibleOptionalTranslationsTest, AnInstallFromTheConfiguredServerBecomesTheReadingTranslation)
{
    serve(archiveBytes);
    QFuture<void> installing = model->installOptionalTranslation(QStringLiteral("engwebp"));
    // Checked without waiting: the running operation's id is set before the install call returns.
    EXPECT_EQ(model->optionalTranslationOperationID(), QStringLiteral("engwebp"));
    // A second request while one runs is ignored.
    model->installOptionalTranslation(QStringLiteral("engwebp"));
    // A removal is ignored as well while the install runs. Had it been carried out afterwards, the
    // file, the selection or the build count below would differ.
    model->removeOptionalTranslation(QStringLiteral("engwebp"));
    ASSERT_TRUE(builtEngine(installing));
    EXPECT_EQ(model->operationError(), std::nullopt) << reasonGiven();
    EXPECT_FALSE(model->optionalTranslationOperationID());
    EXPECT_TRUE(QFile::exists(installedFile()));
    // One build from SetUp and one from the install.
    EXPECT_EQ(builds, 2) << "the engine was built again to open the pack";
    EXPECT_EQ(model->phase(), BibleFeaturePhase::ready());
    EXPECT_EQ(model->selectedTranslationID(), QStringLiteral("engwebp"));
    ASSERT_TRUE(model->chapter());
    EXPECT_EQ(model->chapter()->translation.id, QStringLiteral("engwebp"));
    // A single request shows that the second install call did not download the archive again.
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(server.requests().first().path, english->archiveURL.path().toUtf8());

    ASSERT_TRUE(builtEngine(model->removeOptionalTranslation(QStringLiteral("engwebp"))));
    EXPECT_EQ(model->operationError(), std::nullopt) << reasonGiven();
    EXPECT_FALSE(QFile::exists(installedFile()));
    EXPECT_EQ(model->phase(), BibleFeaturePhase::ready());
    // The selected translation no longer has its pack, so the selection goes back to the default,
    // not to the main corpus's own engwebp.
    EXPECT_EQ(model->selectedTranslationID(), QStringLiteral("porbr2018"));
}

TEST_F(BibleOptionalTranslationsTest, AnInstalledPackIsListedOnceThoughTheMainCorpusHoldsItToo)
{
    // Counts the entries with the pack's id. The caller passes the way to read an id, since a
    // translation keeps it in id and a verse in translationID.
    const auto countOf = [](const auto& values, const auto& idOf) {
        return std::count_if(values.begin(), values.end(), [&](const auto& value) {
            return idOf(value) == QLatin1String("engwebp");
        });
    };
    const auto translationID = [](const BibleTranslation& t) { return t.id; };
    const auto verseTranslationID = [](const BibleVerse& v) { return v.translationID; };
    const BibleReference john316(QStringLiteral("JHN"), 3, 16);
    ASSERT_EQ(countOf(model->translations(), translationID), 1)
        << "the main corpus holds the translation before any pack is installed";
    // Taken before the install, so that the pack has to replace an entry: with five translations
    // listed before, there must be five afterwards, not six.
    const qsizetype listed = model->translations().size();

    serve(archiveBytes);
    ASSERT_TRUE(builtEngine(model->installOptionalTranslation(QStringLiteral("engwebp"))));
    ASSERT_EQ(model->operationError(), std::nullopt) << reasonGiven();
    // Fetched after the install, because the install builds another engine; the one from SetUp was
    // started without this store.
    const auto& stores = model->engine()->optionalTranslationStores();
    ASSERT_TRUE(stores.contains(QStringLiteral("engwebp")));
    auto packTranslations = stores.at(QStringLiteral("engwebp"))->translations();
    ASSERT_TRUE(packTranslations);
    ASSERT_EQ(packTranslations.value().size(), 1);

    EXPECT_EQ(model->translations().size(), listed);
    EXPECT_EQ(countOf(model->translations(), translationID), 1);
    // Compares the whole translation, not just the id, with the one the pack's store gives.
    EXPECT_EQ(model->selectedTranslation(), packTranslations.value().first());
    auto compared = model->engine()->compare(john316);
    ASSERT_TRUE(compared);
    // Also guards the loop below, which would pass without comparing anything if no verse carried
    // this id.
    EXPECT_EQ(countOf(compared.value(), verseTranslationID), 1);
    auto fromPack = stores.at(QStringLiteral("engwebp"))->verse(john316, QStringLiteral("engwebp"));
    // The first part rules out a failed read, the second a read that found no verse.
    ASSERT_TRUE(fromPack && fromPack.value());
    for (const BibleVerse& verse : compared.value())
        if (verse.translationID == QLatin1String("engwebp")) {
            EXPECT_EQ(verse, *fromPack.value());
        }
}

TEST_F(BibleOptionalTranslationsTest, NothingIsInstalledWithoutAServerOrFromATamperedArchive)
{
    // No engine is built on this path, so the ordinary patience is enough.
    ASSERT_TRUE(TestSupport::waitUntilFinished(
        model->installOptionalTranslation(QStringLiteral("engwebp"))));
    EXPECT_EQ(model->operationError(), QStringLiteral("Não foi possível baixar ") + english->name +
                                           QStringLiteral(": ") +
                                           BibleDownloadServer::noServerText);
    EXPECT_TRUE(server.requests().isEmpty());

    QByteArray tampered = archiveBytes;
    // XOR with a value other than zero always changes the byte (0x00 becomes 0x5a, 0x5a becomes
    // 0x00) while the length stays the same. The size check therefore still passes and the refusal
    // has to come from the content.
    tampered[tampered.size() / 2] = char(tampered[tampered.size() / 2] ^ 0x5a);
    serve(tampered);
    ASSERT_TRUE(TestSupport::waitUntilFinished(
        model->installOptionalTranslation(QStringLiteral("engwebp"))));
    ASSERT_TRUE(model->operationError());
    EXPECT_TRUE(model->operationError()->startsWith(QStringLiteral("Não foi possível baixar ")));
    EXPECT_FALSE(QFile::exists(installedFile()));
    EXPECT_FALSE(model->optionalTranslationOperationID());
    // Still the one build from SetUp, after two failed installs.
    EXPECT_EQ(builds, 1) << "the engine stays as it was";
    EXPECT_EQ(model->selectedTranslationID(), QStringLiteral("porbr2018"));

    // Removing what is not installed says so and changes nothing.
    ASSERT_TRUE(TestSupport::waitUntilFinished(
        model->removeOptionalTranslation(QStringLiteral("unknown"))));
    EXPECT_EQ(builds, 1);
}

// A volume without room for the archive, the database and the headroom beside them: the
// server is asked for nothing and the reason is shown.
TEST_F(BibleOptionalTranslationsTest, AVolumeWithoutRoomAsksTheServerForNothing)
{
    // The server holds the good archive, so only the lack of room can stop the install.
    serve(archiveBytes);
    // Exactly the two files and nothing over: with an archive of 10 and a database of 30 the room
    // is 40, which any headroom on top exceeds.
    room = english->archiveBytes + english->databaseBytes;
    ASSERT_TRUE(TestSupport::waitUntilFinished(
        model->installOptionalTranslation(QStringLiteral("engwebp"))));
    ASSERT_TRUE(model->operationError());
    EXPECT_TRUE(model->operationError()->startsWith(QStringLiteral("Não foi possível baixar ") +
                                                    english->name))
        << reasonGiven();
    EXPECT_TRUE(model->operationError()->endsWith(
        QStringLiteral("Espaço insuficiente para baixar esta tradução.")))
        << reasonGiven();
    // The room is checked before the download starts, not after it.
    EXPECT_TRUE(server.requests().isEmpty());
    EXPECT_FALSE(QFile::exists(installedFile()));
    EXPECT_FALSE(model->optionalTranslationOperationID());
    EXPECT_EQ(builds, 1);
}

} // namespace optionaltranslations
