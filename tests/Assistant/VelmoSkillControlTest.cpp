/*
 * Drives a skill control against a scripted language model and an in-memory settings store, then
 * checks the state, the stored switch and the returned future. The fixture builds the control on
 * request, and runCapture starts a run whose operation is one request to the model. A test that
 * steers a run waits until its request is held by the model, then replies, cancels or flips the
 * switch; others let a time limit pass. The model and the store are shared by the whole test, so
 * counts carry over when a table of cases loops. The final test does its work in a child process,
 * because it changes settings that belong to the whole process.
 */
#include "Assistant/VelmoSkillControl.h"
#include "ChildProcess.h"
#include "Platform/Core/Result.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Platform/Json/JsonValue.h"
#include "Platform/LanguageModel/GenerationRequest.h"
#include "Platform/LanguageModel/LanguageModelSession.h"
#include "Platform/LanguageModel/ScriptedLanguageModel.h"
#include "Platform/LanguageModel/UnavailableLanguageModel.h"
#include "Printers.h"

#include "TestWait.h"
#include <QPromise>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace Assistant;
using namespace Platform;
using namespace std::chrono_literals;

using TestSupport::noLimit;
using TestSupport::patienceMs;
using TestSupport::waitUntilFinished;

namespace {

using Reply = std::optional<QString>;

// A reply skill over the scripted model: an answer of blanks is unusable.
VelmoSkillOperation<QString> replyOperation(LanguageModel& model)
{
    // The model is captured by reference, so it has to outlive every run started with this
    // operation. The token comes from the control, not from the caller, and handing it on to the
    // session is what lets the control stop the request.
    return [&model](CancellationToken token) {
        return LanguageModelSession(model, QStringLiteral("Responda."))
            .respond(QStringLiteral("Pergunta"), GenerationOptions{}, std::move(token))
            .then(
                [](const Result<QString, LanguageModelError>& answer) -> VelmoSkillResult<QString> {
                    // The model's error travels on as a general error code, from which the control
                    // later picks the failure kind, for example refusal becoming failed(refused).
                    if (!answer)
                        return failure(make_error_code(answer.error()));
                    // Blanks count as a successful operation without a value, not as an error. A
                    // reply of two spaces ends here as an empty Reply, and the control turns that
                    // into failed(invalidResponse).
                    if (answer.value().trimmed().isEmpty())
                        return Reply();
                    // The text is returned as the model gave it; trimming serves the blank check
                    // alone.
                    return Reply(answer.value());
                });
    };
}

// A test has to call makeControl() itself, after it has set up the store and the model, because
// the control reads both while it is being built. Until then the control pointer is null and
// runCapture() must not be called.
class VelmoSkillControlTest : public ::testing::Test {
protected:
    VelmoSkillControl& makeControl()
    {
        // The control learns about the model through this probe alone, so counting its calls shows
        // exactly when availability was looked up.
        control = std::make_unique<VelmoSkillControl>(*defaults, [this] {
            ++availabilityReads;
            return model.isAvailable();
        });
        return *control;
    }

    // An empty availability makes the control ask the probe, while a given value is taken instead
    // of asking. The default caller token is one that nobody cancels.
    QFuture<Reply> runCapture(std::optional<bool> available = std::nullopt,
                              std::chrono::milliseconds timeout = noLimit,
                              CancellationToken caller = {})
    {
        // The caller's token goes to the control and not into the operation, so a cancelled caller
        // reaches the model by way of the control.
        return control->run<QString>(VelmoSkill::capture, available, timeout, replyOperation(model),
                                     std::move(caller));
    }

    // A new control over a new, empty store.
    VelmoSkillControl& makeControlOverAFreshStore()
    {
        // The old control goes first because it was built on a reference to the store that the
        // next line destroys.
        control.reset();
        defaults = UserDefaults::makeInMemory();
        return makeControl();
    }

    // This changes the model alone. An existing control keeps its last known value until it
    // refreshes or a run looks again.
    void setModelAvailable(bool available)
    {
        model.setAvailability(available ? LanguageModelAvailability::available()
                                        : LanguageModelAvailability::unavailable(
                                              LanguageModelUnavailableReason::modelNotReady));
    }

