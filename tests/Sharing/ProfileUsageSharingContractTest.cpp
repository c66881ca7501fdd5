/*
 * Runs the usage sharing service against the contract backend and checks which day totals leave,
 * when they leave and how a consent ends. Tests record tracked spans, set the clock by hand and
 * call syncIfDue(), then compare the requests the server logged with the service's message,
 * receipt and pending deletion. A consent leaves a receipt in one store; a revocation that has not
 * been confirmed leaves a mark in the other. Both stores are files in the fixture's folder, so
 * restart() and a killed child process can show what survives. The receipt has to exist before a
 * span can count.
 */
#include "Sharing/ProfileUsageSharing.h"

#include "ChildProcess.h"
#include "Platform/Json/JsonValue.h"
#include "SharingContractFixture.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>

using ContractBackend::Seat;
using TestSupport::utc;

namespace {

class ProfileUsageSharingContractTest : public SharingContractFixture {
protected:
    // Replaces the two store members as a side effect and hands the service references to them, so
    // no older service may still be in use when this runs. The last part marks an isolated
    // process, which never gets a consent.
    std::unique_ptr<ProfileUsageSharing> makeService()
    {
        defaults = suite(QStringLiteral("standard"));
        deletions = suite(QStringLiteral("usage-deletions"));
        return std::make_unique<ProfileUsageSharing>(
            ProfileUsageSharing::Parts{*defaults, *deletions, clock, timers, false});
    }
    // As the next launch would: the stores read again from their files.
    void restart()
    {
        // The old service goes first, because makeService() destroys the stores it refers to.
        sharing.reset();
        sharing = makeService();
    }
    // Runs `future`, letting the waits for a running upload pass as they come.
    template <class T> void settle(const QFuture<T>& future)
    {
        // Time passes inside the loop because a wait may be started only after an earlier one has
        // ended. The limit on turns makes a future that hangs a failed expectation instead of an
        // endless test.
        for (int turn = 0; turn < 1000 && !future.isFinished(); ++turn) {
            timers.elapseAll();
            TestSupport::waitUntilFinished(future, 20);
        }
        EXPECT_TRUE(future.isFinished());
    }
    void enable() { finish(sharing->enable(profile, api, store.context())); }
    void syncIfDue() { settle(sharing->syncIfDue(store.context(), &session, {})); }
    // The trailing slash matters: it leaves out the calls to /v1/me/usage-consent, so the counts
    // below are day uploads alone.
    QList<TestSupport::RecordedRequest> uploads() const { return sharingRequests("/v1/me/usage/"); }
    ContractBackend::Member& member() { return server.accounts().memberOf(Seat::member); }

    // Both stores have to stay declared above sharing: its initialiser calls makeService(), which
    // assigns to them, and they must already be constructed by then.
    std::unique_ptr<Platform::UserDefaults> defaults;
    std::unique_ptr<Platform::UserDefaults> deletions;
    std::unique_ptr<ProfileUsageSharing> sharing = makeService();
};

// An empty or unreadable body comes back as an empty object, so it has no keys.
QJsonObject bodyOf(const TestSupport::RecordedRequest& request)
{
    return QJsonDocument::fromJson(request.body).object();
}

} // namespace

