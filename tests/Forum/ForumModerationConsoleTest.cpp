/*
 * Tests moderation without widgets: the action form, the labels and the day bounds as plain
 * values, then the console over a real presentation model and a fake repository. In the console
 * tests no reply arrives by itself. A call on the console or the model leaves a request waiting,
 * and the test settles it by name with answer or fail, so the test picks the moment and the order
 * of the replies. A complete queue load takes two replies, the cases and then the history, and the
 * history is asked for only after a queue reply the model still wants.
 */
#include "Forum/ForumModerationConsole.h"
#include "FakeForumRepository.h"
#include "Forum/ForumModerationActionForm.h"
#include "Forum/ForumModerationDays.h"
#include "Forum/ForumModerationLabels.h"
#include "ForumRecords.h"
#include "Platform/Core/Clock.h"

#include <QSet>

using namespace ForumTesting;
using Error = ForumRepositoryError::Kind;
using ModerationKind = ForumModerationPhase::Kind;
using ContextKind = ForumDetailPhase::Kind;
using Command = ForumModerationCommand;

namespace {

// One text covers both a missing context and a bad justification, so the table below needs only a
// yes or no for each row.
const QString justifyFirst = QStringLiteral("Carregue o contexto e informe um motivo válido");
const ForumDetailPhase loadedContext = ForumDetailPhase::of(ContextKind::loaded);

// The kind is held twice, on the case and on its report's target. Both are set, or the case would
// contradict itself.
ForumModerationCase caseAbout(ForumTargetKind kind)
{
    ForumModerationCase made = moderationCase(QStringLiteral("Oferta suspeita"));
    made.targetKind = kind;
    made.report.target.kind = kind;
    return made;
}

TEST(ForumModerationActionFormTest, ACommentsCaseOffersEightCommandsAndAPostsOrProfilesAllTen)
{
    // Vectors compare element by element, so the form must offer the commands in the order of this
    // list as well as the right ones.
    const std::vector<Command> all(ForumLabels::moderationCommands.begin(),
                                   ForumLabels::moderationCommands.end());
    std::vector<Command> withoutLocks = all;
    std::erase_if(withoutLocks, [](Command command) {
        return command == Command::lockComments || command == Command::unlockComments;
    });
    EXPECT_EQ(ForumModerationActionForm(caseAbout(ForumTargetKind::comment)).availableCommands(),
              withoutLocks);
    // Ten commands less the two comment locks leave eight. The literal catches a change in the
    // shared list, which the comparison above would follow silently.
    EXPECT_EQ(withoutLocks.size(), 8u);
    EXPECT_EQ(ForumModerationActionForm(caseAbout(ForumTargetKind::post)).availableCommands(), all);
    EXPECT_EQ(ForumModerationActionForm(caseAbout(ForumTargetKind::profile)).availableCommands(),
              all);
    QStringList destructive;
    for (const Command command : all)
        if (ForumModerationActionForm::isDestructive(command))
            destructive << ForumLabels::command(command);
    EXPECT_EQ(
        destructive,
        (QStringList{QStringLiteral("Ocultar conteúdo"), QStringLiteral("Bloquear comentários"),
                     QStringLiteral("Remover com tombstone"), QStringLiteral("Suspender perfil"),
                     QStringLiteral("Bloquear perfil")}));
}

// The rows vary the reason under a loaded context, or the context under a reason that passes.
// Outer white space does not count towards the minimum: four spaces and "abc" are seven characters
// but still three letters, so they are refused.
TEST(ForumModerationActionFormTest,
     TheActionWaitsForALoadedContextAndAJustificationOfFourToEightHundred)
{
    const struct {
        const char* name;
        QString reason;
        ForumDetailPhase phase;
        bool allowed;
    } cases[] = {
        {"three letters", QStringLiteral("abc"), loadedContext, false},
        {"four spaces and three letters", QStringLiteral("    abc"), loadedContext, false},
        {"three letters between line breaks", QStringLiteral("\nabc\n"), loadedContext, false},
        {"four letters", QStringLiteral("abcd"), loadedContext, true},
        {"800 characters", QString(800, u'a'), loadedContext, true},
        {"801 characters", QString(801, u'a'), loadedContext, false},
        {"idle", QStringLiteral("abcd"), ForumDetailPhase::of(ContextKind::idle), false},
        {"loading", QStringLiteral("abcd"), ForumDetailPhase::of(ContextKind::loading), false},
        {"offline", QStringLiteral("abcd"), ForumDetailPhase::of(ContextKind::offline), false},
        {"permission", QStringLiteral("abcd"), ForumDetailPhase::permission(QStringLiteral("x")),
         false},
        {"failure", QStringLiteral("abcd"), ForumDetailPhase::failure(QStringLiteral("x")), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ForumModerationActionForm form(caseAbout(ForumTargetKind::post));
        form.setReason(c.reason);
        EXPECT_EQ(form.disabledReason(c.phase),
                  c.allowed ? std::nullopt : std::optional(justifyFirst));
        // The counter takes the text as typed, unlike the minimum: a line break on each side of
        // "abc" shows 5/800 although the form sees three letters. 800 is still within the limit
        // and 801 is over it.
        EXPECT_EQ(form.counter().isOverLimit(), c.reason.size() > 800);
        EXPECT_EQ(form.counter().text(), QString::number(c.reason.size()) + QStringLiteral("/800"));
    }
}

TEST(ForumModerationActionFormTest, AFailedAttemptKeepsTheInputAndTheKeyForTheRetry)
{
    ForumModerationActionForm form(caseAbout(ForumTargetKind::post));
    EXPECT_EQ(form.command(), Command::dismissReport);
    form.setCommand(Command::hideContent);
    form.setReason(QStringLiteral("  Golpe evidente "));
    EXPECT_TRUE(form.needsConfirmation());
    // Starting hands out the request and marks the form as applying until applyFinished is called.
    // In between, even a valid reason and a loaded context give a disabled reason, which stops a
    // second send.
    const ForumModerationRequest first = form.startApplying();
    EXPECT_EQ(form.disabledReason(loadedContext),
              QStringLiteral("Aguarde a ação de moderação terminar"));
    EXPECT_EQ(first.caseID, form.moderationCase().report.id);
    EXPECT_EQ(first.reason, QStringLiteral("  Golpe evidente ")) << "sent as typed";
    // The sample case carries version 4. The request repeats it so that a target changed in the
    // meantime can be told from the one the moderator saw.
    EXPECT_EQ(first.expectedTargetVersion, 4);
    form.applyFinished(false);
    EXPECT_EQ(form.errorMessage(),
              QStringLiteral("A ação não foi aplicada. Recarregue a fila para tratar conflitos."));
    EXPECT_EQ(form.command(), Command::hideContent);
    EXPECT_EQ(form.reason(), QStringLiteral("  Golpe evidente "));
    EXPECT_EQ(form.disabledReason(loadedContext), std::nullopt);

    const ForumModerationRequest retry = form.startApplying();
    EXPECT_EQ(retry, first);
    // The key is compared on its own too, so this check does not depend on which fields the
    // request's equality covers. A repeated key lets a receiver recognise the retry as the same
    // action.
    EXPECT_EQ(retry.idempotencyKey, first.idempotencyKey);
    EXPECT_TRUE(form.errorMessage()) << "the earlier message stays during the retry";
    EXPECT_NE(ForumModerationActionForm(form.moderationCase()).idempotencyKey(),
              first.idempotencyKey)
        << "a new sheet takes a new key";
}

TEST(ForumModerationLabelsTest, EveryStatusCommandAndHistoryKindHasItsOwnTitle)
{
    QStringList statuses;
    for (const ForumReportStatus status : ForumLabels::reportStatuses)
        statuses << ForumLabels::reportStatus(status);
    EXPECT_EQ(statuses, (QStringList{QStringLiteral("Aberta"), QStringLiteral("Em análise"),
                                     QStringLiteral("Dispensada"), QStringLiteral("Resolvida")}));
    // A set drops duplicates, so two commands sharing a title would bring the size below ten.
    QSet<QString> commands;
    for (const Command command : ForumLabels::moderationCommands)
        commands.insert(ForumLabels::command(command));
    EXPECT_EQ(commands.size(), 10);
    QSet<QString> kinds;
    // The loop walks the numeric values from 0 to roleChange. A kind declared after roleChange
    // would go unchecked until this bound is moved.
    for (int kind = 0; kind <= int(ForumModerationActionKind::roleChange); ++kind)
        kinds.insert(ForumLabels::actionKind(ForumModerationActionKind(kind)));
    EXPECT_EQ(kinds.size(), 11);
    // A single kind without a title would still count as one distinct entry, so the size alone
    // would not show it.
    EXPECT_FALSE(kinds.contains(QString()));
    EXPECT_EQ(ForumLabels::actionKind(ForumModerationActionKind::roleChange),
              QStringLiteral("Função administrativa alterada"));
}

TEST(ForumModerationDaysTest, TheBoundsAreTheFirstMomentAndTheLastSecondOfTheLocalDay)
{
    const QTimeZone zone = TestSupport::zone("America/Sao_Paulo");
    // 00:30, 09:30 and 23:30 on the same day must all give the same two bounds, 00:00:00 and
    // 23:59:59.
    for (const int hour : {0, 9, 23}) {
        SCOPED_TRACE(hour);
        const QDateTime moment = TestSupport::inSaoPaulo(2026, 10, 1, hour, 30);
        EXPECT_EQ(ForumModerationDays::startOfDay(moment, zone),
                  TestSupport::midnightInSaoPaulo(2026, 10, 1));
        EXPECT_EQ(ForumModerationDays::endOfDay(moment, zone),
                  TestSupport::inSaoPaulo(2026, 10, 1, 23, 59, 59));
    }
    // 02:00 UTC is still the evening before in São Paulo.
    EXPECT_EQ(ForumModerationDays::startOfDay(TestSupport::utc(2026, 10, 2, 2), zone),
              TestSupport::midnightInSaoPaulo(2026, 10, 1));
}

class ForumModerationConsoleTest : public ::testing::Test {
protected:
    // The reload is settled as a moderator's session with an empty feed, so every test starts with
    // the right to moderate. Clearing the log leaves only the requests the test itself causes.
    ForumModerationConsoleTest()
    {
        ForumProfile moderator = profile();
        moderator.role = ForumRole::moderator;
        model.reload();
        repository.answer(QStringLiteral("currentSession"), signedIn(moderator));
        repository.answer(QStringLiteral("fetchPosts"), page({}));
        repository.log.clear();
        connect();
    }
    void connect()
    {
        // The lambda has no context object. It can hold the fixture because the console, whose end
        // also ends the connection, is a member of it.
        QObject::connect(&console, &ForumModerationConsole::dismissRequested,
                         [this] { ++dismissals; });
    }
    void answerQueue(std::vector<ForumModerationCase> cases)
    {
        repository.answer(queue, std::move(cases));
        repository.answer(history, std::vector<ForumModerationAction>{});
    }

    // Members are built from top to bottom and destroyed in reverse: the model needs the clock and
    // the repository, and the console needs the model.
    Platform::ManualClock clock{created};
    FakeForumRepository repository;
    ForumPresentationModel model{repository, clock};
    ForumModerationConsole console{model};
    ForumModerationCase reported = moderationCase(QStringLiteral("Oferta suspeita"));
    int dismissals = 0;
};

TEST_F(ForumModerationConsoleTest, ItOpensOnTheOpenReportsAndReloadsOnlyOnAChangedQuery)
{
    const ForumModerationQuery open{ForumReportStatus::open, std::nullopt, std::nullopt,
                                    std::nullopt};
    EXPECT_EQ(console.query(), open);
    console.shown();
    // The phase changes as soon as the request is made, before any reply.
    EXPECT_EQ(model.moderationPhase(), ForumModerationPhase::of(ModerationKind::loading));
    EXPECT_EQ(repository.argumentsOf<ForumModerationQuery>(queue), open);
    answerQueue({reported});

    console.setQuery(open);
    EXPECT_EQ(repository.count(queue), 1) << "the same value does not reload";
    ForumModerationQuery spam = open;
    spam.reason = ForumReportReason::spam;
    console.setQuery(spam);
    EXPECT_EQ(repository.count(queue), 2);
    EXPECT_EQ(repository.argumentsOf<ForumModerationQuery>(queue), spam);
    answerQueue({});
    EXPECT_EQ(model.moderationPhase(), ForumModerationPhase::of(ModerationKind::empty));
    // A retry repeats the query now in force, here the spam filter, not the one the console opened
    // with.
    console.retry();
    EXPECT_EQ(repository.argumentsOf<ForumModerationQuery>(queue), spam);
}

TEST_F(ForumModerationConsoleTest, AFailedQueueClosesTheActionSheetButAFailedActionDoesNot)
{
    console.shown();
    answerQueue({reported});
    console.select(reported);
    // Left empty until the continuation runs, so comparing it with false also proves that the
    // future finished.
    std::optional<bool> applied;
    console
        .apply(
            {reported.id(), Command::warnAuthor, QStringLiteral("Aviso"), 4, QUuid::createUuid()})
        .then([&](bool result) { applied = result; });
    repository.fail<ForumModerationAction>(action, Error::conflict);
    EXPECT_EQ(applied, false);
    EXPECT_EQ(console.selectedCase(), reported) << "the sheet stays open with its input";

    console.retry();
    repository.fail<std::vector<ForumModerationCase>>(queue, Error::serverFailure);
    EXPECT_EQ(model.moderationPhase(),
              ForumModerationPhase::failure(
                  ForumRepositoryError::of(Error::serverFailure).description()));
    EXPECT_FALSE(console.selectedCase());
    // Only the sheet closes on a failed queue. The console stays open, so the moderator can retry
    // from it.
    EXPECT_EQ(dismissals, 0);
}

TEST_F(ForumModerationConsoleTest, ASessionThatLosesModerationClosesTheSheetAndTheConsole)
{
    console.shown();
    answerQueue({reported});
    console.select(reported);
    model.loadModerationContext(reported.id());
    // The refusal comes from the context request alone, after a queue that loaded well. That is
    // enough to clear the selection and ask once for the console to be dismissed.
    repository.fail<ForumPostDetail>(context, Error::forbidden);
    EXPECT_FALSE(console.selectedCase());
    EXPECT_EQ(dismissals, 1);
}

TEST_F(ForumModerationConsoleTest, ClosingEmptiesTheModelsModerationAndDropsLateReplies)
{
    console.shown();
    answerQueue({reported});
    // Two requests, a second queue load and a context, are left waiting when the console closes.
    // Their replies come afterwards and must not refill the emptied model.
    model.loadModeration(console.query());
    model.loadModerationContext(reported.id());
    console.closed();
    repository.answer(queue, std::vector{reported});
    // A dropped queue reply must not set off the history request that normally follows it.
    EXPECT_FALSE(repository.waiting(history));
    repository.answer(context, ForumPostDetail{post(QStringLiteral("Tardia")), {}});
    EXPECT_TRUE(model.moderationCases().empty());
    EXPECT_TRUE(model.moderationHistory().empty());
    EXPECT_EQ(model.moderationPhase(), ForumModerationPhase::of(ModerationKind::idle));
    EXPECT_FALSE(model.moderationContext());
    EXPECT_EQ(model.moderationContextPhase(), ForumDetailPhase::of(ContextKind::idle));
}

} // namespace