    std::unique_ptr<UserDefaults> defaults = UserDefaults::makeInMemory();
    ScriptedLanguageModel model;
    // Counts probe calls since a test last set it to zero; building a control adds one.
    int availabilityReads = 0;
    // Declared last so that it is destroyed first, while the store, the model and the counter its
    // probe uses still exist.
    std::unique_ptr<VelmoSkillControl> control;
};

} // namespace

TEST_F(VelmoSkillControlTest, AFreshStoreHasEverySkillOnAndStatesFollowAvailability)
{
    // Both rounds use the same store, which works because building a control leaves it empty.
    for (const bool available : {true, false}) {
        SCOPED_TRACE(available);
        setModelAvailable(available);
        availabilityReads = 0;
        makeControl();
        // One probe call serves all the skills; asking once per skill would make this count grow
        // with the list.
        EXPECT_EQ(availabilityReads, 1);
        for (const VelmoSkill skill : allVelmoSkills) {
            EXPECT_TRUE(control->isEnabled(skill));
            EXPECT_EQ(control->state(skill),
                      available ? VelmoSkillState::idle() : VelmoSkillState::unavailable());
            EXPECT_FALSE(control->snapshot(skill).isNull());
        }
        // Each skill has an epoch of its own, so making one skill stale leaves the runs of another
        // valid.
        EXPECT_NE(control->snapshot(VelmoSkill::capture),
                  control->snapshot(VelmoSkill::dayPlanning));
        EXPECT_TRUE(defaults->dictionaryRepresentation().isEmpty()) << "nothing is written back";
    }
}

TEST_F(VelmoSkillControlTest, StoredSwitchesReadBackAndOtherTypesReadAsOn)
{
    // Two real booleans are followed by a string and an integer that look like "off". Just the
    // boolean false switches a skill off; "false" and 0 are of another type and read as on, the
    // default.
    defaults->setBool(key(VelmoSkill::capture), false);
    defaults->setBool(key(VelmoSkill::inboxDigest), true);
    defaults->setString(key(VelmoSkill::dayPlanning), QStringLiteral("false"));
    defaults->setInteger(key(VelmoSkill::taskComments), 0);
    // Taken after the four values are stored, so the comparison at the end proves that reading
    // neither repairs nor removes the values of a wrong type.
    const QVariantMap before = defaults->dictionaryRepresentation();
    makeControl();

    EXPECT_FALSE(control->isEnabled(VelmoSkill::capture));
    EXPECT_EQ(control->state(VelmoSkill::capture), VelmoSkillState::disabled());
    EXPECT_TRUE(control->isEnabled(VelmoSkill::inboxDigest));
    EXPECT_TRUE(control->isEnabled(VelmoSkill::dayPlanning));
    EXPECT_TRUE(control->isEnabled(VelmoSkill::taskComments));
    EXPECT_EQ(defaults->dictionaryRepresentation(), before);
}

TEST_F(VelmoSkillControlTest, ARealSwitchChangeIsStoredAndStartsANewEpoch)
{
    makeControl();
    // Both spies start after the control is built, so they record just what the switch calls below
    // cause.
    QSignalSpy writes(defaults.get(), &UserDefaults::valueChanged);
    QSignalSpy changes(control.get(), &VelmoSkillControl::skillChanged);
    const QUuid first = control->snapshot(VelmoSkill::emailTask);

    // The skill is already on by default, so this call must change nothing. A write or a new epoch
    // here would make running work stale for no reason.
    control->setEnabled(true, VelmoSkill::emailTask);
    EXPECT_EQ(writes.count(), 0);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(control->snapshot(VelmoSkill::emailTask), first);

    control->setEnabled(false, VelmoSkill::emailTask);
    EXPECT_EQ(defaults->boolValue(key(VelmoSkill::emailTask)), false);
    EXPECT_FALSE(control->isEnabled(VelmoSkill::emailTask));
    EXPECT_EQ(control->state(VelmoSkill::emailTask), VelmoSkillState::disabled());
    const QUuid second = control->snapshot(VelmoSkill::emailTask);
    EXPECT_NE(second, first);
    // At least one notification is required rather than exactly one, and the assertion also
    // protects last() on the next line from an empty list.
    ASSERT_GE(changes.count(), 1);
    EXPECT_EQ(changes.last().at(0).value<VelmoSkill>(), VelmoSkill::emailTask);

    control->setEnabled(true, VelmoSkill::emailTask);
    EXPECT_EQ(defaults->boolValue(key(VelmoSkill::emailTask)), true);
    EXPECT_EQ(control->state(VelmoSkill::emailTask), VelmoSkillState::idle());
    // Switching back on starts a third epoch instead of returning to an earlier one, so a run
    // begun before the switch went off cannot become valid again.
    EXPECT_NE(control->snapshot(VelmoSkill::emailTask), second);
    // One write for off and one for on; the first call, which changed nothing, adds none.
    EXPECT_EQ(writes.count(), 2);
}

