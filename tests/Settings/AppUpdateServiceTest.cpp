/*
 * Runs the update service against an HTTP server on this machine and follows a release from the
 * server's answer to the saved installer. A check asks for the latest release, compares it with
 * the running version and stores a newer one in the defaults, where a later service finds it. A
 * download then fetches the installer, compares its digest and puts it in the Downloads folder
 * before it is opened. The fixture holds the clock, the defaults, the folder and the running
 * version, which the tests change between calls. Replies can be held back, so that a test can act
 * while a request is still open.
 */
#include "Settings/Update/AppUpdateService.h"
#include "Platform/Core/Result.h"

#include "FileContents.h"
#include "Integrations/Backend/ForumAPIClient.h"
#include "LocalHttpServer.h"
#include "Platform/Core/Clock.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Platform/Http/NetworkHttpTransport.h"
#include "TempFolder.h"
#include "TestTime.h"
#include "TestWait.h"

#include <QCryptographicHash>
#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

using Check = AppUpdateService::CheckState;
using Download = AppUpdateService::DownloadState;
using TestSupport::LocalHttpServer;

namespace {

// The digest is calculated from these bytes instead of being written out, so the body the server
// sends and the digest the manifest publishes cannot drift apart.
const QByteArray installer = QByteArray("pacote do Orv-Velmo ") + QByteArray(3000, '#');
const QString installerDigest =
    QString::fromLatin1(QCryptographicHash::hash(installer, QCryptographicHash::Sha256).toHex());

// The file system a path lies on; none when it cannot be read.
std::optional<dev_t> deviceOf(const QString& path)
{
    struct stat info = {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return std::nullopt;
    // Two paths with the same device number lie on the same file system. The test with a second
    // disk relies on this comparison.
    return info.st_dev;
}

// The update service against a real HTTP server on this machine, running version 1.2.0 build 5.
class AppUpdateServiceTest : public ::testing::Test {
protected:
    std::unique_ptr<AppUpdateService> makeService() { return makeService(transport); }
    std::unique_ptr<AppUpdateService> makeService(Platform::HttpTransport& through)
    {
        // Most of the environment is given as functions that read the fixture when called. A test
        // can therefore change running, baseURL, isolated or downloadsFolder after the service is
        // made. Opening an installer only adds its path to opened, so nothing is launched. The
        // lambdas hold the fixture's this, so a service must not outlive its test.
        return std::make_unique<AppUpdateService>(AppUpdateService::Environment{
            *defaults,
            through,
            clock,
            [this] { return running; },
            [this] { return baseURL; },
            [this] { return isolated; },
            [this] { return downloadsFolder; },
            [this](const QString& path) { opened << path; },
            true,
        });
    }
    // Builds the server's answer for one release. manifest("1.3.0", 58) gives version 1.3.0, build
    // 58 and a downloadURL ending in /files/Orv-Velmo-1.3.0.deb on the test server, with the
    // digest of installer unless another is passed. Tests that serve the file must use that same
    // path.
    QByteArray manifest(const QString& version, std::optional<qint64> build = std::nullopt,
                        const QString& digest = installerDigest)
    {
        QByteArray json = R"({"version":")" + version.toUtf8() + '"';
        // Without a build the key is left out altogether, so the service meets a missing field and
        // not a null one.
        if (build)
            json += R"(,"build":)" + QByteArray::number(*build);
        json += R"(,"downloadURL":")" + server.baseUrl().toString().toUtf8() +
                R"(/files/Orv-Velmo-)" + version.toUtf8() + R"(.deb","sha256":")" +
                digest.toUtf8() + R"(","releaseNotes":"Mais rápido."})";
        return json;
    }
    void check(AppUpdateService& service)
    {
        ASSERT_TRUE(TestSupport::waitUntilFinished(service.checkForUpdates()));
    }
    void download(AppUpdateService& service)
    {
        ASSERT_TRUE(TestSupport::waitUntilFinished(service.downloadAndOpenInstaller()));
    }
    // Hidden files are listed too, because a partial download has a name that starts with a dot
    // and would otherwise go unnoticed. A folder that does not exist gives an empty list, which is
    // what the tests of failed downloads expect.
    QStringList downloadedFiles() const
    {
        return QDir(downloads.file("Downloads")).entryList(QDir::Files | QDir::Hidden);
    }

    // Declared first because baseURL, further down, is initialised from its address. In the same
    // way downloads comes before downloadsFolder.
    LocalHttpServer server;
    Platform::NetworkHttpTransport transport;
    std::unique_ptr<Platform::UserDefaults> defaults = Platform::UserDefaults::makeInMemory();
    Platform::ManualClock clock{TestSupport::utc(2026, 10, 1, 9, 0)};
    // The yardstick for "newer" in these tests: 1.3.0 is newer, 1.2.0 with build 5 is equal, and
    // 1.1 is older.
    VersionAndBuild running{QStringLiteral("1.2.0"), 5};
    std::optional<QUrl> baseURL = server.baseUrl();
    bool isolated = false;
    TestSupport::TempFolder downloads;
    // Only a path. A test that needs files in the folder beforehand creates it with mkpath.
    QString downloadsFolder = downloads.file("Downloads");
    QStringList opened;
};

