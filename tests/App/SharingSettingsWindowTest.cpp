/*
 * Opens a main window on the tracking entry of its settings and checks that the usage-sharing
 * section is there, offering only the sign-in line while the account is signed out.
 */
#include "WindowTest.h"

#include "App/MainWindow/MainWindowState.h"
#include "DesignSystem/Controls/AppActionButton.h"
#include "Settings/Widgets/Sharing/ProfileUsageSharingSection.h"

#include <QCoreApplication>
#include <QLabel>

namespace {

class SharingSettingsWindowTest : public TestSupport::WindowTest {};

} // namespace

TEST_F(SharingSettingsWindowTest, AWindowsTrackingEntryOffersUsageSharingForItsAccount)
{
    // Stored before the window is made, so that the settings page starts on the tracking entry
    // without a click on the sidebar.
    Platform::UserDefaults::standard().setString(QStringLiteral("settings.section"),
                                                 QStringLiteral("tracking"));
    auto window = shownWindow();
    window->state().setSelectedFilter(TaskFilter(TaskFilter::Kind::settings));
    QCoreApplication::processEvents();
    auto* section = window->findChild<ProfileUsageSharingSection*>();
    ASSERT_TRUE(section) << "registered with the window's account session";
    EXPECT_EQ(section->headerLabel()->text(), QStringLiteral("Tempo rastreado e contribuições"));
    // The test's session is signed out: only the sign-in line is offered.
    EXPECT_TRUE(section->signInLabel()->isVisibleTo(section));
    EXPECT_FALSE(section->enableButton()->isVisibleTo(section));
}
