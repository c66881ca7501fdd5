// The "Apps conectados" page drawn offscreen: its sections and cards for each state, the
// sheets it presents and the disconnect alert that follows only once the sheet has closed,
// rendered light and dark at 1024 and 1920 px and measured for contrast.
#include "Integrations/Widgets/ConnectedApps/ConnectedAppsView.h"
#include "../Messaging/MessagingSamples.h"
#include "ConnectedAppsFixture.h"
#include "ContrastProbe.h"
#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Theme/AppPalette.h"
#include "Integrations/ConnectedApps/ConnectedAppsIsolationError.h"
#include "Integrations/ConnectedApps/MessagingConnectionList.h"
#include "Integrations/Messaging/MessagingConnectionStore.h"
#include "Integrations/Widgets/ConnectedApps/ConnectedAppCardView.h"
#include "Integrations/Widgets/ConnectedApps/ConnectedAppNotice.h"
#include "Integrations/Widgets/ConnectedApps/ConnectedAppSection.h"
#include "Integrations/Widgets/ConnectedApps/GitHubDeviceCodeSheet.h"
#include "Integrations/Widgets/ConnectedApps/MessagingConnectionSetupSheet.h"
#include "Integrations/Widgets/ConnectedApps/OAuthClientIDSheet.h"
#include "Integrations/Widgets/ConnectedApps/TokenPasteSheet.h"
#include "KeyboardOrder.h"
#include "LockedKeychain.h"

#include "ScreenRenders.h"
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QTest>

namespace {

using Scheme = DesignSystem::ColorScheme;
using ButtonRole = ConnectedAppCardButton::Role;

// Puts the real page over the fixture's model. Tests store what they need first, call show(), and
// then wait with eventually() for results from the server or the keychain and with settle() for
// the widgets to catch up.
class ConnectedAppsViewTest : public ConnectedAppsFixture {
protected:
    // Over the fixture's keychain, or the credentials given.
    ConnectedAppsView* show(ProcessFlags flags = {}, ConnectedAppCredentials* store = nullptr)
    {
        model = makeModel(flags, store);
        frame = std::make_unique<QWidget>();
        // The view belongs to the frame as its Qt parent, so the raw pointer is good for as long
        // as the frame is. No layout ties the two together, which is why the view's size is set by
        // hand here and again for each render.
        view = new ConnectedAppsView(*model, *defaults, frame.get());
        frame->resize(1024, 900);
        view->resize(frame->size());
        frame->show();
        settle();
        return view;
    }
    void settle()
    {
        // Handling one event can post others, so several rounds are run. This doesn't wait for
        // anything that takes time, such as an answer from the server; those need eventually().
        for (int turn = 0; turn < 8; ++turn)
            QCoreApplication::processEvents();
    }
    // Gives the page six cards: two for the Google account, one each for Outlook, GitHub and
    // Bitbucket, and the system calendar. Call it before show(), which makes the page read the
    // stores. A failed ASSERT in here leaves this helper but not the test that called it.
    void storeEveryProvider()
    {
        const QDateTime later = clock.now().addSecs(3600);
        OAuthTokenStore<GoogleToken> google(keychain, GoogleToken::keychainService());
        for (const ConnectedAppFeature feature :
             {ConnectedAppFeature::email, ConnectedAppFeature::calendar})
            google.save({QStringLiteral("ya29.a"), QStringLiteral("1//r"),
                         QStringLiteral("ana.souza@example.com"), later, feature, std::nullopt},
                        feature, true);
        OAuthTokenStore<MicrosoftToken>(keychain, MicrosoftToken::keychainService())
            .save({QStringLiteral("eyJ.m"), QStringLiteral("M.r"),
                   QStringLiteral("bia@contoso.com"), QStringLiteral("Bia"), later,
                   ConnectedAppFeature::email, std::nullopt},
                  ConnectedAppFeature::email, true);
        ASSERT_TRUE(GitHubTokenStore::save(keychain, QStringLiteral("gho_a")));
        ASSERT_TRUE(BitbucketTokenStore::save(keychain, QStringLiteral("bb_a")));
        for (const ConnectedAppID app : {ConnectedAppID::google, ConnectedAppID::microsoft,
                                         ConnectedAppID::github, ConnectedAppID::bitbucket})
            ConnectedAppMetadata::rememberConnection(
                *defaults, app, QStringLiteral("ana.souza@example.com"), clock.now());
        calendar.available = true;
    }
    // The Jira and Asana cards stand in their section whatever is connected; the tests of
    // that section count them.
    QList<ConnectedAppCardView*> cards() const
    {
        // Cards are recognised by their accessible name, which is their title. The list is
        // collected anew on each call, because the page may add, drop or remake cards between two
        // calls.
        QList<ConnectedAppCardView*> found = view->findChildren<ConnectedAppCardView*>();
        found.removeIf([](const ConnectedAppCardView* card) {
            return card->accessibleName() == QLatin1String("Jira") ||
                   card->accessibleName() == QLatin1String("Asana");
        });
        return found;
    }
    // Returns null when no such card is shown, and tests also use that to wait for a card to go.
    // Ask again after the page has changed instead of keeping the pointer, unless the test is
    // about the card surviving.
    ConnectedAppCardView* card(const QString& title) const
    {
        for (ConnectedAppCardView* found : cards())
            if (found->accessibleName() == title)
                return found;
        return nullptr;
    }
    // The page at each width in both appearances, with the sheet on top when one is open.
    void render(const QString& name)
    {
        TestSupport::renderScreens(
            *frame, QStringLiteral("connected-apps-") + name,
            {.height = 900,
             .beforeGrab =
                 [this](const TestSupport::ScreenRenderPass& pass) {
                     // The sheet is a window of its own, and a Qt window does not by default take
                     // on the palette of its parent. It has to be given the one for this pass, or
                     // a dark page would be drawn with a light sheet.
                     if (QDialog* sheet = view->presentedSheet())
                         sheet->setPalette(DesignSystem::appPalette(pass.scheme));
                     // The frame changes width between passes and nothing resizes the view with
                     // it. The events are then run so that the picture shows the finished layout.
                     view->resize(frame->size());
                     settle();
                 },
             .picture =
                 [this](const auto&, const QImage& own) {
                     QImage shot = own;
                     if (QDialog* sheet = view->presentedSheet()) {
                         // A sheet does not appear in a picture of the frame, so it is grabbed
                         // separately and painted in. Its contrast is measured on its own picture,
                         // before it is combined with the page.
                         const QImage card = sheet->grab().toImage();
                         TestSupport::expectReadable(*sheet, QStringLiteral("sheet"), card);
                         QPainter painter(&shot);
                         // Black at 90 of 255, about a third, dims the page behind the sheet. The
                         // sheet is then centred across the width and set 120 px from the top: one
                         // 480 px wide on a 1024 px page starts at (1024 - 480) / 2 = 272.
                         painter.fillRect(shot.rect(), QColor(0, 0, 0, 90));
                         painter.drawImage((shot.width() - card.width()) / 2, 120, card);
                     }
                     return shot;
                 }});
    }

