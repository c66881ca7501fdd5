// The inbox screen's model against a local server playing Gmail and Graph: loading every
// account with the failures shown only when nothing loaded, stale loads writing nothing, the
// list's stand-in texts and header reasons, and the row actions with their restore rules.
#include "Inbox/InboxPageModel.h"
#include "InboxFixture.h"
#include "Platform/Core/Clock.h"
#include "TestTime.h"

namespace {

class InboxPageModelTest : public InboxFixture {
protected:
    std::unique_ptr<InboxPageModel> makeModel(ProcessFlags flags = {})
    {
        return std::make_unique<InboxPageModel>(InboxPageModel::Services{
            access, *defaults, {}, {}, flags, std::nullopt, nullptr, clock});
    }
    // Noon of the day the scripted messages arrived.
    Platform::ManualClock clock{TestSupport::utc(2026, 3, 10, 12)};
    // Loads and waits until the load ends.
    std::unique_ptr<InboxPageModel> loaded()
    {
        auto model = makeModel();
        model->appear();
        EXPECT_TRUE(waitFor([&] { return !model->isLoading() && model->isConnected(); }));
        return model;
    }
    static QStringList idsOf(const QList<InboxMessage>& messages)
    {
        QStringList ids;
        for (const InboxMessage& message : messages)
            ids.push_back(message.providerMessageID);
        return ids;
    }
    void defaultInboxes()
    {
        gmailInbox({{"g1", "Tue, 10 Mar 2026 09:00:00 +0000 (UTC)"},
                    {"g2", "Tue, 10 Mar 2026 07:00:00 +0000"}});
        graphInbox({{"o1", "2026-03-10T08:00:00Z"}});
    }
};

TEST_F(InboxPageModelTest, LoadsEveryAccountInOrderAndShowsFailuresOnlyWhenNothingLoaded)
{
    const struct {
        const char* name;
        int gmailStatus;
        int graphStatus;
        QStringList ids;
        std::optional<QString> error;
    } cases[] = {
        {"both answer", 200, 200, {"g1", "o1", "g2"}, std::nullopt},
        {"Outlook fails", 200, 500, {"g1", "g2"}, std::nullopt},
        {"Gmail fails", 503, 200, {"o1"}, std::nullopt},
        {"both fail",
         500,
         503,
         {},
         "Gmail (a@x): Erro do Google (HTTP 500). Outlook (b@y): Erro da Microsoft (HTTP 503)."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        gmailInbox({{"g1", "Tue, 10 Mar 2026 09:00:00 +0000 (UTC)"},
                    {"g2", "Tue, 10 Mar 2026 07:00:00 +0000"}},
                   c.gmailStatus);
        graphInbox({{"o1", "2026-03-10T08:00:00Z"}}, c.graphStatus);
        const qsizetype before = server.requests().size();
        const auto model = loaded();
        EXPECT_EQ(idsOf(model->messages()), c.ids);
        EXPECT_EQ(model->errorMessage(), c.error);
        EXPECT_EQ(model->listContent(),
                  c.error ? InboxPageModel::ListContent::error : InboxPageModel::ListContent::rows);
        // Gmail first, then Graph, one account after the other, each asked for 25.
        const auto requests = server.requests().mid(before);
        ASSERT_FALSE(requests.isEmpty());
        EXPECT_EQ(requests.front().target, gmailMessagesPath + "?labelIds=INBOX&maxResults=25");
        EXPECT_TRUE(requests.back().target.startsWith(graphInboxPath + "?$top=25"));
        EXPECT_EQ(requests.back().headers.value("authorization"), "Bearer token-b@y");
    }
}

TEST_F(InboxPageModelTest, StandInTextsAndHeaderReasonsFollowTheState)
{
    const QString isolation =
        QStringLiteral("Automação: a Inbox fica isolada de contas pessoais, navegador e rede.");
    {
        SCOPED_TRACE("isolated");
        const auto model = makeModel(ProcessFlags{false, true, false});
        model->appear();
        EXPECT_EQ(model->listText(), isolation);
        EXPECT_EQ(model->refreshAction().disabledReason, isolation);
        EXPECT_EQ(model->briefingAction().disabledReason,
                  QStringLiteral("Carregue mensagens para abrir o boletim"));
        EXPECT_TRUE(access.asked.isEmpty());
    }
    {
        SCOPED_TRACE("no account");
        access.gmail.clear();
        access.outlook.clear();
        const auto model = makeModel();
        EXPECT_EQ(model->listText(), QStringLiteral("Carregando e-mails..."));
        model->appear();
        ASSERT_TRUE(
            waitFor([&] { return model->listContent() != InboxPageModel::ListContent::loading; }));
        EXPECT_EQ(model->listText(), QStringLiteral("Conecte sua conta em Apps conectados > "
                                                    "E-mail para ver seus e-mails aqui."));
        EXPECT_FALSE(model->refreshAction().enabled);
        EXPECT_EQ(model->refreshAction().disabledReason,
                  QStringLiteral("Conecte uma conta de e-mail para atualizar"));
        EXPECT_TRUE(server.requests().isEmpty());
        access.gmail = {QStringLiteral("a@x")};
        access.outlook = {QStringLiteral("b@y")};
    }
    {
        SCOPED_TRACE("empty, then filtered");
        gmailInbox({});
        graphInbox({});
        auto model = loaded();
        EXPECT_EQ(model->listText(), QStringLiteral("Inbox de e-mails vazia."));
        defaultInboxes();
        model = loaded();
        EXPECT_TRUE(model->refreshAction().enabled);
        EXPECT_TRUE(model->briefingAction().enabled);
        model->setSearchText(QStringLiteral("nada disso"));
        EXPECT_EQ(model->listText(), QStringLiteral("Nenhum e-mail neste filtro."));
        model->setSearchText({});
        model->toggleUnreadOnly();
        EXPECT_EQ(idsOf(model->visibleMessages()), (QStringList{"g1", "g2"}));
        EXPECT_EQ(model->unreadChip().count, 2);
        EXPECT_EQ(model->unreadChip().icon, QStringLiteral("envelope.badge.fill"));
        EXPECT_EQ(model->categoryChips().front().title, QStringLiteral("Todos"));
        EXPECT_EQ(model->categoryChips().front().count, 3);
    }
}

TEST_F(InboxPageModelTest, AStaleLoadWritesNothing)
{
    defaultInboxes();
    server.replyTo("GET", gmailMessagesPath,
                   {200, R"({"messages":[{"id":"g1"}]})", {}, /*held=*/true});
    {
        SCOPED_TRACE("the screen went away");
        const auto model = makeModel();
        model->appear();
        ASSERT_TRUE(server.waitForRequests(1));
        model->disappear();
        EXPECT_FALSE(model->isLoading());
        server.release();
        // The list's one message is read, then the load finds itself replaced.
        ASSERT_TRUE(server.waitForRequests(2));
        ASSERT_TRUE(waitUntilQuiet());
        EXPECT_TRUE(model->messages().isEmpty());
        EXPECT_TRUE(server.requestsTo(graphInboxPath).isEmpty());
    }
    {
        SCOPED_TRACE("the local account was reset");
        const qsizetype before = server.requests().size();
        const auto model = makeModel();
        model->appear();
        ASSERT_TRUE(server.waitForRequests(before + 1));
        const auto lease = LocalAccountLifecycle::beginReset();
        ASSERT_TRUE(lease);
        LocalAccountLifecycle::finishReset(*lease);
        server.release();
        ASSERT_TRUE(waitFor([&] { return !model->isLoading(); }));
        EXPECT_TRUE(model->messages().isEmpty());
        EXPECT_FALSE(model->errorMessage());
    }
}

TEST_F(InboxPageModelTest, ARemovalLeavesAtOnceAndComesBackInItsPlaceOnlyWhenItFails)
{
    defaultInboxes();
    using Action = void (InboxPageModel::*)(const InboxMessage&);
    const struct {
        const char* name;
        Action action;
        int status;
        bool dropped; // the token lookup is dropped, which has no text of its own
        QStringList ids;
        std::optional<QString> error;
    } cases[] = {
        {"archive", &InboxPageModel::archive, 200, false, {"g1", "g2"}, std::nullopt},
        {"archive fails",
         &InboxPageModel::archive,
         500,
         false,
         {"g1", "o1", "g2"},
         "Erro da Microsoft (HTTP 500)."},
        {"spam without text",
         &InboxPageModel::reportSpam,
         200,
         true,
         {"g1", "o1", "g2"},
         "Falha ao marcar como spam."},
        {"trash without text",
         &InboxPageModel::trash,
         200,
         true,
         {"g1", "o1", "g2"},
         "Falha ao mover para a lixeira."},
        {"archive without text",
         &InboxPageModel::archive,
         200,
         true,
         {"g1", "o1", "g2"},
         "Falha ao arquivar."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto model = loaded();
        const InboxMessage o1 = model->messages().at(1);
        model->select(o1.id());
        server.replyTo("POST", "/v1.0/me/messages/o1/move", {c.status, "{}"});
        if (c.dropped)
            access.dropped = {QStringLiteral("b@y")};
        const qsizetype moves = server.requestsTo("/v1.0/me/messages/o1/move").size();
        (model.get()->*c.action)(o1);
        // A dropped lookup may answer before the call returns.
        if (!c.dropped) {
            EXPECT_EQ(idsOf(model->messages()), (QStringList{"g1", "g2"}));
        }
        EXPECT_FALSE(model->selectedMessage());
        if (c.error) {
            ASSERT_TRUE(waitFor([&] { return model->errorMessage().has_value(); }));
        } else {
            ASSERT_TRUE(waitFor(
                [&] { return server.requestsTo("/v1.0/me/messages/o1/move").size() > moves; }));
            ASSERT_TRUE(waitUntilQuiet());
        }
        EXPECT_EQ(idsOf(model->messages()), c.ids);
        EXPECT_EQ(model->errorMessage(), c.error);
        EXPECT_FALSE(model->selectedMessage());
        access.dropped.clear();
    }
}

TEST_F(InboxPageModelTest, AFailedRemovalAfterAReloadPutsNoSecondCopyBack)
{
    defaultInboxes();
    const auto model = loaded();
    const InboxMessage o1 = model->messages().at(1);
    server.replyTo("POST", "/v1.0/me/messages/o1/move", {500, "{}", {}, /*held=*/true});
    model->archive(o1);
    ASSERT_TRUE(waitFor([&] { return !server.requestsTo("/v1.0/me/messages/o1/move").isEmpty(); }));
    model->refresh();
    ASSERT_TRUE(waitFor([&] { return !model->isLoading() && model->messages().size() == 3; }));
    server.release();
    ASSERT_TRUE(waitFor([&] { return model->errorMessage().has_value(); }));
    EXPECT_EQ(idsOf(model->messages()), (QStringList{"g1", "o1", "g2"}));
}

TEST_F(InboxPageModelTest, ReadStateFlipsAtOnceAndReturnsWhenTheProviderRefuses)
{
    defaultInboxes();
    const auto model = loaded();
    const InboxMessage g1 = model->messages().at(0);
    ASSERT_TRUE(g1.unread);
    server.replyTo("POST", gmailMessagesPath + "/g1/modify", {200, "{}"});
    model->toggleRead(g1);
    EXPECT_FALSE(model->messages().at(0).unread);
    ASSERT_TRUE(
        waitFor([&] { return !server.requestsTo(gmailMessagesPath + "/g1/modify").isEmpty(); }));
    EXPECT_EQ(server.requestsTo(gmailMessagesPath + "/g1/modify").back().body,
              R"({"addLabelIds":[],"removeLabelIds":["UNREAD"]})");

    const InboxMessage g2 = model->messages().at(2);
    server.replyTo("POST", gmailMessagesPath + "/g2/modify", {403, "{}"});
    model->toggleRead(g2);
    EXPECT_FALSE(model->messages().at(2).unread);
    ASSERT_TRUE(waitFor([&] { return model->errorMessage().has_value(); }));
    EXPECT_TRUE(model->messages().at(2).unread);
    EXPECT_EQ(model->listContent(), InboxPageModel::ListContent::error);
}

// The rows and counts are kept between changes: each change must reach them.
TEST_F(InboxPageModelTest, TheRowsAndChipsFollowEveryChangeOfTheMessages)
{
    defaultInboxes();
    const auto model = loaded();
    const auto rowIDs = [&] {
        QStringList ids;
        for (const InboxPageModel::SharedRow& row : model->rows())
            ids.push_back(row->message.providerMessageID);
        return ids;
    };
    const auto chipCount = [&](std::optional<EmailCategory> category) {
        for (const InboxPageModel::Chip& chip : model->categoryChips())
            if (chip.category == category)
                return chip.count;
        return 0;
    };
    model->toggleUnreadOnly();
    EXPECT_EQ(rowIDs(), (QStringList{"g1", "g2"}));
    server.replyTo("POST", gmailMessagesPath + "/g1/modify", {200, "{}"});
    model->toggleRead(model->messages().at(0));
    EXPECT_EQ(rowIDs(), QStringList{"g2"});
    EXPECT_EQ(model->unreadChip().count, 1);

    model->toggleUnreadOnly();
    server.replyTo("POST", "/v1.0/me/messages/o1/move", {500, "{}"});
    model->archive(model->messages().at(1));
    EXPECT_EQ(rowIDs(), (QStringList{"g1", "g2"}));
    EXPECT_EQ(chipCount(std::nullopt), 2);
    ASSERT_TRUE(waitFor([&] { return model->errorMessage().has_value(); }));
    EXPECT_EQ(rowIDs(), (QStringList{"g1", "o1", "g2"}));
    EXPECT_EQ(chipCount(std::nullopt), 3);

    model->assignNewsletter(model->messages().at(0));
    EXPECT_EQ(chipCount(EmailCategory::newsletter), 2);
    model->setSelectedCategory(EmailCategory::newsletter);
    EXPECT_EQ(rowIDs(), (QStringList{"g1", "g2"}));
    model->setSearchText(QStringLiteral("ASSUNTO g2"));
    EXPECT_EQ(rowIDs(), QStringList{"g2"});
}

// "Novas hoje" counts the day in the zone the model is given, not the machine's: a message of
// 02:00 UTC is of the day before in São Paulo.
TEST_F(InboxPageModelTest, TheBoardCountsTodayInTheGivenZone)
{
    gmailInbox({{"revisar", "Tue, 10 Mar 2026 02:00:00 +0000"},
                {"aprovar", "Tue, 10 Mar 2026 09:00:00 +0000"}});
    graphInbox({});
    const struct {
        const char* zone;
        qsizetype today;
    } cases[] = {{"UTC", 2}, {"America/Sao_Paulo", 1}, {"Asia/Tokyo", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zone);
        InboxPageModel::Services services{access, *defaults, {}, {}, {}, std::nullopt, nullptr,
                                          clock};
        services.timeZone = QTimeZone(c.zone);
        InboxPageModel model(std::move(services));
        model.appear();
        ASSERT_TRUE(waitFor([&] { return !model.isLoading() && model.isConnected(); }));
        ASSERT_EQ(model.messages().size(), 2);
        const VelmoDigestCardContent actions = model.boardCards()[1];
        ASSERT_EQ(actions.kind, InboxSummaryKind::actions);
        EXPECT_EQ(actions.secondaryValue, 2) << "both are unread actions";
        EXPECT_EQ(actions.primaryValue, c.today);
    }
}

TEST_F(InboxPageModelTest, NewsletterSendersAndIsolationAnswerWithTheirToasts)
{
    defaultInboxes();
    const auto model = loaded();
    InboxMessage g1 = model->messages().at(0);
    model->select(g1.id());
    model->assignNewsletter(g1);
    EXPECT_EQ(model->actionMessage(), QStringLiteral("Remetente atribuído à newsletter."));
    EXPECT_EQ(model->selectedMessage()->resolvedCategory({}), EmailCategory::newsletter);
    model->assignNewsletter(g1);
    EXPECT_EQ(model->actionMessage(),
              QStringLiteral("Este remetente já está atribuído à newsletter."));
    EXPECT_TRUE(model->newsletterSenders().contains(QStringLiteral("ana@x.com")));

    const auto isolated = makeModel(ProcessFlags{false, false, true});
    InboxMessage nameless = g1;
    nameless.from = QStringLiteral("Sem endereço");
    isolated->assignNewsletter(nameless);
    EXPECT_EQ(isolated->actionMessage(),
              QStringLiteral("Este e-mail não informa um endereço de remetente válido."));
    const qsizetype before = server.requests().size();
    for (const auto action : {&InboxPageModel::toggleRead, &InboxPageModel::archive,
                              &InboxPageModel::assignNewsletter}) {
        isolated->clearActionMessage();
        (isolated.get()->*action)(g1);
        EXPECT_EQ(isolated->actionMessage(),
                  QStringLiteral(
                      "Automação: a Inbox fica isolada de contas pessoais, navegador e rede."));
    }
    ASSERT_TRUE(waitUntilQuiet());
    EXPECT_EQ(server.requests().size(), before);
}

TEST_F(InboxPageModelTest, AnAccountConnectedMeanwhileEmptiesTheScreenAndLoadsAgain)
{
    defaultInboxes();
    const auto model = loaded();
    ASSERT_EQ(model->messages().size(), 3);
    model->accountsMayHaveChanged();
    ASSERT_TRUE(waitUntilQuiet());
    EXPECT_EQ(model->messages().size(), 3) << "the same accounts change nothing";
    access.outlook.clear();
    model->accountsMayHaveChanged();
    ASSERT_TRUE(waitFor([&] { return !model->isLoading() && model->messages().size() == 2; }));
    EXPECT_EQ(idsOf(model->messages()), (QStringList{"g1", "g2"}));
}

} // namespace
