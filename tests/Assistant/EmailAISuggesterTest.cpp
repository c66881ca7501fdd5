/*
 * Covers the suggestions that EmailAISuggester makes from an e-mail or a meeting. Both entry
 * points take a skill context and a cancellation token, and give a future that holds a result or
 * nothing. The first test runs both through one table of outcomes, the second calls validated()
 * directly on raw answers, and the third inspects the prompts the model received. What separates
 * the last two is that input texts are cut to a limit, while an answer that is too long is
 * rejected.
 */
#include "Assistant/EmailAISuggester.h"
#include "Assistant/CoreAIEmailSuggester.h"
#include "Assistant/VelmoSkillInstructions.h"
#include "Platform/LanguageModel/GenerationRequest.h"
#include "SkillOutcomeTable.h"

using namespace Assistant;
using namespace Platform;
using namespace std::chrono_literals;
using TestSupport::SkillHarness;

namespace {

// Takes the priority as a string so that the cases can send labels that validation must refuse.
JsonValue draftJson(const QString& title, const QString& detail, const QString& priority)
{
    return JsonValue::Object{{QStringLiteral("title"), title},
                             {QStringLiteral("detail"), detail},
                             {QStringLiteral("priority"), priority}};
}

// Belongs with goodResult below: the label «Alta» is read as TaskPriority::high, and the texts
// pass through unchanged. Edit the two together.
const JsonValue goodDraft = draftJson(QStringLiteral("Responder cliente"),
                                      QStringLiteral("Confirmar prazo."), QStringLiteral("Alta"));
const EmailTaskSuggestionResult goodResult{QStringLiteral("Responder cliente"),
                                           QStringLiteral("Confirmar prazo."), TaskPriority::high};

// Fixes the texts so that just the context and the token remain open, the form the outcome table
// needs to start either skill in the same way.
QFuture<std::optional<EmailTaskSuggestionResult>> suggestEmail(VelmoSkillContext context,
                                                               CancellationToken caller)
{
    return EmailAISuggester::suggest(QStringLiteral("Proposta"), QStringLiteral("ana@ex.com"),
                                     QStringLiteral("Pode revisar?"), context, std::move(caller));
}

QFuture<std::optional<EmailTaskSuggestionResult>> suggestMeeting(VelmoSkillContext context,
                                                                 CancellationToken caller)
{
    return EmailAISuggester::suggestFromMeeting(
        QStringLiteral("Planejamento"), QStringLiteral("amanha 10:00"), QStringLiteral("Sala 2"),
        context, std::move(caller));
}

} // namespace