TEST_F(VelmoSkillControlTest, CancelWithoutARunStillShowsCancelled)
{
    makeControl();
    const QUuid before = control->snapshot(VelmoSkill::meetingTask);
    // With no run to stop, cancel still records the cancelled state and starts a new epoch, and it
    // does so for this skill alone.
    control->cancel(VelmoSkill::meetingTask);
    EXPECT_EQ(control->state(VelmoSkill::meetingTask), VelmoSkillState::cancelled());
    EXPECT_NE(control->snapshot(VelmoSkill::meetingTask), before);
    EXPECT_EQ(control->state(VelmoSkill::capture), VelmoSkillState::idle());
}

TEST_F(VelmoSkillControlTest, IdleAndUnavailableFollowTheLatestAvailabilityCheck)
{
    makeControl();
    control->setEnabled(false, VelmoSkill::capture);
    control->setEnabled(true, VelmoSkill::capture); // stores idle
    control->cancel(VelmoSkill::dayPlanning);       // stores cancelled
    QSignalSpy availability(control.get(), &VelmoSkillControl::availabilityChanged);

    // Changing the model does not notify the control; the refresh below is what makes it look.
    setModelAvailable(false);
    control->refreshAvailability();
    control->refreshAvailability();
    EXPECT_EQ(availability.count(), 1) << "an unchanged value notifies nobody";
    // A stored idle is shown as unavailable while the model is away, but a stored outcome such as
    // cancelled stays visible.
    EXPECT_EQ(control->state(VelmoSkill::capture), VelmoSkillState::unavailable());
    EXPECT_EQ(control->state(VelmoSkill::dayPlanning), VelmoSkillState::cancelled());

    setModelAvailable(true);
    control->refreshAvailability();
    // Idle comes back without touching the switch, so unavailable was worked out on reading and
    // had not replaced the stored state.
    EXPECT_EQ(control->state(VelmoSkill::capture), VelmoSkillState::idle());
}