    // Members are destroyed in reverse order, so the frame goes before the model, and with it the
    // view, which holds a reference to that model. Swapping these two lines would leave the view
    // with a dangling reference at the end of a test.
    std::unique_ptr<ConnectedAppsPageModel> model;
    std::unique_ptr<QWidget> frame;
    ConnectedAppsView* view = nullptr;
};

TEST_F(ConnectedAppsViewTest, WithNoAccountEverySectionSaysItIsEmpty)
{
    show();
    // Four notices for five sections: the external tasks section has its Jira and Asana cards even
    // with no account, so it has no reason to say it is empty.
    ASSERT_TRUE(eventually([&] { return view->findChildren<ConnectedAppNotice*>().size() == 4; }));
    QStringList notices;
    for (const ConnectedAppNotice* notice : view->findChildren<ConnectedAppNotice*>())
        notices << notice->text();
    // The comparison is of whole lists, so the order counts as well: e-mail, meetings, messages,
    // repositories.
    EXPECT_EQ(notices,
              (QStringList{QStringLiteral("Nenhuma conta de e-mail conectada."),
                           QStringLiteral("Nenhuma conta de reuniões e eventos conectada."),
                           QStringLiteral("Nenhuma conta de mensagens conectada."),
                           QStringLiteral("Nenhum repositório conectado.")}));
    EXPECT_TRUE(cards().isEmpty());
    render(QStringLiteral("empty"));
}

TEST_F(ConnectedAppsViewTest, EachConnectedProviderHasItsCard)
{
    storeEveryProvider();
    show();
    // Five connections with credentials and the system calendar give six cards. Google counts
    // twice, once under e-mail and once under meetings, although it is one account.
    ASSERT_TRUE(eventually([&] { return cards().size() == 6; }));
    for (const char* title : {"Google Gmail", "Outlook", "Google Calendar", "Calendário do sistema",
                              "GitHub", "Bitbucket"}) {
        SCOPED_TRACE(title);
        ConnectedAppCardView* found = card(QString::fromUtf8(title));
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->badge()->text(), ConnectedAppCardLook::connectedBadge);
        EXPECT_TRUE(found->button(ButtonRole::disconnect)->isEnabled());
    }
    // Only the start of the line is compared, as the rest is the date in its displayed form.
    EXPECT_TRUE(card(QStringLiteral("Google Gmail"))
                    ->statusLine()
                    ->text()
                    .startsWith(ConnectedAppCardLook::connectedAtLabel + QStringLiteral(": ")));
    render(QStringLiteral("connected"));
}

// A refused browser sign-in is said where the user pressed: under the menu of the section whose
// feature it was for, on screen at the page's first sight, and announced.
TEST_F(ConnectedAppsViewTest, ARefusedSignInIsSaidInTheSectionThatAskedForIt)
{
    // With no code and an error in its place, the browser comes back as if the user had refused
    // the consent, and the sign-in ends by itself.
    browser.code.reset();
    browser.providerError = QStringLiteral("access_denied");
    show();
    const QString refusal = QStringLiteral("Acesso recusado no navegador.");
    ASSERT_TRUE(TestSupport::waitUntilFinished(model->connectGoogle(ConnectedAppFeature::email)));
    settle();
    EXPECT_EQ(view->emailSection()->statusLines(), QStringList{refusal});
    EXPECT_TRUE(view->agendaSection()->statusLines().isEmpty());
    ConnectedAppNotice* notice = nullptr;
    // Both the "nothing connected" lines and the outcomes are ConnectedAppNotice widgets, so the
    // refusal has to be picked out by its text.
    for (ConnectedAppNotice* shown : view->emailSection()->findChildren<ConnectedAppNotice*>())
        if (shown->text() == refusal)
            notice = shown;
    ASSERT_NE(notice, nullptr);
    ASSERT_TRUE(notice->isVisible());
    // The notice's place is worked out in the frame's coordinates, because its own are relative to
    // the section it sits in. The whole rectangle must lie within the first 1024 by 900 px, so
    // that the user sees it without scrolling.
    const QRect onPage(notice->mapTo(frame.get(), QPoint(0, 0)), notice->size());
    EXPECT_TRUE(frame->rect().contains(onPage)) << "off the first screen";
    render(QStringLiteral("sign-in-refused"));

    ASSERT_TRUE(
        TestSupport::waitUntilFinished(model->connectMicrosoft(ConnectedAppFeature::calendar)));
    settle();
    EXPECT_EQ(view->agendaSection()->statusLines(), QStringList{refusal});
    EXPECT_EQ(view->emailSection()->statusLines(), QStringList{refusal}) << "Google's stays";
}

