// The inbox provider on a window's state, over a local server playing Gmail and an in-memory
// keychain: a row chosen in the list becomes the window's detail selection and its detail view,
// the same message keeps its view, and archiving it clears the selection and drops the view; a
// new digest leaves its notice in the window's store.
#include "App/MainWindow/MainWindowState.h"
#include "Assistant/VelmoSkillControl.h"
#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Controls/ReadingTextView.h"
#include "Inbox/InboxDetailKinds.h"
#include "Inbox/InboxPageModel.h"
#include "Inbox/Widgets/EmailDetailView.h"
#include "Inbox/Widgets/InboxBriefingSheet.h"
#include "Inbox/Widgets/InboxMessageListModel.h"
#include "Inbox/Widgets/InboxScreenProvider.h"
#include "Inbox/Widgets/InboxSummaryDetailView.h"
#include "Inbox/Widgets/InboxView.h"
#include "Integrations/Google/GoogleToken.h"
#include "Integrations/OAuth/OAuthTokenStore.h"
#include "Integrations/Services/ConnectedServices.h"
#include "LocalHttpServer.h"
#include "Model/Notices/AppNotification.h"
#include "Platform/Core/ProcessFlags.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Platform/Json/JsonValue.h"
#include "Platform/Keychain/InMemoryKeychain.h"
#include "Platform/LanguageModel/ScriptedLanguageModel.h"
#include "RecordingTaskCreator.h"
#include "TestStore.h"
#include "TestWait.h"

#include <QLabel>
#include <QListView>
#include <QScrollArea>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QByteArray messagesPath = "/gmail/v1/users/me/messages";

// Google Test builds a new fixture for each test, so no selection, sign-in or scripted reply
// passes from one to the next. Members are made in declaration order and destroyed in reverse:
// what the provider is built from stands above it, and the page below it goes first.
class InboxScreenWindowTest : public ::testing::Test {
protected:
    // Runs after the members are built, so the provider already exists when the sign-in and the
    // replies are put in place. Both must be there before a test makes its page, which starts the
    // loading.
    void SetUp() override
    {
        OAuthTokenStore<GoogleToken>(keychain, GoogleToken::keychainService())
            .save({QStringLiteral("ya29.mail"), QStringLiteral("1//r"),
                   QStringLiteral("ana@example.com"), QDateTime::currentDateTimeUtc().addSecs(3600),
                   ConnectedAppFeature::email, std::nullopt},
                  ConnectedAppFeature::email, true);
        // The list reply carries ids only; subject and sender come from the reply for each
        // message. The tests count on this order: m1 is the front message and row 0.
        server.replyTo("GET", messagesPath, {200, R"({"messages":[{"id":"m1"},{"id":"m2"}]})"});
        // For m1 this answers /gmail/v1/users/me/messages/m1 with the subject "Assunto m1". Both
        // messages share the thread "t" and still have to give two rows.
        for (const char* id : {"m1", "m2"})
            server.replyTo(
                "GET", messagesPath + "/" + id,
                {200, QByteArray(R"({"id":")") + id +
                          R"(","threadId":"t","labelIds":["INBOX"],"payload":{"headers":[)"
                          R"({"name":"From","value":"Ana <ana@x.com>"},)"
                          R"({"name":"Subject","value":"Assunto )" +
                          id + R"("}]}})"});
        // Gmail archives through a modify call on the message. Only m1 has a reply for it, so a
        // test that archives m2 needs its own.
        server.replyTo("POST", messagesPath + "/m1/modify", {200, "{}"});
    }

    // The page shown with both messages of the account listed, or null when they never came.
    InboxView* showLoadedPage()
    {
        page.reset(provider.makePage(TaskFilter(TaskFilter::Kind::inbox)));
        page->resize(900, 700);
        page->show();
        InboxView* view = provider.view();
        // The replies arrive through the event loop, so the rows are not there right after show().
        // Running out of patience gives null, which callers must assert on before using the view.
        if (!TestSupport::waitFor([&] { return view->rows()->rowCount() == 2; },
                                  TestSupport::patienceMs))
            return nullptr;
        return view;
    }

    TestSupport::TestStore store;
    MainWindowState state{store.context(), nullptr};
    TestSupport::LocalHttpServer server;
    Platform::InMemoryKeychain keychain;
    std::unique_ptr<Platform::UserDefaults> defaults = Platform::UserDefaults::makeInMemory();
    ProcessFlags flags;
    // The Microsoft endpoints also point at the local server, as do those given to the provider
    // below, which keeps the test's mail requests on this machine.
    ConnectedServices services{{*defaults,
                                store.context().clock(),
                                &keychain,
                                nullptr,
                                nullptr,
                                {},
                                MicrosoftEndpoints{server.baseUrl(), server.baseUrl()}}};
    TestSupport::RecordingTaskCreator creator;
    // The nullopt stands where the digest test passes its language model and skill control, so
    // this provider works without an assistant.
    InboxScreenProvider provider{
        state,
        flags,
        services,
        *defaults,
        creator,
        std::nullopt,
        InboxMailEndpoints{server.baseUrl(), {server.baseUrl(), server.baseUrl()}}};
    // Declared last so that it is destroyed before the provider that made it.
    std::unique_ptr<QWidget> page;
};