TEST_F(VelmoSkillControlTest, ARunThatCannotStartReturnsNothingAtOnce)
{
    // The rows show the order of the checks. The switch comes first and costs no probe call.
    // Availability follows, either given or probed once. A cancelled caller is looked at after
    // that, which is why the fourth row still reads the probe once and leaves the model known as
    // available.
    const struct {
        const char* name;
        bool switchedOn;
        bool modelAvailable;
        // What the run is told about the model. In the second row it says unavailable although the
        // model is available, and the given value wins without a probe call.
        std::optional<bool> given;
        bool callerCancelled;
        VelmoSkillState state;
        int availabilityReads; // during the run
        // What the control should believe about the model after the run. The switched-off row does
        // not use it for a check, since that run stops before availability matters.
        bool lastKnownAvailable;
    } cases[] = {
        {"switched off", false, false, std::nullopt, false, VelmoSkillState::disabled(), 0, false},
        {"given as unavailable", true, true, false, false, VelmoSkillState::unavailable(), 0,
         false},
        {"model unavailable", true, false, std::nullopt, false, VelmoSkillState::unavailable(), 1,
         false},
        {"caller already cancelled", true, true, std::nullopt, true, VelmoSkillState::cancelled(),
         1, true},
        {"caller cancelled, given as available", true, false, true, true,
         VelmoSkillState::cancelled(), 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The control starts out knowing the opposite of what the run should leave behind.
        setModelAvailable(!c.lastKnownAvailable);
        makeControlOverAFreshStore();
        // Set after the control is built, so the control does not know this value until the run
        // probes it.
        setModelAvailable(c.modelAvailable);
        control->setEnabled(c.switchedOn, VelmoSkill::capture);
        CancellationSource caller;
        if (c.callerCancelled)
            caller.cancel();
        // Building the control has already used the probe once, so the count starts again for the
        // run.
        availabilityReads = 0;
        // The model is shared by all rows and its request list is compared with this starting
        // size.
        const qsizetype requestsBefore = model.requests().size();

        const QFuture<Reply> result = runCapture(c.given, noLimit, caller.token());
        // No events are processed before this check, so the future has to be finished when run()
        // returns. Stopping here also keeps result() below from blocking on an unfinished future.
        ASSERT_TRUE(result.isFinished());
        EXPECT_FALSE(result.result().has_value());
        EXPECT_EQ(control->state(VelmoSkill::capture), c.state);
        EXPECT_EQ(availabilityReads, c.availabilityReads);
        EXPECT_EQ(model.requests().size(), requestsBefore) << "the operation never starts";
        if (c.switchedOn) {
            // Cancel followed by off and on leaves another skill with a stored idle, whose shown
            // state depends on the last known availability. In the second row the control started
            // with available, the run was given unavailable, and so this skill now shows
            // unavailable.
            control->cancel(VelmoSkill::dayPlanning);
            control->setEnabled(false, VelmoSkill::dayPlanning);
            control->setEnabled(true, VelmoSkill::dayPlanning);
            EXPECT_EQ(control->state(VelmoSkill::dayPlanning), c.lastKnownAvailable
                                                                   ? VelmoSkillState::idle()
                                                                   : VelmoSkillState::unavailable())
                << "the run records what it found of the model";
        }
    }
}

TEST_F(VelmoSkillControlTest, TheOperationsOutcomeBecomesTheState)
{
    // The row with missing assets stays last, because the check after the loop looks at the mark
    // it leaves on the control.
    const struct {
        const char* name;
        LanguageModelAnswer reply;
        Reply result;
        VelmoSkillState state;
    } cases[] = {
        {"a value", JsonValue("Resposta"), QStringLiteral("Resposta"),
         VelmoSkillState::succeeded()},
        {"no value", JsonValue("  "), std::nullopt,
         VelmoSkillState::failed(AILocalTestFailure::invalidResponse)},
        {"refusal", failure(LanguageModelError::refusal), std::nullopt,
         VelmoSkillState::failed(AILocalTestFailure::refused)},
        {"guardrail", failure(LanguageModelError::guardrailViolation), std::nullopt,
         VelmoSkillState::failed(AILocalTestFailure::safetyRestriction)},
        {"busy", failure(LanguageModelError::concurrentRequests), std::nullopt,
         VelmoSkillState::failed(AILocalTestFailure::busy)},
        {"assets unavailable", failure(LanguageModelError::assetsUnavailable), std::nullopt,
         VelmoSkillState::unavailable()},
    };
    // One control serves all rows, so each run after the first also shows that an earlier outcome
    // does not block a new start.
    makeControl();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new spy for each row keeps the count at two per run instead of adding up over the
        // table.
        QSignalSpy changes(control.get(), &VelmoSkillControl::skillChanged);
        const QFuture<Reply> result = runCapture();
        // Running is visible as soon as run() returns, before the model has answered.
        EXPECT_EQ(control->state(VelmoSkill::capture), VelmoSkillState::running());
        // The reply can be given once a request is waiting, so the test waits for it instead of
        // assuming that it arrived during run().
        ASSERT_TRUE(TestSupport::waitFor([&] { return model.waitingCount() == 1; }, patienceMs));
        model.replyToWaiting(c.reply);
        ASSERT_TRUE(waitUntilFinished(result));
        EXPECT_EQ(result.result(), c.result);
        EXPECT_EQ(control->state(VelmoSkill::capture), c.state);
        EXPECT_EQ(changes.count(), 2) << "running, then the outcome";
    }
    // This skill has not run at all. It shows unavailable because the capture run recorded the
    // missing assets for the whole control, although the scripted model's own availability was not
    // changed.
    EXPECT_EQ(control->state(VelmoSkill::dayPlanning), VelmoSkillState::unavailable())
        << "a model found unavailable is unavailable for every skill";
}

