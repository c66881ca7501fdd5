/*
 * Runs the capture service with a real file store in a temporary folder, in-memory defaults, a
 * manual clock, a scripted detector and a recorder of remote deletions. An idea travels from
 * consider() through the detector's answer and the privacy filter into the queue, then through
 * review, authorisation for a profile and transfer. Consent has to be given to the service before
 * consider() asks the detector anything. Several tests write the queue file directly and call
 * reload(), which is how the service learns of a change made outside it.
 */
#include "Assistant/Feedback/VelmoFeedbackCaptureService.h"
#include "Assistant/Feedback/FileVelmoFeedbackQueueStore.h"
#include "Assistant/Feedback/VelmoFeedbackConsentStore.h"
#include "Assistant/Feedback/VelmoFeedbackDisclosureContent.h"
#include "Assistant/Feedback/VelmoFeedbackPrivacyFilter.h"
#include "Assistant/Feedback/VelmoFeedbackRemoteDeletions.h"
#include "FileContents.h"
#include "Platform/Async/CancellationSource.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/Result.h"
#include "Platform/Defaults/UserDefaults.h"
#include "TempFolder.h"
#include "TestWait.h"

#include <QPromise>
#include <gtest/gtest.h>

using namespace Assistant;

namespace {

const QDateTime start(QDate(2026, 10, 1), QTime(9, 0), Qt::UTC);

// The defaults pass the filter, so a test that expects a refusal must change the title or repeat
// this text in the conversation. Title and category together tell one idea from another, which is
// why both can be set.
VelmoFeedbackDraft idea(const QString& title = QStringLiteral("Resumir antes de detalhar"),
                        VelmoFeedbackCategory category = VelmoFeedbackCategory::clarity)
{
    return {title, QStringLiteral("Abrir cada resposta com um resumo curto antes dos detalhes."),
            category, VelmoFeedbackDetectionMethod::foundationModels};
}

class RecordedDeletions final : public VelmoFeedbackRemoteDeletions {
public:
    void addPendingDelete(const QUuid& profileID, const QUuid& transferID) override
    {
        // Kept in call order and without merging, so a deletion recorded twice shows up in the
        // count.
        pending.append({profileID, transferID});
    }
    QList<std::pair<QUuid, QUuid>> pending;
};

// A detector whose answers the test gives, one per call, in order; each call is counted.
class ScriptedDetector {
public:
    VelmoFeedbackCaptureService::Detector function()
    {
        // The lambda holds `this`, so the detector must outlive any service built with it. Calls
        // only queue a promise; nothing finishes until answer() runs, which lets a test act while
        // a detection is under way.
        return [this](const QString&, const QString&, Platform::CancellationToken) {
            ++calls;
            auto promise = std::make_shared<QPromise<std::optional<VelmoFeedbackDraft>>>();
            promise->start();
            waiting.append(promise);
            return promise->future();
        };
    }
    void answer(std::optional<VelmoFeedbackDraft> draft)
    {
        // Takes the oldest unanswered call. One must be waiting, as takeFirst() needs a list that
        // is not empty.
        auto promise = waiting.takeFirst();
        promise->addResult(std::move(draft));
        promise->finish();
    }
    int calls = 0;
    QList<std::shared_ptr<QPromise<std::optional<VelmoFeedbackDraft>>>> waiting;
};

class VelmoFeedbackCaptureServiceTest : public ::testing::Test {
protected:
    // A second service made here shares the defaults, folder and clock with the first, so it shows
    // what was really stored and not what the first holds in memory.
    std::unique_ptr<VelmoFeedbackCaptureService> makeService()
    {
        return std::make_unique<VelmoFeedbackCaptureService>(
            *defaults, std::make_unique<FileVelmoFeedbackQueueStore>(folder()), detector.function(),
            clock, &deletions);
    }
    QString folder() const { return temp.file("review"); }
    void accept()
    {
        // Storing the receipt in the defaults is not enough for a running service; it also has to
        // be handed over.
        service->setConsentReceipt(
            VelmoFeedbackConsentStore::accept(*defaults, clock.now()).value());
    }
    // Runs one detection to its end with `draft` as the detector's answer.
    void detect(std::optional<VelmoFeedbackDraft> draft,
                const QString& user = QStringLiteral("Pode me ajudar com isto?"))
    {
        auto future = service->consider(user, QStringLiteral("Claro."));
        // Without valid consent the detector is not called and there is nothing to answer. The
        // draft is then dropped, but the future must still finish.
        if (!detector.waiting.isEmpty())
            detector.answer(std::move(draft));
        ASSERT_TRUE(TestSupport::waitUntilFinished(future));
    }
    QUuid queuedID(const QString& title = QStringLiteral("Resumir antes de detalhar"))
    {
        detect(idea(title));
        // Relies on a new idea going to the front. If the idea were a duplicate or refused, this
        // would return the id of another candidate, so each call in a test needs a fresh title.
        return service->candidates().front().id;
    }
    // Authorised for `profile` and prepared for sending.
    VelmoFeedbackCandidate transferred(const QUuid& profile)
    {
        // Needs accept() first, both for the detection and for the authorisation. Preparing comes
        // last because it only works for the profile already authorised.
        const QUuid id = queuedID();
        EXPECT_TRUE(service->setAuthorizedForFutureTransfer(true, id, profile, clock.now()));
        return service->prepareTransfer(id, profile).value();
    }