// Every provider's outcome stands in the section of its cards and menu, and nowhere else.
TEST_F(ConnectedAppsViewTest, EachOutcomeStandsInTheSectionOfItsCards)
{
    using Line = ConnectedAppsPageModel::StatusLine;
    using Feature = ConnectedAppFeature;
    show();
    // Google and Microsoft serve two sections, so the feature of the action decides where their
    // text goes. The other lines belong to one section each and are set without a feature.
    const struct {
        Line line;
        std::optional<Feature> feature;
        ConnectedAppSection* section;
    } cases[] = {
        {Line::google, Feature::email, view->emailSection()},
        {Line::google, Feature::calendar, view->agendaSection()},
        {Line::microsoft, Feature::email, view->emailSection()},
        {Line::microsoft, Feature::calendar, view->agendaSection()},
        {Line::systemCalendar, std::nullopt, view->agendaSection()},
        {Line::externalTasks, std::nullopt, view->externalTaskSection()},
        {Line::github, std::nullopt, view->repositorySection()},
        {Line::bitbucket, std::nullopt, view->repositorySection()},
    };
    // Every section is checked for every text, including the messaging section, which no row names
    // and which must therefore stay free of all of them.
    const QList<ConnectedAppSection*> sections{view->emailSection(), view->agendaSection(),
                                               view->externalTaskSection(),
                                               view->messagingSection(), view->repositorySection()};
    int number = 0;
    for (const auto& c : cases) {
        // A number makes each text unique, so one left from an earlier row can't be taken for this
        // one. The second row gives "Resultado 2." for Google in the agenda, which the end of the
        // test relies on.
        const QString text = QStringLiteral("Resultado %1.").arg(++number);
        SCOPED_TRACE(text.toStdString());
        model->setMessage(c.line, text, c.feature);
        settle();
        for (ConnectedAppSection* section : sections)
            EXPECT_EQ(section->statusLines().contains(text), section == c.section);
    }
    // A later text of the same line, from no feature's action, replaces it where it stands.
    model->setMessage(Line::google, QStringLiteral("Google OAuth configurado."));
    settle();
    EXPECT_TRUE(
        view->agendaSection()->statusLines().contains(QStringLiteral("Google OAuth configurado.")));
    EXPECT_FALSE(view->agendaSection()->statusLines().contains(QStringLiteral("Resultado 2.")));
}

TEST_F(ConnectedAppsViewTest, AFailedHealthCheckShowsTheLostConnectionOnItsCard)
{
    storeEveryProvider();
    server.replyTo("/v1/userinfo", 401, "{}");
    server.replyTo("/v1.0/me", 200, R"({"mail":"bia@contoso.com"})");
    server.replyTo("/user", 401, "{}");
    server.replyTo("/2.0/user", 200, R"({"nickname":"ana"})");
    show();
    // Three issues from two failing services: the Google account is stored for e-mail and for
    // calendar, and each of those counts, and GitHub is the third. Microsoft and Bitbucket answer
    // well.
    ASSERT_TRUE(eventually([&] { return model->connectionIssues().size() == 3; }));
    settle();
    ConnectedAppCardView* gitHub = card(QStringLiteral("GitHub"));
    ASSERT_NE(gitHub, nullptr);
    EXPECT_EQ(gitHub->badge()->text(), ConnectedAppCardLook::lostBadge);
    EXPECT_EQ(gitHub->statusLine()->text(), QStringLiteral("Token inválido ou expirado (401)."));
    // The label's accessible name puts the kind of message before the text. A screen reader user
    // then hears that it is a problem, which others see from the look of the card.
    EXPECT_EQ(gitHub->statusLine()->accessibleName(),
              QStringLiteral("Problema de conexão: Token inválido ou expirado (401)."));
    EXPECT_EQ(card(QStringLiteral("Bitbucket"))->badge()->text(),
              ConnectedAppCardLook::connectedBadge);
    render(QStringLiteral("health-failing"));
}

