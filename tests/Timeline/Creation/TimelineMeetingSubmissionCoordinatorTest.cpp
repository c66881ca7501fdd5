/*
 * Drives the coordinator that sends a meeting to a calendar and keeps a record on disk so that an
 * interrupted attempt can be recovered. Each attempt goes from editing to saving, and then to
 * retryable or confirmed, and returns to editing once it is discarded or acknowledged. The record
 * is written before the calendar is asked, and the attempt ID in the draft ties the record, the
 * retry and the calendar's event together. A scripted calendar plays the remote side and counts
 * events by that ID in a file, which a second process can share. Answers arrive asynchronously, so
 * tests wait for the saving phase to end before they check anything. Failing stores, cancelled
 * futures and a killed child process cover the ways an attempt can break off.
 */
#include "ChildProcess.h"
#include "Platform/Core/Result.h"
#include "ScriptedMeetingCalendar.h"
#include "TempFolder.h"
#include "TestWait.h"

#include "Model/Account/LocalAccountLifecycle.h"
#include "Timeline/Creation/FileTimelineMeetingSubmissionStore.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

#include <csignal>
#include <gtest/gtest.h>
#include <iostream>

namespace {

using Phase = TimelineMeetingSubmissionPhase;
using Answer = ScriptedMeetingCalendar::Answer;

// Expected both when a stored record is restored directly and after the real crash, so the two
// tests have to agree on it.
const QString interruptedAttemptText =
    QStringLiteral("O Orv-Velmo foi encerrado antes de confirmar esta reunião. Tente novamente "
                   "com segurança usando a mesma identidade.");

// Every call makes a new attempt ID, so two calls give two different meetings even with equal
// text. Tests that retry must keep the draft they first submitted.
TimelineMeetingDraft
coordinatorDraft(const QString& destinationID = QStringLiteral("google:ana@exemplo.com.br"))
{
    const QDateTime start = QDateTime::fromMSecsSinceEpoch(1773838800000, Qt::UTC);
    return {QUuid::createUuid(),
            QStringLiteral("Alinhamento"),
            {QStringLiteral("bia@exemplo.com.br")},
            QStringLiteral("Sala 3"),
            QStringLiteral("https://meet.exemplo.com/abc"),
            {start, start.addSecs(1800)},
            destinationID};
}

// Fails every save after the first `savesAllowed` ones, over a real file store.
class FailingSaveStore : public TimelineMeetingSubmissionStoring {
public:
    // The count picks the write that fails: 0 refuses the first record, so nothing may be sent,
    // while 1 lets that record through and refuses the update made after the answer.
    FailingSaveStore(const QString& directory, int savesAllowed)
        : m_file(directory), m_savesAllowed(savesAllowed)
    {
    }
    Result<std::optional<TimelinePendingMeetingSubmission>> load() override
    {
        return m_file.load();
    }
    Result<void> save(const TimelinePendingMeetingSubmission& submission) override
    {
        // The counter is tested before it is lowered. With 1, the first save sees 1 and passes,
        // the second sees 0 and fails, and later ones see negative numbers and fail too.
        if (m_savesAllowed-- > 0)
            return m_file.save(submission);
        return Platform::failure(TimelineMeetingSubmissionStoreError{
            TimelineMeetingSubmissionStoreError::Kind::system, QStringLiteral("disco cheio")});
    }
    // Loading and removing still work, so an attempt whose saves fail can be discarded.
    Result<void> remove() override { return m_file.remove(); }

private:
    FileTimelineMeetingSubmissionStore m_file;
    int m_savesAllowed;
};

// The child of the crash test: submits one meeting whose calendar never answers, says so once
// the calendar was asked, and waits to be killed.
int submitAndWaitToBeKilled(const QStringList& arguments)
{
    // QCoreApplication keeps a reference to argc and uses argv for as long as it lives, so both
    // are locals declared before it and outlast it.
    int argc = 1;
    char name[] = "meeting-child";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    // The parent passes the store directory, the events file and the attempt ID, in that order.
    const QString directory = arguments.value(0);
    ScriptedMeetingCalendar calendar(directory + QStringLiteral("/pending-v1.json"),
                                     arguments.value(1));
    calendar.script = {Answer::noAnswer};
    // The callback must be set before submit. The line tells the parent whether the record was on
    // disk at the call, and std::endl flushes it so that the parent can read it before the kill.
    calendar.onCalled = [&calendar] {
        std::cout << (calendar.recordOnDiskAtEveryCall ? "asked-with-record"
                                                       : "asked-without-record")
                  << std::endl;
    };
    TimelineMeetingSubmissionCoordinator coordinator(
        std::make_unique<FileTimelineMeetingSubmissionStore>(directory));
    TimelineMeetingDraft draft = coordinatorDraft();
    // The parent chooses the ID, because it has to look up the event after this process is gone.
    draft.creationAttemptID = QUuid(arguments.value(2));
    // Leaving here prints no line, so the parent's check of the output fails instead of hanging.
    if (!coordinator.submit(draft, std::nullopt, calendar.saveAction()))
        return 2;
    return app.exec();
}
// The crash test starts the child by this name, so the two must stay the same.
ORV_CHILD_ENTRY(submitAndWaitToBeKilled, submitAndWaitToBeKilled);

// Gives each test its own folder with the record and events files inside it. Coordinators made
// from the fixture share that directory, which lets a test replace one and see what the next finds
// on disk.
class TimelineMeetingSubmissionCoordinatorTest : public ::testing::Test {
protected:
    QString directory() const { return m_folder.file(QStringLiteral(".meeting-submission")); }
    QString recordPath() const { return directory() + QStringLiteral("/pending-v1.json"); }
    QString eventsPath() const { return m_folder.file(QStringLiteral("events")); }