TEST_F(ProfileUsageSharingContractTest, ADaysTotalIsSentOnceAndNotAgainAfterARestart)
{
    track(utc(2026, 10, 3, 8, 0), utc(2026, 10, 3, 8, 50)); // before the consent
    enable();
    // The 50 minutes tracked from 8:00 to 8:50 lie before the acceptance, so they are not reported
    // even though they belong to the same day.
    EXPECT_EQ(sharing->message(), ProfileUsageSharing::nothingTrackedText);
    EXPECT_TRUE(uploads().isEmpty()) << "nothing was tracked since the acceptance";
    EXPECT_EQ(member().usageConsent, "active");
    ASSERT_TRUE(sharing->receipt(profile));
    EXPECT_FALSE(sharing->isRemoteDeletionPending(profile));

    // The first two spans cover 9:01 to 9:10 together, which is 9 minutes or 540 seconds; added up
    // separately they would give 300 + 360 = 660. The third span belongs to another profile and
    // adds nothing.
    track(utc(2026, 10, 3, 9, 1), utc(2026, 10, 3, 9, 6));
    track(utc(2026, 10, 3, 9, 4), utc(2026, 10, 3, 9, 10)); // overlaps: counted once
    track(utc(2026, 10, 3, 9, 0), utc(2026, 10, 3, 9, 12), QUuid::createUuid()); // another profile
    clock.set(utc(2026, 10, 3, 9, 13));
    syncIfDue();
    EXPECT_TRUE(uploads().isEmpty()) << "13 minutes after the last attempt: not due yet";
    // One minute more makes the sync due, so the waiting time is longer than 13 minutes and at
    // most 14.
    clock.set(utc(2026, 10, 3, 9, 14));
    syncIfDue();
    ASSERT_EQ(uploads().size(), 1);
    EXPECT_EQ(uploads().front().path, "/v1/me/usage/2026-10-03");
    EXPECT_EQ(member().usageDays, (QMap<QString, qint64>{{"2026-10-03", 540}}));

    // Much later than the last upload, so the interval does not explain the silence: the day's
    // total is still the 540 seconds the receipt lists as sent. The receipt is read back from its
    // file after the restart.
    clock.set(utc(2026, 10, 3, 10, 0));
    syncIfDue();
    restart();
    syncIfDue();
    EXPECT_EQ(uploads().size(), 1) << "an unchanged day is never sent again";
    EXPECT_EQ(sharing->message(), ProfileUsageSharing::syncedText);

    // The next day: only that day goes.
    track(utc(2026, 10, 4, 1, 0), utc(2026, 10, 4, 2, 0));
    clock.set(utc(2026, 10, 4, 3, 0));
    syncIfDue();
    ASSERT_EQ(uploads().size(), 2);
    EXPECT_EQ(uploads().back().path, "/v1/me/usage/2026-10-04");
    // The receipt keeps the seconds last sent for each day. The one hour on the second day is
    // 3600, and the first day's entry stays beside it.
    EXPECT_EQ(sharing->receipt(profile)->lastSentDays,
              (QMap<QString, qint64>{{"2026-10-03", 540}, {"2026-10-04", 3600}}));
}

TEST_F(ProfileUsageSharingContractTest, NothingPersonalLeavesBeyondTheDaysSeconds)
{
    track(utc(2026, 10, 3, 9, 5), utc(2026, 10, 3, 9, 35));
    // Puts the acceptance five minutes before the tracked span starts, so the span counts in full.
    clock.set(utc(2026, 10, 3, 9, 0));
    enable();
    clock.set(utc(2026, 10, 3, 10, 0));
    syncIfDue();
    // Adds the revocation to the log, so the loop below sees requests from the consent to its end.
    finish(sharing->disable(profile, api));
    // With an empty log the loop would check nothing and still pass.
    ASSERT_FALSE(server.requests().isEmpty());

    for (const TestSupport::RecordedRequest& request : server.requests()) {
        SCOPED_TRACE((request.method + " " + request.target).toStdString());
        // The search is case sensitive, which is why one name appears in two spellings.
        for (const char* personal : {"Kate", "kate", "relatorio", "intranet", "Ana"}) {
            EXPECT_FALSE(request.body.contains(personal));
            EXPECT_FALSE(request.target.contains(personal));
        }
        const QJsonObject body = bodyOf(request);
        if (request.method == "PUT") {
            // keys() returns the names in alphabetical order, so the expected list has to be
            // sorted too. Any additional field in the upload fails here.
            EXPECT_EQ(body.keys(), (QStringList{"installationId", "trackedSeconds"}));
            // Compares the id with its own lower-case form, which checks the spelling without
            // knowing the value.
            EXPECT_EQ(body.value("installationId").toString(),
                      body.value("installationId").toString().toLower());
        } else if (request.method == "POST") {
            EXPECT_EQ(request.path, "/v1/me/usage-consent");
            EXPECT_EQ(body, (QJsonObject{{"disclosureVersion", "2026-09-29.1"}}));
        } else {
            // What remains are reads and the revocation, which carry nothing in their bodies.
            EXPECT_TRUE(request.body.isEmpty());
        }
    }
    EXPECT_EQ(member().usageDays, (QMap<QString, qint64>{})) << "the revocation deleted them";
}

