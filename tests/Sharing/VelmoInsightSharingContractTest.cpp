/*
 * Runs the insight sharing service against the contract backend, from the sending consent through
 * a single idea's transfer to its deletion or the revocation. An idea leaves when it is authorised
 * for the profile and that profile has a valid consent; until then send() refuses without a
 * request. Deletions and revocations are first noted in a store and then worked off by
 * syncPending(), which lets the tests cut the network, rebuild the service or kill a process in
 * between and still expect the remote copy to go. The capture service and the sharing service
 * share one queue, so a transfer also shows on the candidate.
 */
#include "Sharing/VelmoInsightSharing.h"

#include "Assistant/Feedback/FileVelmoFeedbackQueueStore.h"
#include "Assistant/Feedback/VelmoFeedbackCaptureService.h"
#include "Assistant/Feedback/VelmoFeedbackConsentStore.h"
#include "ChildProcess.h"
#include "Sharing/VelmoInsightDisclosure.h"
#include "SharingContractFixture.h"
#include "TestWait.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>

using Assistant::VelmoFeedbackCandidate;
using Assistant::VelmoFeedbackCaptureService;
using ContractBackend::Seat;

namespace {

// The review queue in a temporary folder with one reviewed idea, and the insight sharing over
// the member's session against the contract backend.
class VelmoInsightSharingContractTest : public SharingContractFixture {
protected:
    // The consent to capture comes before consider(), and the queued idea is left unauthorised, so
    // a test decides itself when to call authorize(). The conversation holds personal words that
    // the fixed draft lacks, which gives the privacy check below something to search for.
    VelmoInsightSharingContractTest()
    {
        capture->setConsentReceipt(
            Assistant::VelmoFeedbackConsentStore::accept(*captureDefaults, clock.now()).value());
        finish(capture->consider(QStringLiteral("Explique Joao 3 para a Ana da igreja"),
                                 QStringLiteral("Resposta longa.")));
        // candidateID() reads the front of the list, so the tests depend on this one idea being
        // there.
        EXPECT_EQ(capture->candidates().size(), 1);
    }

    // Unlike a fresh launch, this keeps the store objects as they are; a test that needs the files
    // read again has to assign the suites first.
    std::unique_ptr<VelmoInsightSharing> makeService()
    {
        return std::make_unique<VelmoInsightSharing>(*receipts, *deletions, clock, *capture);
    }
    // Whatever the old service knew but did not store is lost, which is what the tests on pending
    // work rely on.
    void restart() { sharing = makeService(); }
    // Needs an idea in the queue, so it cannot be called once the idea has been discarded.
    QUuid candidateID() const { return capture->candidates().front().id; }
    // The user reviews the idea and authorises it for the signed-in profile.
    void authorize()
    {
        // A failed assertion here ends this helper and not the test that called it.
        ASSERT_TRUE(
            capture->setAuthorizedForFutureTransfer(true, candidateID(), profile, clock.now()));
    }
    void enable() { finish(sharing->enable(profile, session)); }
    ContractBackend::Member& member() { return server.accounts().memberOf(Seat::member); }
    QList<TestSupport::RecordedRequest> uploads() const
    {
        // Keeps the uploads and leaves out other calls that go to paths under the same prefix.
        QList<TestSupport::RecordedRequest> found;
        for (const auto& request : sharingRequests("/v1/me/insights/"))
            if (request.method == "PUT")
                found.append(request);
        return found;
    }

