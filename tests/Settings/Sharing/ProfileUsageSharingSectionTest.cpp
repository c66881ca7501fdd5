/*
 * Follows the consent to share usage through the settings page, its disclosure sheet and a
 * contract backend. The tests sign the session in or out, open the page with the section
 * registered, act on the buttons and compare what the section shows with the consent the server
 * holds. The server's request list tells whether anything was sent too early. The service works
 * asynchronously, so a test waits for isWorking() to turn false before it reads the outcome.
 */
#include "Settings/Widgets/Sharing/ProfileUsageSharingSection.h"

#include "../SettingsPageWindow.h"
#include "ContrastProbe.h"
#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Theme/AppPalette.h"
#include "Settings/SettingsPageModel.h"
#include "Settings/Update/AppUpdateService.h"
#include "Settings/Widgets/SettingsScreenProvider.h"
#include "Settings/Widgets/SettingsSectionOrder.h"
#include "Settings/Widgets/SettingsSectionRegistry.h"
#include "Settings/Widgets/Sharing/ProfileUsageDisclosureSheet.h"
#include "Sharing/ProfileUsageSharing.h"
#include "SharingContractFixture.h"

#include "ScreenRenders.h"
#include "TestWait.h"
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QTest>

using Model = ProfileUsageSharingSectionModel;

namespace {

// The settings page on "Rastreamento" with the section registered over the member's session,
// the service's stores in memory.
class ProfileUsageSharingSectionTest : public SharingContractFixture, protected SettingsPageParts {
protected:
    // Each test starts signed out and signs in itself where it needs a profile.
    ProfileUsageSharingSectionTest() { session.signOut(); }

    // Rebuilds the window's provider and frame, so a section from an earlier call must not be used
    // again; take the returned one. It is looked up in the widget tree because the page, not this
    // method, runs the factory.
    ProfileUsageSharingSection* showPage(int width)
    {
        window.show(QStringLiteral("tracking"), width, [this](SettingsSectionRegistry& sections) {
            sections.add(SettingsSection::tracking, SettingsSectionOrder::usageSharing,
                         [this](SettingsPageModel& page) {
                             // Both base classes have a `store`, so the name has to be qualified;
                             // the same goes for the clock given to `sharing`.
                             return new ProfileUsageSharingSection(
                                 page, sharing, session, SharingContractFixture::store.context(),
                                 &session);
                         });
        });
        return section();
    }
    // Needs showPage() to have run, since it reads the frame. Null when the page holds no such
    // section.
    ProfileUsageSharingSection* section() const
    {
        return window.frame->findChild<ProfileUsageSharingSection*>();
    }
    void renderPage(const QString& name) { window.render(name, section()); }
    // Drawn at the sheet's own width, not at the widths of the page.
    void renderSheet(QWidget& sheet)
    {
        TestSupport::renderScreens(sheet, QStringLiteral("usage-sharing-sheet"),
                                   {.beforeGrab =
                                        [](const TestSupport::ScreenRenderPass&) {
                                            for (int turn = 0; turn < 8; ++turn)
                                                QCoreApplication::processEvents();
                                        },
                                    .widths = {sheet.width()}});
    }
    // Goes by the hidden state of the widget and its parents up to the frame, so it does not
    // depend on the frame being on screen.
    bool visible(QWidget* widget) const { return widget->isVisibleTo(window.frame.get()); }
    // Qt may have no accessible interface for a widget; the text is then empty, and a comparison
    // fails instead of the test crashing.
    static QString descriptionOf(QWidget* widget)
    {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        return accessible ? accessible->text(QAccessible::Description) : QString();
    }

    // Declared ahead of `sharing`, which is built on them. `window` comes last, so its page is
    // destroyed before the service the section uses.
    std::unique_ptr<Platform::UserDefaults> receipts = Platform::UserDefaults::makeInMemory();
    std::unique_ptr<Platform::UserDefaults> deletions = Platform::UserDefaults::makeInMemory();
    ProfileUsageSharing sharing{
        {*receipts, *deletions, SharingContractFixture::clock, timers, false}};
    SettingsPageWindow window{*this};
};

} // namespace

TEST_F(ProfileUsageSharingSectionTest, WithoutASignedInProfileItOnlyAsksToSignIn)
{
    ProfileUsageSharingSection* section = showPage(1024);
    ASSERT_TRUE(section);
    EXPECT_EQ(section->headerLabel()->text(), Model::header);
    EXPECT_EQ(section->footerLabel()->text(), Model::footer);
    EXPECT_TRUE(visible(section->signInLabel()));
    EXPECT_FALSE(visible(section->enableButton()));
    EXPECT_FALSE(visible(section->disableButton()));
    renderPage(QStringLiteral("usage-sharing-signed-out"));

    // An expired session, even with its profile known, offers nothing either.
    session.signIn(profile);
    // The page is not opened again: the section has to follow the session by itself.
    session.expire();
    EXPECT_TRUE(visible(section->signInLabel()));
    EXPECT_FALSE(visible(section->enableButton()));
}

