// One message's detail against a local server playing Gmail and Graph: the body fetched on
// request (an empty or failed fetch keeps what was shown), the reply's send and its failure,
// and the controls' reasons, isolated or not.
#include "Inbox/EmailDetailModel.h"
#include "InboxFixture.h"

namespace {

InboxMessage repliableMessage(const QString& account)
{
    GmailMessageSummary summary;
    summary.id = "g1";
    summary.threadId = "t1";
    summary.from = "\"Ana Lima\" <ana@x.com>";
    summary.subject = "Proposta";
    summary.snippet = "Trecho";
    summary.messageID = "<m1@x.com>";
    return InboxMessage(summary, account);
}

InboxMessage outlookDetailMessage()
{
    OutlookMessageSummary summary;
    summary.id = "o1";
    return InboxMessage(summary, "b@y");
}

class EmailDetailModelTest : public InboxFixture {
protected:
    std::unique_ptr<EmailDetailModel> detail(const InboxMessage& message, ProcessFlags flags = {})
    {
        return std::make_unique<EmailDetailModel>(
            message, EmailDetailModel::Services{access, {}, {}, flags});
    }
    static void waitIdle(const EmailDetailModel& model)
    {
        EXPECT_TRUE(waitFor([&] { return !model.isLoadingBody() && !model.isSendingReply(); }));
    }
};

TEST_F(EmailDetailModelTest, ABodyReplacesTheSnippetAndAnEmptyOrFailedFetchKeepsWhatWasShown)
{
    const auto model = detail(repliableMessage("a@x"));
    EXPECT_EQ(model->senderName(), QStringLiteral("Ana Lima"));
    EXPECT_EQ(model->accountText(), QStringLiteral("Gmail · a@x"));
    EXPECT_EQ(model->content(), QStringLiteral("Trecho"));
    const struct {
        const char* name;
        int status;
        QByteArray data; // base64url of the text part
        QString content;
        QString status_line;
    } cases[] = {
        {"a body", 200, "IE9p", "Oi", "Corpo carregado somente para leitura local."},
        {"an empty body", 200, "", "Oi", "Corpo vazio ou ilegível; mantendo o snippet."},
        {"a failure", 500, "", "Oi", "Erro do Google (HTTP 500)."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.replyTo(
            "GET", gmailMessagesPath + "/g1",
            {c.status,
             R"({"id":"g1","threadId":"t1","payload":{"mimeType":"text/plain","body":{"data":")" +
                 c.data + "\"}}}"});
        model->loadBody();
        EXPECT_EQ(model->bodyLabel(), QStringLiteral("Carregando..."));
        EXPECT_EQ(model->bodyControl().disabledReason,
                  QStringLiteral("O corpo da mensagem já está sendo carregado"));
        waitIdle(*model);
        EXPECT_EQ(model->content(), c.content);
        EXPECT_EQ(model->bodyMessage(), c.status_line);
    }
}

TEST_F(EmailDetailModelTest, AReplyIsSentInTheThreadAndAFailureKeepsTheText)
{
    const auto model = detail(repliableMessage(""));
    access.chosenGoogle = "escolhida@x";
    model->setReplyText(QStringLiteral(" \n "));
    EXPECT_EQ(model->replyControl().disabledReason,
              QStringLiteral("Escreva uma resposta para enviar"));

    server.replyTo("POST", gmailMessagesPath + "/send", {500, "{}"});
    model->setReplyText(QStringLiteral("Combinado."));
    EXPECT_TRUE(model->replyControl().enabled);
    model->sendReply();
    EXPECT_EQ(model->replyLabel(), QStringLiteral("Enviando..."));
    waitIdle(*model);
    EXPECT_EQ(model->replyMessage(), QStringLiteral("Erro do Google (HTTP 500)."));
    EXPECT_EQ(model->replyText(), QStringLiteral("Combinado."));

    server.replyTo("POST", gmailMessagesPath + "/send", {200, "{}"});
    model->sendReply();
    waitIdle(*model);
    EXPECT_EQ(model->replyMessage(), QStringLiteral("Resposta enviada."));
    EXPECT_TRUE(model->replyText().isEmpty());
    const auto sent = server.requestsTo(gmailMessagesPath + "/send");
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent.back().headers.value("authorization"), "Bearer token-escolhida@x");
    EXPECT_TRUE(sent.back().body.contains("\"threadId\":\"t1\""));

    access.noToken = true;
    model->setReplyText(QStringLiteral("Outra."));
    model->sendReply();
    waitIdle(*model);
    EXPECT_EQ(model->replyMessage(), QStringLiteral("Conta Google não conectada."));
}

TEST_F(EmailDetailModelTest, IsolationDisablesEveryRemoteControlWithItsText)
{
    const QString isolation =
        QStringLiteral("Automação: a Inbox fica isolada de contas pessoais, navegador e rede.");
    const auto isolated = detail(repliableMessage("a@x"), ProcessFlags{true, false, false});
    for (const auto& control : {isolated->linkControl(), isolated->unsubscribeControl(),
                                isolated->bodyControl(), isolated->replyControl()}) {
        EXPECT_FALSE(control.enabled);
        EXPECT_EQ(control.disabledReason, isolation);
    }
    isolated->setReplyText(QStringLiteral("Oi"));
    isolated->sendReply();
    EXPECT_EQ(isolated->replyMessage(), isolation);
    EXPECT_TRUE(access.asked.isEmpty());

    const auto outlook = detail(outlookDetailMessage());
    EXPECT_FALSE(outlook->message().canReply());
    EXPECT_EQ(outlook->accountText(), QStringLiteral("Outlook · b@y"));
    EXPECT_EQ(outlook->subject(), QStringLiteral("(sem assunto)"));
    EXPECT_FALSE(outlook->unsubscribeControl().enabled);
    EXPECT_EQ(outlook->unsubscribeControl().disabledReason,
              outlook->message().unsubscribePlan.unavailableReason);
}

} // namespace