// Two windows must not overlap: the confirmation sheet has to be gone before the alert with the
// result appears. The test presses the real buttons from the card to the alert's Ok.
TEST_F(ConnectedAppsViewTest, TheOutcomeAlertFollowsOnlyOnceTheConfirmationHasClosed)
{
    storeEveryProvider();
    show();
    ASSERT_TRUE(eventually([&] { return card(QStringLiteral("GitHub")) != nullptr; }));
    card(QStringLiteral("GitHub"))->button(ButtonRole::disconnect)->click();
    settle();
    QDialog* sheet = view->presentedSheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->windowTitle(), QStringLiteral("Desconectar GitHub"));
    // Window modality blocks the window the sheet belongs to and not the whole application. For
    // that the sheet's parent must be the top-level frame.
    EXPECT_EQ(sheet->windowModality(), Qt::WindowModal);
    EXPECT_EQ(sheet->parentWidget(), frame.get());
    QStringList texts;
    for (const QLabel* label : sheet->findChildren<QLabel*>())
        texts << label->text();
    EXPECT_TRUE(texts.contains(QStringLiteral("Token GitHub salvo")));
    render(QStringLiteral("disconnect-confirmation"));

    DesignSystem::AppActionButton* confirm = nullptr;
    // Found by its label, because the sheet is handled here as a plain QDialog with no accessor
    // for the button.
    for (auto* button : sheet->findChildren<DesignSystem::AppActionButton*>())
        if (button->text() == QStringLiteral("Desconectar"))
            confirm = button;
    ASSERT_NE(confirm, nullptr);
    confirm->click();
    ASSERT_TRUE(eventually([&] { return view->outcomeAlert() != nullptr; }));
    // By the time the alert exists the page must have no sheet left, and the token must already be
    // gone from the keychain, as the alert reports a finished removal.
    EXPECT_EQ(view->presentedSheet(), nullptr) << "the alert waits for the sheet";
    EXPECT_EQ(view->outcomeAlert()->text(), DisconnectOutcome::successTitle);
    EXPECT_FALSE(GitHubTokenStore::token(keychain));
    // Pressing Ok must also clear the outcome in the model. If it stayed, the page would still
    // hold a result to show after the user had dismissed it.
    view->outcomeAlert()->button(QMessageBox::Ok)->click();
    settle();
    EXPECT_FALSE(model->disconnectOutcome());
    ASSERT_TRUE(eventually([&] { return card(QStringLiteral("GitHub")) == nullptr; }));
}

TEST_F(ConnectedAppsViewTest, GoogleConnectsThroughItsClientIDSheet)
{
    // Runs only where emptying the saved ID really leaves none. With a default in the build the
    // menu would go straight to the browser and the sheet under test would never open.
    GoogleConfig::saveClientID(*defaults, QString());
    if (!GoogleConfig::clientID(*defaults).isEmpty())
        GTEST_SKIP() << "this build has a default Google client ID";
    server.replyTo("/token", 200,
                   R"({"access_token":"ya29.a","refresh_token":"1//r","expires_in":3600})");
    server.replyTo("/v1/userinfo", 200, R"({"email":"ana@example.com"})");
    show();
    // The menu is asked for again at each use, since the entry changes: it reads "(configurar)"
    // before the ID is saved and has the plain title afterwards.
    const auto entry = [&] { return model->emailMenu().at(0); };
    EXPECT_EQ(entry().title, QStringLiteral("Google Gmail (configurar)"));
    entry().action();
    ASSERT_TRUE(eventually([&] { return view->presentedSheet() != nullptr; }));
    auto* sheet = qobject_cast<OAuthClientIDSheet*>(view->presentedSheet());
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->windowTitle(), QStringLiteral("Configurar Google OAuth"));
    EXPECT_TRUE(sheet->field()->text().isEmpty());
    EXPECT_FALSE(sheet->saveButton()->isEnabled());
    EXPECT_EQ(sheet->saveButton()->disabledText(), QStringLiteral("Informe o Client ID do Google"));
    render(QStringLiteral("google-client-id"));
    // Pasted text often brings spaces and a line break with it. The ID must be stored without
    // them, as the comparison with the saved value shows.
    sheet->field()->setText(QStringLiteral("  123-abc.apps.googleusercontent.com\n"));
    sheet->saveButton()->click();
    ASSERT_TRUE(eventually([&] { return view->presentedSheet() == nullptr; }));
    EXPECT_EQ(GoogleConfig::clientID(*defaults),
              QStringLiteral("123-abc.apps.googleusercontent.com"));
    EXPECT_EQ(model->message(ConnectedAppsPageModel::StatusLine::google),
              QStringLiteral("Google OAuth configurado. Agora você pode conectar a conta."));

    EXPECT_EQ(entry().title, QStringLiteral("Google Gmail"));
    // The same entry that opened the sheet now starts the sign-in. The wait looks at the card's
    // state as well as its title, because a sign-in still waiting has a card with the same title.
    entry().action();
    ASSERT_TRUE(eventually([&] {
        return card(QStringLiteral("Google Gmail")) != nullptr &&
               card(QStringLiteral("Google Gmail"))->look().state ==
                   ConnectedAppCardLook::State::connected;
    }));
    // Checks that the trimmed ID is what reached Google's consent page, and not just what was
    // saved.
    EXPECT_EQ(browser.lastQuery().queryItemValue(QStringLiteral("client_id")),
              QStringLiteral("123-abc.apps.googleusercontent.com"));
}