TEST_F(VelmoSkillControlTest, AnOperationEndingWithoutAnyResultIsAnUnknownFailure)
{
    makeControl();
    // The lambda below holds a second share of the promise, so the promise goes away once the
    // control has released the operation too. The int shows that a run is not tied to text.
    auto abandoned = std::make_shared<QPromise<VelmoSkillResult<int>>>();
    abandoned->start();
    const QFuture<std::optional<int>> result =
        control->run<int>(VelmoSkill::dayPlanning, std::nullopt, noLimit,
                          [abandoned](CancellationToken) { return abandoned->future(); });
    abandoned.reset(); // the promise goes away unfinished: its future is cancelled
    ASSERT_TRUE(waitUntilFinished(result));
    EXPECT_FALSE(result.result().has_value());
    // The operation's own future being cancelled is not the same as a cancelled skill: nobody
    // asked to stop, so the run ends as a failure of unknown kind.
    EXPECT_EQ(control->state(VelmoSkill::dayPlanning),
              VelmoSkillState::failed(AILocalTestFailure::unknown));
}

TEST_F(VelmoSkillControlTest, TheTimeLimitEndsTheRunAndCancelsTheOperation)
{
    makeControl();
    // No reply is ever given, so the 20 ms limit is what can end this run.
    const QFuture<Reply> result = runCapture(std::nullopt, 20ms);
    ASSERT_TRUE(waitUntilFinished(result));
    EXPECT_FALSE(result.result().has_value());
    EXPECT_EQ(control->state(VelmoSkill::capture), VelmoSkillState::timedOut());
    EXPECT_EQ(control->state(VelmoSkill::capture).message(),
              QStringLiteral("Falha: tempo limite excedido"));
    // The model may see the cancellation after the caller has its empty result, so this is waited
    // for rather than checked at once.
    ASSERT_TRUE(TestSupport::waitFor([&] { return model.cancelledCount() == 1; }, patienceMs));
    EXPECT_EQ(model.waitingCount(), 0);
}

TEST_F(VelmoSkillControlTest, ALateValueAfterTheTimeLimitIsDropped)
{
    // The request stays with the model after the limit has passed, which makes a late reply
    // possible.
    model.setIgnoresCancellation(true);
    makeControl();
    const QFuture<Reply> result = runCapture(std::nullopt, 20ms);
    ASSERT_TRUE(waitUntilFinished(result));
    // True confirms that a request was still there to take the answer; without it the checks below
    // would prove nothing.
    EXPECT_TRUE(model.replyToWaiting(JsonValue("tarde")));
    // Lets queued continuations run first, so that a late value overwriting the state would show
    // up in the checks.
    QCoreApplication::processEvents();
    EXPECT_FALSE(result.result().has_value());
    EXPECT_EQ(control->state(VelmoSkill::capture), VelmoSkillState::timedOut());
}