TEST_F(InboxScreenWindowTest, TheChosenRowIsTheWindowsDetailUntilItIsArchived)
{
    InboxView* view = showLoadedPage();
    ASSERT_NE(view, nullptr);

    // Setting the current index goes through the list's own selection, as choosing a row does.
    // Nothing waits before the next check, so the window's state must have the item by the time
    // this returns.
    view->list()->setCurrentIndex(view->rows()->index(0));
    const DetailSelection::Item* item = state.detailSelection().item(InboxDetailKinds::message);
    ASSERT_NE(item, nullptr);
    // The identity joins provider, account address and message id, so equal ids in two accounts
    // stay apart.
    EXPECT_EQ(item->identity, QStringLiteral("google:ana@example.com:m1"));
    std::unique_ptr<QWidget> detail(provider.detail(InboxDetailKinds::message));
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(provider.detail(InboxDetailKinds::message), detail.get())
        << "the same message keeps its view";
    detail.release(); // the provider owns it until it drops it

    // Handed the list's own element, which the removal takes out.
    provider.model()->archive(provider.model()->messages().front());
    // Checked without a wait: the selection must be gone when archive() returns, whatever the
    // server answers later.
    EXPECT_FALSE(state.detailSelection().contains(InboxDetailKinds::message));
    // The fixture has the window's state but no window, so the test itself makes the call that
    // drops the view once the selection is cleared.
    provider.dropDetail();
    EXPECT_EQ(provider.detailView(), nullptr);
    EXPECT_EQ(view->rows()->rowCount(), 1);

    // Another kind of selection clears the message's.
    view->list()->setCurrentIndex(view->rows()->index(0));
    // Row 0 is now m2, the one left after archiving m1. Without a selection here the checks below
    // would pass without proving anything.
    ASSERT_TRUE(state.detailSelection().contains(InboxDetailKinds::message));
    state.clearDetailSelection();
    provider.dropDetail();
    EXPECT_FALSE(provider.model()->selectedMessage());
}

// A summary and a message take the detail column in turn; the column names a summary by its
// kind, so one made again updates the view it has.
TEST_F(InboxScreenWindowTest, AnOpenSummaryIsTheWindowsDetailUntilAMessageIsChosen)
{
    InboxView* view = showLoadedPage();
    ASSERT_NE(view, nullptr);

    provider.model()->openSummary(InboxSummaryKind::actions);
    EXPECT_EQ(state.detailSelection().shown(), InboxDetailKinds::summary);
    QWidget* summary = provider.detail(InboxDetailKinds::summary);
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(summary, provider.summaryView());
    // The view's own model is asked too, since the right pointer could still show another kind.
    EXPECT_EQ(provider.summaryView()->model().selection().kind, InboxSummaryKind::actions);
    // The column asks again on every change of the window (a resize, a toast).
    const QWidget* content = provider.summaryView()->scrollArea()->widget();
    EXPECT_EQ(provider.detail(InboxDetailKinds::summary), summary);
    EXPECT_EQ(provider.summaryView()->scrollArea()->widget(), content)
        << "asked again, the same summary is not rebuilt";
    // Refreshing keeps the kind, so the view made above must be returned again with its contents
    // updated.
    provider.model()->refreshSelectedSummary();
    EXPECT_EQ(provider.detail(InboxDetailKinds::summary), summary) << "the same kind, updated";

    provider.model()->openSummary(InboxSummaryKind::newsletters);
    // The detail kind stays "summary" while the identity moves from actions to newsletters; that
    // difference tells the column which summary is open.
    EXPECT_EQ(state.detailSelection().item(InboxDetailKinds::summary)->identity,
              InboxSummaryKinds::rawValue(InboxSummaryKind::newsletters));
    ASSERT_NE(provider.detail(InboxDetailKinds::summary), nullptr);
    EXPECT_EQ(provider.summaryView()->model().selection().kind, InboxSummaryKind::newsletters);

    view->list()->setCurrentIndex(view->rows()->index(0));
    EXPECT_EQ(state.detailSelection().shown(), InboxDetailKinds::message);
    EXPECT_FALSE(state.detailSelection().contains(InboxDetailKinds::summary));
    EXPECT_NE(provider.detail(InboxDetailKinds::message), nullptr);
    // No dropDetail() came before this: asking for the message's detail is enough to let the
    // summary's view go.
    EXPECT_EQ(provider.summaryView(), nullptr);
    EXPECT_FALSE(provider.model()->selectedSummary());

    // Another kind of selection closes the summary, and the board's card with it.
    provider.model()->openSummary(InboxSummaryKind::actions);
    // The view has to exist first, or finding none after dropDetail() would say nothing.
    ASSERT_NE(provider.detail(InboxDetailKinds::summary), nullptr);
    state.clearDetailSelection();
    provider.dropDetail();
    EXPECT_EQ(provider.summaryView(), nullptr);
    EXPECT_FALSE(provider.model()->selectedSummary());
}