    std::unique_ptr<Platform::UserDefaults> captureDefaults =
        Platform::UserDefaults::makeInMemory();
    // The detector answers immediately with a fixed draft whatever was said, so the title and text
    // sent later are known and no model runs.
    std::unique_ptr<VelmoFeedbackCaptureService> capture =
        std::make_unique<VelmoFeedbackCaptureService>(
            *captureDefaults,
            std::make_unique<Assistant::FileVelmoFeedbackQueueStore>(folder.file("review")),
            [](const QString&, const QString&, Platform::CancellationToken) {
                return QtFuture::makeReadyFuture(
                    std::optional<Assistant::VelmoFeedbackDraft>(Assistant::VelmoFeedbackDraft{
                        QStringLiteral("Resumir antes de detalhar"),
                        QStringLiteral(
                            "Abrir cada resposta com um resumo curto antes dos detalhes."),
                        Assistant::VelmoFeedbackCategory::clarity,
                        Assistant::VelmoFeedbackDetectionMethod::foundationModels}));
            },
            clock);
    // File-backed suites in the fixture's folder, because the child process of the crash test has
    // to open the same ones by name.
    std::unique_ptr<Platform::UserDefaults> receipts = suite(QStringLiteral("insight-receipts"));
    std::unique_ptr<Platform::UserDefaults> deletions = suite(QStringLiteral("insight-deletions"));
    // Has to stay last: makeService() dereferences both stores and the capture service, so they
    // must exist already.
    std::unique_ptr<VelmoInsightSharing> sharing = makeService();
};

} // namespace

TEST_F(VelmoInsightSharingContractTest, AReviewedIdeaIsSentEndToEndWithNothingButItsFourFields)
{
    // Authorised first, so that the missing sending consent is the one reason for the refusal that
    // follows.
    authorize();
    // Nothing is sent without the sending consent.
    finish(sharing->send(candidateID(), session));
    EXPECT_EQ(sharing->message(), VelmoInsightSharing::sendRefusedGuardText);
    EXPECT_TRUE(server.requests().isEmpty());

    enable();
    EXPECT_EQ(sharing->message(), VelmoInsightSharing::enabledText);
    EXPECT_TRUE(sharing->isEnabled(profile));
    EXPECT_TRUE(member().insightConsent);
    // A consent whose outcome is unknown leaves a revocation pending, so an empty set shows that
    // the success was recorded as such.
    EXPECT_TRUE(sharing->pendingRevocations().isEmpty());

    finish(sharing->send(candidateID(), session));
    EXPECT_EQ(sharing->message(), VelmoInsightSharing::sentText);
    const VelmoFeedbackCandidate sent = capture->candidates().front();
    // Stops the test here if either value is missing, since the transfer id is dereferenced below.
    // It is the key under which the server stores the idea.
    ASSERT_TRUE(sent.transferID && sent.transferredAt);
    ASSERT_EQ(member().insights.size(), 1);
    EXPECT_TRUE(member().insights.contains(*sent.transferID));

    // Every body the backend received: the consent's version and the idea's four fields.
    for (const TestSupport::RecordedRequest& request : server.requests()) {
        SCOPED_TRACE((request.method + " " + request.target).toStdString());
        for (const char* personal : {"Joao", "Ana", "igreja", "Resposta"})
            EXPECT_FALSE(request.body.contains(personal));
        const QJsonObject body = QJsonDocument::fromJson(request.body).object();
        // Matched by path alone, which works because this test never switches sending off; a
        // revocation on the same path would have no body and fail the comparison.
        if (request.path == "/v1/me/insights-consent")
            EXPECT_EQ(body, (QJsonObject{{"disclosureVersion", "2026-09-30.1"}}));
        else if (request.method == "PUT")
            EXPECT_EQ(body.keys(), (QStringList{"capturedAt", "category", "detectionMethod",
                                                "suggestedImprovement", "title"}));
        else
            EXPECT_TRUE(request.body.isEmpty());
    }
}

TEST_F(VelmoInsightSharingContractTest, ADiscardOfASentIdeaDeletesItsRemoteCopyAtTheNextSync)
{
    // Without this link the capture service would have nobody to tell about a discarded idea, and
    // its remote copy would stay.
    capture->setRemoteDeletions(sharing.get());
    authorize();
    enable();
    finish(sharing->send(candidateID(), session));
    // Copied before the discard, because the candidate that carries it is gone afterwards.
    const QUuid transfer = *capture->candidates().front().transferID;
    ASSERT_TRUE(capture->discard(candidateID()));
    // The discard just notes the deletion, as a pair of profile and transfer; the request is left
    // to the sync.
    EXPECT_EQ(sharing->pendingDeletes(), (QList<VelmoInsightPendingDeletion>{{profile, transfer}}));
    finish(sharing->syncPending(&session));
    EXPECT_TRUE(sharing->pendingDeletes().isEmpty());
    EXPECT_TRUE(member().insights.isEmpty());
}

