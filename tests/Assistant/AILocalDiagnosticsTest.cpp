/*
 * Checks a self-test of the local language model, from whether it may run to what is announced at
 * its end. A test run starts a generation and a deadline side by side, and the first to finish
 * sets the final state and cancels both. `ManualJobs` gives the diagnostics model promises that
 * the test finishes by hand, so either job can win without real waiting. The runtime tests use a
 * scripted language model instead, to check availability, the request sent and how the answer is
 * judged.
 */
#include "Assistant/AILocalDiagnosticsModel.h"
#include "Assistant/AILocalDiagnosticsRuntime.h"
#include "Platform/Core/Result.h"
#include "Platform/Json/JsonValue.h"
#include "Platform/LanguageModel/GenerationRequest.h"
#include "Platform/LanguageModel/ScriptedLanguageModel.h"

#include "TestWait.h"
#include <QPromise>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

using namespace Assistant;
using namespace Platform;
using Status = AILocalAvailability::Status;
using State = AILocalDiagnosticsState;

namespace {

using Outcome = Result<void, std::error_code>;

// The second value tells whether Portuguese is supported: true, false, or empty when that is not
// known. Only true makes the model usable.
const AILocalAvailability usable{Status::available, true};

// A test whose generation and deadline the test settles by hand.
struct ManualJobs {
    // Read anew each time the model asks, so a test can change it after `makeModel` and see when
    // the model looks again.
    AILocalAvailability availability = usable;
    // Empty until the first start. The promise is kept here because a `QPromise` destroyed before
    // it finishes cancels its future, which would end the job behind the test's back.
    std::shared_ptr<QPromise<Outcome>> generation;
    std::shared_ptr<QPromise<void>> deadline;
    int generations = 0;
    // Copies of the tokens handed to the jobs, kept so a test can see whether the model cancelled
    // them.
    CancellationToken generationToken;
    CancellationToken deadlineToken;

    // The callables hold `this`, so these jobs must outlive the model; the tests declare them
    // first, which destroys them last.
    std::unique_ptr<AILocalDiagnosticsModel> makeModel()
    {
        return std::make_unique<AILocalDiagnosticsModel>(
            [this] { return availability; },
            [this](CancellationToken token) {
                ++generations;
                generationToken = token;
                generation = std::make_shared<QPromise<Outcome>>();
                // Started but left without a result, the future stays unfinished until the test
                // settles it.
                generation->start();
                return generation->future();
            },
            [this](CancellationToken token) {
                deadlineToken = token;
                deadline = std::make_shared<QPromise<void>>();
                deadline->start();
                return deadline->future();
            });
    }
};

// The result goes in before `finish()`, since a finished promise takes no more results. Events are
// then processed so that a reaction queued in the event loop has run when this returns.
void settle(QPromise<Outcome>& promise, Outcome outcome)
{
    promise.addResult(std::move(outcome));
    promise.finish();
    QCoreApplication::processEvents();
}

} // namespace