TEST_F(ProfileUsageSharingContractTest, ANewDisclosureStopsSharingAndAsksForConsentAgain)
{
    enable();
    track(utc(2026, 10, 3, 9, 5), utc(2026, 10, 3, 9, 35));
    // Published after the consent, so the receipt now names an older disclosure than the server's.
    // The sync has to notice this before it uploads the half hour.
    server.accounts().publishUsageDisclosure(QStringLiteral("2026-12-01.1"));
    clock.set(utc(2026, 10, 3, 10, 0));
    syncIfDue();

    EXPECT_EQ(sharing->message(), ProfileUsageSharing::outdatedDeletedText);
    EXPECT_FALSE(sharing->receipt(profile)) << "the section offers the consent again";
    // The revocation was confirmed within the same sync, so nothing is left to retry.
    EXPECT_FALSE(sharing->isRemoteDeletionPending(profile));
    EXPECT_EQ(member().usageConsent, "revoked");
    EXPECT_TRUE(member().usageDays.isEmpty());

    // Nothing more is sent until the user accepts again.
    const qsizetype sent = server.requests().size();
    clock.set(utc(2026, 10, 3, 11, 0));
    syncIfDue();
    EXPECT_EQ(server.requests().size(), sent);
}

TEST_F(ProfileUsageSharingContractTest, ARefusalTellsARevocationElsewhereFromATransientOne)
{
    enable();
    track(utc(2026, 10, 3, 9, 5), utc(2026, 10, 3, 9, 35));
    // Written straight into the server's record, so the client still holds its receipt and learns
    // of the change from the refused sync.
    member().usageConsent = QStringLiteral("revoked"); // another installation switched it off
    clock.set(utc(2026, 10, 3, 10, 0));
    syncIfDue();
    EXPECT_EQ(sharing->message(), ProfileUsageSharing::revokedElsewhereText);
    EXPECT_FALSE(sharing->receipt(profile));
    EXPECT_FALSE(sharing->isRemoteDeletionPending(profile));
    // The one request is the acceptance sent by enable(). Nothing is left pending either, because
    // the server already holds the consent as revoked.
    EXPECT_TRUE(sharingRequests("/v1/me/usage-consent").size() == 1) << "no revocation is sent";
}

TEST_F(ProfileUsageSharingContractTest, AConsentWithTheServerDownSaysTheForumIsUnavailable)
{
    server.http().replyTo("POST", "/v1/me/usage-consent", {503, R"({"code":"unavailable"})"});
    enable();
    EXPECT_EQ(sharing->message(),
              ProfileUsageSharing::enableFailedPrefix +
                  "O Fórum está indisponível agora. Tente novamente em alguns instantes.")
        << "a server that is down is not a build without the service";
    EXPECT_FALSE(sharing->receipt(profile));
    // A 503 does not tell whether the consent was stored, so the service drops the receipt and
    // plans a revocation in case it was.
    EXPECT_TRUE(sharing->isRemoteDeletionPending(profile)) << "the next due sync revokes";
    EXPECT_NE(member().usageConsent, "active");
}

TEST_F(ProfileUsageSharingContractTest, ARevocationWithTheServerDownIsRetriedLater)
{
    enable();
    track(utc(2026, 10, 3, 9, 5), utc(2026, 10, 3, 9, 35));
    clock.set(utc(2026, 10, 3, 10, 0));
    syncIfDue();
    ASSERT_EQ(member().usageDays.size(), 1);

    // The switch-off needs /v1/me, so failing it keeps the revocation from reaching the backend,
    // and the member's consent stays active there.
    server.http().replyTo("GET", "/v1/me", {503, R"({"code":"unavailable"})"});
    finish(sharing->disable(profile, api));
    EXPECT_EQ(sharing->message(), ProfileUsageSharing::disablePendingText);
    EXPECT_FALSE(sharing->receipt(profile)) << "sharing stops here at once";
    EXPECT_TRUE(sharing->isRemoteDeletionPending(profile));
    EXPECT_EQ(member().usageConsent, "active");

    // Takes the scripted failure away, so the backend answers for itself again.
    server.http().forget("GET", "/v1/me");
    restart();
    EXPECT_TRUE(sharing->isRemoteDeletionPending(profile));
    // The clock still stands at 10:00, the time of the last upload: a pending revocation goes out
    // without waiting for the next interval, and without a receipt.
    syncIfDue();
    EXPECT_EQ(sharing->message(), ProfileUsageSharing::disabledText);
    EXPECT_FALSE(sharing->isRemoteDeletionPending(profile));
    EXPECT_EQ(member().usageConsent, "revoked");
    EXPECT_TRUE(member().usageDays.isEmpty());
    EXPECT_TRUE(uploads().size() == 1) << "the retry uploads nothing";
}

