// The "Sessão" section of the settings page over a live session: who is signed in, the deletion
// of the forum account with its confirmation and its result line, and an account unavailable.
#include "AccountScreenFixture.h"

#include "../ScriptedSettingsHost.h"
#include "DesignSystem/Controls/AppActionButton.h"
#include "Integrations/AccountSession/AccountSessionFactory.h"
#include "Integrations/AccountSession/AccountSessionTexts.h"
#include "Settings/SettingsPageModel.h"
#include "Settings/Widgets/Account/AccountSettingsSection.h"
#include "Settings/Widgets/SettingsSectionRegistry.h"
#include "TestRecords.h"
#include "TestWait.h"
#include "WindowWait.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

namespace {

// Walks the widgets under root and returns the first button whose text equals title exactly and
// that root does not hide, or null. isVisibleTo asks about visibility relative to root, so the
// answer does not depend on the window being on screen. A null result also serves the tests as
// proof that an action is not offered.
DesignSystem::AppActionButton* button(QWidget* root, const QString& title)
{
    for (auto* found : root->findChildren<DesignSystem::AppActionButton*>())
        if (found->text() == title && found->isVisibleTo(root))
            return found;
    return nullptr;
}

} // namespace

class AccountSettingsSectionTest : public AccountScreenFixture {
protected:
    // Builds the section the way the page gets it, through the registry, instead of constructing
    // it directly. It returns void because gtest's ASSERT macros leave the function with a plain
    // return. The section works over the session passed in, so that session must outlive it.
    void show(AccountSession& shown)
    {
        // The section asks for the sign-in sheet through this callback. Here the request is only
        // counted, so no sheet opens over the section under test.
        AccountSettingsSection::addTo(registry, shown, [this] { ++signInPresented; });
        section.reset(registry.sectionsFor(SettingsSection::account).front()->makeSection(page));
        section->resize(720, 420);
        section->show();
        ASSERT_TRUE(TestSupport::waitForExposed(section.get()));
        settle();
    }

    // The order of these members matters: records and host are built from store, and page from
    // host, files and defaults. Destruction runs backwards, so section goes before the page and
    // the registry it came from, and the base fixture's session goes after them all.
    TestSupport::TestStore store;
    TestSupport::TestRecords records{store, TestSupport::utc(2026, 3, 2, 12, 0)};
    ScriptedSettingsHost host{store, records.settings()};
    ScriptedFiles files;
    std::unique_ptr<Platform::UserDefaults> defaults = Platform::UserDefaults::makeInMemory();
    SettingsPageModel page{host, files, *defaults, clock};
    SettingsSectionRegistry registry;
    std::unique_ptr<QWidget> section;
    int signInPresented = 0;
};

TEST_F(AccountSettingsSectionTest, ASignedInAccountIsDeletedAfterItsConfirmation)
{
    // The account exists before the section is built, so the section must show the signed-in state
    // from its first layout, without a change of phase to prompt it.
    ASSERT_TRUE(resultOf(session->registerProvisionalName(QStringLiteral("Ana"))).ok());
    show(*session);
    EXPECT_TRUE(showsText(section.get(), QStringLiteral("Ana")));
    EXPECT_TRUE(showsText(section.get(), QStringLiteral("Membro do Fórum dos Pelmar")));
    ASSERT_NE(button(section.get(), QStringLiteral("Encerrar sessão")), nullptr);
    // The two buttons exclude each other: signed in, only the sign-out is offered; after the
    // deletion below the pair is reversed.
    EXPECT_EQ(button(section.get(), QStringLiteral("Iniciar sessão…")), nullptr);
    for (const auto scheme : {DesignSystem::ColorScheme::light, DesignSystem::ColorScheme::dark})
        render(section.get(), QStringLiteral("settings-account-signed-in"), scheme);

    QTest::mouseClick(button(section.get(), QStringLiteral("Excluir conta do Fórum")),
                      Qt::LeftButton);
    settle();
    // The click has returned while the question is still open, so the test can look for the box
    // among the section's children and answer it itself.
    auto* confirm = section->findChild<QMessageBox*>();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->text().left(20), QStringLiteral("Publicações e coment"));
    // Opening the question must not start the deletion. This count is taken before the answer, so
    // a request sent by the first click would show here.
    EXPECT_TRUE(server.http().requestsTo("/v1/me").isEmpty());
    // The section's own button bears the same title, so the search is confined to the buttons of
    // the box. If none matches, remove stays null and the assertion stops the test before the
    // click.
    QPushButton* remove = nullptr;
    for (QAbstractButton* choice : confirm->buttons())
        if (choice->text() == QStringLiteral("Excluir conta do Fórum"))
            remove = qobject_cast<QPushButton*>(choice);
    ASSERT_NE(remove, nullptr);
    remove->click();
    // The deletion goes over HTTP and ends later, so the test waits for the session's phase, and
    // then lets the section catch up before its texts are read.
    ASSERT_TRUE(TestSupport::waitFor(
        [&] { return session->phase().kind() == AccountSessionPhase::Kind::signedOut; },
        TestSupport::patienceMs));
    settle();
    EXPECT_TRUE(
        showsText(section.get(), QStringLiteral("Conta do Fórum excluída e sessões revogadas.")))
        << "a provisional identity had no Apple authorisation to speak of";
    EXPECT_EQ(server.http().requestsTo("/v1/me").size(), 1);
    EXPECT_EQ(button(section.get(), QStringLiteral("Encerrar sessão")), nullptr);
    // The sign-in button is looked up only now, since it was not offered while the account was
    // signed in.
    auto* signIn = button(section.get(), QStringLiteral("Iniciar sessão…"));
    ASSERT_NE(signIn, nullptr);
    QTest::mouseClick(signIn, Qt::LeftButton);
    EXPECT_EQ(signInPresented, 1);
    // The sign-in button clears the result line.
    settle();
    EXPECT_FALSE(showsText(section.get(), QStringLiteral("Nenhuma sessão ativa para excluir.")));
}