    // Calling this again acts as a restart: the new coordinator gets a new store and knows only
    // what the directory holds.
    std::unique_ptr<TimelineMeetingSubmissionCoordinator> makeCoordinator()
    {
        return std::make_unique<TimelineMeetingSubmissionCoordinator>(
            std::make_unique<FileTimelineMeetingSubmissionStore>(directory()));
    }

    // Reads through a store of its own, so the answer comes from disk and not from the
    // coordinator's memory. A failed load is reported as a test failure and then looks like no
    // record.
    std::optional<TimelinePendingMeetingSubmission> storedRecord()
    {
        auto loaded = FileTimelineMeetingSubmissionStore(directory()).load();
        EXPECT_TRUE(loaded.ok());
        return loaded.ok() ? loaded.value() : std::nullopt;
    }

    // Waits only for the saving phase to end, whatever the outcome, so the caller must still check
    // the phase. It returns true at once when no save is running, for example after a refused
    // submit.
    static bool settles(const TimelineMeetingSubmissionCoordinator& coordinator)
    {
        return TestSupport::waitFor([&] { return coordinator.phase() != Phase::saving; },
                                    TestSupport::patienceMs);
    }

    // Must stay declared before the calendar, whose initialiser builds both paths from this
    // folder. Members are initialised in order of declaration.
    TestSupport::TempFolder m_folder;
    ScriptedMeetingCalendar m_calendar{recordPath(), eventsPath()};
};

} // namespace