TEST_F(ProfileUsageSharingContractTest, ARevocationEndsTheUploadInFlightAtOnce)
{
    enable();
    // Crosses midnight, so with an early enough consent there are two days to upload, and the
    // first can be held while the second waits.
    track(utc(2026, 10, 2, 23, 0), utc(2026, 10, 3, 9, 30));
    track(utc(2026, 10, 3, 9, 5), utc(2026, 10, 3, 9, 35));
    // The consent dates from before both days.
    ProfileUsageReceipt earlier = *sharing->receipt(profile);
    earlier.acceptedAt = utc(2026, 10, 2, 0, 0);
    defaults->setData(ProfileUsageSharing::receiptKey,
                      ProfileUsageReceipt::encodeAll({{profile, earlier}}));
    // The last value holds the reply back, so this upload stays in flight until the client ends
    // it.
    server.http().replyTo("PUT", "/v1/me/usage/2026-10-02", {204, {}, {}, true});
    clock.set(utc(2026, 10, 3, 10, 0));
    const QFuture<void> uploading = sharing->syncIfDue(store.context(), &session, {});
    // Other requests can arrive before the upload, and each of them ends a wait, so the loop goes
    // on until the upload itself is in the log.
    for (int turn = 0; turn < 600 && uploads().isEmpty(); ++turn)
        server.http().waitForRequests(server.requests().size() + 1);
    ASSERT_EQ(uploads().size(), 1);
    // Another profile's consent going stops nothing of this one's.
    sharing->removeReceipt(QUuid::createUuid());
    // Gives a wrongly triggered cancellation the chance to show before the upload is checked to be
    // still running.
    QCoreApplication::processEvents();
    EXPECT_FALSE(uploading.isFinished());

    // Started while the upload is still unanswered. If disabling waited for that reply, it would
    // not finish, as nothing releases it.
    const QFuture<void> disabling = sharing->disable(profile, api);
    settle(disabling);
    EXPECT_TRUE(uploading.isFinished());
    EXPECT_EQ(sharing->message(), ProfileUsageSharing::disabledText);
    EXPECT_EQ(uploads().size(), 1) << "the second day was never sent";
    EXPECT_TRUE(member().usageDays.isEmpty());
    EXPECT_EQ(sharingRequests("/v1/me/usage-consent").back().method, "DELETE");
}

// The child: the stores of the folder it is given, and a disable whose remote call the parent
// holds until it kills the child.
static int disableThenWait(const QStringList& arguments)
{
    // The order of the arguments is fixed by the list the parent passes to startChild(): folder,
    // server address, bearer, profile.
    const QString folder = arguments.value(0);
    const QUrl base(arguments.value(1));
    const QString childBearer = arguments.value(2);
    const QUuid id = QUuid::fromString(arguments.value(3));
    // The file names have to match the suites that makeService() opens, or the parent would look
    // for the revocation in other files.
    auto defaults = Platform::UserDefaults::makeAtPath(folder + QStringLiteral("/standard.json"));
    auto deletions =
        Platform::UserDefaults::makeAtPath(folder + QStringLiteral("/usage-deletions.json"));
    Platform::NetworkHttpTransport transport;
    auto client = ForumAPIClient::forResolution(
        ForumBackendConfiguration::Resolution::configured(
            base, ForumBackendConfiguration::Source::infoPlist),
        transport, [childBearer] {
            return QtFuture::makeReadyFuture(
                Platform::Result<ForumBackendSender::Bearer, ForumRepositoryError>(childBearer));
        });
    TestSupport::ManualTimers timers;
    // Declared after everything it refers to. It uses the system clock, as the fixture's clock
    // lives in the parent process.
    ProfileUsageSharing service({*defaults, *deletions, Platform::Clock::system(), timers, false});
    // The future is dropped because the process is meant to be killed before it finishes; the
    // event loop below is what carries the request out.
    std::ignore = service.disable(id, client);
    return QCoreApplication::exec();
}
// startChild() finds the function by this name, so the two have to be changed together.
ORV_CHILD_ENTRY(usageDisableThenWait, disableThenWait);