TEST(AILocalAvailability, TheDisabledReasonIsAbsentOnlyForAUsableModel)
{
    const QString notConfirmed =
        QStringLiteral("O sistema não confirmou suporte a Português do Brasil para este teste.");
    struct Case {
        AILocalAvailability availability;
        std::optional<QString> reason;
    };
    // An available model whose Portuguese support is denied and one where it is unknown give the
    // same reason. The other statuses give their own reason, with the support left empty.
    const std::vector<Case> cases = {
        {usable, std::nullopt},
        {{Status::available, false}, notConfirmed},
        {{Status::available, std::nullopt}, notConfirmed},
        {{Status::intelligenceNotEnabled, std::nullopt},
         QStringLiteral("Habilite o modelo local do sistema e depois atualize este diagnóstico.")},
        {{Status::unsupportedSystem, std::nullopt},
         QStringLiteral("Este diagnóstico precisa de uma versão mais recente do sistema.")},
        {{Status::frameworkUnavailable, std::nullopt},
         QStringLiteral("Este build não inclui suporte a um modelo local.")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.availability.disabledReason(), c.reason);
}

TEST(AILocalDiagnosticsRuntime, AvailabilityAsksForPortugueseOnlyWhenAvailable)
{
    ScriptedLanguageModel model;
    EXPECT_EQ(AILocalDiagnosticsRuntime::availability(model), usable);
    // With English alone the model is still available, but the support becomes false instead of
    // true.
    model.setSupportedLocales({QStringLiteral("en_US")});
    EXPECT_EQ(AILocalDiagnosticsRuntime::availability(model),
              (AILocalAvailability{Status::available, false}));
    struct Case {
        LanguageModelUnavailableReason reason;
        Status status;
    };
    for (const Case& c :
         {Case{LanguageModelUnavailableReason::deviceNotEligible, Status::deviceNotEligible},
          Case{LanguageModelUnavailableReason::appleIntelligenceNotEnabled,
               Status::intelligenceNotEnabled},
          Case{LanguageModelUnavailableReason::modelNotReady, Status::modelNotReady},
          Case{LanguageModelUnavailableReason::frameworkUnavailable, Status::frameworkUnavailable},
          Case{LanguageModelUnavailableReason::other, Status::unknown}}) {
        // The model still lists only English here, so asking about Portuguese would give false.
        // The empty value expected shows that an unavailable model is not asked.
        model.setAvailability(LanguageModelAvailability::unavailable(c.reason));
        EXPECT_EQ(AILocalDiagnosticsRuntime::availability(model),
                  (AILocalAvailability{c.status, std::nullopt}));
    }
}

TEST(AILocalDiagnosticsRuntime, OnlyTheDigitTwoPasses)
{
    struct Case {
        const char* name;
        LanguageModelAnswer answer;
        State expected;
    };
    // Blanks and line breaks around the answer are dropped, but what is left must be exactly the
    // digit: "2." fails although it is the right number. Errors from the model keep their own
    // failure and do not become `invalidResponse`.
    const std::vector<Case> cases = {
        {"two in blanks", JsonValue(" \n2\n "), State::succeeded()},
        {"two with a full stop", JsonValue("2."),
         State::failed(AILocalTestFailure::invalidResponse)},
        {"the word", JsonValue("dois"), State::failed(AILocalTestFailure::invalidResponse)},
        {"refused", failure(LanguageModelError::refusal),
         State::failed(AILocalTestFailure::refused)},
        {"locale", failure(LanguageModelError::unsupportedLanguageOrLocale),
         State::failed(AILocalTestFailure::unsupportedLanguage)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedLanguageModel model;
        model.enqueueReply(c.answer);
        AILocalDiagnosticsModel diagnostics(model);
        diagnostics.startTest();
        // The state changes within `startTest` itself, while the answer arrives later through the
        // event loop, so `running` can be seen here before the wait.
        EXPECT_EQ(diagnostics.state(), State::running());
        ASSERT_TRUE(TestSupport::waitFor([&] { return !diagnostics.isRunning(); },
                                         TestSupport::patienceMs));
        EXPECT_EQ(diagnostics.state(), c.expected);
        ASSERT_EQ(model.requests().size(), 1);
        const GenerationRequest& request = model.requests().front();
        EXPECT_EQ(request.instructions, AILocalDiagnosticsRuntime::instructions);
        EXPECT_EQ(request.prompt,
                  QStringLiteral("Quanto é um mais um? Responda apenas com o algarismo 2."));
        // Greedy sampling takes the likeliest token each time, so no temperature is set, and
        // sixteen tokens are ample for one digit.
        EXPECT_EQ(request.options.sampling, GenerationOptions::Sampling::greedy);
        EXPECT_EQ(request.options.temperature, std::nullopt);
        EXPECT_EQ(request.options.maximumResponseTokens, 16);
    }
}

TEST(AILocalDiagnosticsModel, AnUnusableModelFailsTheTestBeforeAnyJob)
{
    for (const AILocalAvailability& availability :
         {AILocalAvailability{Status::available, false},
          AILocalAvailability{Status::available, std::nullopt},
          AILocalAvailability{Status::modelNotReady, std::nullopt}}) {
        ManualJobs jobs;
        jobs.availability = availability;
        const auto model = jobs.makeModel();
        model->startTest();
        // The state goes straight to failed, without passing through `running`, and the count
        // below shows that the generation was never called.
        EXPECT_EQ(model->state(), State::failed(AILocalTestFailure::unavailable));
        EXPECT_EQ(jobs.generations, 0);
    }
}

TEST(AILocalDiagnosticsModel, TheFirstJobToFinishDecides)
{
    struct Case {
        const char* name;
        std::function<void(ManualJobs&, AILocalDiagnosticsModel&)> act;
        State expected;
    };
    // Each `act` ends the run in one way: through the generation, through the deadline or through
    // the user. A generation that reports `operation_canceled` counts as cancelled, not as failed.
    const std::vector<Case> cases = {
        {"passes",
         [](ManualJobs& j, AILocalDiagnosticsModel&) { settle(*j.generation, Outcome()); },
         State::succeeded()},
        {"fails",
         [](ManualJobs& j, AILocalDiagnosticsModel&) {
             settle(*j.generation, failure(make_error_code(LanguageModelError::rateLimited)));
         },
         State::failed(AILocalTestFailure::rateLimited)},
        {"generation cancelled by itself",
         [](ManualJobs& j, AILocalDiagnosticsModel&) {
             settle(*j.generation, failure(std::make_error_code(std::errc::operation_canceled)));
         },
         State::cancelled()},
        {"limit reached",
         [](ManualJobs& j, AILocalDiagnosticsModel&) {
             // The deadline carries no value, so finishing it is the whole signal; the events let
             // the model take notice.
             j.deadline->finish();
             QCoreApplication::processEvents();
         },
         State::timedOut()},
        {"cancelled by the user", [](ManualJobs&, AILocalDiagnosticsModel& m) { m.cancelTest(); },
         State::cancelled()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ManualJobs jobs;
        const auto model = jobs.makeModel();
        model->startTest();
        ASSERT_EQ(model->state(), State::running());
        c.act(jobs, *model);
        EXPECT_EQ(model->state(), c.expected);
        // Both tokens are cancelled whichever job won, even that of the job already finished.
        EXPECT_TRUE(jobs.generationToken.isCancelled() && jobs.deadlineToken.isCancelled())
            << "the outcome stops both jobs";

        // Whatever the other job does later changes nothing.
        if (!jobs.generation->future().isFinished())
            settle(*jobs.generation, Outcome());
        // Only a job that `act` left open is finished here, as a promise can finish once. When the
        // limit was reached, the deadline is already done and just the generation is settled late.
        if (!jobs.deadline->future().isFinished())
            jobs.deadline->finish();
        QCoreApplication::processEvents();
        EXPECT_EQ(model->state(), c.expected);
    }
}

TEST(AILocalDiagnosticsModel, WhileRunningStartAndRefreshDoNothing)
{
    ManualJobs jobs;
    const auto model = jobs.makeModel();
    // Cancelling before any start must leave the state idle, not turn it into cancelled.
    model->cancelTest();
    EXPECT_EQ(model->state(), State::idle()) << "no test in flight";
    model->startTest();
    // The changed availability makes both calls telling: had the second start or the refresh gone
    // through, the count or the stored availability would differ.
    jobs.availability = {Status::modelNotReady, std::nullopt};
    model->startTest();
    model->refreshAvailability();
    EXPECT_EQ(jobs.generations, 1);
    EXPECT_EQ(model->availability(), usable);
    model->cancelTest();
    // Once the run is over the same refresh works, and the status changed during the run is picked
    // up.
    model->refreshAvailability();
    EXPECT_EQ(model->availability().status, Status::modelNotReady);
}

TEST(AILocalDiagnosticsModel, LeavingTheSectionForgetsTheTest)
{
    ManualJobs jobs;
    const auto model = jobs.makeModel();
    model->startTest();
    // Unlike `cancelTest`, this leaves idle and not cancelled, though it stops the generation just
    // the same.
    model->resetToIdle();
    EXPECT_EQ(model->state(), State::idle());
    EXPECT_TRUE(jobs.generationToken.isCancelled());
    // A success that comes after the reset is dropped; otherwise the forgotten test would show a
    // result again.
    settle(*jobs.generation, Outcome());
    EXPECT_EQ(model->state(), State::idle());
}

TEST(AILocalDiagnosticsState, AnnouncementsAndMessages)
{
    EXPECT_EQ(State::idle().message(), QStringLiteral("Nenhum teste executado nesta sessão."));
    // Called on the new state with the previous one as argument. Only the step from running to an
    // outcome is announced, and only when the flag is true; a start, an unchanged state and a
    // return to idle stay silent.
    EXPECT_EQ(State::running().accessibilityAnnouncement(State::idle(), true), std::nullopt);
    EXPECT_EQ(State::succeeded().accessibilityAnnouncement(State::running(), true),
              State::succeeded().message());
    EXPECT_EQ(State::succeeded().accessibilityAnnouncement(State::running(), false), std::nullopt);
    EXPECT_EQ(State::cancelled().accessibilityAnnouncement(State::cancelled(), true), std::nullopt);
    EXPECT_EQ(State::idle().accessibilityAnnouncement(State::succeeded(), true), std::nullopt);
    EXPECT_EQ(State::failed(AILocalTestFailure::unknown).message(),
              QStringLiteral("Não foi possível concluir o teste. Nenhum detalhe interno do erro "
                             "foi exibido ou registrado."));
}