// The card of a sign-in that never gets its answer must offer a working "Cancelar". The press goes
// through the widget, where the page model's own test calls the action directly.
TEST_F(ConnectedAppsViewTest, AWaitingSignInsCardCancelsIt)
{
    browser.finishes = false;
    show();
    model->emailMenu().at(0).action();
    ASSERT_TRUE(eventually([&] { return card(QStringLiteral("Google Gmail")) != nullptr; }));
    render(QStringLiteral("waiting-sign-in"));
    // The page makes its cards again whenever its model changes (as when the keyring's first
    // read comes in late, during the render), so the card checked and pressed is the one shown
    // now.
    ConnectedAppCardView* waiting = card(QStringLiteral("Google Gmail"));
    ASSERT_NE(waiting, nullptr);
    // Waiting counts as not connected, so the cancel button has the connect role. Code that looks
    // up a card's button by role gets "Cancelar" here and "Reconectar" on a lost connection.
    EXPECT_EQ(waiting->look().state, ConnectedAppCardLook::State::notConnected);
    DesignSystem::AppActionButton* cancel = waiting->button(ButtonRole::connect);
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(cancel->text(), QStringLiteral("Cancelar"));
    cancel->click();
    // Both ends are awaited: the card gone from the page and the Google sign-in no longer running.
    // A card that vanished while the sign-in went on would leave the user no way to stop it.
    ASSERT_TRUE(eventually([&] { return cards().isEmpty() && !google.isSigningIn(); }));
}

// The page reads the keyring each time it appears; a read that lands while the keyboard is on
// a card's button leaves it there, on a button that still works.
TEST_F(ConnectedAppsViewTest, AKeyringReadLeavesTheKeyboardOnTheCardsButton)
{
    // The unanswered sign-in gives the page a card that stays put, so a change of focus can only
    // come from the read that follows.
    browser.finishes = false;
    show();
    // Qt gives keyboard focus to a widget only in the active window, so the focus checks below
    // would fail for the wrong reason if the window were not active yet.
    frame->activateWindow();
    ASSERT_TRUE(eventually([&] { return frame->isActiveWindow(); }));
    model->emailMenu().at(0).action();
    ASSERT_TRUE(eventually([&] { return card(QStringLiteral("Google Gmail")) != nullptr; }));
    settle();
    ConnectedAppCardView* waiting = card(QStringLiteral("Google Gmail"));
    DesignSystem::AppActionButton* cancel = waiting->button(ButtonRole::connect);
    // Tab goes from the section's menu to its card, made after the sections below it.
    DesignSystem::AppActionButton* menu = nullptr;
    for (auto* button : view->emailSection()->findChildren<DesignSystem::AppActionButton*>())
        if (button->text() == QLatin1String("Adicionar conta de e-mail"))
            menu = button;
    ASSERT_NE(menu, nullptr);
    // Focus is set on the menu and a real Tab key moves it on, which tests the order the page has
    // set up and not just that the button can take focus.
    menu->setFocus(Qt::TabFocusReason);
    QTest::keyClick(menu, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), cancel);

    ASSERT_TRUE(TestSupport::waitUntilFinished(model->reload()));
    settle();
    ConnectedAppCardView* shown = card(QStringLiteral("Google Gmail"));
    ASSERT_NE(shown, nullptr);
    ASSERT_EQ(QApplication::focusWidget(), shown->button(ButtonRole::connect));
    // The pointers are compared, not the titles: the read must keep the same widget. A new card
    // that merely looked the same would have taken the focus away with the old one.
    EXPECT_EQ(shown, waiting) << "the card keeps its widgets";
    EXPECT_EQ(shown->button(ButtonRole::connect)->text(), QStringLiteral("Cancelar"));
    // Space presses whatever has the focus. The sign-in ending shows that the button is still tied
    // to its action after the read.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    ASSERT_TRUE(eventually([&] { return cards().isEmpty() && !google.isSigningIn(); }));
}

// A card that comes to look otherwise (here a connection found lost) keeps the keyboard on the
// button of the same role, which runs the card's new action.
TEST_F(ConnectedAppsViewTest, ACardThatChangesKeepsTheKeyboardOnTheSameButton)
{
    // The card is tested by itself in a small window, without page or model, so the change comes
    // from setCard alone. The window is its parent and deletes it.
    QWidget window;
    int disconnects = 0;
    // This first card has no disconnectAction. A count of one at the end can therefore only come
    // from the action that arrives with the second card.
    ConnectedAppCard connected{.provider = ConnectedAppProvider::github,
                               .title = QStringLiteral("GitHub"),
                               .detail = QStringLiteral("PRs e checks"),
                               .connectedAt = clock.now(),
                               .isConnected = true};
    auto* gitHub = new ConnectedAppCardView(connected, false, &window);
    gitHub->resize(360, ConnectedAppCardView::cardHeight);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(eventually([&] { return window.isActiveWindow(); }));
    gitHub->button(ButtonRole::disconnect)->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), gitHub->button(ButtonRole::disconnect));

    ConnectedAppCard lost = connected;
    lost.connectionIssue = QStringLiteral("Token inválido ou expirado (401).");
    lost.disconnectAction = [&] { ++disconnects; };
    // The card goes from connected to lost, which changes its badge and its buttons. The focus is
    // then looked up by role, as the button may not be the same widget as before.
    gitHub->setCard(lost, false);
    settle();
    EXPECT_EQ(gitHub->look().state, ConnectedAppCardLook::State::lostConnection);
    EXPECT_EQ(gitHub->badge()->text(), ConnectedAppCardLook::lostBadge);
    ASSERT_EQ(QApplication::focusWidget(), gitHub->button(ButtonRole::disconnect));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(disconnects, 1);
}