TEST_F(ProfileUsageSharingSectionTest, ConsentIsGivenOnlyThroughTheSheetAndTheSectionFollowsIt)
{
    session.signIn(profile);
    ProfileUsageSharingSection* section = showPage(1024);
    ASSERT_TRUE(section);
    EXPECT_FALSE(visible(section->signInLabel()));
    ASSERT_TRUE(visible(section->enableButton()));
    renderPage(QStringLiteral("usage-sharing-offer"));

    // The keyboard reaches the button and opens the sheet, which takes the focus.
    window.frame->activateWindow();
    // A widget gets the keyboard focus only in an active window, so the window is activated first.
    section->enableButton()->setFocus();
    QTest::keyClick(section->enableButton(), Qt::Key_Space);
    QCoreApplication::processEvents();
    ProfileUsageDisclosureSheet* sheet = section->sheet();
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), sheet->consent());
    EXPECT_FALSE(sheet->activateButton()->isEnabled());
    // The reason for the disabled button has to reach screen readers too.
    EXPECT_EQ(descriptionOf(sheet->activateButton()), Model::activateReason);
    renderSheet(*sheet);

    // "Agora não" keeps the tick for the next opening.
    QTest::keyClick(sheet->consent(), Qt::Key_Space);
    EXPECT_TRUE(sheet->activateButton()->isEnabled());
    QTest::keyClick(sheet, Qt::Key_Escape);
    QCoreApplication::processEvents();
    // The section no longer has a sheet once it is closed, so the local `sheet` must not be used
    // until it is fetched again.
    EXPECT_FALSE(section->sheet());
    EXPECT_TRUE(server.requests().isEmpty()) << "nothing is sent before the consent";
    section->enableButton()->click();
    QCoreApplication::processEvents();
    sheet = section->sheet();
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(sheet->consent()->isChecked());

    // "Ativar" closes the sheet at once; the section turns active once the service is done.
    sheet->activateButton()->click();
    QCoreApplication::processEvents();
    EXPECT_FALSE(section->sheet());
    EXPECT_TRUE(
        TestSupport::waitFor([this] { return !sharing.isWorking(); }, TestSupport::patienceMs));
    EXPECT_TRUE(visible(section->disableButton()));
    EXPECT_TRUE(section->disableButton()->isEnabled());
    EXPECT_FALSE(visible(section->enableButton()));
    EXPECT_EQ(section->messageLabel()->text(), ProfileUsageSharing::nothingTrackedText);
    EXPECT_EQ(server.accounts().memberOf(ContractBackend::Seat::member).usageConsent, "active");
    // Drawn afresh, so that no button is still fading in from its busy look.
    section = showPage(1024);
    renderPage(QStringLiteral("usage-sharing-active"));

    // Switching off needs no confirmation.
    section->disableButton()->click();
    EXPECT_TRUE(
        TestSupport::waitFor([this] { return !sharing.isWorking(); }, TestSupport::patienceMs));
    EXPECT_TRUE(visible(section->enableButton()));
    EXPECT_EQ(section->messageLabel()->text(), ProfileUsageSharing::disabledText);
    // Switching off reaches the server as well, as a state of its own and not as a missing
    // consent.
    EXPECT_EQ(server.accounts().memberOf(ContractBackend::Seat::member).usageConsent, "revoked");
}

TEST_F(ProfileUsageSharingSectionTest, SigningOutWhileTheSheetIsOpenDisablesActivation)
{
    session.signIn(profile);
    ProfileUsageSharingSection* section = showPage(1024);
    section->enableButton()->click();
    QCoreApplication::processEvents();
    ProfileUsageDisclosureSheet* sheet = section->sheet();
    ASSERT_TRUE(sheet);
    // The tick stays on from here, so what disables the button below is the loss of the session.
    sheet->consent()->setChecked(true);
    EXPECT_TRUE(sheet->activateButton()->isEnabled());
    session.signOut();
    EXPECT_FALSE(sheet->activateButton()->isEnabled());
    // Called on the model directly, past the disabled button: without a session the model has to
    // send nothing by itself.
    section->model().activate();
    EXPECT_TRUE(server.requests().isEmpty());
}