TEST_F(VelmoSkillControlTest, MakingTheSkillStaleDuringARunKeepsTheControlsState)
{
    // The two states differ in the second row. The run ends inside setEnabled(false), so its
    // continuation sees disabled, and setEnabled(true) then leaves idle. Had the result waited for
    // the event loop, the continuation would have seen idle.
    const struct {
        const char* name;
        std::function<void(VelmoSkillControl&)> act;
        VelmoSkillState stateWhenReturned;
        VelmoSkillState state;
    } cases[] = {
        {"switched off", [](VelmoSkillControl& c) { c.setEnabled(false, VelmoSkill::capture); },
         VelmoSkillState::disabled(), VelmoSkillState::disabled()},
        {"switched off and on",
         [](VelmoSkillControl& c) {
             c.setEnabled(false, VelmoSkill::capture);
             c.setEnabled(true, VelmoSkill::capture);
         },
         VelmoSkillState::disabled(), VelmoSkillState::idle()},
        {"cancelled", [](VelmoSkillControl& c) { c.cancel(VelmoSkill::capture); },
         VelmoSkillState::cancelled(), VelmoSkillState::cancelled()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The first row leaves the switch off in the store, which would stop the next row's run
        // before it began.
        makeControlOverAFreshStore();
        // The model counts cancellations over all rows, so each row checks for an increase of one.
        const int cancelledBefore = model.cancelledCount();
        std::optional<VelmoSkillState> stateWhenReturned;
        const QFuture<Reply> result = runCapture().then([&](Reply reply) {
            // Read inside the continuation, because by the time the test itself looks, the action
            // may have moved the state on.
            stateWhenReturned = control->state(VelmoSkill::capture);
            return reply;
        });
        ASSERT_TRUE(TestSupport::waitFor([&] { return model.waitingCount() == 1; }, patienceMs));
        c.act(*control);
        ASSERT_TRUE(waitUntilFinished(result));
        EXPECT_FALSE(result.result().has_value());
        EXPECT_EQ(stateWhenReturned, c.stateWhenReturned)
            << "the caller already sees the state the control set";
        EXPECT_EQ(control->state(VelmoSkill::capture), c.state);
        EXPECT_EQ(model.cancelledCount(), cancelledBefore + 1) << "the operation is cancelled";
    }
}

TEST_F(VelmoSkillControlTest, ALateValueOfAStaleRunIsDropped)
{
    model.setIgnoresCancellation(true);
    makeControl();
    const QFuture<Reply> result = runCapture();
    ASSERT_TRUE(TestSupport::waitFor([&] { return model.waitingCount() == 1; }, patienceMs));
    // The run ends here although the model holds on to the request, so the caller does not depend
    // on the operation obeying its token.
    control->cancel(VelmoSkill::capture);
    ASSERT_TRUE(waitUntilFinished(result));
    // The value arrives in an epoch that the cancel has closed; it must reach neither the finished
    // future nor the state.
    model.replyToWaiting(JsonValue("tarde"));
    QCoreApplication::processEvents();
    EXPECT_FALSE(result.result().has_value());
    EXPECT_EQ(control->state(VelmoSkill::capture), VelmoSkillState::cancelled());
}

TEST_F(VelmoSkillControlTest, ACallerThatStopsWaitingLeavesTheSkillCancelled)
{
    makeControl();
    CancellationSource caller;
    const QFuture<Reply> result = runCapture(std::nullopt, noLimit, caller.token());
    ASSERT_TRUE(TestSupport::waitFor([&] { return model.waitingCount() == 1; }, patienceMs));
    // The caller's token ends the run in the same way as cancel() would: an empty result, the
    // cancelled state and a stopped operation.
    caller.cancel();
    ASSERT_TRUE(waitUntilFinished(result));
    EXPECT_FALSE(result.result().has_value());
    EXPECT_EQ(control->state(VelmoSkill::capture), VelmoSkillState::cancelled());
    EXPECT_EQ(model.cancelledCount(), 1) << "the operation is cancelled";
}

TEST_F(VelmoSkillControlTest, ACallerCancelledAfterTheValueArrivedDoesNotLeaveTheSkillRunning)
{
    makeControl();
    CancellationSource caller;
    const QFuture<Reply> result = runCapture(std::nullopt, noLimit, caller.token());
    ASSERT_TRUE(TestSupport::waitFor([&] { return model.waitingCount() == 1; }, patienceMs));
    model.replyToWaiting(JsonValue("Resposta")); // the value is there, not yet taken
    // No event processing by the test separates the reply from this cancel. The run has to settle
    // on one outcome, and the caller's cancellation wins over the value already delivered.
    caller.cancel();
    ASSERT_TRUE(waitUntilFinished(result));
    QCoreApplication::processEvents();
    EXPECT_FALSE(result.result().has_value());
    EXPECT_EQ(control->state(VelmoSkill::capture), VelmoSkillState::cancelled());
}

TEST_F(VelmoSkillControlTest, OverlappingRunsShareTheEpochAndTheLaterOutcomeWins)
{
    makeControl();
    // A second run of the same skill does not make the first stale, since starting a run opens no
    // new epoch.
    const QFuture<Reply> first = runCapture();
    const QFuture<Reply> second = runCapture();
    const QFuture<std::optional<QString>> other = control->run<QString>(
        VelmoSkill::taskComments, std::nullopt, noLimit, replyOperation(model));
    ASSERT_TRUE(TestSupport::waitFor([&] { return model.waitingCount() == 3; }, patienceMs));
    // Replies go to the longest waiting request, so the three answers below reach first, second
    // and other in that order.
    model.replyToWaiting(JsonValue("primeira"));
    ASSERT_TRUE(waitUntilFinished(first));
    EXPECT_EQ(first.result(), Reply(QStringLiteral("primeira")));
    // The first outcome is shown even though the second run is still waiting.
    EXPECT_EQ(control->state(VelmoSkill::capture), VelmoSkillState::succeeded());

    // A blank answer gives the second run a different outcome, so the change from succeeded to
    // failed shows that the later one replaced it.
    model.replyToWaiting(JsonValue(" "));
    ASSERT_TRUE(waitUntilFinished(second));
    EXPECT_EQ(control->state(VelmoSkill::capture),
              VelmoSkillState::failed(AILocalTestFailure::invalidResponse));

    // Another skill's run is not touched by this skill's cancel.
    control->cancel(VelmoSkill::capture);
    EXPECT_FALSE(other.isFinished());
    model.replyToWaiting(JsonValue("comentario"));
    ASSERT_TRUE(waitUntilFinished(other));
    EXPECT_EQ(other.result(), Reply(QStringLiteral("comentario")));
    EXPECT_EQ(control->state(VelmoSkill::taskComments), VelmoSkillState::succeeded());
}

TEST_F(VelmoSkillControlTest, CancelStopsEveryRunOfTheSkill)
{
    makeControl();
    const QFuture<Reply> first = runCapture();
    const QFuture<Reply> second = runCapture();
    ASSERT_TRUE(TestSupport::waitFor([&] { return model.waitingCount() == 2; }, patienceMs));
    control->cancel(VelmoSkill::capture);
    ASSERT_TRUE(waitUntilFinished(first));
    ASSERT_TRUE(waitUntilFinished(second));
    EXPECT_FALSE(first.result().has_value());
    EXPECT_FALSE(second.result().has_value());
    // Both operations received the cancellation, not just the one started last.
    EXPECT_EQ(model.cancelledCount(), 2);
    EXPECT_EQ(control->state(VelmoSkill::capture), VelmoSkillState::cancelled());
}

namespace {

// The control of an isolated process keeps its switches in the synthetic suite, the user's in
// the standard defaults.
int processControls(const QStringList&)
{
    // Has to come before any control or suite is used, so that the switches written below go to
    // memory.
    UserDefaults::useInMemoryStandardSuite();
    Platform::UnavailableLanguageModel model;
    const auto isolated = VelmoSkillControl::forProcess(true, model);
    // Each failed check has its own exit code from 3 to 7, which tells the parent test where the
    // child stopped.
    if (isolated->state(VelmoSkill::capture) != VelmoSkillState::unavailable())
        return 3; // this build's live model is never available
    isolated->setEnabled(false, VelmoSkill::capture);
    const UserDefaults& synthetic = UserDefaults::suite(VelmoSkillControl::syntheticSuiteName);
    if (synthetic.boolValue(key(VelmoSkill::capture)) != false)
        return 4;
    // The switch written by the isolated control must not appear in the user's settings.
    if (UserDefaults::standard().contains(key(VelmoSkill::capture)))
        return 5;
    const auto users = VelmoSkillControl::forProcess(false, model);
    // The capture switch is off in the synthetic suite at this point, so reading on shows that
    // this control looks elsewhere.
    if (!users->isEnabled(VelmoSkill::capture))
        return 6;
    users->setEnabled(false, VelmoSkill::capture);
    if (UserDefaults::standard().boolValue(key(VelmoSkill::capture)) != false)
        return 7;
    return 0;
}
// The test below starts the child with this same name.
ORV_CHILD_ENTRY(processControls, processControls);

} // namespace

TEST(VelmoSkillControlForProcess, AnIsolatedProcessUsesTheSyntheticSuiteAndTheUsersTheStandard)
{
    QProcess child;
    TestSupport::startChild(child, QStringLiteral("processControls"), {});
    // Waits at most 60000 ms, so a child that hangs fails the test instead of blocking it.
    ASSERT_TRUE(child.waitForFinished(60000));
    EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardError().toStdString();
}