// A locked keyring must bring up the system's prompt no more than once each time the page is
// shown, and must not look like a page without accounts. The test makes three tries: the first
// visit, a second visit and a press on the retry button.
TEST_F(ConnectedAppsViewTest, ARefusedUnlockIsAskedOnceAVisitAndNeverShownAsNoAccounts)
{
    LockedKeychain locked;
    // Saved straight into the items behind the lock, so the token exists while the page can't
    // reach it. The GitHub card at the end shows it was there all along.
    ASSERT_TRUE(GitHubTokenStore::save(locked.items, QStringLiteral("gho_a")));
    // The system's calendar keeps no secret: its card stays while the keyring is locked.
    calendar.available = true;
    // Credentials over the locked keychain need a lifecycle to report to. This one hides the
    // fixture's member of the same name, so the didConnect below reaches the page under test.
    ConnectedAppLifecycle connections;
    ConnectedAppCredentials lockedCredentials{locked, *defaults, clock, connections};
    show({}, &lockedCredentials);
    ASSERT_TRUE(eventually([&] { return model->isKeyringLocked(); }));
    settle();
    // Whatever else asks meanwhile, this visit reads nothing more.
    connections.didConnect({ConnectedAppID::github, QString(), std::nullopt});
    ASSERT_TRUE(TestSupport::waitUntilFinished(model->reload()));
    settle();
    // Neither the announced change nor the reload may have asked again. No read is attempted
    // either, since without the unlock it could only fail or prompt once more.
    EXPECT_EQ(locked.prompts, 1);
    EXPECT_EQ(locked.reads, 0);
    ASSERT_NE(view->retryKeyringButton(), nullptr);
    EXPECT_TRUE(view->retryKeyringButton()->isVisible());
    // The one notice says that the keyring is locked. The lines about empty sections must be
    // missing, because the page doesn't know whether there are accounts.
    ASSERT_EQ(view->findChildren<ConnectedAppNotice*>().size(), 1) << "no section says it is empty";
    EXPECT_EQ(view->findChildren<ConnectedAppNotice*>().front()->text(),
              ConnectedAppsPageModel::keyringLockedText);
    ASSERT_EQ(cards().size(), 1);
    EXPECT_NE(card(QStringLiteral("Calendário do sistema")), nullptr);
    EXPECT_TRUE(server.requests().isEmpty()) << "no health check without the tokens";
    render(QStringLiteral("keyring-locked"));

    // The next visit asks once more.
    frame->hide();
    frame->show();
    ASSERT_TRUE(eventually([&] { return locked.prompts == 2; }));
    settle();
    EXPECT_EQ(locked.reads, 0);

    // From here on a prompt succeeds. The reply for /user is set before the press because the
    // health check asks for it once the token has been read.
    locked.unlocks = true;
    server.replyTo("/user", 200, R"({"login":"octo"})");
    view->retryKeyringButton()->click();
    ASSERT_TRUE(eventually([&] { return card(QStringLiteral("GitHub")) != nullptr; }));
    EXPECT_EQ(locked.prompts, 3);
    EXPECT_FALSE(model->isKeyringLocked());
    EXPECT_EQ(view->retryKeyringButton(), nullptr);
    // Both are let go while the locked keychain, the lifecycle and the credentials still exist.
    // Those are locals of this test, while the model and frame are fixture members and would
    // otherwise outlive them.
    model.reset();
    frame.reset();
}

// No keyring answers at all: the page says so in place of the locked keyring's line, with the
// way to try again, and no longer says the tokens are kept in one.
TEST_F(ConnectedAppsViewTest, AKeyringThatNeverAnswersIsSaidAndTheHeaderMakesNoClaim)
{
    LockedKeychain missing;
    // Stands for a keyring that doesn't answer, as opposed to one that is there and refuses. The
    // page keeps separate states and texts for the two.
    missing.gone = true;
    ConnectedAppLifecycle connections;
    ConnectedAppCredentials missingCredentials{missing, *defaults, clock, connections};
    show({}, &missingCredentials);
    ASSERT_TRUE(eventually([&] { return model->isKeyringUnavailable(); }));
    settle();
    // The header is cut to its opening part. The full text, checked after the retry, would be a
    // claim about the keyring that can't be made while none answers.
    EXPECT_EQ(model->headerStatus(), ConnectedAppsPageModel::headerLead);
    ASSERT_EQ(view->findChildren<ConnectedAppNotice*>().size(), 1) << "no section says it is empty";
    EXPECT_EQ(view->findChildren<ConnectedAppNotice*>().front()->text(),
              ConnectedAppsPageModel::keyringUnavailableText);
    ASSERT_NE(view->retryKeyringButton(), nullptr);
    EXPECT_EQ(missing.reads, 0);
    render(QStringLiteral("keyring-unavailable"));

    missing.gone = false;
    // The keyring is back and also unlocks, so the retry can get through. If it stayed locked, the
    // page would move from the unavailable notice to the locked one and keep its retry button.
    missing.unlocks = true;
    view->retryKeyringButton()->click();
    // Trying again clears the keyring's state at once and reads it on the worker: the end is
    // the notice gone.
    ASSERT_TRUE(eventually([&] { return view->retryKeyringButton() == nullptr; }));
    EXPECT_FALSE(model->isKeyringLocked());
    EXPECT_EQ(model->headerStatus(), ConnectedAppsPageModel::headerText);
    model.reset();
    frame.reset();
}