TEST_F(ProfileUsageSharingContractTest, ARevocationCutShortByACrashIsSentAtTheNextSync)
{
    enable();
    ASSERT_TRUE(sharing->receipt(profile));
    // The service goes before the stores it refers to. Closing them here also leaves the files to
    // the child, and makeService() later reads what the child wrote.
    sharing.reset();
    defaults.reset();
    deletions.reset();

    server.http().replyTo("DELETE", "/v1/me/usage-consent", {204, {}, {}, true});
    QProcess child;
    TestSupport::startChild(
        child, QStringLiteral("usageDisableThenWait"),
        {folder.path(), server.baseUrl().toString(), bearer.value(), profile.toString()});
    ASSERT_TRUE(child.waitForStarted());
    // Checks the method as well as the path, because the acceptance already went to the same path
    // as a POST.
    const auto deletionArrived = [this] {
        for (const auto& request : server.requests())
            if (request.method == "DELETE" && request.path == "/v1/me/usage-consent")
                return true;
        return false;
    };
    for (int turn = 0; turn < 600 && !deletionArrived(); ++turn)
        server.http().waitForRequests(server.requests().size() + 1);
    // Seeing the request proves how far the child came: the pending mark has to be on disk before
    // the call goes out, otherwise the kill would lose it and the checks after the restart would
    // fail.
    ASSERT_TRUE(deletionArrived());
    child.kill();
    ASSERT_TRUE(child.waitForFinished());
    EXPECT_EQ(member().usageConsent, "active") << "the backend never confirmed";

    server.http().forget("DELETE", "/v1/me/usage-consent");
    sharing = makeService();
    EXPECT_FALSE(sharing->receipt(profile));
    EXPECT_TRUE(sharing->isRemoteDeletionPending(profile));
    syncIfDue();
    EXPECT_EQ(sharing->message(), ProfileUsageSharing::disabledText);
    EXPECT_FALSE(sharing->isRemoteDeletionPending(profile));
    EXPECT_EQ(member().usageConsent, "revoked");
}

TEST_F(ProfileUsageSharingContractTest,
       OnlyASignedInProfileIsSyncedAndAnIsolatedProcessNeverConsents)
{
    // Works on the same stores as the regular service, so a receipt written by mistake would show
    // in the check below.
    ProfileUsageSharing isolated({*defaults, *deletions, clock, timers, true});
    finish(isolated.enable(profile, api, store.context()));
    EXPECT_FALSE(isolated.receipt(profile));
    EXPECT_TRUE(server.requests().isEmpty());

    enable();
    track(utc(2026, 10, 3, 9, 5), utc(2026, 10, 3, 9, 35));
    clock.set(utc(2026, 10, 3, 10, 0));
    // The expired phase still names the profile, so this shows that knowing who it was is not
    // enough to upload. The clock is an hour past the consent, so the session is what holds the
    // sync back.
    session.currentPhase = AccountSessionPhase::sessionExpired(*session.settled);
    syncIfDue();
    session.signOut();
    syncIfDue();
    // Signed in again first, so that isolation is the one thing left to stop the sync.
    session.signIn(profile);
    session.isolated = true;
    syncIfDue();
    EXPECT_TRUE(uploads().isEmpty());
}

TEST_F(ProfileUsageSharingContractTest, ALocalResetRevokesForTheSettledProfileAndSaysWhatRemains)
{
    enable();
    // The result tests false when nothing remains on the server and true when a revocation could
    // not be completed.
    EXPECT_FALSE(resultOf(sharing->prepareForLocalReset(&session)))
        << "the revocation went through";
    EXPECT_EQ(member().usageConsent, "revoked");
    // Differs from disable(), which removes the receipt itself. Because it is still there, the
    // second call below tries the revocation again.
    EXPECT_TRUE(sharing->receipt(profile)) << "the receipt is left to the reset";

    server.http().replyTo("DELETE", "/v1/me/usage-consent", {503, R"({"code":"unavailable"})"});
    EXPECT_TRUE(resultOf(sharing->prepareForLocalReset(&session)));
    EXPECT_TRUE(sharing->isRemoteDeletionPending(profile));
}