TEST_F(AppUpdateServiceTest, ANewerReleaseIsRecordedRememberedAndAnnouncedOncePerVersion)
{
    auto service = makeService();
    server.replyTo("/v1/app/latest", 200, manifest(QStringLiteral("1.3.0")));
    check(*service);
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(server.requests().front().method, "GET");
    EXPECT_EQ(server.requests().front().headers.value("accept"), "application/json");
    // The check carries no account credentials, so it works the same whether or not anyone is
    // signed in.
    EXPECT_FALSE(server.requests().front().headers.contains("authorization"));
    // A check that finds a newer release ends idle, not upToDate. The news is in hasUpdate, and
    // upToDate is kept for an answer without one.
    EXPECT_EQ(service->checkState(), Check{});
    ASSERT_TRUE(service->hasUpdate());
    EXPECT_EQ(service->availableRelease()->releaseNotes, QStringLiteral("Mais rápido."));
    EXPECT_EQ(service->lastCheckedAt(), clock.now());
    EXPECT_TRUE(defaults->dataValue(AppUpdateService::availableReleaseKey).has_value());

    // The same answer again changes nothing that is observed but the state's passage.
    QSignalSpy changes(service.get(), &AppUpdateService::changed);
    check(*service);
    EXPECT_EQ(changes.count(), 2) << "checking, then idle; the release is the same";

    // Consuming hands out the release once. The second call returns none, so the same version is
    // not announced twice.
    EXPECT_EQ(service->consumeNotificationIfNeeded()->version, QStringLiteral("1.3.0"));
    EXPECT_EQ(service->consumeNotificationIfNeeded(), std::nullopt);

    // Remembered across launches; a new build of the same version is announced again.
    auto relaunched = makeService();
    // A second service over the same defaults has the release before any request is made, as after
    // a restart of the application.
    ASSERT_TRUE(relaunched->hasUpdate());
    EXPECT_EQ(relaunched->lastCheckedAt(), clock.now());
    server.replyTo("/v1/app/latest", 200, manifest(QStringLiteral("1.3.0"), 58));
    check(*relaunched);
    EXPECT_EQ(relaunched->consumeNotificationIfNeeded()->displayVersion(),
              QStringLiteral("1.3.0 (build 58)"));
}