TEST_F(VelmoInsightSharingContractTest, SwitchingOffWithoutNetworkStaysPendingAndIsRetriedLater)
{
    capture->setRemoteDeletions(sharing.get());
    authorize();
    enable();
    finish(sharing->send(candidateID(), session));
    ASSERT_EQ(member().insights.size(), 1);

    // Switching off needs /v1/me first, so this failure keeps the revocation from being sent at
    // all.
    server.http().replyTo("GET", "/v1/me", {503, R"({"code":"unavailable"})"});
    finish(sharing->disable(profile, session));
    EXPECT_EQ(sharing->message(), VelmoInsightSharing::disablePendingText);
    EXPECT_FALSE(sharing->isEnabled(profile));
    EXPECT_TRUE(sharing->pendingRevocations().contains(profile));
    // The local side is finished even though the server was not reached: the transfer id is
    // cleared at once and not when the revocation is confirmed.
    EXPECT_FALSE(capture->candidates().front().transferID) << "the idea can be sent again later";

    server.http().forget("GET", "/v1/me");
    // The new service knows of the revocation from the store alone.
    restart();
    EXPECT_TRUE(sharing->pendingRevocations().contains(profile));
    finish(sharing->syncPending(&session));
    EXPECT_TRUE(sharing->pendingRevocations().isEmpty());
    EXPECT_TRUE(sharing->pendingDeletes().isEmpty()) << "the revocation deleted every copy";
    EXPECT_FALSE(member().insightConsent);
}

TEST_F(VelmoInsightSharingContractTest, SwitchingOffEndsTheUploadInFlightAtOnce)
{
    authorize();
    enable();
    const QUuid id = candidateID();
    // A send keeps the transfer an idea was given.
    const QUuid transfer = *capture->prepareTransfer(id, profile).value().transferID;
    // The path takes the id without braces. The last value holds the reply back, so the upload
    // stays open until the switch-off ends it.
    server.http().replyTo("PUT",
                          "/v1/me/insights/" + transfer.toString(QUuid::WithoutBraces).toUtf8(),
                          {204, {}, {}, true});
    // Not finished here on purpose: the switch-off may begin only once the upload has reached the
    // server.
    const QFuture<void> sending = sharing->send(id, session);
    ASSERT_TRUE(
        TestSupport::waitFor([this] { return !uploads().isEmpty(); }, TestSupport::patienceMs));

    // Nothing ever releases the held reply, so a switch-off that waited for it could not finish.
    finish(sharing->disable(profile, session));
    EXPECT_FALSE(sharing->isEnabled(profile));
    // The upload ended at once, so the revocation may already have gone with the switch-off.
    EXPECT_TRUE(sharing->message() == VelmoInsightSharing::interruptedText ||
                sharing->message() == VelmoInsightSharing::disabledText);
    // The interrupted send has to complete as well, or the candidate could still change after it
    // is checked.
    finish(sending);
    EXPECT_FALSE(capture->candidates().front().transferredAt) << "never marked as sent";
    // Sends the revocation if the switch-off was interrupted before it could; if it already went,
    // there is nothing left to do and the checks hold just the same.
    finish(sharing->syncPending(&session));
    EXPECT_FALSE(member().insightConsent);
    EXPECT_TRUE(member().insights.isEmpty());
    EXPECT_TRUE(sharing->pendingRevocations().isEmpty());
}

TEST_F(VelmoInsightSharingContractTest, ANewDisclosureTextSwitchesSendingOffUntilAcceptedAgain)
{
    enable();
    ASSERT_TRUE(sharing->isEnabled(profile));
    // Changes nothing but the evidence hash, so profile and version still fit and the hash alone
    // decides. The consent stops counting without a restart, as the receipt is read from the store
    // again.
    VelmoInsightConsentReceipt earlier = *sharing->receipt(profile);
    earlier.evidenceHash = QString(64, QLatin1Char('0'));
    receipts->setData(VelmoInsightSharing::receiptKey,
                      VelmoInsightConsentReceipt::encodeList({earlier}));
    EXPECT_FALSE(sharing->isEnabled(profile));
    // The idea is reviewed and authorised, so the refusal can come only from the outdated consent.
    authorize();
    finish(sharing->send(candidateID(), session));
    EXPECT_EQ(sharing->message(), VelmoInsightSharing::sendRefusedGuardText);
    EXPECT_TRUE(uploads().isEmpty());
}

