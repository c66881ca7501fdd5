/*
 * Sends enter, move and leave events by hand and lets delays run out on command, then checks when
 * tooltips show and hide. The fixture supplies an active window with two sibling controls. A test
 * attaches a tooltip, passes it through timed before the first event, and then elapses the timers
 * instead of waiting. Some checks read state shared by the whole process, such as the coordinator
 * and the list of visible frames, so tests depend on earlier tooltips, menus and presses being
 * gone.
 */
#include "DesignSystem/Feedback/DelayedTooltip.h"
#include "DesignSystem/Feedback/TooltipCoordinator.h"
#include "DesignSystem/Feedback/TooltipPanel.h"
#include "ManualTimers.h"

#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

using namespace DesignSystem;

namespace {

class DelayedTooltipTest : public testing::Test {
protected:
    void SetUp() override
    {
        window.resize(300, 200);
        control = new QWidget(&window);
        control->setGeometry(50, 50, 80, 30);
        other = new QWidget(&window);
        other->setGeometry(150, 50, 80, 30);
        window.show();
        window.activateWindow();
        QApplication::setActiveWindow(&window);
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with an
        // inactive window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // Delivers the event straight to the widget; the real cursor stays where it is, and no leave
    // is sent to the widget entered before.
    static void enter(QWidget* widget, QPoint at = {5, 5})
    {
        QEnterEvent event(at, widget->mapTo(widget->window(), at), widget->mapToGlobal(at));
        QApplication::sendEvent(widget, &event);
    }
    static void move(QWidget* widget, QPoint at)
    {
        QMouseEvent event(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    }
    static void leave(QWidget* widget)
    {
        QEvent event(QEvent::Leave);
        QApplication::sendEvent(widget, &event);
    }

    // The tooltip's delay on the test's timers.
    DelayedTooltip* timed(DelayedTooltip* tooltip)
    {
        tooltip->useTimers(timers);
        return tooltip;
    }

    // Declared before window and therefore destroyed after it, so the timers outlive the controls
    // whose tooltips were given them.
    TestSupport::ManualTimers timers;
    QWidget window;
    QWidget* control = nullptr;
    QWidget* other = nullptr;
};

} // namespace

TEST_F(DelayedTooltipTest, ShowsAfterTheDelayAndEveryMovementRestartsIt)
{
    auto* tooltip = timed(delayedTooltip(control, QStringLiteral("Salvar"), 80));
    enter(control);
    ASSERT_EQ(timers.pending(), 1);
    EXPECT_EQ(timers.firstInterval(), std::chrono::milliseconds(80));
    // Moving before the delay is over starts it again, so running out the entry's own delay must
    // show nothing; only the restarted one brings the tooltip up.
    move(control, {6, 5});
    timers.elapseFirst(); // the delay the entry started
    EXPECT_FALSE(tooltip->isShowing());
    timers.elapseAll();
    ASSERT_TRUE(tooltip->isShowing());
    EXPECT_EQ(tooltip->panel()->text(), QStringLiteral("Salvar"));
    // Placed below the control, in screen coordinates.
    EXPECT_GE(tooltip->panel()->geometry().top(), control->mapToGlobal(QPoint(0, 30)).y());
    EXPECT_EQ(DelayedTooltip::visibleFrames().size(), 1);

    // Once the tooltip is up, a movement inside the control hides it at once, without any timer
    // elapsing.
    move(control, {7, 5});
    EXPECT_FALSE(tooltip->isShowing());
    EXPECT_TRUE(DelayedTooltip::visibleFrames().isEmpty());
}

TEST_F(DelayedTooltipTest, EmptyTextAndHeldButtonsShowNothing)
{
    auto* empty = timed(delayedTooltip(control, QString(), 0));
    enter(control);
    timers.elapseAll();
    EXPECT_FALSE(empty->isShowing());

    auto* held = timed(delayedTooltip(other, QStringLiteral("Outro"), 0));
    // The press lands on the window outside both controls, so it is the held button that counts,
    // not a click on the tooltip's own control.
    QTest::mousePress(&window, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    enter(other);
    timers.elapseAll();
    EXPECT_FALSE(held->isShowing());
    QTest::mouseRelease(&window, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
}

TEST_F(DelayedTooltipTest, AClickSuppressesTheControlUntilThePointerLeaves)
{
    auto* tooltip = timed(delayedTooltip(control, QStringLiteral("Salvar"), 0));
    enter(control);
    timers.elapseAll();
    ASSERT_TRUE(tooltip->isShowing());
    QTest::mouseClick(control, Qt::LeftButton);
    EXPECT_FALSE(tooltip->isShowing());
    // Moving within the control isn't enough to lift the suppression, even with all delays over;
    // the leave and new entry below are.
    move(control, {20, 10});
    timers.elapseAll();
    EXPECT_FALSE(tooltip->isShowing());
    leave(control);
    enter(control, {21, 10});
    timers.elapseAll();
    EXPECT_TRUE(tooltip->isShowing());
}

TEST_F(DelayedTooltipTest, AnOpenMenuSilencesAllButTheTooltipsThatAllowIt)
{
    auto* plain = timed(delayedTooltip(control, QStringLiteral("Salvar"), 0));
    // The final true is what lets this tooltip show while a menu is open; the plain one is made
    // without it.
    auto* reason = timed(new DelayedTooltip(other, QStringLiteral("Indisponível"), 0, true));
    QMenu menu;
    menu.addAction(QStringLiteral("Item"));
    // popup returns at once, unlike exec, so the test continues while the menu is open.
    menu.popup(QPoint(400, 400));
    ASSERT_TRUE(TooltipCoordinator::shared().isPresentationOpen());
    enter(control);
    enter(other);
    timers.elapseAll();
    EXPECT_FALSE(plain->isShowing());
    EXPECT_TRUE(reason->isShowing());
    menu.hide();
    EXPECT_FALSE(TooltipCoordinator::shared().isPresentationOpen());
}

TEST_F(DelayedTooltipTest, ShowingOneTooltipHidesTheOneShownBefore)
{
    auto* first = timed(delayedTooltip(control, QStringLiteral("Primeiro"), 0));
    auto* second = timed(delayedTooltip(other, QStringLiteral("Segundo"), 0));
    enter(control);
    timers.elapseAll();
    ASSERT_TRUE(first->isShowing());
    // The first control is never sent a leave, so its tooltip can only have been hidden by the
    // second one showing.
    enter(other);
    timers.elapseAll();
    EXPECT_TRUE(second->isShowing());
    EXPECT_FALSE(first->isShowing());
}

TEST_F(DelayedTooltipTest, ChangingTheTextHidesAndAConditionalTooltipGoesAwayWhenDisabled)
{
    ConditionalDelayedTooltip conditional(control);
    conditional.update(QStringLiteral("Título"), 0, true);
    // The timers go in after an update that passes true, because tooltip() is null while the
    // tooltip is disabled, as the end of this test checks.
    timed(conditional.tooltip());
    enter(control);
    timers.elapseAll();
    ASSERT_TRUE(conditional.tooltip()->isShowing());
    conditional.update(QStringLiteral("Outro título"), 0, true);
    EXPECT_FALSE(conditional.tooltip()->isShowing());
    conditional.update(QStringLiteral("Outro título"), 0, false);
    EXPECT_EQ(conditional.tooltip(), nullptr);
    EXPECT_TRUE(DelayedTooltip::visibleFrames().isEmpty());
}

TEST_F(DelayedTooltipTest, TheAppWideMonitorExistsOnlyWhileTooltipsDo)
{
    auto* tooltip = delayedTooltip(control, QStringLiteral("Salvar"), 0);
    EXPECT_TRUE(TooltipCoordinator::shared().isMonitoring());
    // Monitoring ends with the last tooltip, so this also relies on no tooltip from an earlier
    // test being alive.
    delete tooltip;
    EXPECT_FALSE(TooltipCoordinator::shared().isMonitoring());
}