TEST_F(AppUpdateServiceTest, NoNewerReleaseOrA404ClearsTheKnownOneAndFailuresKeepIt)
{
    auto service = makeService();
    server.replyTo("/v1/app/latest", 200, manifest(QStringLiteral("1.3.0")));
    check(*service);
    ASSERT_TRUE(service->hasUpdate());

    struct Case {
        const char* name;
        int status;
        QByteArray body;
        Check expected;
    };
    // Taken before the failures, and the clock moves 60 seconds before each of them. A failed
    // check that recorded its time would therefore differ from this value.
    const QDateTime checkedAt = *service->lastCheckedAt();
    // Two ways for a check to fail: an error status, and a 200 whose version cannot be read.
    // Neither says that the known release is gone, so it stays.
    const Case failures[] = {
        {"500", 500, "{}",
         Check::failed(QStringLiteral("O servidor de atualizações respondeu com erro (500)."))},
        {"invalid version", 200, R"({"version":"v2"})",
         Check::failed(
             QStringLiteral("O servidor respondeu com informações de versão inválidas."))},
    };
    for (const Case& c : failures) {
        SCOPED_TRACE(c.name);
        clock.advance(60);
        server.replyTo("/v1/app/latest", c.status, c.body);
        check(*service);
        EXPECT_EQ(service->checkState(), c.expected);
        EXPECT_TRUE(service->hasUpdate());
        EXPECT_EQ(service->lastCheckedAt(), checkedAt);
    }

    // Two answers that do clear it: a version and build equal to the running 1.2.0 build 5, which
    // is not newer, and a 404, which counts as an answer that nothing is published and not as a
    // failure.
    const Case clearing[] = {
        {"same version", 200, manifest(QStringLiteral("1.2.0"), 5), Check{Check::Kind::upToDate}},
        {"404", 404, "{}", Check{Check::Kind::upToDate}},
    };
    for (const Case& c : clearing) {
        SCOPED_TRACE(c.name);
        // Each round clears the release, so the next one has to make it known again before it can
        // show anything.
        server.replyTo("/v1/app/latest", 200, manifest(QStringLiteral("1.3.0")));
        check(*service);
        ASSERT_TRUE(service->hasUpdate());
        // The clock moves between the two checks, so the time compared below can only be that of
        // the second.
        clock.advance(60);
        server.replyTo("/v1/app/latest", c.status, c.body);
        check(*service);
        EXPECT_EQ(service->checkState(), c.expected);
        EXPECT_FALSE(service->hasUpdate());
        EXPECT_EQ(service->downloadState(), Download{});
        EXPECT_EQ(service->lastCheckedAt(), clock.now());
        // The stored copy goes as well; left behind, it could bring the release back at the next
        // launch.
        EXPECT_FALSE(defaults->contains(AppUpdateService::availableReleaseKey));
    }
}

