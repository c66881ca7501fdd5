// The sign-in sheet over a live session: the Apple sign-in it starts from the keyboard and may
// not be closed during, the provisional form, the signed-in card, renders and the screen
// reader's names.
#include "AccountScreenFixture.h"
#include "KeyboardOrder.h"
#include "Platform/Core/Result.h"
#include "SignOutWarning.h"

#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Controls/AppCardSurface.h"
#include "DesignSystem/Controls/SymbolLabel.h"
#include "DesignSystem/Fields/AppTaskTextField.h"
#include "Settings/Widgets/Account/AccountSignInView.h"
#include "Settings/Widgets/Account/SignInWithAppleButton.h"
#include "TestWait.h"
#include "WindowWait.h"

#include <QLabel>

using PhaseKind = AccountSessionPhase::Kind;

// Each test brings the server, the clock or the session to its starting point and opens the sheet
// over the fixture's session. Changes made after open check that a sheet already on screen follows
// them.
class AccountSignInViewTest : public AccountScreenFixture {
protected:
    // Shows the sheet and makes its window active. A widget has the keyboard focus only in an
    // active window, so without activateWindow the focus checks could fail although the tab order
    // is right.
    void open()
    {
        sheet = std::make_unique<AccountSignInView>(*session);
        sheet->show();
        ASSERT_TRUE(TestSupport::waitForExposed(sheet.get()));
        sheet->activateWindow();
        settle();
    }
    // A member of the derived fixture, so it is destroyed before the session of the base fixture,
    // to which it was given a reference.
    std::unique_ptr<AccountSignInView> sheet;
};

// Tab reaches the button, Space starts the browser's sign-in, and the sheet stays while it runs.
TEST_F(AccountSignInViewTest, TheKeyboardStartsTheWebSignInWhichTheSheetWaitsFor)
{
    // The offer is made before the sheet opens, so that its first state is the Apple button and
    // the provisional form stays hidden.
    offerWebSignIn();
    open();
    SignInWithAppleButton* button = sheet->visibleSignInButton();
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isEnabled());
    EXPECT_FALSE(sheet->provisionalField()->isVisibleTo(sheet.get()));
    // Each Tab goes to the widget that has the focus, as it would from a real keyboard, or to the
    // sheet while none has it. The limit of 8 makes an unreachable button fail the assertion below
    // instead of looping without end.
    for (int tab = 0; tab < 8 && !button->hasFocus(); ++tab)
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : sheet.get(),
                        Qt::Key_Tab);
    ASSERT_TRUE(button->hasFocus()) << "Tab never reached the sign-in button";
    QTest::keyClick(button, Qt::Key_Space);
    // The fixture's browser records the addresses it is handed, so one entry shows that Space
    // started the sign-in once.
    ASSERT_TRUE(
        TestSupport::waitFor([&] { return browser.opened.size() == 1; }, TestSupport::patienceMs));
    EXPECT_EQ(browser.opened.front().host(), QStringLiteral("appleid.apple.com"));
    EXPECT_EQ(session->phase().kind(), PhaseKind::authorizing);
    settle();
    EXPECT_TRUE(showsText(sheet.get(), QStringLiteral("Aguardando a autorização da Apple…")));
    // The close button and Escape are two separate ways out of the sheet, and both have to be shut
    // while the authorization runs.
    EXPECT_FALSE(sheet->closeButton()->isEnabled());
    QTest::keyClick(sheet.get(), Qt::Key_Escape);
    EXPECT_TRUE(sheet->isVisible());

    // Nobody finishes: the time runs out and the sheet may close again.
    clock.advance(600);
    // The clock has moved 600 seconds before the timers fire, so whatever they run reads the later
    // time. Fired first, they would still see the moment at which the sign-in began.
    timers.elapseAll();
    ASSERT_TRUE(TestSupport::waitFor(
        [&] { return session->phase().kind() == PhaseKind::signedOut; }, TestSupport::patienceMs));
    settle();
    EXPECT_TRUE(sheet->closeButton()->isEnabled());
    // The same key that was ignored during the authorization now closes the sheet, so the refusal
    // above came from the phase and not from Escape being unhandled.
    QTest::keyClick(sheet.get(), Qt::Key_Escape);
    EXPECT_FALSE(sheet->isVisible());
}