TEST_F(ConnectedAppsViewTest, IsolatedEveryMenuIsDisabledWithTheRefusal)
{
    // The flags are built in a lambda called on the spot, so that one field can be set within the
    // argument. Here the isolation comes from running for tests; the page model's test asks for it
    // with the automation flag.
    show([] {
        ProcessFlags flags;
        flags.isRunningForTests = true;
        return flags;
    }());
    for (ConnectedAppSection* section : {view->emailSection(), view->agendaSection(),
                                         view->messagingSection(), view->repositorySection()})
        for (auto* menu : section->findChildren<DesignSystem::AppActionButton*>(
                 QString(), Qt::FindDirectChildrenOnly)) {
            // The search takes the section's direct children, which leaves out the buttons on
            // cards inside it. The reason is checked as the accessible description, so it is
            // available to users who can't see the disabled look.
            EXPECT_FALSE(menu->isEnabled());
            EXPECT_EQ(menu->accessibleDescription(), ConnectedAppsIsolationError::text);
        }
}

TEST_F(ConnectedAppsViewTest, ANarrowPageStacksTheMenusAndANarrowCardItsExtraAction)
{
    storeEveryProvider();
    show();
    ASSERT_TRUE(eventually([&] { return card(QStringLiteral("Google Gmail")) != nullptr; }));
    // On the 1024 px page the agenda's menu sits beside its heading. At 420 px there is no room
    // for both, so it must move below.
    EXPECT_FALSE(view->agendaSection()->stacksAccessory());
    view->agendaSection()->resize(420, view->agendaSection()->height());
    EXPECT_TRUE(view->agendaSection()->stacksAccessory());

    ConnectedAppCardView* google = card(QStringLiteral("Google Gmail"));
    EXPECT_FALSE(google->showsCompactRow());
    // Narrowed to 200 px at its usual height, the card must switch to its compact row, so the
    // extra action doesn't squeeze the other buttons.
    google->resize(200, ConnectedAppCardView::cardHeight);
    EXPECT_TRUE(google->showsCompactRow());
}

TEST_F(ConnectedAppsViewTest, MessagingConnectsThroughItsSheetAndShowsItsCards)
{
    using namespace MessagingSamples;
    // The two sample connections are stored for this owner, so the same id has to be in the
    // defaults before the page first reads them.
    defaults->setString(ownerKey, owner.toString(QUuid::WithoutBraces));
    ASSERT_TRUE(MessagingConnectionStore::upsert(keychain, whatsApp(), owner));
    ASSERT_TRUE(MessagingConnectionStore::upsert(keychain, discord(), owner));
    show();
    ASSERT_TRUE(eventually([&] { return cards().size() == 2; }));
    ConnectedAppCardView* team = card(QStringLiteral("Discord"));
    ASSERT_NE(team, nullptr);
    EXPECT_EQ(team->badge()->text(), ConnectedAppCardLook::connectedBadge);
    render(QStringLiteral("messaging"));

    // The setup is asked for through the model, and the page must answer by presenting the sheet.
    // Which sheet it is gets checked by the cast.
    model->messaging().requestSetup(MessagingProvider::whatsappBusiness);
    ASSERT_TRUE(eventually([&] { return view->presentedSheet() != nullptr; }));
    auto* sheet = qobject_cast<MessagingConnectionSetupSheet*>(view->presentedSheet());
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->windowTitle(), QStringLiteral("Conectar WhatsApp Business"));
    // Polled because focus arrives only after the window has been shown and activated.
    EXPECT_TRUE(eventually([&] { return QApplication::focusWidget() == sheet->fields().front(); }))
        << "the sheet takes focus on its first field";
    EXPECT_EQ(sheet->secretField()->echoMode(), QLineEdit::Password);
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(sheet);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->role(), QAccessible::Dialog);
    // Collects the names a screen reader would meet in the sheet. The fields, the consent, the
    // buttons and the closing control must all have one, or parts of the form could not be told
    // apart.
    const QStringList names = KeyboardOrder::readNames(sheet);
    for (const QString& expected :
         {QStringLiteral("Nome desta conexão"), QStringLiteral("WhatsApp Business Account ID"),
          QStringLiteral("Phone Number ID"), QStringLiteral("Access Token"),
          MessagingConnectionSetupSheet::consentText, QStringLiteral("Validar e conectar"),
          QStringLiteral("Cancelar"), QStringLiteral("Fechar")})
        EXPECT_TRUE(names.contains(expected)) << expected.toStdString();

    // A phone id with a dot: the red line, and the form kept for a fix.
    EXPECT_FALSE(sheet->connectButton()->isEnabled());
    EXPECT_EQ(sheet->connectButton()->disabledText(), MessagingConnectionSetup::incompleteReason);
    // In the order of the sheet's fields: name, account id, phone number id, access token. The one
    // at index 2 has a dot in it, and it is the only one changed later.
    const QStringList typed{QStringLiteral("Atendimento"), QStringLiteral("102290129340398"),
                            QStringLiteral("1065.4"), QStringLiteral("EAAG-segredo")};
    for (qsizetype index = 0; index < typed.size(); ++index)
        sheet->fields().at(index)->setText(typed.at(index));
    sheet->consentBox()->setChecked(true);
    // Filled fields and a ticked consent are enough to enable the button. The form of each value
    // is checked on the press, which is why the bad phone id gets this far.
    ASSERT_TRUE(sheet->connectButton()->isEnabled());
    sheet->connectButton()->click();
    ASSERT_TRUE(eventually([&] { return sheet->errorLabel()->isVisible(); }));
    EXPECT_EQ(sheet->errorLabel()->text(), QStringLiteral("Revise o campo: Phone Number ID."));
    // The message names the field at fault and must never repeat what was typed in the secret one.
    // The token stays in its masked field so that the user need not paste it again.
    EXPECT_FALSE(sheet->errorLabel()->text().contains(QStringLiteral("EAAG")));
    EXPECT_EQ(sheet->secretField()->text(), QStringLiteral("EAAG-segredo"));
    // The bad id was caught before anything was sent, so the token has not left the computer.
    EXPECT_TRUE(server.requests().isEmpty());
    render(QStringLiteral("messaging-setup"));

    // Connecting asks two things: about the phone number itself and for the account's list of
    // numbers. The same id appears in both answers, so the number is confirmed as belonging to
    // that account.
    server.replyTo("GET", phonePath, {200, R"({"id":"106540352242922"})"});
    server.replyTo("GET", numbersPath, {200, R"({"data":[{"id":"106540352242922"}]})"});
    // Only the phone id is corrected. Success from here shows that the name, the token and the
    // consent were really kept after the error.
    sheet->fields().at(2)->setText(QStringLiteral("106540352242922"));
    sheet->connectButton()->click();
    ASSERT_TRUE(eventually([&] { return view->presentedSheet() == nullptr; }));
    // The two stored at the start and the new one. The new connection also shares the page with an
    // existing WhatsApp sample, so a second connection to the same provider must not replace the
    // first.
    ASSERT_TRUE(eventually([&] { return cards().size() == 3; }));
    EXPECT_FALSE(model->messaging().setupProvider());
    EXPECT_EQ(model->statusLines(),
              QStringList{QStringLiteral("WhatsApp Business conectado como Atendimento.")});
}