TEST_F(VelmoInsightSharingContractTest, ARefusedConsentLeavesNothingPendingAfterAFirstConsent)
{
    // A 403 is a definite no: the server stored nothing, so there is nothing to revoke.
    server.http().replyTo("POST", "/v1/me/insights-consent", {403, R"({"code":"forbidden"})"});
    enable();
    EXPECT_EQ(sharing->message(), VelmoInsightSharing::consentRefusedText);
    EXPECT_FALSE(sharing->isEnabled(profile));
    EXPECT_TRUE(sharing->pendingRevocations().isEmpty());

    // Takes the place of the 403 scripted for the same call. A 503 leaves open whether the consent
    // was stored, hence the different outcome below.
    server.http().replyTo("POST", "/v1/me/insights-consent", {503, R"({"code":"unavailable"})"});
    enable();
    EXPECT_TRUE(sharing->message()->startsWith(VelmoInsightSharing::enableFailedPrefix));
    EXPECT_TRUE(sharing->pendingRevocations().contains(profile))
        << "a consent whose answer was lost is revoked by the next sync";
}

TEST_F(VelmoInsightSharingContractTest, OnlyTheSettledProfilesRecordsAreWorkedOff)
{
    const QUuid other = QUuid::createUuid();
    // Records for a profile other than the signed-in one: the session cannot act for it, so they
    // have to wait without a single request.
    sharing->addPendingDelete(other, QUuid::createUuid());
    sharing->addPendingRevoke(other);
    finish(sharing->syncPending(&session));
    EXPECT_TRUE(server.requests().isEmpty());
    finish(sharing->enable(other, session));
    EXPECT_TRUE(server.requests().isEmpty()) << "another profile than the settled one";
    // The profile is the right one this time, so isolation alone blocks the consent.
    session.isolated = true;
    finish(sharing->enable(profile, session));
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(VelmoInsightSharingContractTest, TheRecordsKeepOneReceiptPerProfileAndSkipWhatTheyCannotRead)
{
    // The second consent replaces the receipt of the first instead of adding another.
    enable();
    enable();
    EXPECT_EQ(sharing->allReceipts().size(), 1);
    EXPECT_EQ(sharing->receipt(profile)->disclosureVersion, VelmoInsightDisclosure::version);

    const QUuid transfer = QUuid::createUuid();
    sharing->addPendingDelete(profile, transfer);
    // Three calls leave two entries: the repeated pair of profile and transfer counts once, while
    // the same transfer under another profile is an entry of its own.
    sharing->addPendingDelete(profile, transfer);
    sharing->addPendingDelete(QUuid::createUuid(), transfer);
    EXPECT_EQ(sharing->pendingDeletes().size(), 2);

    // Overwrites the stored list with one entry that is no UUID and one that is. The first is
    // skipped, and it does not spoil the second.
    deletions->setArray(VelmoInsightSharing::pendingProfilesKey,
                        {QStringLiteral("nao-e-uuid"), profile.toString(QUuid::WithoutBraces)});
    EXPECT_EQ(sharing->pendingRevocations(), QSet<QUuid>{profile});
    EXPECT_FALSE(sharing->isEnabled(profile)) << "a pending revocation switches sending off";
    // An object where a list is expected reads as no entries, not as an error.
    deletions->setData(VelmoInsightSharing::pendingInsightsKey, "{}");
    EXPECT_TRUE(sharing->pendingDeletes().isEmpty());
}

// The child: the deletion suite of the folder it is given and a switch-off whose revocation the
// parent holds until it kills the child.
static int switchOffThenWait(const QStringList& arguments)
{
    // The positions have to match the list given to startChild() in the test below: folder, server
    // address, bearer, profile.
    const QString folder = arguments.value(0);
    // Both file names follow the suite names of the fixture, so the parent finds what this process
    // wrote before it was killed.
    auto receipts =
        Platform::UserDefaults::makeAtPath(folder + QStringLiteral("/insight-receipts.json"));
    auto deletions =
        Platform::UserDefaults::makeAtPath(folder + QStringLiteral("/insight-deletions.json"));
    Platform::NetworkHttpTransport transport;
    ScriptedAccountSession session;
    const QString childBearer = arguments.value(2);
    session.api = ForumAPIClient::forResolution(
        ForumBackendConfiguration::Resolution::configured(
            QUrl(arguments.value(1)), ForumBackendConfiguration::Source::infoPlist),
        transport, [childBearer] {
            return QtFuture::makeReadyFuture(
                Platform::Result<ForumBackendSender::Bearer, ForumRepositoryError>(childBearer));
        });
    const QUuid profile = QUuid::fromString(arguments.value(3));
    session.signIn(profile);
    auto captureDefaults = Platform::UserDefaults::makeInMemory();
    // Needed because the sharing service takes a capture service. Nothing is captured here, so the
    // detector returns no draft.
    VelmoFeedbackCaptureService capture(
        *captureDefaults,
        std::make_unique<Assistant::FileVelmoFeedbackQueueStore>(folder +
                                                                 QStringLiteral("/review")),
        [](const QString&, const QString&, Platform::CancellationToken) {
            return QtFuture::makeReadyFuture(std::optional<Assistant::VelmoFeedbackDraft>());
        },
        Platform::Clock::system());
    VelmoInsightSharing sharing(*receipts, *deletions, Platform::Clock::system(), capture);
    // The result is ignored, as the parent kills the process while the call is still open; the
    // event loop below is what lets the request leave.
    std::ignore = sharing.disable(profile, session);
    return QCoreApplication::exec();
}
// The name is what startChild() looks for, so it has to change in both places.
ORV_CHILD_ENTRY(insightSwitchOffThenWait, switchOffThenWait);

TEST_F(VelmoInsightSharingContractTest, ARevocationCutShortByACrashIsSentAtTheNextSync)
{
    enable();
    ASSERT_TRUE(member().insightConsent);
    // The service is destroyed before the stores it refers to, and the stores are closed so that
    // this process does not work on the files while the child does.
    sharing.reset();
    receipts.reset();
    deletions.reset();

    server.http().replyTo("DELETE", "/v1/me/insights-consent", {204, {}, {}, true});
    QProcess child;
    TestSupport::startChild(
        child, QStringLiteral("insightSwitchOffThenWait"),
        {folder.path(), server.baseUrl().toString(), bearer.value(), profile.toString()});
    ASSERT_TRUE(child.waitForStarted());
    // The acceptance used the same path, so the method is what tells the revocation apart.
    const auto revocationArrived = [this] {
        for (const auto& request : server.requests())
            if (request.method == "DELETE" && request.path == "/v1/me/insights-consent")
                return true;
        return false;
    };
    EXPECT_TRUE(TestSupport::waitFor(revocationArrived, TestSupport::patienceMs));
    child.kill();
    ASSERT_TRUE(child.waitForFinished());
    EXPECT_TRUE(member().insightConsent) << "the backend never confirmed";

    server.http().forget("DELETE", "/v1/me/insights-consent");
    // The suites are opened again before restart(), because makeService() dereferences them and
    // the child's pending revocation is found in the files alone.
    receipts = suite(QStringLiteral("insight-receipts"));
    deletions = suite(QStringLiteral("insight-deletions"));
    restart();
    // Sending is off straight after the restart, before any sync, although the server still holds
    // the consent.
    EXPECT_FALSE(sharing->isEnabled(profile));
    EXPECT_TRUE(sharing->pendingRevocations().contains(profile));
    finish(sharing->syncPending(&session));
    EXPECT_TRUE(sharing->pendingRevocations().isEmpty());
    EXPECT_FALSE(member().insightConsent);
}