// Without the web sign-in the form takes a provisional name; the session's own words answer.
TEST_F(AccountSignInViewTest, TheProvisionalFormSignsInAndTheCardSignsOut)
{
    // No web sign-in has been offered here, so the sheet shows the form and has no Apple button.
    open();
    ASSERT_TRUE(sheet->provisionalField()->isVisibleTo(sheet.get()));
    EXPECT_EQ(sheet->visibleSignInButton(), nullptr);
    EXPECT_FALSE(sheet->provisionalSubmit()->isEnabled());
    // Return in the field submits even though the button is disabled. That is how an empty name,
    // with 0 characters against the required 1 to 60, reaches the session and gets its message.
    QTest::keyClick(sheet->provisionalField(), Qt::Key_Return);
    ASSERT_TRUE(TestSupport::waitFor(
        [&] {
            return showsText(sheet.get(),
                             QStringLiteral("Digite um nome entre 1 e 60 caracteres."));
        },
        TestSupport::patienceMs));
    QTest::keyClicks(sheet->provisionalField(), QStringLiteral("Ana"));
    EXPECT_TRUE(sheet->provisionalSubmit()->isEnabled());
    QTest::mouseClick(sheet->provisionalSubmit(), Qt::LeftButton);
    ASSERT_TRUE(TestSupport::waitFor([&] { return session->phase().kind() == PhaseKind::signedIn; },
                                     TestSupport::patienceMs));
    // The phase belongs to the session and the texts to the sheet. The sheet gets its turn to
    // follow the phase before the card is read.
    settle();
    EXPECT_TRUE(showsText(sheet.get(), QStringLiteral("Sua sessão")));
    EXPECT_TRUE(showsText(sheet.get(), QStringLiteral("Ana")));
    EXPECT_TRUE(showsText(sheet.get(), QStringLiteral("Membro do Fórum dos Pelmar")));
    EXPECT_EQ(sheet->accessibleName(), QStringLiteral("Sua sessão no Orv-Velmo"));
    QTest::mouseClick(sheet->signOutButton(), Qt::LeftButton);
    // The click only raises the warning. The sign-out goes ahead once the helper has confirmed it,
    // and the wait below depends on that.
    ASSERT_TRUE(TestSupport::confirmSignOutWarning());
    ASSERT_TRUE(TestSupport::waitFor(
        [&] { return session->phase().kind() == PhaseKind::signedOut; }, TestSupport::patienceMs));
    EXPECT_EQ(server.http().requestsTo("/v1/auth/logout").size(), 1);
}

// A failed sign-in's notice is a plain card with the stop symbol, not the accent card of an
// expired session.
TEST_F(AccountSignInViewTest, AFailedSignInShowsItsNoticeAsAPlainCardWithTheStopSymbol)
{
    open();
    ASSERT_TRUE(resultOf(session->registerProvisionalName(QStringLiteral("Ana"))).ok());
    // Set only after the registration, which posts to this same path; set earlier, it would make
    // the first sign-in fail and leave no identity to refresh.
    server.http().replyTo("POST", "/v1/auth/provisional/complete", {500, "{}", {}});
    // 400 × 86400 is 34,560,000 seconds, or 400 days. The refresh that follows then meets the 500
    // reply and leaves the session failed.
    clock.advance(400 * 86400);
    ASSERT_TRUE(TestSupport::waitUntilFinished(session->refreshCredentialState(clock.now())));
    ASSERT_EQ(session->phase().kind(), PhaseKind::failed);
    settle();
    DesignSystem::AppCardSurface* card = sheet->noticeCard();
    ASSERT_TRUE(card->isVisibleTo(sheet.get()));
    EXPECT_TRUE(showsText(sheet.get(), QStringLiteral("Não foi possível iniciar sessão")));
    // The text alone would not tell the two kinds of card apart, so the role and the symbol are
    // checked as well.
    EXPECT_EQ(card->role(), DesignSystem::AppCardRole::standard);
    EXPECT_EQ(sheet->noticeSymbol()->symbol(), QStringLiteral("xmark.octagon.fill"));
    for (const auto scheme : {DesignSystem::ColorScheme::light, DesignSystem::ColorScheme::dark})
        render(sheet.get(), QStringLiteral("account-sign-in-failed"), scheme);
}

