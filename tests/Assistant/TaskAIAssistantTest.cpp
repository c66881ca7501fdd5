/*
 * Asks the scripted model for a reply to a comment on a task and checks the prompt, the answer and
 * the state the skill ends in. The comment is trimmed first, and a blank one ends the run before a
 * request is made; otherwise the answer is trimmed and measured before it is handed over. Two
 * helpers keep the task's texts fixed, so that most checks vary only the comment, the answer or
 * the way the run ends.
 */
#include "Assistant/TaskAIAssistant.h"
#include "Assistant/VelmoSkillInstructions.h"
#include "Platform/LanguageModel/GenerationRequest.h"
#include "SkillOutcomeTable.h"

using namespace Assistant;
using namespace Platform;
using namespace std::chrono_literals;
using TestSupport::SkillHarness;

namespace {

// The arguments run title, details, status, comment, while the prompt puts the status before the
// details. All are strings, so the compiler won't notice a swap.
QFuture<std::optional<QString>> replyTo(const QString& comment, VelmoSkillContext context,
                                        CancellationToken caller = {})
{
    return TaskAIAssistant::reply(
        QStringLiteral("Enviar proposta"), QStringLiteral("Cliente pediu ate sexta"),
        QStringLiteral("Em progresso"), comment, context, std::move(caller));
}

std::optional<QString> replyWithAnswer(SkillHarness& harness, const QString& answer)
{
    // Queued before the run starts, so that the request finds its answer and isn't left waiting.
    harness.model.enqueueReply(JsonValue(answer));
    const auto result = replyTo(QStringLiteral("E agora?"), harness.context());
    EXPECT_TRUE(TestSupport::waitUntilFinished(result));
    return result.result();
}

} // namespace

TEST(TaskAIAssistant, RunOutcomes)
{
    // The value type is spelled out because it can't be deduced from a braced list of cases or
    // from a lambda. In the last case the model is asked and reports its assets gone; that ends as
    // unavailable, not as a failure, just as when the model is unavailable from the start.
    TestSupport::expectOutcomes<QString>(
        VelmoSkill::taskComments,
        {
            {"accepted",
             {JsonValue("Mande hoje.")},
             QStringLiteral("Mande hoje."),
             VelmoSkillState::succeeded()},
            {"rejected",
             {JsonValue(" \n ")},
             std::nullopt,
             VelmoSkillState::failed(AILocalTestFailure::invalidResponse)},
            {"slow past the limit",
             {},
             std::nullopt,
             VelmoSkillState::timedOut(),
             true,
             false,
             20ms},
            {"cancelled", {}, std::nullopt, VelmoSkillState::cancelled(), true, true},
            {"unavailable", {}, std::nullopt, VelmoSkillState::unavailable(), false},
            {"guardrail",
             {failure(LanguageModelError::guardrailViolation)},
             std::nullopt,
             VelmoSkillState::failed(AILocalTestFailure::safetyRestriction)},
            {"assets gone",
             {failure(LanguageModelError::assetsUnavailable)},
             std::nullopt,
             VelmoSkillState::unavailable()},
        },
        [](VelmoSkillContext context, CancellationToken caller) {
            // The comment must have visible text: a blank one sends no request, and the cancel
            // case waits for one before it cancels.
            return replyTo(QStringLiteral("Como sigo?"), context, std::move(caller));
        });
}

TEST(TaskAIAssistant, ABlankCommentOpensNoSession)
{
    SkillHarness harness;
    const auto result = replyTo(QStringLiteral("  \n\t "), harness.context());
    ASSERT_TRUE(TestSupport::waitUntilFinished(result));
    EXPECT_EQ(result.result(), std::nullopt);
    EXPECT_TRUE(harness.model.requests().isEmpty());
}

TEST(TaskAIAssistant, ThePromptCarriesTheTaskAndTheTrimmedComment)
{
    SkillHarness harness;
    harness.model.enqueueReply(JsonValue("Ok."));
    // Longer than an ordinary status, to show that the prompt carries all 40 characters, whereas
    // the title of 400 is cut to 300. The empty details keep their label in the prompt.
    const QString longStatus(40, QLatin1Char('s'));
    const auto result =
        TaskAIAssistant::reply(QString(400, QLatin1Char('t')), QString(), longStatus,
                               QStringLiteral("  Devo ligar?  \n"), harness.context());
    ASSERT_TRUE(TestSupport::waitUntilFinished(result));
    ASSERT_EQ(harness.model.requests().size(), 1);
    const GenerationRequest& request = harness.model.requests().front();
    EXPECT_EQ(request.prompt, QStringLiteral("Tarefa: ") + QString(300, QLatin1Char('t')) +
                                  QStringLiteral("\nStatus: ") + longStatus +
                                  QStringLiteral("\nDetalhes: \n\nComentario do usuario:\nDevo "
                                                 "ligar?\n\nResponda de forma util e curta."));
    // The role takes the first three lines and the line about untrusted content must come last.
    const QStringList lines = request.instructions.split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines.back(), untrustedContentLine());
    EXPECT_FALSE(request.schema);
    EXPECT_EQ(request.options, GenerationOptions{});
}

TEST(TaskAIAssistant, AnAnswerIsTrimmedAndRefusedWhenTooLong)
{
    struct Case {
        const char* name;
        QString answer;
        std::optional<QString> expected;
    };
    // The limit is inclusive: 1500 characters pass and 1501 are refused outright, not shortened to
    // fit.
    const QString limit(1500, QLatin1Char('a'));
    const std::vector<Case> cases = {
        {"at the limit", limit, limit},
        {"over it", limit + QLatin1Char('a'), std::nullopt},
        {"in blank lines", QStringLiteral("\n\n  Ligue amanha.  \n"),
         QStringLiteral("Ligue amanha.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new harness for each case, so no reply or skill state carries over from the one
        // before.
        SkillHarness harness;
        EXPECT_EQ(replyWithAnswer(harness, c.answer), c.expected);
    }
}