    TestSupport::TempFolder temp;
    std::unique_ptr<Platform::UserDefaults> defaults = Platform::UserDefaults::makeInMemory();
    Platform::ManualClock clock{start};
    ScriptedDetector detector;
    RecordedDeletions deletions;
    // Declared last because makeService() uses the members above, and so that the service is
    // destroyed before the detector and deletions it refers to.
    std::unique_ptr<VelmoFeedbackCaptureService> service = makeService();
};

TEST_F(VelmoFeedbackCaptureServiceTest, WithoutACurrentConsentTheDetectorIsNeverAsked)
{
    detect(idea());
    VelmoFeedbackConsentReceipt stale =
        VelmoFeedbackConsentStore::accept(*defaults, clock.now()).value();
    // The receipt differs from a current one only in its disclosure version, so that alone must
    // switch capture off.
    stale.disclosureVersion = QStringLiteral("2025-01-01.1");
    service->setConsentReceipt(stale);
    EXPECT_FALSE(service->isCaptureEnabled());
    detect(idea());
    // Zero after both detections: the one with no receipt and the one with the stale receipt.
    EXPECT_EQ(detector.calls, 0);
    EXPECT_TRUE(service->candidates().isEmpty());
}

TEST_F(VelmoFeedbackCaptureServiceTest, AnAcceptedIdeaIsFilteredAndQueuedAtTheFrontOnce)
{
    accept();
    detect(idea(QStringLiteral("  Resumir   antes de detalhar ")));
    ASSERT_EQ(service->candidates().size(), 1);
    const VelmoFeedbackCandidate first = service->candidates().front();
    // The outer spaces are gone and the inner run of three has become one.
    EXPECT_EQ(first.title, QStringLiteral("Resumir antes de detalhar"));
    EXPECT_EQ(first.status, VelmoFeedbackCandidateStatus::pendingReview);
    EXPECT_EQ(first.detectedAt, start);
    EXPECT_FALSE(first.reviewedAt);

    // Gives the second idea a later detection time, so it is also the newer one when the file is
    // read back newest first.
    clock.advance(60);
    detect(idea(QStringLiteral("Mostrar fontes verificaveis")));
    ASSERT_EQ(service->candidates().size(), 2);
    EXPECT_EQ(service->candidates().front().title, QStringLiteral("Mostrar fontes verificaveis"));

    // Equivalent ideas differ only in case or accents; another category is another idea.
    detect(idea(QStringLiteral("RESUMIR ANTES DE DETALHAR")));
    detect(idea(QStringLiteral("Resumir antes de détalhar")));
    EXPECT_EQ(service->candidates().size(), 2);
    detect(idea(QStringLiteral("Resumir antes de detalhar"), VelmoFeedbackCategory::tone));
    EXPECT_EQ(service->candidates().size(), 3);

    // What the service holds is what a new service reads from the file.
    auto reread = makeService();
    EXPECT_EQ(reread->candidates(), service->candidates());
}

TEST_F(VelmoFeedbackCaptureServiceTest, RefusedNothingCancelledOrReConsentedDetectionsStoreNothing)
{
    accept();
    // A marker: a refused or empty detection must neither replace nor clear an error already
    // shown.
    service->setLastError(QStringLiteral("antes"));
    // The filter refuses a copy of the conversation, silently.
    detect(idea(), QStringLiteral("abrir cada resposta com um resumo curto, por favor"));
    detect(std::nullopt);
    EXPECT_TRUE(service->candidates().isEmpty());
    EXPECT_EQ(service->lastError(), QStringLiteral("antes"));

    Platform::CancellationSource cancellation;
    // The detector has already been asked when the cancel comes, and its answer arrives
    // afterwards. The late idea must be dropped.
    auto cancelled = service->consider("a", "b", cancellation.token());
    cancellation.cancel();
    detector.answer(idea());
    ASSERT_TRUE(TestSupport::waitUntilFinished(cancelled));

    // Consent is withdrawn and given again while the detector works. When the answer arrives
    // capture is enabled once more, so checking only that would let the idea in; it must belong to
    // the consent under which it was asked for.
    auto overtaken = service->consider("a", "b");
    service->withdrawConsent();
    accept();
    detector.answer(idea());
    ASSERT_TRUE(TestSupport::waitUntilFinished(overtaken));
    EXPECT_TRUE(service->isCaptureEnabled());
    EXPECT_TRUE(service->candidates().isEmpty());
}

TEST_F(VelmoFeedbackCaptureServiceTest, AFullQueueSaysSoForANewIdeaAndDropsADuplicateSilently)
{
    accept();
    // The titles have to differ, or they would count as duplicates. The letter is i % 26 and the
    // number of trailing x's is i / 26: 0 gives "a", 27 gives "bx" and 99 gives "vxxx".
    QList<VelmoFeedbackCandidate> hundred;
    for (int i = 0; i < 100; ++i)
        hundred.append(VelmoFeedbackCandidate::queued(
            idea(QStringLiteral("Ideia numero %1").arg(QChar(u'a' + i % 26)) +
                 QString(i / 26, u'x')),
            start));
    ASSERT_TRUE(FileVelmoFeedbackQueueStore(folder()).save(hundred));
    service->reload();
    ASSERT_EQ(service->candidates().size(), 100);

    // With the queue full, a duplicate must leave no error, so it has to be recognised before the
    // limit is applied.
    detect(idea(service->candidates().front().title));
    EXPECT_FALSE(service->lastError());
    detect(idea(QStringLiteral("Uma ideia nova")));
    EXPECT_EQ(service->lastError(),
              VelmoFeedbackCaptureError::queueLimitReached().errorDescription());
    EXPECT_EQ(service->candidates().size(), 100);
}

TEST_F(VelmoFeedbackCaptureServiceTest, EditsAuthorisationsAndDiscardsFollowTheReviewRules)
{
    accept();
    const QUuid id = queuedID();
    const QUuid profile = QUuid::createUuid();

    // An edit the filter refuses changes nothing.
    auto refused =
        service->update(id, QStringLiteral("Revisar minha ideia"), idea().suggestedImprovement,
                        VelmoFeedbackCategory::tone, clock.now());
    ASSERT_FALSE(refused);
    // The suggested text passes elsewhere in this test, so the refusal comes from "minha" in the
    // title.
    EXPECT_EQ(refused.error().errorDescription(), VelmoFeedbackPrivacyFilter::firstPersonMessage);

    clock.advance(60);
    ASSERT_TRUE(service->setAuthorizedForFutureTransfer(true, id, profile, clock.now()));
    VelmoFeedbackCandidate authorised = service->candidates().front();
    EXPECT_EQ(authorised.status, VelmoFeedbackCandidateStatus::authorizedForFutureTransfer);
    EXPECT_EQ(authorised.authorizedProfileID, profile);
    // The literal is the current disclosure version. It has to change here whenever the disclosure
    // does.
    EXPECT_EQ(authorised.authorizationDisclosureVersion, QStringLiteral("2026-09-30.1"));
    EXPECT_EQ(authorised.authorizationEvidenceHash, VelmoFeedbackDisclosureContent::evidenceHash());
    EXPECT_EQ(authorised.reviewedAt, clock.now());

    // Moving the clock makes a wrongly renewed review time visible: withdrawing must keep the
    // reviewedAt set when authorising.
    clock.advance(60);
    ASSERT_TRUE(service->setAuthorizedForFutureTransfer(false, id, std::nullopt, clock.now()));
    const VelmoFeedbackCandidate withdrawn = service->candidates().front();
    EXPECT_EQ(withdrawn.status, VelmoFeedbackCandidateStatus::pendingReview);
    EXPECT_EQ(withdrawn.reviewedAt, authorised.reviewedAt);
    EXPECT_FALSE(withdrawn.authorizedAt);

    // Authorising needs the current consent; withdrawing does not.
    service->withdrawConsent();
    auto withoutConsent = service->setAuthorizedForFutureTransfer(true, id, profile, clock.now());
    ASSERT_FALSE(withoutConsent);
    EXPECT_EQ(withoutConsent.error().errorDescription(),
              VelmoFeedbackCaptureService::consentRequiredMessage);
    // The refused authorisation must leave the candidate equal to its earlier copy in every
    // compared field.
    EXPECT_EQ(service->candidates().front(), withdrawn);
    // The idea is already pending here, so withdrawing an authorisation that does not exist also
    // succeeds.
    EXPECT_TRUE(service->setAuthorizedForFutureTransfer(false, id, std::nullopt, clock.now()));

    clock.advance(60);
    // Consent is still withdrawn at this point: ideas already queued can be edited and discarded
    // without it.
    ASSERT_TRUE(service->update(id, QStringLiteral(" Resumir com calma "),
                                idea().suggestedImprovement, VelmoFeedbackCategory::tone,
                                clock.now()));
    EXPECT_EQ(service->candidates().front().title, QStringLiteral("Resumir com calma"));
    EXPECT_EQ(service->candidates().front().category, VelmoFeedbackCategory::tone);
    EXPECT_EQ(service->candidates().front().reviewedAt, clock.now());

    ASSERT_TRUE(service->discard(id));
    EXPECT_TRUE(service->candidates().isEmpty());
    // An id that is gone gives the same error from all three operations. The calls run left to
    // right while the list is built, before the first check.
    for (auto result :
         {service->discard(id),
          service->update(id, "Abcde", idea().suggestedImprovement, VelmoFeedbackCategory::tone,
                          clock.now()),
          service->setAuthorizedForFutureTransfer(false, id, std::nullopt, clock.now())})
        EXPECT_EQ(result.error().errorDescription(),
                  QStringLiteral("O candidato não existe mais na fila local."));
    // The idea was authorised but never prepared for sending, so there is nothing to delete
    // remotely.
    EXPECT_TRUE(deletions.pending.isEmpty());
}

TEST_F(VelmoFeedbackCaptureServiceTest, TransfersAreBoundToTheProfileAndLeaveADeletionWhenUndone)
{
    accept();
    const QUuid profile = QUuid::createUuid();
    const VelmoFeedbackCandidate prepared = transferred(profile);
    ASSERT_TRUE(prepared.transferID);
    // Preparing again returns the same transfer ID, so a repeated attempt does not count as a new
    // transfer.
    EXPECT_EQ(service->prepareTransfer(prepared.id, profile).value().transferID,
              prepared.transferID);
    EXPECT_EQ(service->prepareTransfer(prepared.id, QUuid::createUuid()).error().errorDescription(),
              VelmoFeedbackCaptureService::notReadyForProfileMessage);
    // The candidate exists, but the transfer ID is not its own; both must match.
    EXPECT_EQ(service->markTransferred(prepared.id, QUuid::createUuid(), clock.now()).error(),
              VelmoFeedbackCaptureError::candidateNotFound());
    ASSERT_TRUE(service->markTransferred(prepared.id, *prepared.transferID, clock.now()));
    EXPECT_EQ(service->candidates().front().transferredAt, clock.now());

    // Editing a transferred idea records one remote deletion and starts its review over.
    ASSERT_TRUE(service->update(prepared.id, QStringLiteral("Resumir com calma"),
                                idea().suggestedImprovement, VelmoFeedbackCategory::clarity,
                                clock.now()));
    ASSERT_EQ(deletions.pending.size(), 1);
    EXPECT_EQ(deletions.pending.front(), std::pair(profile, *prepared.transferID));
    EXPECT_EQ(service->candidates().front().status, VelmoFeedbackCandidateStatus::pendingReview);
    // With the ID gone, the edited idea has to be authorised and prepared again before it can be
    // sent.
    EXPECT_FALSE(service->candidates().front().transferID);

    // Clearing the transfers of a profile keeps the authorisations and other profiles' ideas.
    ASSERT_TRUE(service->setAuthorizedForFutureTransfer(true, prepared.id, profile, clock.now()));
    const QUuid otherProfile = QUuid::createUuid();
    const VelmoFeedbackCandidate other = [&] {
        const QUuid id = queuedID(QStringLiteral("Mostrar fontes verificaveis"));
        EXPECT_TRUE(service->setAuthorizedForFutureTransfer(true, id, otherProfile, clock.now()));
        return service->prepareTransfer(id, otherProfile).value();
    }();
    // Prepared again but not marked as transferred, so the deletion expected below comes from the
    // transfer ID alone.
    ASSERT_TRUE(service->prepareTransfer(prepared.id, profile));
    service->clearTransfers(profile);
    for (const VelmoFeedbackCandidate& c : service->candidates()) {
        EXPECT_EQ(c.status, VelmoFeedbackCandidateStatus::authorizedForFutureTransfer);
        EXPECT_EQ(c.transferID.has_value(), c.id == other.id);
    }
    // One from the edit and one from clearing `profile`. The other profile's transfer adds none.
    EXPECT_EQ(deletions.pending.size(), 2);

    // An authorisation under an earlier disclosure cannot be sent.
    VelmoFeedbackCandidate earlier = service->candidates().back();
    earlier.authorizationDisclosureVersion = QStringLiteral("2025-01-01.1");
    ASSERT_TRUE(
        FileVelmoFeedbackQueueStore(folder()).save({service->candidates().front(), earlier}));
    service->reload();
    EXPECT_EQ(service->prepareTransfer(earlier.id, profile).error().errorDescription(),
              VelmoFeedbackCaptureService::notReadyForProfileMessage);
}

TEST_F(VelmoFeedbackCaptureServiceTest, AnUnreadableQueueIsPreservedUntilTheLocalDataAreRemoved)
{
    accept();
    const QUuid id = queuedID();
    const QString file = folder() + "/queue.json";
    // Replaces the valid file with cut-off JSON. The service notices only at reload().
    ASSERT_TRUE(TestSupport::writeFile(file, "{\"candidates\":"));
    service->reload();
    EXPECT_FALSE(service->isQueueAvailable());
    ASSERT_TRUE(service->lastError());
    // The idea already in memory stays visible although the file can no longer be read.
    EXPECT_EQ(service->candidates().size(), 1);

    detect(idea(QStringLiteral("Mostrar fontes verificaveis")));
    // While the queue is unavailable, changes fail with invalidQueue even for an id the service
    // still holds, because saving would overwrite the unreadable file.
    EXPECT_EQ(service
                  ->update(id, "Abcde fghij", idea().suggestedImprovement,
                           VelmoFeedbackCategory::tone, clock.now())
                  .error(),
              VelmoFeedbackCaptureError::invalidQueue());
    EXPECT_EQ(service->discard(id).error(), VelmoFeedbackCaptureError::invalidQueue());
    service->clearTransfers(QUuid::createUuid());
    // Neither the detection, the edit, the discard nor the clearing of transfers has touched the
    // file.
    EXPECT_EQ(TestSupport::contentsOf(file), "{\"candidates\":");

    // Removing the local data is the way out: it deletes the unreadable file, clears the error and
    // makes the queue available again. It also removes the stored consent, so capture stays off
    // until consent is given anew.
    ASSERT_TRUE(service->removeAllLocalData());
    EXPECT_FALSE(service->isCaptureEnabled());
    EXPECT_TRUE(service->isQueueAvailable());
    EXPECT_TRUE(service->candidates().isEmpty());
    EXPECT_FALSE(service->lastError());
    EXPECT_FALSE(defaults->contains(VelmoFeedbackConsentStore::receiptKey));
    EXPECT_FALSE(QFile::exists(file));
}

} // namespace