TEST(EmailAISuggester, RunOutcomesOfBothSkills)
{
    struct Skill {
        VelmoSkill skill;
        TestSupport::SkillStart<EmailTaskSuggestionResult> start;
    };
    // The two skills must end in the same states for the same events, so one table serves both,
    // and the trace says which skill a failure belongs to.
    for (const Skill& s : {Skill{VelmoSkill::emailTask, suggestEmail},
                           Skill{VelmoSkill::meetingTask, suggestMeeting}}) {
        SCOPED_TRACE(rawValue(s.skill).toStdString());
        // A row gives the queued answers, the expected result and the final state; the values
        // after that appear where a row departs from a normal run. The slow and cancelled rows
        // queue no answer, so the model stays silent until the 20 ms limit or the cancellation
        // ends the run. Whatever the reason, a run without a usable draft gives nullopt, and the
        // state is what tells the reasons apart.
        TestSupport::expectOutcomes<EmailTaskSuggestionResult>(
            s.skill,
            {
                {"accepted", {goodDraft}, goodResult, VelmoSkillState::succeeded()},
                {"rejected",
                 {draftJson(QStringLiteral("Ligar"), QString(), QStringLiteral("Média"))},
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
                {"missing property",
                 {JsonValue(JsonValue::Object{{QStringLiteral("title"), QStringLiteral("x")}})},
                 std::nullopt,
                 VelmoSkillState::failed(AILocalTestFailure::invalidResponse)},
                {"busy",
                 {failure(LanguageModelError::concurrentRequests)},
                 std::nullopt,
                 VelmoSkillState::failed(AILocalTestFailure::busy)},
            },
            s.start);
    }
}

TEST(EmailAISuggester, ValidationTrimsButNeverCuts)
{
    struct Case {
        const char* name;
        JsonValue answer;
        std::optional<EmailTaskSuggestionResult> expected;
    };
    const QString title300(300, QLatin1Char('t'));
    // The priority is trimmed but otherwise has to match exactly: «  Alta » is accepted, while
    // «alta», «Alta.» and «Média» are not. The length of the title is checked before trimming: 300
    // letters and a space make 301 characters and are rejected, although the trimmed title would
    // fit. A detail may be empty, a title may not.
    const std::vector<Case> cases = {
        {"trimmed title and priority",
         draftJson(QStringLiteral("  Ligar\n"), QStringLiteral(" Hoje. "),
                   QStringLiteral("  Alta ")),
         EmailTaskSuggestionResult{QStringLiteral("Ligar"), QStringLiteral("Hoje."),
                                   TaskPriority::high}},
        {"accented priority",
         draftJson(QStringLiteral("Ligar"), QString(), QStringLiteral("Média")), std::nullopt},
        {"lower-case priority",
         draftJson(QStringLiteral("Ligar"), QString(), QStringLiteral("alta")), std::nullopt},
        {"priority with a full stop",
         draftJson(QStringLiteral("Ligar"), QString(), QStringLiteral("Alta.")), std::nullopt},
        {"blank title", draftJson(QStringLiteral(" \n"), QString(), QStringLiteral("Baixa")),
         std::nullopt},
        {"title of 300", draftJson(title300, QString(), QStringLiteral("Urgente")),
         EmailTaskSuggestionResult{title300, QString(), TaskPriority::urgent}},
        {"title of 301 ending in a space",
         draftJson(title300.left(300) + QLatin1Char(' '), QString(), QStringLiteral("Baixa")),
         std::nullopt},
        {"detail of 2,001",
         draftJson(QStringLiteral("Ligar"), QString(2001, QLatin1Char('d')),
                   QStringLiteral("Media")),
         std::nullopt},
        {"empty detail", draftJson(QStringLiteral("Ligar"), QString(), QStringLiteral("Media")),
         EmailTaskSuggestionResult{QStringLiteral("Ligar"), QString(), TaskPriority::medium}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CoreAIEmailSuggester::validated(c.answer), c.expected);
    }
}

TEST(EmailAISuggester, ThePromptsCutEachTextAndLeaveTheSenderOut)
{
    SkillHarness harness;
    // One reply for each of the two calls below, as an accepted answer is consumed by its run.
    harness.model.enqueueReply(goodDraft);
    harness.model.enqueueReply(goodDraft);
    // An address that occurs nowhere else in the inputs, so finding it in the prompt or the
    // instructions can only mean that the sender was passed on.
    const QString sender = QStringLiteral("remetente-unico@ex.com");
    const auto email =
        EmailAISuggester::suggest(QString(1000, QLatin1Char('s')), sender,
                                  QString(5000, QLatin1Char('n')), harness.context());
    // Finishing the first run before the second starts fixes the order of the requests, which are
    // read by index below.
    ASSERT_TRUE(TestSupport::waitUntilFinished(email));
    const auto meeting = EmailAISuggester::suggestFromMeeting(
        QStringLiteral("Revisao"), QString(150, QLatin1Char('w')), QString(), harness.context());
    ASSERT_TRUE(TestSupport::waitUntilFinished(meeting));
    ASSERT_EQ(harness.model.requests().size(), 2);

    const GenerationRequest& forEmail = harness.model.requests().at(0);
    // The subject is cut from 1000 to 300 characters and the body from 5000 to 2000. Each has its
    // own limit, so a long subject takes nothing from the body.
    EXPECT_EQ(forEmail.prompt, QStringLiteral("Assunto: ") + QString(300, QLatin1Char('s')) +
                                   QStringLiteral("\nTrecho: ") + QString(2000, QLatin1Char('n')));
    EXPECT_FALSE(forEmail.prompt.contains(sender));
    EXPECT_FALSE(forEmail.instructions.contains(sender));
    EXPECT_EQ(forEmail.instructions, CoreAIEmailSuggester::emailInstructions());
    // The line break in front is part of the check: the closing line must stand on its own and
    // come last.
    EXPECT_TRUE(forEmail.instructions.endsWith(QLatin1Char('\n') + untrustedContentLine()));
    ASSERT_TRUE(forEmail.schema);
    EXPECT_EQ(forEmail.schema->description(),
              QStringLiteral("Uma tarefa acionável derivada de um e-mail"));
    EXPECT_TRUE(forEmail.includeSchemaInPrompt);
    EXPECT_EQ(forEmail.options, GenerationOptions{});

    const GenerationRequest& forMeeting = harness.model.requests().at(1);
    // The time text is cut from 150 to 100 characters. An empty place keeps its label, so the
    // prompt has the same three lines whatever is known of the meeting.
    EXPECT_EQ(forMeeting.prompt, QStringLiteral("Reunião: Revisao\nQuando: ") +
                                     QString(100, QLatin1Char('w')) + QStringLiteral("\nLocal: "));
    EXPECT_EQ(forMeeting.instructions, CoreAIEmailSuggester::meetingInstructions());
    // Two line breaks mean three lines of instructions.
    EXPECT_EQ(forMeeting.instructions.count(QLatin1Char('\n')), 2);
}
