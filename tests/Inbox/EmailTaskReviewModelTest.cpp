// The e-mail task review against a local server playing Gmail: the proposal from what is
// loaded, the body fetched into the detail unless the user edited it, the schedule of the
// switches, and the draft handed on.
#include "Inbox/EmailTaskReviewModel.h"
#include "Assistant/VelmoSkillControl.h"
#include "InboxFixture.h"
#include "Platform/Json/JsonValue.h"
#include "Platform/LanguageModel/ScriptedLanguageModel.h"

namespace {

InboxMessage reviewedMessage(const QString& subject)
{
    GmailMessageSummary summary;
    summary.id = "g1";
    summary.threadId = "t1";
    summary.from = "Carla <carla@obra.com.br>";
    summary.subject = subject;
    summary.snippet = "Segue o orçamento";
    return InboxMessage(summary, "a@x");
}

class EmailTaskReviewModelTest : public InboxFixture {
protected:
    std::unique_ptr<EmailTaskReviewModel> review(const QString& subject = "Aprovar orçamento",
                                                 ProcessFlags flags = {})
    {
        return std::make_unique<EmailTaskReviewModel>(reviewedMessage(subject), access, now, zone,
                                                      flags);
    }
    void answerBody(const QByteArray& base64)
    {
        server.replyTo("GET", gmailMessagesPath + "/g1",
                       {200, R"({"id":"g1","threadId":"t1","payload":{"mimeType":"text/plain",)"
                             R"("body":{"data":")" +
                                 base64 + "\"}}}"});
    }
    QTimeZone zone{"America/Sao_Paulo"};
    QDateTime now{QDate(2026, 12, 17), QTime(9, 41, 30), QTimeZone("America/Sao_Paulo")};
};

TEST_F(EmailTaskReviewModelTest, TheBodyReplacesTheProposedDetailButNeverTheUsersOwn)
{
    const struct {
        const char* name;
        std::optional<QString> edit; // what the user typed before the body came
        QString detail;
        QString status;
    } cases[] = {
        {"untouched", std::nullopt, "De: Carla <carla@obra.com.br>\n\nOi",
         "Corpo carregado para revisão."},
        {"edited", "Minhas notas", "Minhas notas",
         "Corpo carregado; o detalhe que você editou foi mantido."},
    };
    answerBody("IE9p");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto model = review();
        EXPECT_EQ(model->detail,
                  QStringLiteral("De: Carla <carla@obra.com.br>\n\nSegue o orçamento"));
        model->loadBody();
        EXPECT_EQ(model->bodyDisabledReason(),
                  QStringLiteral("O corpo da mensagem já está sendo carregado"));
        if (c.edit)
            model->detail = *c.edit;
        ASSERT_TRUE(waitFor([&] { return !model->isLoadingBody(); }));
        EXPECT_EQ(model->detail, c.detail);
        EXPECT_EQ(model->status(), c.status);
    }

    // A second body after the first replaced the detail still counts as the review's own.
    const auto model = review();
    model->loadBody();
    ASSERT_TRUE(waitFor([&] { return !model->isLoadingBody(); }));
    answerBody("IFRjaGF1");
    model->loadBody();
    ASSERT_TRUE(waitFor([&] { return !model->isLoadingBody(); }));
    EXPECT_EQ(model->detail, QStringLiteral("De: Carla <carla@obra.com.br>\n\nTchau"));
}