// The only secret of a provisional account goes with its sign-out: the section asks first, and
// says so in the button's hint and names the public name as the way in.
TEST_F(AccountSettingsSectionTest, AProvisionalSignOutWarnsThatTheAccountWillBeOutOfReach)
{
    ASSERT_TRUE(resultOf(session->registerProvisionalName(QStringLiteral("Lia Teste"))).ok());
    show(*session);
    EXPECT_TRUE(showsText(
        section.get(),
        QStringLiteral("Entrar no alfa com um nome público identifica você no Fórum dos Pelmar. As "
                       "contas do sistema, o banco privado e os dados deste computador permanecem "
                       "independentes.")));
    auto* signOut = button(section.get(), QStringLiteral("Encerrar sessão"));
    ASSERT_NE(signOut, nullptr);
    // The hint is read as the accessible description, which is what a screen reader is given for
    // the button.
    EXPECT_EQ(signOut->accessibleDescription(), AccountSessionTexts::provisionalSignOutHint(true));

    // Presses the sign-out and returns the box that appears, or null if none does. Both rounds
    // below use it with the same signOut pointer, so the section has to keep that button after a
    // declined question.
    const auto confirmation = [&] {
        QTest::mouseClick(signOut, Qt::LeftButton);
        settle();
        return section->findChild<QMessageBox*>();
    };
    // Clicks the button of the box with this title. "Encerrar sessão" is also the label of the
    // section's button, which is why the box's buttons are searched and not the section's.
    const auto choose = [](QMessageBox* box, const QString& title) {
        for (QAbstractButton* choice : box->buttons())
            if (choice->text() == title)
                choice->click();
    };
    QMessageBox* warning = confirmation();
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(warning->windowTitle(), QStringLiteral("Encerrar a sessão de Lia Teste?"));
    EXPECT_TRUE(
        warning->text().contains(QStringLiteral("não poderão mais ser editados nem excluídos")));
    // Return presses a message box's default button, so a hasty Return declines instead of losing
    // the account.
    EXPECT_EQ(warning->defaultButton()->text(), QStringLiteral("Cancelar"));
    choose(warning, QStringLiteral("Cancelar"));
    settle();
    EXPECT_TRUE(session->isUsingProvisionalIdentity()) << "declined: nothing changes";
    EXPECT_TRUE(server.http().requestsTo("/v1/auth/logout").isEmpty());

    // The second round starts from the state the first one left, which also shows that declining
    // does not use up the offer to sign out.
    warning = confirmation();
    ASSERT_NE(warning, nullptr);
    choose(warning, QStringLiteral("Encerrar sessão"));
    ASSERT_TRUE(TestSupport::waitFor([&] { return !session->isUsingProvisionalIdentity(); },
                                     TestSupport::patienceMs));
    // The count covers both rounds: the declined one added nothing and the confirmed one exactly
    // one request.
    EXPECT_EQ(server.http().requestsTo("/v1/auth/logout").size(), 1);
}

TEST_F(AccountSettingsSectionTest, AnUnavailableAccountSaysWhyAndStillOffersTheSheet)
{
    const auto isolated = AccountSessionFactory::makeAutomationIsolated({}, clock);
    show(*isolated);
    EXPECT_TRUE(showsText(section.get(), QStringLiteral("Indisponível neste build")));
    EXPECT_TRUE(showsText(section.get(), QStringLiteral("Capability ausente neste build")));
    auto* signIn = button(section.get(), QStringLiteral("Iniciar sessão…"));
    ASSERT_NE(signIn, nullptr);
    // The account being unavailable does not disable the way to the sheet.
    EXPECT_TRUE(signIn->isEnabled());
    for (const auto scheme : {DesignSystem::ColorScheme::light, DesignSystem::ColorScheme::dark})
        render(section.get(), QStringLiteral("settings-account-unavailable"), scheme);
    // isolated is local to this test, while section belongs to the fixture and would outlive it.
    // Dropping the section here keeps it from standing over a destroyed session.
    section.reset();
}