TEST_F(AppUpdateServiceTest, WithoutABackendOrWhenIsolatedNothingIsAsked)
{
    baseURL.reset();
    auto service = makeService();
    {
        QSignalSpy changes(service.get(), &AppUpdateService::changed);
        // Without a server the launch check stays silent: no change is signalled and no error
        // shown. The same lack is reported when the user asks for a check, as below.
        ASSERT_TRUE(TestSupport::waitUntilFinished(service->checkAtLaunchIfNeeded(clock.now())));
        EXPECT_EQ(changes.count(), 0) << "no server, no launch check";
        EXPECT_EQ(service->checkState().kind, Check::Kind::idle);
    }
    check(*service);
    // The press is answered with its time, so a second press reads differently from the first
    // line shown.
    EXPECT_EQ(service->checkState().kind, Check::Kind::failed);
    EXPECT_TRUE(service->checkState().message.startsWith(QStringLiteral("Busca não feita às ")))
        << service->checkState().message.toStdString();
    // The message is compared by its beginning and its end, because the time of the check stands
    // between them.
    EXPECT_TRUE(service->checkState().message.endsWith(
        QStringLiteral(". O servidor de atualizações não está configurado neste build.")));
    // Isolation is switched on under the service already made, which asks for it on each call. Its
    // message takes precedence over that of the missing server, which is still missing here.
    isolated = true;
    check(*service);
    EXPECT_EQ(service->checkState(), Check::failed(AppUpdateService::automationText));
    // A new spy, so that the changes signalled by the manual checks above are not counted against
    // the launch check.
    QSignalSpy changes(service.get(), &AppUpdateService::changed);
    ASSERT_TRUE(TestSupport::waitUntilFinished(service->checkAtLaunchIfNeeded(clock.now())));
    EXPECT_EQ(changes.count(), 0);
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(AppUpdateServiceTest, TheLaunchCheckRunsOnceADayAndWhenTheLastOneLiesAhead)
{
    // A 404 leaves no release stored, so the rounds below differ only in the date of the last
    // check.
    server.replyTo("/v1/app/latest", 404, "{}");
    auto service = makeService();
    struct Case {
        const char* name;
        std::optional<qint64> lastCheckOffset; // seconds before now; none: never checked
        bool asks;
    };
    // A day is 24 × 3600 = 86400 seconds. At 86399 it is not yet over and nothing is asked; at
    // 86400 it is. The offset -3600 puts the last check an hour after now, as when the clock has
    // been set back, and waiting for that date to pass could hold checks off for a long time.
    const Case cases[] = {
        {"never", std::nullopt, true},
        {"86399 s ago", 86399, false},
        {"86400 s ago", 86400, true},
        {"an hour ahead", -3600, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The date is put in place before the service is made, as a real launch would find it. For
        // "never" the key is removed, since the round before may have left one.
        if (c.lastCheckOffset)
            defaults->setDate(AppUpdateService::lastCheckedAtKey,
                              clock.now().addSecs(-*c.lastCheckOffset));
        else
            defaults->remove(AppUpdateService::lastCheckedAtKey);
        auto launched = makeService();
        // The server keeps counting across the rounds, so only the difference made by this one is
        // compared.
        const qsizetype before = server.requests().size();
        ASSERT_TRUE(TestSupport::waitUntilFinished(launched->checkAtLaunchIfNeeded(clock.now())));
        EXPECT_EQ(server.requests().size() - before, c.asks ? 1 : 0);
    }
}

TEST_F(AppUpdateServiceTest, AnAdvertisedVersionStartsOneCheckOnlyWhenItIsNew)
{
    // The last value holds the answer back until release is called, which keeps the check open
    // while a second version is advertised.
    server.reply({200, manifest(QStringLiteral("1.3.0")), {}, true});
    auto service = makeService();
    // None of these starts a check: the first is the running version and build, the second is not
    // a version, and the third is older.
    for (const char* header : {"1.2.0+5", "lixo", "1.1"})
        service->noteServerAdvertisedVersion(QString::fromLatin1(header));
    QCoreApplication::processEvents();
    EXPECT_TRUE(server.requests().isEmpty());

    service->noteServerAdvertisedVersion(QStringLiteral("1.3.0"));
    // This arrives while the check for 1.3.0 is still open. It starts no second request, even
    // though 1.4.0 is newer still.
    service->noteServerAdvertisedVersion(QStringLiteral("1.4.0"));
    ASSERT_TRUE(server.waitForRequests(1));
    server.release();
    ASSERT_TRUE(
        TestSupport::waitFor([&] { return service->hasUpdate(); }, TestSupport::patienceMs));
    // A check that was wrongly queued gets its turn here, so the count below would include it.
    QCoreApplication::processEvents();
    EXPECT_EQ(server.requests().size(), 1) << "one header-started check at a time";
    // The known release is not asked for again.
    service->noteServerAdvertisedVersion(QStringLiteral("1.3.0"));
    QCoreApplication::processEvents();
    EXPECT_EQ(server.requests().size(), 1);
}

TEST_F(AppUpdateServiceTest, AVersionAdvertisedOnAFailedForumAnswerStillReachesTheService)
{
    auto service = makeService();
    // The forum client and the update service share the server and the transport, and the last
    // argument passes an advertised version from one to the other. That is the connection under
    // test.
    const auto forum = ForumAPIClient::forResolution(
        ForumBackendConfiguration::Resolution::configured(
            server.baseUrl(), ForumBackendConfiguration::Source::infoPlist),
        transport,
        [] {
            // A default bearer in a finished future, so the forum request can go out without any
            // account.
            return QtFuture::makeReadyFuture(
                Platform::Result<ForumBackendSender::Bearer, ForumRepositoryError>(
                    ForumBackendSender::Bearer()));
        },
        [&service](const QString& version) { service->noteServerAdvertisedVersion(version); });
    server.replyTo("GET", "/v1/forum/feed", {500, "{}", {{"X-OvVelmo-Latest-Version", "1.3.0"}}});
    server.replyTo("/v1/app/latest", 200, manifest(QStringLiteral("1.3.0")));
    const auto page = forum->fetchPosts({}, std::nullopt);
    ASSERT_TRUE(TestSupport::waitUntilFinished(page));
    // The caller still gets the server's failure. Reading the version from the header does not
    // turn the failed answer into a success.
    EXPECT_EQ(page.result().error(),
              ForumRepositoryError::of(ForumRepositoryError::Kind::serverFailure));
    ASSERT_TRUE(
        TestSupport::waitFor([&] { return service->hasUpdate(); }, TestSupport::patienceMs));
    EXPECT_EQ(service->availableRelease()->version, QStringLiteral("1.3.0"));
    EXPECT_EQ(server.requestsTo("/v1/app/latest").size(), 1);
}

TEST_F(AppUpdateServiceTest, AStoredReleaseThatNoLongerHoldsIsForgottenAtStartUp)
{
    // Three reasons to drop a stored release: JSON that is not in the stored form, a release equal
    // to the running 1.2.0 build 5, as after the update was installed, and a newer one whose
    // installer is a .dmg.
    const std::pair<const char*, QByteArray> cases[] = {
        {"unreadable", R"({"version":"1.3.0"})"},
        {"not newer", AppReleaseInfo{QStringLiteral("1.2.0"), 5, QString()}.storedForm()},
        {"installer not allowed", AppReleaseInfo{QStringLiteral("1.3.0"), std::nullopt, QString(),
                                                 QUrl("https://h/Orv-Velmo.dmg")}
                                      .storedForm()},
    };
    for (const auto& [name, stored] : cases) {
        SCOPED_TRACE(name);
        defaults->setData(AppUpdateService::availableReleaseKey, stored);
        defaults->setDate(AppUpdateService::lastCheckedAtKey, clock.now());
        auto service = makeService();
        EXPECT_FALSE(service->hasUpdate());
        // The time of the last check goes with the release. If it stayed, the launch check would
        // wait for up to a day before the release could be found again.
        EXPECT_EQ(service->lastCheckedAt(), std::nullopt);
        EXPECT_FALSE(defaults->contains(AppUpdateService::availableReleaseKey));
        EXPECT_FALSE(defaults->contains(AppUpdateService::lastCheckedAtKey));
    }
}

TEST_F(AppUpdateServiceTest, APartialDownloadThatAnEarlierRunLeftIsRemovedAtTheNextCheck)
{
    ASSERT_TRUE(QDir().mkpath(downloads.file("Downloads")));
    // Neither may be removed. The first shares the hidden prefix of a partial file but ends in
    // notes.txt instead of six letters and digits such as a1B2c3, so the prefix alone is not
    // enough. The second is a finished installer.
    const QStringList kept = {QStringLiteral(".orv-velmo-update-notes.txt"),
                              QStringLiteral("Orv-Velmo-1.1.0.deb")};
    for (const QString& name : QStringList{QStringLiteral(".orv-velmo-update-a1B2c3")} + kept)
        ASSERT_TRUE(TestSupport::writeFile(downloads.file("Downloads/" + name), "x"));
    auto service = makeService();
    // The answer offers no release at all, so the cleaning up belongs to the check itself and does
    // not need a download.
    server.replyTo("/v1/app/latest", 404, {});
    check(*service);
    QStringList left = downloadedFiles();
    left.sort();
    EXPECT_EQ(left, kept);
}

TEST_F(AppUpdateServiceTest, TheVerifiedInstallerIsSavedUnderAFreeNameAndOpened)
{
    auto service = makeService();
    server.replyTo("/v1/app/latest", 200, manifest(QStringLiteral("1.3.0")));
    server.replyTo("/files/Orv-Velmo-1.3.0.deb", 200, installer);
    check(*service);
    ASSERT_TRUE(QDir().mkpath(downloads.file("Downloads")));
    // An older file already has the name the installer would take. It must keep its content, and
    // the new file gets " 2" before its suffix.
    ASSERT_TRUE(TestSupport::writeFile(downloads.file("Downloads/Orv-Velmo-1.3.0.deb"), "antigo"));
    download(*service);
    const QString saved = downloads.file("Downloads/Orv-Velmo-1.3.0 2.deb");
    // The inner parentheses keep the comma between the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(service->downloadState(), (Download{Download::Kind::opened, saved}));
    EXPECT_EQ(opened, QStringList{saved});
    EXPECT_EQ(TestSupport::contentsOf(saved), installer);
    EXPECT_EQ(TestSupport::contentsOf(downloads.file("Downloads/Orv-Velmo-1.3.0.deb")), "antigo");
}

TEST_F(AppUpdateServiceTest, TheInstallerReachesADownloadsFolderOnAnotherFileSystem)
{
    // Temporary files often live on a tmpfs and Downloads on the home's disk.
    QTemporaryDir otherDisk(QStringLiteral("/dev/shm/orv-velmo-test-XXXXXX"));
    const std::optional<dev_t> device =
        otherDisk.isValid() ? deviceOf(otherDisk.path()) : std::nullopt;
    // A rename works only within one file system, so the test says something only if the two
    // folders lie on different ones. Without a usable second folder, or with both on the same
    // device, it is skipped instead of passing without having tried anything.
    if (!device || device == deviceOf(QDir::tempPath()))
        GTEST_SKIP() << "no second file system beside the temporary folder";
    downloadsFolder = otherDisk.filePath(QStringLiteral("Downloads"));
    auto service = makeService();
    server.replyTo("/v1/app/latest", 200, manifest(QStringLiteral("1.3.0")));
    server.replyTo("/files/Orv-Velmo-1.3.0.deb", 200, installer);
    check(*service);
    download(*service);
    const QString saved = QDir(downloadsFolder).filePath(QStringLiteral("Orv-Velmo-1.3.0.deb"));
    EXPECT_EQ(service->downloadState(), (Download{Download::Kind::opened, saved}));
    EXPECT_EQ(TestSupport::contentsOf(saved), installer);
    // Mode 0600 lets only the owner read and write the file, and it must hold after the file has
    // crossed to the other file system.
    EXPECT_EQ(TestSupport::permissionsOf(saved), mode_t(0600));
    // The folder is listed directly, because downloadedFiles looks in the fixture's own folder and
    // not in this one.
    EXPECT_EQ(QDir(downloadsFolder).entryList(QDir::Files | QDir::Hidden),
              QStringList{"Orv-Velmo-1.3.0.deb"})
        << "the hidden partial file is gone";
}

TEST_F(AppUpdateServiceTest, AnAddressThatNamesAnotherFolderStillSavesInsideDownloads)
{
    auto service = makeService();
    // %2F is an encoded slash, so the decoded name is ../../.profile.deb, which would climb two
    // folders and end in a hidden file. What is kept is the last part without its leading dot:
    // profile.deb. The manifest is written by hand because the helper derives the file's name from
    // the version.
    const QByteArray url = server.baseUrl().toString().toUtf8() + "/files/..%2F..%2F.profile.deb";
    server.replyTo("/v1/app/latest", 200,
                   R"({"version":"1.3.0","downloadURL":")" + url + R"(","sha256":")" +
                       installerDigest.toUtf8() + "\"}");
    server.replyTo("/files/..%2F..%2F.profile.deb", 200, installer);
    check(*service);
    ASSERT_TRUE(service->availableRelease()->downloadURL.has_value());
    download(*service);
    const QString saved = downloads.file("Downloads/profile.deb");
    EXPECT_EQ(service->downloadState(), (Download{Download::Kind::opened, saved}));
    EXPECT_EQ(downloadedFiles(), QStringList{"profile.deb"});
    EXPECT_FALSE(QFile::exists(downloads.file(".profile.deb")));
}

TEST_F(AppUpdateServiceTest, AFailedDownloadLeavesTheDownloadsFolderUntouched)
{
    struct Case {
        const char* name;
        QString digest;
        int status;
        QString expected;
    };
    // The first digest has the length of a SHA-256 in hex but is not the installer's, so the file
    // arrives whole and fails the comparison. In the second case the right bytes come with a 404,
    // so the status alone must be enough to refuse them.
    const Case cases[] = {
        {"digest mismatch", QString(64, QLatin1Char('0')), 200,
         QStringLiteral("O arquivo baixado não confere com o publicado e foi descartado.")},
        {"404", installerDigest, 404,
         QStringLiteral("O servidor de atualizações respondeu com erro (404).")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto service = makeService();
        server.replyTo("/v1/app/latest", 200, manifest(QStringLiteral("1.3.0"), 1, c.digest));
        server.replyTo("/files/Orv-Velmo-1.3.0.deb", c.status, installer);
        check(*service);
        download(*service);
        EXPECT_EQ(service->downloadState(), Download::failed(c.expected));
        // Nothing is left, not even a hidden partial file, because the listing includes those.
        EXPECT_TRUE(downloadedFiles().isEmpty());
        EXPECT_TRUE(opened.isEmpty());
    }
}

// Sends through whichever transport it is pointed at, so that one can go while the service stays.
struct RelayTransport final : Platform::HttpTransport {
    // Not owned, and read on each send, so it can be pointed elsewhere between requests. It must
    // point to a living transport whenever a request is sent.
    Platform::HttpTransport* to = nullptr;
    QFuture<Platform::HttpResult> send(Platform::HttpRequest request) override
    {
        return to->send(std::move(request));
    }
};

TEST_F(AppUpdateServiceTest, ARequestTheTransportDropsEndsTheCheckOrTheDownloadAsFailed)
{
    const QString dropped = QStringLiteral("A requisição foi cancelada.");
    RelayTransport relay;
    // Owned here and not by the fixture, so the test can destroy it while a request is open.
    auto going = std::make_unique<Platform::NetworkHttpTransport>();
    relay.to = going.get();
    auto service = makeService(relay);
    // The answer is held back, so the check is certain to be waiting when the transport goes.
    server.replyTo("GET", "/v1/app/latest", {200, manifest(QStringLiteral("1.3.0")), {}, true});
    service->noteServerAdvertisedVersion(QStringLiteral("1.3.0"));
    ASSERT_TRUE(server.waitForRequests(1));
    going.reset(); // as at quit: its requests stop and no answer comes
    ASSERT_TRUE(TestSupport::waitFor(
        [&] {
            return service->checkState() != Check{Check::Kind::checking, {}};
        },
        TestSupport::patienceMs));
    EXPECT_EQ(service->checkState(), Check::failed(dropped)) << "never checking for ever";

    // The dropped check has ended: the next advertised version starts one.
    relay.to = &transport;
    // The held reply was registered for GET on this path. It is forgotten so that the plain one
    // set next gives the answer.
    server.forget("GET", "/v1/app/latest");
    server.replyTo("/v1/app/latest", 200, manifest(QStringLiteral("1.3.0")));
    service->noteServerAdvertisedVersion(QStringLiteral("1.3.0"));
    ASSERT_TRUE(
        TestSupport::waitFor([&] { return service->hasUpdate(); }, TestSupport::patienceMs));

    going = std::make_unique<Platform::NetworkHttpTransport>();
    relay.to = going.get();
    server.replyTo("GET", "/files/Orv-Velmo-1.3.0.deb", {200, installer, {}, true});
    const QFuture<void> downloading = service->downloadAndOpenInstaller();
    // The third request is the installer's, after the dropped check and the one that succeeded.
    // Waiting for it makes sure that the download is under way before its transport is destroyed.
    ASSERT_TRUE(server.waitForRequests(3));
    going.reset();
    ASSERT_TRUE(TestSupport::waitUntilFinished(downloading));
    EXPECT_EQ(service->downloadState(), Download::failed(dropped)) << "never downloading for ever";
    EXPECT_TRUE(downloadedFiles().isEmpty()) << "the partial file went with the request";
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(AppUpdateServiceTest, AReleaseReplacedDuringTheDownloadIsNotSaved)
{
    auto service = makeService();
    server.replyTo("/v1/app/latest", 200, manifest(QStringLiteral("1.3.0")));
    // The installer is held back, which leaves time for a second check to replace the release
    // while the download is open.
    server.replyTo("GET", "/files/Orv-Velmo-1.3.0.deb", {200, installer, {}, true});
    check(*service);
    const QFuture<void> downloading = service->downloadAndOpenInstaller();
    EXPECT_EQ(service->downloadState().kind, Download::Kind::downloading);
    // Two requests so far: the check and the installer.
    ASSERT_TRUE(server.waitForRequests(2));
    // The version is the same but now has build 58, which is enough to make it another release
    // than the one being downloaded.
    server.replyTo("/v1/app/latest", 200, manifest(QStringLiteral("1.3.0"), 58));
    check(*service);
    // Let go only after the second check has finished, so the bytes arrive when their release is
    // no longer the one on offer. They match their digest and are still not saved.
    server.release();
    ASSERT_TRUE(TestSupport::waitUntilFinished(downloading));
    EXPECT_EQ(
        service->downloadState(),
        Download::failed(QStringLiteral("Esta versão não está mais disponível para instalação.")));
    EXPECT_TRUE(downloadedFiles().isEmpty());
}

TEST_F(AppUpdateServiceTest, AReleaseWithoutAnInstallerOrADigestIsNeverRequested)
{
    struct Case {
        const char* name;
        QByteArray manifest;
        QString expected;
    };
    // Each case lacks one thing only: the first has a digest but a file that is not a .deb, the
    // second a .deb without a digest. The separate messages show which condition stopped it.
    const Case cases[] = {
        {"zip",
         R"({"version":"1.3.0","downloadURL":"https://h/a.zip","sha256":")" +
             installerDigest.toUtf8() + "\"}",
         QStringLiteral("Esta versão ainda não tem instalador para baixar.")},
        {"no digest", R"({"version":"1.3.0","downloadURL":"https://h/a.deb"})",
         QStringLiteral("Esta versão ainda não tem uma verificação de integridade publicada.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto service = makeService();
        server.replyTo("/v1/app/latest", 200, c.manifest);
        check(*service);
        const qsizetype before = server.requests().size();
        download(*service);
        EXPECT_EQ(service->downloadState(), Download::failed(c.expected));
        EXPECT_EQ(server.requests().size(), before);
    }
    // Isolated, a complete release is not downloaded and nothing changes.
    auto service = makeService();
    server.replyTo("/v1/app/latest", 200, manifest(QStringLiteral("1.3.0")));
    check(*service);
    // Switched on only after the check, because an isolated service refuses the check too and
    // would then know of no release to download.
    isolated = true;
    download(*service);
    // The state stays as it was at the start. A check in isolation reports a failure with its own
    // text, but a download does not.
    EXPECT_EQ(service->downloadState(), Download{});
}

} // namespace