TEST_F(ConnectedAppsViewTest, TheDiscordSheetAsksForItsOwnFields)
{
    show();
    model->messaging().requestSetup(MessagingProvider::discord);
    ASSERT_TRUE(eventually([&] { return view->presentedSheet() != nullptr; }));
    auto* sheet = qobject_cast<MessagingConnectionSetupSheet*>(view->presentedSheet());
    ASSERT_NE(sheet, nullptr);
    QStringList fields;
    // Discord uses the same sheet class as WhatsApp, so the fields are compared as a whole list:
    // neither a missing field nor one left from the other provider gets through.
    for (const QLineEdit* field : sheet->fields())
        fields << field->accessibleName();
    EXPECT_EQ(
        fields,
        (QStringList{QStringLiteral("Nome desta conexão"), QStringLiteral("Application ID"),
                     QStringLiteral("ID do servidor (opcional)"), QStringLiteral("Bot Token")}));
    render(QStringLiteral("messaging-setup-discord"));
    // Closing the sheet by rejecting it must also clear the provider in the model. Otherwise the
    // model would go on asking for a sheet the user has dismissed.
    sheet->reject();
    ASSERT_TRUE(eventually([&] { return !model->messaging().setupProvider(); }));
}

TEST_F(ConnectedAppsViewTest, TheSheetsTellTheirStateAndExpiry)
{
    // Minutes are rounded down: 900 / 60 is 15, 899 seconds give 14 and 59 give 0. The text thus
    // never promises more time than the code has left.
    EXPECT_EQ(GitHubDeviceCodeSheet::expiryText(900),
              QStringLiteral("O código expira em cerca de 15 minutos."));
    EXPECT_EQ(GitHubDeviceCodeSheet::expiryText(899),
              QStringLiteral("O código expira em cerca de 14 minutos."));
    EXPECT_EQ(GitHubDeviceCodeSheet::expiryText(59),
              QStringLiteral("O código expira em cerca de 0 minutos."));

    QWidget window;
    QString checked;
    // The test keeps the promise and decides when the check ends. That holds the sheet in its
    // working state long enough to look at it.
    QPromise<ConnectedAppsPageModel::TokenCheck> answer;
    // Stands in for the service: it notes the token it was given and returns a future that has no
    // result yet. The second argument, the question whether the sheet is still open, is not needed
    // here and has no name.
    TokenPasteSheet paste(
        QStringLiteral("Colar token do GitHub"), QStringLiteral("Ajuda"),
        [&](const QString& token, std::function<bool()>) {
            checked = token;
            answer.start();
            return answer.future();
        },
        &window);
    EXPECT_FALSE(paste.saveButton()->isEnabled());
    EXPECT_EQ(paste.saveButton()->disabledText(), TokenPasteSheet::emptyReason);
    paste.tokenField()->setText(QStringLiteral("  gho_x \n"));
    ASSERT_TRUE(paste.saveButton()->isEnabled());
    paste.saveButton()->click();
    // Straight after the press and before any answer, the button must say that it is working and
    // why it can't be pressed again.
    EXPECT_EQ(paste.saveButton()->text(), QStringLiteral("Validando..."));
    EXPECT_EQ(paste.saveButton()->disabledText(), TokenPasteSheet::workingReason);
    // A result that is not accepted and has an error text. The sheet must show that text and stop
    // working, which hands the button back for another try.
    answer.addResult(ConnectedAppsPageModel::TokenCheck{false, QStringLiteral("Token inválido.")});
    answer.finish();
    ASSERT_TRUE(eventually([&] { return !paste.isWorking(); }));
    // The check receives the token without its spaces and line break, while the field keeps what
    // was pasted exactly as it was.
    EXPECT_EQ(checked, QStringLiteral("gho_x"));
    EXPECT_EQ(paste.errorLabel()->text(), QStringLiteral("Token inválido."));
    EXPECT_EQ(paste.tokenField()->text(), QStringLiteral("  gho_x \n")) << "kept for a fix";
}

} // namespace