TEST_F(InboxScreenWindowTest, CriarTarefaOpensTheReviewAndTheWindowMakesTheTask)
{
    ASSERT_NE(showLoadedPage(), nullptr);
    // A copy, so the link compared below does not depend on the model's list staying as it is.
    const InboxMessage message = provider.model()->messages().front();
    provider.model()->requestTaskReview(message);
    EmailTaskReviewSheet* sheet = provider.reviewSheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->isVisible());
    // The button is found by its label. If none matches, nothing is clicked and the draft count
    // below fails.
    for (auto* button : sheet->findChildren<DesignSystem::AppActionButton*>())
        if (button->text() == QStringLiteral("Criar tarefa"))
            button->click();
    ASSERT_EQ(creator.drafts.size(), 1);
    EXPECT_EQ(creator.drafts.front().title, QStringLiteral("Assunto m1"));
    EXPECT_EQ(creator.drafts.front().origin, TaskOrigin::email(message.webURL));
    // The sheet may close through later events, so its end is waited for.
    EXPECT_TRUE(TestSupport::waitFor([&] { return provider.reviewSheet() == nullptr; },
                                     TestSupport::patienceMs));
}

TEST_F(InboxScreenWindowTest, BoletimShowsEveryLoadedMessageWhateverTheFilters)
{
    ASSERT_NE(showLoadedPage(), nullptr);
    // The search matches only the subject "Assunto m2", yet the sheet below must still count 2
    // messages.
    provider.model()->setSearchText(QStringLiteral("m2"));
    DesignSystem::AppActionButton* boletim = nullptr;
    for (auto* button : provider.view()->findChildren<DesignSystem::AppActionButton*>())
        if (button->text() == QStringLiteral("Boletim"))
            boletim = button;
    ASSERT_NE(boletim, nullptr);
    boletim->click();
    InboxBriefingSheet* sheet = provider.briefingSheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(sheet->windowModality(), Qt::WindowModal);
    EXPECT_EQ(sheet->parentWidget(), provider.view());
    EXPECT_EQ(sheet->text()->toPlainText(),
              QStringLiteral("Boletim da Inbox\n\nTotal: 2 e-mails\n- Pessoal: 2"));
    for (auto* button : sheet->findChildren<DesignSystem::AppActionButton*>())
        if (button->text() == QStringLiteral("Fechar"))
            button->click();
    EXPECT_TRUE(TestSupport::waitFor([&] { return provider.briefingSheet() == nullptr; },
                                     TestSupport::patienceMs));
}

TEST_F(InboxScreenWindowTest, ANewDigestLeavesItsNoticeInTheWindowsStore)
{
    Platform::ScriptedLanguageModel model;
    // The lambda holds the model by reference, so the model is declared first and outlives the
    // control.
    Assistant::VelmoSkillControl control(*defaults, [&] { return model.isAvailable(); });
    // Both replies are queued before the page exists, because loading it sets off the digest that
    // uses them.
    model.enqueueReply(Platform::JsonValue(QStringLiteral("- Novidade")));
    model.enqueueReply(Platform::JsonValue(QStringLiteral("Dia calmo.")));
    InboxScreenProvider assisted(
        state, flags, services, *defaults, creator, Assistant::VelmoSkillContext{model, control},
        InboxMailEndpoints{server.baseUrl(), {server.baseUrl(), server.baseUrl()}});
    // Hides the fixture's page of the same name. Declared after the local provider, it is
    // destroyed before it.
    std::unique_ptr<QWidget> page(assisted.makePage(TaskFilter(TaskFilter::Kind::inbox)));
    page->show();
    ASSERT_TRUE(TestSupport::waitFor([&] { return assisted.model()->digest().has_value(); },
                                     TestSupport::patienceMs));
    // Read with no further wait: the notice must already be in the store once the digest is set.
    const QList<AppNotification*> notices = store.context().fetch<AppNotification>();
    ASSERT_EQ(notices.size(), 1);
    EXPECT_EQ(notices.front()->title(), QStringLiteral("O Velmo preparou seus resumos do dia"));
    EXPECT_FALSE(store.context().hasChanges()) << "saved through the window's gate";
}

} // namespace
