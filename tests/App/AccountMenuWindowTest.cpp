// The account menu of a window signed in against the contract backend: it names the signed-in
// member, offers "Encerrar sessão" and no sign-in, signs out from the keyboard after the warning
// a provisional identity's sign-out gives (the revocation reaching the backend), then offers the
// sign-in again with nothing left to remove; a revocation the backend did not confirm is said in
// the window's toast.
#include "App/MainWindow/MainWindowState.h"
#include "App/Widgets/AccountMenuPopover.h"
#include "DesignSystem/Controls/StyledButton.h"
#include "DesignSystem/Feedback/ToastHost.h"
#include "DesignSystem/Theme/AppPalette.h"
#include "ScreenRenders.h"
#include "SignOutWarning.h"
#include "SignedInWindowTest.h"
#include "TestWait.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using Kind = AccountMenuItem::Kind;

// Opens the menu through the window's state and waits for the session to settle; the window, the
// backend and the signed-in account come from the base fixture.
class AccountMenuWindowTest : public TestSupport::SignedInWindowTest {
protected:
    // Posted events are delivered before the popover is asked for. The result is null when no
    // popover of this class is there, so callers assert it first.
    AccountMenuPopover* openMenu()
    {
        window->state().setAccountMenuPresented(true);
        TestSupport::deliverPostedEvents();
        return qobject_cast<AccountMenuPopover*>(window->accountMenuPopover());
    }
    AccountSession& session() { return signedIn->accountSession(); }
    // Waits for the phase and for the end of the action together, so what follows reads the
    // session once the sign-out has finished and not halfway through.
    bool signedOut()
    {
        return TestSupport::waitFor([this] {
            return session().phase().kind() == AccountSessionPhase::Kind::signedOut &&
                   !session().isPerformingAction();
        });
    }
};

TEST_F(AccountMenuWindowTest, TheMenuShowsTheSessionAndSignsOutFromTheKeyboard)
{
    for (const int width : {1024, 1920}) {
        // Replaces the fixture's window, and openMenu then works on the new one. The last pass
        // leaves the window 1920 wide and dark for the keyboard part below.
        window = shownSignedInWindow(QSize(width, 760));
        for (const auto scheme :
             {DesignSystem::ColorScheme::light, DesignSystem::ColorScheme::dark}) {
            window->setPalette(DesignSystem::appPalette(scheme));
            AccountMenuPopover* menu = openMenu();
            ASSERT_NE(menu, nullptr);
            // The palette is also set on the top-level widget that holds the menu, as that is what
            // gets rendered and measured.
            menu->window()->setPalette(DesignSystem::appPalette(scheme));
            QCoreApplication::processEvents();
            // Both rectangles are geometries of top-level widgets, so they share screen
            // coordinates and can be compared directly.
            EXPECT_TRUE(window->geometry().contains(menu->window()->geometry()));
            const QStringList found =
                TestSupport::savedScreenWalk(
                    *menu->window(), TestSupport::screenRenderFile(
                                         QStringLiteral("account-menu-signed-in"), scheme, width))
                    .findings;
            EXPECT_TRUE(found.isEmpty()) << found.join(u'\n').toStdString();
            // Closed before the next appearance, so that each openMenu starts from a closed menu.
            window->state().setAccountMenuPresented(false);
            QCoreApplication::processEvents();
        }
    }

    AccountMenuPopover* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->identityRow()->accessibleName(),
              QStringLiteral("Ana, Membro do Fórum dos Pelmar"));
    EXPECT_EQ(menu->button(Kind::signIn), nullptr);
    DesignSystem::StyledButton* signOut = menu->button(Kind::signOut);
    ASSERT_NE(signOut, nullptr);
    EXPECT_EQ(signOut->text(), QStringLiteral("Encerrar sessão"));
    // A disabled button ignores the key, and the failure would then surface only later, at the
    // warning.
    ASSERT_TRUE(signOut->isEnabled());
    menu->window()->activateWindow();
    signOut->setFocus(Qt::TabFocusReason);
    QTest::keyClick(signOut, Qt::Key_Space);
    ASSERT_TRUE(TestSupport::confirmSignOutWarning());
    ASSERT_TRUE(signedOut());
    // Exactly one: the key press must not send the revocation twice.
    EXPECT_EQ(server.http().requestsTo("/v1/auth/logout").size(), 1);
    // Nothing in the test closes the menu after the key press, so choosing the item has to have
    // done it.
    EXPECT_FALSE(window->state().isAccountMenuPresented());
    EXPECT_FALSE(session().hasLocalIdentity());

    // The menu is fetched anew; the buttons taken from the earlier one are not used again.
    menu = openMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->identityRow()->accessibleName(),
              QStringLiteral("Sem sessão, Dados locais não dependem de login"));
    ASSERT_NE(menu->button(Kind::signIn), nullptr);
    EXPECT_TRUE(menu->button(Kind::signIn)->isEnabled());
    // The same kind as "Encerrar sessão" before, now under its other title and off because no
    // identity is kept.
    EXPECT_EQ(menu->button(Kind::signOut)->text(),
              QStringLiteral("Remover identidade deste computador"));
    EXPECT_FALSE(menu->button(Kind::signOut)->isEnabled());
    EXPECT_EQ(menu->button(Kind::signOut)->accessibleDescription(),
              QStringLiteral("Não há identidade salva neste computador para remover"));
}

TEST_F(AccountMenuWindowTest, ARevocationTheBackendDidNotConfirmIsSaidInTheWindow)
{
    window = shownSignedInWindow();
    // Set before the click, so the sign-out's own request is the one that gets the 503.
    server.http().replyTo("POST", "/v1/auth/logout", {503, R"({"error":{"code":"unavailable"}})"});
    AccountMenuPopover* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    // Off while the session is still settling after the window opened, as on a loaded machine.
    ASSERT_TRUE(TestSupport::waitFor([&] {
        // Looked up on every try, since the menu may be drawn again with new buttons while the
        // session settles.
        const DesignSystem::StyledButton* signOut = menu->button(Kind::signOut);
        return signOut && signOut->isEnabled();
    }));
    // click() does nothing on a disabled button, which is why the wait above comes first.
    menu->button(Kind::signOut)->click();
    ASSERT_TRUE(TestSupport::confirmSignOutWarning());
    // The local sign-out has to finish even though the backend refused the revocation.
    ASSERT_TRUE(signedOut());
    ASSERT_TRUE(
        TestSupport::waitFor([this] { return window->toasts()->shownMessage().has_value(); }));
    EXPECT_EQ(*window->toasts()->shownMessage(), AccountSession::unconfirmedRevocationText);
}

} // namespace