TEST_F(EmailTaskReviewModelTest, TheSwitchesMakeTheScheduleAndTheDraftCarriesTrimmedFields)
{
    const auto model = review("");
    EXPECT_EQ(model->title, QStringLiteral("(e-mail sem assunto)"));
    model->title = QStringLiteral("  \n");
    EXPECT_FALSE(model->draft());
    EXPECT_EQ(model->createDisabledReason(),
              QStringLiteral("Informe um título válido para criar a tarefa"));
    model->title = QStringLiteral("  Aprovar orçamento \n");
    model->priority = TaskPriority::high;

    EXPECT_EQ(model->schedule().kind(), TaskSchedule::Kind::none);
    model->setHasScheduledTime(true);
    EXPECT_FALSE(model->hasScheduledTime()) << "no time without a day";
    model->setHasScheduledDate(true);
    EXPECT_EQ(model->schedule(), TaskSchedule::dateOnly(TaskScheduleDay(2026, 12, 17)));
    EXPECT_EQ(model->scheduleExplanation(),
              QStringLiteral("A data escolhida define o dia, sem inventar um horário."));
    model->setHasScheduledTime(true);
    EXPECT_EQ(model->schedule(),
              TaskSchedule::timed(QDateTime(QDate(2026, 12, 17), QTime(9, 41), zone)));
    model->setHasScheduledDate(false);
    EXPECT_FALSE(model->hasScheduledTime());

    const std::optional<TaskDraft> draft = model->draft();
    ASSERT_TRUE(draft);
    EXPECT_EQ(draft->title, QStringLiteral("Aprovar orçamento"));
    EXPECT_EQ(draft->detail, QStringLiteral("De: Carla <carla@obra.com.br>\n\nSegue o orçamento"));
    EXPECT_EQ(draft->priority, TaskPriority::high);
    EXPECT_EQ(draft->schedule.kind(), TaskSchedule::Kind::none);
    EXPECT_EQ(draft->origin, TaskOrigin::email(reviewedMessage("").webURL));
    ASSERT_TRUE(reviewedMessage("").webURL);

    const auto isolated = review("x", ProcessFlags{false, true, false});
    isolated->loadBody();
    EXPECT_EQ(
        isolated->bodyDisabledReason(),
        QStringLiteral("Automação: a Inbox fica isolada de contas pessoais, navegador e rede."));
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(EmailTaskReviewModelTest, ASuggestionFillsOnlyFieldsTheUserLeftAlone)
{
    Platform::ScriptedLanguageModel languageModel;
    const auto skillDefaults = Platform::UserDefaults::makeInMemory();
    Assistant::VelmoSkillControl control{*skillDefaults,
                                         [&] { return languageModel.isAvailable(); }};
    control.setEnabled(true, Assistant::VelmoSkill::emailTask);
    const Platform::JsonValue suggested = Platform::JsonValue::Object{
        {QStringLiteral("title"), QStringLiteral("Aprovar orçamento da obra")},
        {QStringLiteral("detail"), QStringLiteral("Responder à Carla até sexta.")},
        {QStringLiteral("priority"), QStringLiteral("Alta")}};
    const auto reviewWithAssistant = [&] {
        return std::make_unique<EmailTaskReviewModel>(
            reviewedMessage("Aprovar orçamento"), access, now, zone, ProcessFlags{},
            Assistant::VelmoSkillContext{languageModel, control, TestSupport::noLimit});
    };
    const struct {
        const char* name;
        bool userEditsTitle;
        QString title;
        TaskPriority priority;
        std::optional<QString> status;
    } cases[] = {
        {"untouched", false, "Aprovar orçamento da obra", TaskPriority::high,
         "Sugestão do Velmo aplicada - revise antes de criar."},
        {"edited meanwhile", true, "Meu título", TaskPriority::medium, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto model = reviewWithAssistant();
        ASSERT_TRUE(model->offersSuggestion());
        model->suggest();
        EXPECT_TRUE(model->isSuggesting());
        if (c.userEditsTitle)
            model->title = QStringLiteral("Meu título");
        ASSERT_TRUE(waitFor([&] { return languageModel.replyToWaiting(suggested); }));
        ASSERT_TRUE(waitFor([&] { return !model->isSuggesting(); }));
        EXPECT_EQ(model->title, c.title);
        EXPECT_EQ(model->priority, c.priority);
        EXPECT_EQ(model->status(), c.status);
    }

    control.setEnabled(false, Assistant::VelmoSkill::emailTask);
    const auto off = reviewWithAssistant();
    EXPECT_FALSE(off->suggestionDisabledReason().isEmpty());
    off->suggest();
    EXPECT_FALSE(off->isSuggesting());
    EXPECT_EQ(off->status(), control.state(Assistant::VelmoSkill::emailTask).message());
    EXPECT_FALSE(review()->offersSuggestion()) << "no assistant, no suggestion";
}

} // namespace
