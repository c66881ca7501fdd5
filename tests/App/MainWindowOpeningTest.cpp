#include "App/MainWindow/MainWindowOpening.h"
#include "App/Widgets/MainWindow.h"
#include "DesignSystem/Theme/AppPalette.h"
#include "Platform/Defaults/UserDefaults.h"
#include "WindowTest.h"

#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

TEST(MainWindowOpening, OpensAt1200By800CentredWhereThatFitsAndMaximisedWhereItDoesNot)
{
    struct Case {
        QRect available;
        MainWindowOpening opening;
        bool wasMaximized = false;
    };
    const Case cases[] = {
        // Screens as they come, some with a panel taking a strip; the frame (1216 × 848 with
        // the window manager's room) centred in what is left.
        {{0, 0, 1920, 1080}, {{1200, 800}, false, {352, 116}}},
        {{0, 0, 1440, 900}, {{1200, 800}, false, {112, 26}}},
        {{0, 0, 1600, 1000}, {{1200, 800}, false, {192, 76}}},
        {{0, 0, 1216, 848}, {{1200, 800}, false, {0, 0}}},
        {{0, 0, 1215, 848}, {{1199, 800}, true, {0, 0}}},
        {{0, 0, 1216, 847}, {{1200, 799}, true, {0, 0}}},
        {{0, 0, 1024, 768}, {{1008, 720}, true, {0, 0}}},
        {{0, 27, 1024, 741}, {{1008, 693}, true, {0, 27}}},
        {{0, 0, 1366, 738}, {{1200, 690}, true, {75, 0}}},
        {{1920, 0, 1280, 800}, {{1200, 752}, true, {1952, 0}}},
        {{1920, 32, 1920, 1048}, {{1200, 800}, false, {2272, 132}}},
        // The last window was maximised: so is the next, centred for when it leaves that.
        {{0, 0, 1920, 1080}, {{1200, 800}, true, {352, 116}}, true},
        {{}, {{1200, 800}, false, {}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1×%2 at %3,%4")
                         .arg(c.available.width())
                         .arg(c.available.height())
                         .arg(c.available.x())
                         .arg(c.available.y())
                         .toStdString());
        EXPECT_EQ(MainWindowOpening::on(c.available, c.wasMaximized), c.opening);
    }
}

namespace {

class MainWindowOpeningWindowTest : public TestSupport::WindowTest {};

} // namespace

// On the screen the suite runs on (the offscreen platform's 800 × 600, smaller than the window
// likes), a new window takes the size its screen allows and, shown, lies within its available
// area.
TEST_F(MainWindowOpeningWindowTest, ANewWindowOpensWithinItsScreensAvailableArea)
{
    window = std::make_unique<MainWindow>(services());
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    const QRect available = window->screen()->availableGeometry();
    const MainWindowOpening opening = MainWindowOpening::on(available);
    EXPECT_EQ(window->size(), opening.size);
    EXPECT_EQ(window->windowState().testFlag(Qt::WindowMaximized), opening.maximized);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    EXPECT_TRUE(available.contains(window->frameGeometry()))
        << "the window's frame lies within the screen's available area";
}

// A window maximised when it goes makes the next one open maximised; one left unmaximised, not.
// (The suite's screen is too small for the window, which opens maximised there anyway, so the
// window's word for the next is what is read.)
TEST_F(MainWindowOpeningWindowTest, AMaximisedWindowComesBackMaximised)
{
    const auto keptMaximized = [] {
        return Platform::UserDefaults::standard().boolValue(
            MainWindowOpening::maximizedDefaultsKey);
    };
    window = shownWindow();
    window->showMaximized();
    window->close();
    EXPECT_EQ(keptMaximized(), true);
    window = std::make_unique<MainWindow>(services());
    EXPECT_TRUE(window->windowState().testFlag(Qt::WindowMaximized));
    window = shownWindow();
    window->close();
    EXPECT_EQ(keptMaximized(), false);
}

// The window as it opens on a small and on a large screen, in both appearances.
TEST_F(MainWindowOpeningWindowTest, RendersAsItOpensOnASmallAndALargeScreen)
{
    window = shownWindow();
    for (const QRect screen : {QRect(0, 0, 1024, 768), QRect(0, 0, 1920, 1080)}) {
        window->resize(MainWindowOpening::on(screen).size);
        for (const auto scheme :
             {DesignSystem::ColorScheme::light, DesignSystem::ColorScheme::dark}) {
            window->setPalette(DesignSystem::appPalette(scheme));
            for (int turn = 0; turn < 4; ++turn)
                QCoreApplication::processEvents();
            saveRender(*window, QStringLiteral("main-window-opening-%1-%2.png")
                                    .arg(screen.width())
                                    .arg(schemeName(scheme)));
        }
    }
}
