// A menu button's tooltip against a real menu on the X server: opening the menu grabs the
// pointer, which the control hears as the pointer leaving although it has not moved.
#include "DesignSystem/Controls/AppMenuButtons.h"
#include "DesignSystem/Feedback/DelayedTooltip.h"
#include "DesignSystem/Feedback/TooltipCoordinator.h"
#include "DisplayTurn.h"
#include "ManualTimers.h"
#include "TestWait.h"

#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QSinglePointEvent>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <optional>

using namespace DesignSystem;
using TestSupport::DisplayTurn;

namespace {

// The last place the X server reported the pointer at, in any of this program's windows.
class PointerSeen final : public QObject {
public:
    PointerSeen() { qApp->installEventFilter(this); }
    ~PointerSeen() override { qApp->removeEventFilter(this); }
    std::optional<QPoint> at;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter)
            at = static_cast<QSinglePointEvent*>(event)->globalPosition().toPoint();
        return false;
    }
};

class DelayedTooltipMenuTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
        menu = new QMenu(&window);
        item = menu->addAction(QStringLiteral("Arquivar"));
        window.setGeometry(100, 100, 320, 220);
        button = new AppIconMenuButton(QStringLiteral("Mais ações"), QStringLiteral("dots"), 32, 16,
                                       false, menu, std::nullopt, std::nullopt, &window);
        button->move(40, 40);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        tooltip = button->titleTooltip();
        ASSERT_NE(tooltip, nullptr);
        tooltip->useTimers(timers);
    }

    void TearDown() override { QCursor::setPos(0, 0); }

    // Moves the real pointer, so the X server sends the crossing and motion events, and waits
    // until this program has heard where it went.
    void pointTo(const QWidget* widget, QPoint at)
    {
        const QPoint global = widget->mapToGlobal(at);
        QCursor::setPos(global);
        EXPECT_TRUE(
            TestSupport::waitFor([&] { return seen.at == global; }, TestSupport::patienceMs))
            << "the pointer's move never arrived";
    }
    QPoint onButton(int dx = 0) const { return button->rect().center() + QPoint(dx, 0); }

    // The delay is over at once, as often as the pointer's events restart it.
    bool tooltipComesUp()
    {
        return TestSupport::waitFor(
            [this] {
                timers.elapseAll();
                return tooltip->isShowing();
            },
            TestSupport::patienceMs);
    }
    // Every delay the events heard so far started is over.
    bool tooltipStaysAway()
    {
        timers.elapseAll();
        return !tooltip->isShowing();
    }

    void openTheMenuWithAClick()
    {
        pointTo(button, onButton());
        ASSERT_TRUE(tooltipComesUp());
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, onButton());
        ASSERT_TRUE(TestSupport::waitFor([this] { return menu->isVisible(); }, 3000));
        ASSERT_TRUE(TooltipCoordinator::shared().isPresentationOpen());
        EXPECT_FALSE(tooltip->isShowing());
    }

    DisplayTurn turn; // the pointer is the whole display's: one test process moves it at a time
    TestSupport::ManualTimers timers;
    PointerSeen seen;
    QWidget window;
    QMenu* menu = nullptr;
    QAction* item = nullptr;
    AppIconMenuButton* button = nullptr;
    DelayedTooltip* tooltip = nullptr;
};

} // namespace

TEST_F(DelayedTooltipMenuTest, AClosedMenuLeavesTheButtonSilentUntilThePointerReallyLeaves)
{
    openTheMenuWithAClick();
    QTest::keyClick(menu, Qt::Key_Escape);
    ASSERT_TRUE(TestSupport::waitFor([this] { return !menu->isVisible(); }, 3000));
    // The grab's end gives the pointer back to the button without a move.
    ASSERT_TRUE(
        TestSupport::waitFor([this] { return button->underMouse(); }, TestSupport::patienceMs));

    EXPECT_TRUE(tooltipStaysAway()) << "the pointer rested on the button after the menu closed";
    pointTo(button, onButton(2));
    EXPECT_TRUE(tooltipStaysAway()) << "the pointer moved but stayed on the button";

    // A loaded machine may deliver the crossings late: the button hears each before the next.
    pointTo(&window, QPoint(260, 180));
    ASSERT_TRUE(TestSupport::waitFor([this] { return !button->underMouse(); }, 3000));
    pointTo(button, onButton());
    ASSERT_TRUE(TestSupport::waitFor([this] { return button->underMouse(); }, 3000));
    EXPECT_TRUE(tooltipComesUp()) << "the pointer left the button and came back";
}

TEST_F(DelayedTooltipMenuTest, APointerThatLeftWhileTheMenuWasOpenIsWelcomeBack)
{
    enum class Closing { choosingTheItem, escapeAwayFromBoth };
    for (const Closing closing : {Closing::choosingTheItem, Closing::escapeAwayFromBoth}) {
        SCOPED_TRACE(closing == Closing::choosingTheItem ? "chose the item"
                                                         : "escape with the pointer elsewhere");
        openTheMenuWithAClick();
        if (closing == Closing::choosingTheItem) {
            const QPoint onItem = menu->actionGeometry(item).center();
            pointTo(menu, onItem);
            QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, onItem);
        } else {
            pointTo(&window, QPoint(260, 20));
            QTest::keyClick(menu, Qt::Key_Escape);
        }
        ASSERT_TRUE(TestSupport::waitFor([this] { return !menu->isVisible(); }, 3000));
        ASSERT_FALSE(TooltipCoordinator::shared().isPresentationOpen());

        pointTo(button, onButton());
        EXPECT_TRUE(tooltipComesUp()) << "the pointer left the button and came back to it";
        pointTo(&window, QPoint(260, 180));
    }
}