TEST_F(TimelineMeetingSubmissionCoordinatorTest, EachAnswerSettlesTheAttemptWithOneEventAtMost)
{
    // The record message is also the message expected from the coordinator, except for a confirmed
    // attempt, where the record has none and the coordinator shows its fixed text.
    struct Case {
        const char* name;
        QString destinationID;
        std::deque<Answer> answers;
        Phase phase;
        bool retryAllowed;
        std::optional<QString> recordMessage;
        TimelinePendingMeetingSubmissionState recordState;
        int events;
    };
    const QString inconclusive = QStringLiteral(
        "Não foi possível confirmar o resultado remoto. A reunião ou os convites podem já ter "
        "sido criados ou enviados. Tente novamente com segurança: o Orv-Velmo reutilizará a "
        "mesma identidade desta tentativa para evitar duplicações.");
    const QString google = QStringLiteral("google:ana@exemplo.com.br");
    const QString apple = QStringLiteral("apple-calendar:CAL-1");
    // The event count is the calendar's own view. A lost answer leaves one event although the
    // coordinator can't know it, which is why its message is inconclusive; a refusal leaves none.
    // The same lost answer forbids a retry for the pinned Apple calendar but allows one for
    // Google.
    const Case cases[] = {
        {"confirmed",
         google,
         {Answer::created},
         Phase::confirmed,
         false,
         std::nullopt,
         TimelinePendingMeetingSubmissionState::confirmed,
         1},
        {"refused before sending",
         google,
         {Answer::refused},
         Phase::retryable,
         true,
         QStringLiteral("Falha de rede: conexão recusada."),
         TimelinePendingMeetingSubmissionState::pending,
         0},
        {"answer lost",
         google,
         {Answer::answerLost},
         Phase::retryable,
         true,
         inconclusive,
         TimelinePendingMeetingSubmissionState::pending,
         1},
        {"answer lost from a pinned Apple calendar",
         apple,
         {Answer::answerLost},
         Phase::retryable,
         false,
         inconclusive +
             QStringLiteral(" Como o destino era o Calendário do sistema, confira-o antes "
                            "de continuar; esta tentativa não será repetida "
                            "automaticamente."),
         TimelinePendingMeetingSubmissionState::pending,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto coordinator = makeCoordinator();
        m_calendar.script = c.answers;
        const TimelineMeetingDraft draft = coordinatorDraft(c.destinationID);
        ASSERT_TRUE(coordinator->submit(draft, std::nullopt, m_calendar.saveAction()));
        // The phase changes inside submit, before the event loop runs, so a second submit is
        // refused even for the same draft.
        EXPECT_EQ(coordinator->phase(), Phase::saving);
        EXPECT_FALSE(coordinator->submit(draft, std::nullopt, m_calendar.saveAction()));
        ASSERT_TRUE(settles(*coordinator));
        // Shows that the record was written before the calendar was asked. In the opposite order,
        // a crash between the two could leave an event that nothing remembers.
        EXPECT_TRUE(m_calendar.recordOnDiskAtEveryCall);
        EXPECT_EQ(coordinator->phase(), c.phase);
        EXPECT_EQ(coordinator->pendingRetryAllowed(), c.retryAllowed);
        EXPECT_EQ(coordinator->pendingDraft(), draft);
        EXPECT_EQ(m_calendar.eventCount(draft.creationAttemptID), c.events);
        // Has to be read before the attempt is acknowledged or discarded, because either one
        // removes the file.
        const auto record = storedRecord();
        ASSERT_TRUE(record);
        EXPECT_EQ(record->draft, draft);
        EXPECT_EQ(record->state, c.recordState);
        EXPECT_EQ(record->failureMessage, c.recordMessage);
        // Each outcome has one exit. A confirmed attempt can't be discarded and an unconfirmed one
        // can't be acknowledged, and the refused call must leave the attempt in place for the
        // right one.
        if (c.phase == Phase::confirmed) {
            EXPECT_EQ(coordinator->failureMessage(),
                      TimelineMeetingSubmissionCoordinator::confirmedMessage);
            EXPECT_FALSE(coordinator->discardPendingAttempt());
            EXPECT_TRUE(coordinator->acknowledgeConfirmedAttempt());
        } else {
            EXPECT_EQ(coordinator->failureMessage(), c.recordMessage);
            EXPECT_FALSE(coordinator->acknowledgeConfirmedAttempt());
            EXPECT_TRUE(coordinator->discardPendingAttempt());
        }
        EXPECT_EQ(coordinator->phase(), Phase::editing);
        EXPECT_FALSE(QFile::exists(recordPath()));
        // The resolution names the finished attempt after both exits, so whoever holds that draft
        // can tell that it is over.
        EXPECT_EQ(coordinator->resolution()->creationAttemptID, draft.creationAttemptID);
    }
}

TEST_F(TimelineMeetingSubmissionCoordinatorTest, RetryReusesTheIdentityAndNeverDuplicatesTheEvent)
{
    auto coordinator = makeCoordinator();
    // The answers are used in order: the first call creates the event but loses the reply, and the
    // second reports success.
    m_calendar.script = {Answer::answerLost, Answer::created};
    const TimelineMeetingDraft draft = coordinatorDraft();
    ASSERT_TRUE(coordinator->submit(draft, std::nullopt, m_calendar.saveAction()));
    ASSERT_TRUE(settles(*coordinator));
    ASSERT_EQ(coordinator->phase(), Phase::retryable);

    // Another meeting cannot start while this one is pending.
    EXPECT_FALSE(coordinator->submit(coordinatorDraft(), std::nullopt, m_calendar.saveAction()));
    // The refused submit must not replace the pending draft, or the ID needed for the retry would
    // be lost.
    EXPECT_EQ(coordinator->pendingDraft(), draft);

    // Sending the same draft again keeps its attempt ID. That gives two calls but one event, as
    // the calendar finds the first one by its ID.
    ASSERT_TRUE(coordinator->submit(draft, std::nullopt, m_calendar.saveAction()));
    ASSERT_TRUE(settles(*coordinator));
    EXPECT_EQ(coordinator->phase(), Phase::confirmed);
    EXPECT_EQ(m_calendar.calls, 2);
    EXPECT_EQ(m_calendar.eventCount(draft.creationAttemptID), 1);
}

TEST_F(TimelineMeetingSubmissionCoordinatorTest, StartUpRestoresEachStoredRecord)
{
    // The retry flag and message stored on disk are kept apart from the expected ones, because
    // restoring may change both.
    struct Case {
        const char* name;
        QString destinationID;
        TimelinePendingMeetingSubmissionState state;
        bool retryAllowed;
        std::optional<QString> message;
        Phase phase;
        bool expectedRetry;
        QString expectedMessage;
    };
    const auto pending = TimelinePendingMeetingSubmissionState::pending;
    // Stored and restored flags differ in two rows. The pinned Apple calendar is stored as
    // retryable but comes back blocked, since a write may have been under way. The confirmed
    // record also says true, but there is nothing left to retry. A bare Apple prefix is not pinned
    // and behaves like Google, and a stored message is kept as it is.
    const Case cases[] = {
        {"interrupted, Google", QStringLiteral("google:ana@exemplo.com.br"), pending, true,
         std::nullopt, Phase::retryable, true, interruptedAttemptText},
        {"interrupted, bare Apple prefix", QStringLiteral("apple-calendar:"), pending, true,
         std::nullopt, Phase::retryable, true, interruptedAttemptText},
        {"interrupted, pinned Apple calendar", QStringLiteral("apple-calendar:CAL-1"), pending,
         true, std::nullopt, Phase::retryable, false,
         QStringLiteral("O Orv-Velmo foi encerrado durante uma escrita no Calendário do sistema. "
                        "Confira esse calendário; por segurança, a tentativa não será repetida "
                        "automaticamente.")},
        {"manual review", QStringLiteral("google:ana@exemplo.com.br"), pending, false,
         QStringLiteral("Confira."), Phase::retryable, false, QStringLiteral("Confira.")},
        {"confirmed", QStringLiteral("microsoft:ana@exemplo.com.br"),
         TimelinePendingMeetingSubmissionState::confirmed, true, std::nullopt, Phase::confirmed,
         false, TimelineMeetingSubmissionCoordinator::confirmedMessage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TimelineMeetingDraft draft = coordinatorDraft(c.destinationID);
        // Rows don't clean up after themselves; each save replaces the record left by the row
        // before.
        ASSERT_TRUE(FileTimelineMeetingSubmissionStore(directory())
                        .save({.draft = draft,
                               .failureMessage = c.message,
                               .state = c.state,
                               .retryAllowed = c.retryAllowed})
                        .ok());
        // The checks follow with no wait, so the stored record has to be restored by the time the
        // constructor returns.
        auto coordinator = makeCoordinator();
        EXPECT_EQ(coordinator->phase(), c.phase);
        EXPECT_EQ(coordinator->pendingDraft(), draft);
        EXPECT_EQ(coordinator->pendingRetryAllowed(), c.expectedRetry);
        EXPECT_EQ(coordinator->failureMessage(), c.expectedMessage);
        // A different meeting is refused; the pending one only when a retry is allowed.
        EXPECT_FALSE(
            coordinator->submit(coordinatorDraft(), std::nullopt, m_calendar.saveAction()));
        // For a restored attempt, submit returns exactly whether a retry was allowed, so a
        // confirmed or blocked one is refused even with its own draft.
        EXPECT_EQ(coordinator->submit(draft, std::nullopt, m_calendar.saveAction()),
                  c.expectedRetry);
        ASSERT_TRUE(settles(*coordinator));
        // Rows without a retry must leave no event. Each draft has a new ID, so events from
        // earlier rows aren't counted.
        EXPECT_EQ(m_calendar.eventCount(draft.creationAttemptID), c.expectedRetry ? 1 : 0);
    }
    // Only the first two of the five rows may reach the calendar, and the refused submits add no
    // calls.
    EXPECT_EQ(m_calendar.calls, 2);
}

TEST_F(TimelineMeetingSubmissionCoordinatorTest, UnreadableRecordCanOnlyBeDiscarded)
{
    // No save has run yet, so the folder must be made by hand before the broken record is written.
    ASSERT_TRUE(QDir().mkpath(directory()));
    // The JSON stops after the first key, like a write that was cut short.
    ASSERT_TRUE(TestSupport::writeFile(recordPath(), "{\"draft\":"));
    auto coordinator = makeCoordinator();
    EXPECT_EQ(coordinator->phase(), Phase::retryable);
    EXPECT_FALSE(coordinator->pendingDraft());
    EXPECT_FALSE(coordinator->pendingRetryAllowed());
    // Only the start is compared, because the text after the final space depends on the read
    // error.
    EXPECT_TRUE(coordinator->failureMessage()->startsWith(QStringLiteral(
        "Não foi possível recuperar a tentativa local de reunião. Um evento remoto pode existir; "
        "descarte a proteção somente após conferir seu calendário. ")));
    // Starting up must not delete a record it can't read: it may be the only sign that a remote
    // event exists. Until it is discarded, new meetings are refused too.
    EXPECT_TRUE(QFile::exists(recordPath()));
    EXPECT_FALSE(coordinator->submit(coordinatorDraft(), std::nullopt, m_calendar.saveAction()));
    EXPECT_TRUE(coordinator->discardPendingAttempt());
    EXPECT_EQ(coordinator->phase(), Phase::editing);
    // The attempt ID was in the unreadable part, so there is no finished attempt to name.
    EXPECT_FALSE(coordinator->resolution());
    EXPECT_FALSE(QFile::exists(recordPath()));
    EXPECT_EQ(m_calendar.calls, 0);
}

TEST_F(TimelineMeetingSubmissionCoordinatorTest, RecordWritesThatFailAreReported)
{
    // The start flag is the expected return of submit. It is false only where the first write
    // fails, yet that attempt still ends as retryable with a message.
    struct Case {
        const char* name;
        int savesAllowed;
        Answer answer;
        QString destinationID;
        bool started;
        bool retryAllowed;
        QString messageStart;
        int calls;
    };
    // With no save allowed, the calendar must see 0 calls. With one, the pending record is
    // written, the calendar is called once, and the update afterwards fails. A confirmation that
    // can't be recorded therefore ends as retryable, not confirmed: the disk still says pending,
    // and a retry with the same ID settles it. The pinned Apple calendar gets no such retry.
    const Case cases[] = {
        {"record not written: nothing is sent", 0, Answer::created,
         QStringLiteral("google:ana@exemplo.com.br"), false, true,
         QStringLiteral("Não foi possível proteger esta tentativa no armazenamento local. "
                        "Nenhuma requisição foi enviada. disco cheio"),
         0},
        {"failure not recorded", 1, Answer::refused, QStringLiteral("google:ana@exemplo.com.br"),
         true, true,
         QStringLiteral("Falha de rede: conexão recusada. O detalhe da falha não pôde ser "
                        "atualizado no armazenamento local: disco cheio"),
         1},
        {"confirmation not recorded", 1, Answer::created,
         QStringLiteral("google:ana@exemplo.com.br"), true, true,
         QStringLiteral("A reunião foi confirmada, mas o Orv-Velmo não conseguiu registrar essa "
                        "confirmação localmente. Tente novamente com segurança para reconciliar "
                        "a mesma identidade. disco cheio"),
         1},
        {"confirmation not recorded, pinned Apple calendar", 1, Answer::created,
         QStringLiteral("apple-calendar:CAL-1"), true, false,
         QStringLiteral("A reunião foi confirmada, mas o Orv-Velmo não conseguiu registrar essa "
                        "confirmação localmente."),
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A calendar for each row makes the call count start from zero.
        ScriptedMeetingCalendar calendar(recordPath(), eventsPath());
        calendar.script = {c.answer};
        TimelineMeetingSubmissionCoordinator coordinator(
            std::make_unique<FailingSaveStore>(directory(), c.savesAllowed));
        EXPECT_EQ(coordinator.submit(coordinatorDraft(c.destinationID), std::nullopt,
                                     calendar.saveAction()),
                  c.started);
        // Passes at once for the row that never started, as its phase isn't saving.
        ASSERT_TRUE(settles(coordinator));
        EXPECT_EQ(coordinator.phase(), Phase::retryable);
        EXPECT_EQ(coordinator.pendingRetryAllowed(), c.retryAllowed);
        EXPECT_TRUE(coordinator.failureMessage()->startsWith(c.messageStart));
        EXPECT_EQ(calendar.calls, c.calls);
        // In the first row no record was ever written, so discarding must also succeed with no
        // file to remove.
        EXPECT_TRUE(coordinator.discardPendingAttempt());
    }
}

TEST_F(TimelineMeetingSubmissionCoordinatorTest, AccountResetDropsTheRunningSave)
{
    auto coordinator = makeCoordinator();
    // The save never answers, so only the reset can end the saving phase.
    m_calendar.script = {Answer::noAnswer};
    ASSERT_TRUE(
        coordinator->submit(coordinatorDraft(), QUuid::createUuid(), m_calendar.saveAction()));
    // Waits until the calendar has been asked, so the reset meets a save that is really running
    // and not one still waiting to start.
    ASSERT_TRUE(
        TestSupport::waitFor([&] { return m_calendar.calls == 1; }, TestSupport::patienceMs));
    coordinator->cancelForAccountReset();
    EXPECT_EQ(coordinator->phase(), Phase::editing);
    EXPECT_FALSE(coordinator->pendingDraft());
    // The submit above named a window as presenter, so this shows that the reset clears that claim
    // along with the draft and the record.
    EXPECT_FALSE(coordinator->recoveryPresenterID());
    EXPECT_FALSE(QFile::exists(recordPath()));

    // While the lease is held, submit is refused before it writes a record or calls the calendar.
    // The checks below confirm this: no file, and still one call.
    const auto lease = LocalAccountLifecycle::beginReset();
    ASSERT_TRUE(lease);
    EXPECT_FALSE(coordinator->submit(coordinatorDraft(), std::nullopt, m_calendar.saveAction()));
    EXPECT_EQ(coordinator->failureMessage(), TimelineMeetingSubmissionCoordinator::resetMessage);
    // The coordinator never receives the lease, so the reset state is shared through
    // LocalAccountLifecycle. Left unfinished, it would refuse submits in later tests of the same
    // process.
    LocalAccountLifecycle::finishReset(*lease);
    EXPECT_FALSE(QFile::exists(recordPath()));
    EXPECT_EQ(m_calendar.calls, 1);
}

// A save action whose future ends cancelled, without a result, as a dropped promise leaves it.
TimelineMeetingSaveAction cancelledSaveAction(int& calls)
{
    // The counter is captured by reference, so it must outlive the returned action.
    return [&calls](const TimelineMeetingDraft&) {
        ++calls;
        QPromise<TimelineMeetingSaveResult> promise;
        // A QPromise that was started but is destroyed unfinished cancels its future. The caller
        // gets a future that ends without a result, and asking it for one would be an error.
        promise.start();
        return promise.future();
    };
}

TEST_F(TimelineMeetingSubmissionCoordinatorTest, CancelledSaveIsInconclusiveAndKeepsItsRetry)
{
    // The flag is the retry expected after the cancellation and also chooses the way out at the
    // end of the loop.
    struct Case {
        const char* name;
        QString destinationID;
        bool retryAllowed;
    };
    const Case cases[] = {
        {"remote calendar", QStringLiteral("google:ana@exemplo.com.br"), true},
        {"pinned Apple calendar", QStringLiteral("apple-calendar:CAL-1"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto coordinator = makeCoordinator();
        const TimelineMeetingDraft draft = coordinatorDraft(c.destinationID);
        int calls = 0;
        ASSERT_TRUE(coordinator->submit(draft, std::nullopt, cancelledSaveAction(calls)));
        ASSERT_TRUE(settles(*coordinator));
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(coordinator->phase(), Phase::retryable);
        EXPECT_EQ(coordinator->pendingRetryAllowed(), c.retryAllowed);
        EXPECT_EQ(coordinator->pendingDraft(), draft);
        // The expected text comes from the failure policy for a cancelled write, so this checks
        // that the coordinator treats a future without a result as that error. The second argument
        // is true for the pinned Apple calendar, the row without a retry.
        EXPECT_EQ(coordinator->failureMessage(),
                  TimelineMeetingSaveFailurePolicy::result(
                      {TimelineMeetingWriteError::Kind::cancelled, {}}, !c.retryAllowed)
                      .message);
        const auto record = storedRecord();
        ASSERT_TRUE(record);
        // The blocked retry has to reach the disk as well, or a restart could offer what this
        // session refused.
        EXPECT_EQ(record->retryAllowed, c.retryAllowed);
        EXPECT_EQ(record->failureMessage, coordinator->failureMessage());
        if (c.retryAllowed) {
            m_calendar.script = {Answer::created};
            // Proves that the offered retry works: the same draft goes through a save action that
            // answers, and the attempt ends confirmed.
            ASSERT_TRUE(coordinator->submit(draft, std::nullopt, m_calendar.saveAction()));
            ASSERT_TRUE(settles(*coordinator));
            EXPECT_EQ(coordinator->phase(), Phase::confirmed);
            EXPECT_TRUE(coordinator->acknowledgeConfirmedAttempt());
        } else {
            EXPECT_TRUE(coordinator->discardPendingAttempt());
        }
        EXPECT_EQ(coordinator->phase(), Phase::editing);
    }
}

TEST_F(TimelineMeetingSubmissionCoordinatorTest, RecoveryGoesToOneWindowWithoutAConflictingPopover)
{
    // The two IDs stand for two windows that compete to show the same recovery.
    const QUuid first = QUuid::createUuid();
    const QUuid second = QUuid::createUuid();
    auto coordinator = makeCoordinator();
    coordinator->claimRecoveryPresentation(first);
    EXPECT_FALSE(coordinator->recoveryPresenterID()) << "nothing to recover while editing";

    m_calendar.script = {Answer::refused};
    const TimelineMeetingDraft draft = coordinatorDraft();
    // Submitting with a window ID makes that window the presenter, with no separate claim.
    ASSERT_TRUE(coordinator->submit(draft, first, m_calendar.saveAction()));
    ASSERT_TRUE(settles(*coordinator));
    // The second window can neither take over the claim nor release one it doesn't hold, so the
    // first stays presenter.
    coordinator->claimRecoveryPresentation(second);
    coordinator->releaseRecoveryPresentation(second);
    EXPECT_EQ(coordinator->recoveryPresenterID(), first);
    EXPECT_TRUE(coordinator->canPresentRecovery(first));
    EXPECT_FALSE(coordinator->canPresentRecovery(second));

    // Created only now, so the counts below leave out the signals of the submit and the claims.
    QSignalSpy changes(coordinator.get(), &TimelineMeetingSubmissionCoordinator::changed);
    // An open draft of another meeting in the same window blocks the recovery there. Registering
    // the pending attempt's own ID for that window takes its place and lifts the block.
    coordinator->registerOpenCreationDraft(QUuid::createUuid(), first);
    EXPECT_FALSE(coordinator->canPresentRecovery(first));
    coordinator->registerOpenCreationDraft(draft.creationAttemptID, first);
    EXPECT_TRUE(coordinator->canPresentRecovery(first));
    // This ID was never registered, so nothing is removed and no signal is sent. The count of 2
    // comes from the two registrations above.
    coordinator->unregisterOpenCreationDraft(QUuid::createUuid(), first);
    EXPECT_EQ(changes.count(), 2);
    coordinator->deferRecoveryPresentation();
    EXPECT_TRUE(coordinator->isRecoveryPresentationDeferred());
    // The first resume ends the deferral and signals; the second changes nothing. Two earlier
    // signals, one for deferring and one for resuming make 4.
    coordinator->resumeRecoveryPresentation();
    coordinator->resumeRecoveryPresentation();
    EXPECT_EQ(changes.count(), 4) << "setting a field to its value notifies nobody";
}

// The process dies after the record is written and the calendar made the event, before its
// answer: the next start offers the same attempt, whose retry finds that event again.
TEST_F(TimelineMeetingSubmissionCoordinatorTest, AttemptOfAKilledProcessIsRestoredAndSentOnce)
{
    // Chosen here and handed to the child, so that the record and the event can both be matched
    // after the kill.
    const QUuid attempt = QUuid::createUuid();
    QProcess child;
    TestSupport::startChild(child, QStringLiteral("submitAndWaitToBeKilled"),
                            {directory(), eventsPath(), attempt.toString()});
    ASSERT_TRUE(child.waitForStarted());
    QByteArray said;
    // Output may arrive in pieces, so reading goes on until a full line is there. A timeout or the
    // child's exit also ends the loop, and the next check then fails.
    while (!said.contains('\n') && child.waitForReadyRead(TestSupport::patienceMs))
        said += child.readAllStandardOutput();
    ASSERT_EQ(said.trimmed(), "asked-with-record");
    ::kill(pid_t(child.processId()), SIGKILL);
    // The child must be gone before its files are read and a new coordinator takes over the same
    // directory.
    ASSERT_TRUE(child.waitForFinished());
    // The parent's calendar never made this event; it reads the one the child wrote to the shared
    // events file.
    ASSERT_EQ(m_calendar.eventCount(attempt), 1);

    // Stands for the next start of the program: all it knows of the attempt comes from the record
    // the child left behind.
    auto coordinator = makeCoordinator();
    ASSERT_EQ(coordinator->phase(), Phase::retryable);
    ASSERT_TRUE(coordinator->pendingDraft());
    EXPECT_EQ(coordinator->pendingDraft()->creationAttemptID, attempt);
    EXPECT_TRUE(coordinator->pendingRetryAllowed());
    EXPECT_EQ(coordinator->failureMessage(), interruptedAttemptText);

    // The retry uses the restored draft, not a new one from the helper, because its attempt ID is
    // what links it to the existing event.
    ASSERT_TRUE(
        coordinator->submit(*coordinator->pendingDraft(), std::nullopt, m_calendar.saveAction()));
    ASSERT_TRUE(settles(*coordinator));
    EXPECT_EQ(coordinator->phase(), Phase::confirmed);
    // Still one event after two processes have sent the meeting, so the retry found the first
    // instead of adding another.
    EXPECT_EQ(m_calendar.eventCount(attempt), 1);
    EXPECT_TRUE(coordinator->acknowledgeConfirmedAttempt());
    EXPECT_FALSE(QFile::exists(recordPath()));
}