// The sheet in its three common states, light and dark, and what a screen reader is offered.
TEST_F(AccountSignInViewTest, RendersItsStatesInBothAppearancesForScreenReaders)
{
    open();
    // This state is rendered first, because the offer made next replaces the form with the Apple
    // button in the sheet that is already open.
    for (const auto scheme : {DesignSystem::ColorScheme::light, DesignSystem::ColorScheme::dark})
        render(sheet.get(), QStringLiteral("account-sign-in-provisional"), scheme);
    offerWebSignIn();
    settle();
    for (const int width : {520, 560}) {
        // The height is taken from the size hint, so the sheet is drawn at the height its content
        // asks for while only the width is imposed.
        sheet->resize(width, sheet->sizeHint().height());
        for (const auto scheme :
             {DesignSystem::ColorScheme::light, DesignSystem::ColorScheme::dark})
            render(sheet.get(), QStringLiteral("account-sign-in-apple"), scheme);
    }
    // The names are read while the Apple button is shown, since its title is among those expected.
    // Only their presence is checked, not their order, and a failure prints the whole list.
    const QStringList names = KeyboardOrder::readNames(sheet.get());
    for (const QString& name :
         {QStringLiteral("Iniciar sessão no Orv-Velmo"), SignInWithAppleButton::title,
          QStringLiteral("Política de Privacidade"), QStringLiteral("Termos de Uso"),
          QStringLiteral("Agora não")})
        EXPECT_TRUE(names.contains(name))
            << name.toStdString() << " in " << names.join(" | ").toStdString();
    // The signed-in card is reached by the provisional route, so the server withdraws its web
    // sign-in before the next session is made.
    server.accounts().offerWebSignIn(false);
    session = makeSession();
    sheet.reset();
    open();
    ASSERT_TRUE(resultOf(session->registerProvisionalName(QStringLiteral("Ana Souza"))).ok());
    settle();
    for (const auto scheme : {DesignSystem::ColorScheme::light, DesignSystem::ColorScheme::dark})
        render(sheet.get(), QStringLiteral("account-sign-in-signed-in"), scheme);
}

// A provisional session ran out and its renewal was refused once: the sheet offers the name it
// already has, never an Apple button this backend does not serve, and "Entrar no alfa" renews
// the same identity at once.
TEST_F(AccountSignInViewTest, AFailedRenewalOffersThePublicNameItAlreadyHas)
{
    ASSERT_TRUE(resultOf(session->registerProvisionalName(QStringLiteral("Lia Teste"))).ok());
    // 60 × 86,400 is 5,184,000 seconds, or 60 days, enough for the session to need a renewal at
    // the next launch.
    clock.advance(60 * 86'400);
    // The new session plays the part of a relaunch. The name checked below must therefore come
    // from what the first one stored, not from its memory.
    session = makeSession();
    server.http().replyTo("POST", "/v1/auth/provisional/complete", {500, "{}", {}});
    ASSERT_TRUE(TestSupport::waitUntilFinished(session->refreshAtLaunchIfNeeded(clock.now())));
    ASSERT_EQ(session->phase().kind(), PhaseKind::failed);
    // The refusal is withdrawn before the user acts, so that the press on the button below meets a
    // server that accepts the renewal.
    server.http().forget("POST", "/v1/auth/provisional/complete");

    open();
    EXPECT_TRUE(showsText(sheet.get(), QStringLiteral("Não foi possível iniciar sessão")));
    EXPECT_EQ(sheet->visibleSignInButton(), nullptr);
    ASSERT_TRUE(sheet->provisionalField()->isVisibleTo(sheet.get()));
    EXPECT_EQ(sheet->provisionalField()->text(), QStringLiteral("Lia Teste"));
    // This sentence speaks of Apple's authorization, so it must not appear beside the provisional
    // form.
    EXPECT_FALSE(
        showsText(sheet.get(), QStringLiteral("Nome e e-mail só na primeira autorização; "
                                              "o relay “Ocultar e-mail” da Apple é bem-vindo.")));
    // Nothing has been typed: the name already filled in is enough to enable the button.
    EXPECT_TRUE(sheet->provisionalSubmit()->isEnabled());
    for (const auto scheme : {DesignSystem::ColorScheme::light, DesignSystem::ColorScheme::dark})
        render(sheet.get(), QStringLiteral("sign-in-failed-renewal"), scheme);

    QTest::mouseClick(sheet->provisionalSubmit(), Qt::LeftButton);
    ASSERT_TRUE(TestSupport::waitFor([&] { return session->phase().kind() == PhaseKind::signedIn; },
                                     TestSupport::patienceMs));
    EXPECT_EQ(server.http().requestsTo("/v1/auth/provisional/complete").size(), 3)
        << "the first sign-in, the refused renewal and the user's";
}
