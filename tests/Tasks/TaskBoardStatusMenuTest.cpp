/*
 * Checks the execution status menu at three levels: the menu model on its own, the geometry and
 * painting of the status glyph, and the button that shows the menu in a popover. The model tests
 * open and choose directly and record what the callbacks hear, in order. The glyph tests compare
 * paths with worked coordinates and sample painted pixels. The button tests click widgets, so a
 * click on a popover row runs through the model to the same callbacks; they also cover the button
 * going away while the list is open or while a choice is being reported.
 */
#include "DesignSystem/Tokens/SemanticColor.h"
#include "Model/Common/RawValueEnum.h"
#include "Tasks/Board/ExecutionStatusMenu.h"
#include "Tasks/Widgets/Board/ExecutionStatusGlyph.h"
#include "Tasks/Widgets/Board/ExecutionStatusMenuButton.h"
#include "Tasks/Widgets/Board/ExecutionStatusPopover.h"
#include "TestRecords.h"
#include "TestStore.h"
#include "TestTime.h"

#include <QAccessible>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <gtest/gtest.h>

using DesignSystem::ColorScheme;

namespace {

// Reduces the choices to their enabled flags in row order, so one comparison covers a whole menu:
// {false, false, true, true} means only the last two rows can be chosen.
QList<bool> statusMenuEnabledFlags(const ExecutionStatusMenu& menu)
{
    QList<bool> flags;
    for (const ExecutionStatusChoice& choice : menu.choices())
        flags.append(choice.isEnabled);
    return flags;
}

} // namespace

TEST(ExecutionStatusMenuTest, RowsFollowTheStatusOrderAndMarkTheCurrentOne)
{
    const ExecutionStatusMenu menu(ExecutionStatus::blocked, ExecutionStatusMenu::everyStatus(),
                                   {});
    const QList<ExecutionStatusChoice> rows = menu.choices();
    // Stops here on a wrong count, because the loop below indexes both lists up to 3.
    ASSERT_EQ(rows.size(), 4);
    const QStringList titles{"A fazer", "Em progresso", "Bloqueado", "Concluído"};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i].title, titles[i]);
        EXPECT_TRUE(rows[i].isEnabled);
        // Holds the mark to true on the blocked row and to false on the other three, so a second
        // marked row fails as well.
        EXPECT_EQ(rows[i].isCurrent, rows[i].status == ExecutionStatus::blocked);
    }
    EXPECT_EQ(menu.accessibilityValue(), "Bloqueado");
}

TEST(ExecutionStatusMenuTest, ATaskBlockedByAnOpenTaskOffersOnlyBlockedAndDone)
{
    TestSupport::TestStore store;
    TestSupport::TestRecords records(store, TestSupport::inSaoPaulo(2026, 12, 17, 9, 0));
    IssueTask* blocker = records.task(QStringLiteral("bloqueadora"));
    IssueTask* blocked = records.task(QStringLiteral("bloqueada"));
    blocked->setBlockedBy(blocker);
    IssueTask* free = records.task(QStringLiteral("livre"));
    IssueTask* doneBlocker = records.task(QStringLiteral("concluída"));
    // A completed blocker no longer holds its dependent back, so "liberada" gets all four statuses
    // just as "livre" does, although its blocker is still set.
    doneBlocker->setStatusRawValue(rawValue(TaskStatus::completed));
    IssueTask* unblocked = records.task(QStringLiteral("liberada"));
    unblocked->setBlockedBy(doneBlocker);

    struct Case {
        IssueTask* task;
        QList<bool> enabled;
    } const cases[] = {
        {blocked, {false, false, true, true}},
        {free, {true, true, true, true}},
        {unblocked, {true, true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.task->title().toStdString());
        // Status and allowed set both come from the task, so each case covers the rule in
        // statusesAllowedFor together with the way the menu applies it.
        const ExecutionStatusMenu menu(c.task->executionStatus(),
                                       ExecutionStatusMenu::statusesAllowedFor(*c.task), {});
        EXPECT_EQ(statusMenuEnabledFlags(menu), c.enabled);
    }
}

TEST(ExecutionStatusMenuTest, ChoosingHandsEnabledStatusesOnAndClosesTheList)
{
    // Both lists live outside the inner block because the menu still reports a closing while it is
    // destroyed, and its callbacks write here by reference.
    QList<ExecutionStatus> selected;
    QList<bool> presentations;
    {
        ExecutionStatusMenu menu(
            ExecutionStatus::doing,
            [](ExecutionStatus status) { return status != ExecutionStatus::todo; },
            [&](ExecutionStatus status) { selected.append(status); },
            [&](bool isPresented) { presentations.append(isPresented); });
        menu.toggle();
        // A refused choice returns false, reports nothing and leaves the list open.
        EXPECT_FALSE(menu.choose(ExecutionStatus::todo));
        EXPECT_TRUE(menu.isPresented());
        // The status doing is already the current one, yet choosing it is accepted, reported and
        // closes the list.
        EXPECT_TRUE(menu.choose(ExecutionStatus::doing));
        EXPECT_FALSE(menu.isPresented());
        // These toggles open, close and open again; dismiss then closes, and the last toggle
        // leaves the list open as the block ends. With the first opening and the choice that makes
        // four pairs of true and false.
        menu.toggle();
        menu.toggle();
        menu.toggle();
        menu.dismiss();
        menu.toggle();
    }
    EXPECT_EQ(selected, QList<ExecutionStatus>{ExecutionStatus::doing});
    // The last opening is closed by the menu going away.
    EXPECT_EQ(presentations, (QList<bool>{true, false, true, false, true, false, true, false}));
}

TEST(ExecutionStatusMenuTest, TriggerSpacingDependsOnTheTitle)
{
    ExecutionStatusMenu menu(ExecutionStatus::todo, ExecutionStatusMenu::everyStatus(), {});
    EXPECT_EQ(menu.triggerSpacing(), 2);
    // The spacing is asked for again after the field changes, so it has to be worked out on demand
    // and not fixed at construction.
    menu.displaysTitle = true;
    EXPECT_EQ(menu.triggerSpacing(), 7);
}

TEST(ExecutionStatusGlyphTest, FrameAndLineWidthFollowTheVisibleDiameter)
{
    // The frame is the diameter times 24/17 and the line a tenth of the diameter: 14 gives 19.7647
    // and 1.4. The expected frames are rounded to four decimals, hence their wider tolerance.
    struct Case {
        qreal diameter, frame, line;
    } const cases[] = {{14, 19.7647, 1.4}, {15, 21.1765, 1.5}, {17, 24, 1.7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.diameter);
        EXPECT_NEAR(ExecutionStatusGlyph::frameSide(c.diameter), c.frame, 1e-3);
        EXPECT_NEAR(ExecutionStatusGlyph::lineWidth(c.diameter), c.line, 1e-9);
    }
}

TEST(ExecutionStatusGlyphTest, OctagonCutsComeFromTheShorterSide)
{
    // The path starts on the top edge and runs clockwise. Inset plus cut puts the first corner at
    // x = 3 + 27 = 30; the right side mirrors it at 200 - 30 = 170 and 200 - 3 = 197.
    const QPainterPath path = ExecutionStatusGlyph::octagonPath(QRectF(0, 0, 200, 100));
    // Inset 3 and cut 27, both from the height.
    const QList<QPointF> expected{{30, 3},   {170, 3}, {197, 30}, {197, 70},
                                  {170, 97}, {30, 97}, {3, 70},   {3, 30}};
    // Closing a path can append an element back at the start, so eight is only a lower bound.
    ASSERT_GE(path.elementCount(), 8);
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(path.elementAt(i).x, expected[i].x(), 1e-9);
        EXPECT_NEAR(path.elementAt(i).y, expected[i].y(), 1e-9);
    }
}

TEST(ExecutionStatusGlyphTest, CheckmarkIsAnOpenPathOfThreePoints)
{
    // The rectangle is off the origin and not square, so a lost offset or swapped sides would
    // show. The first point lies 12% across and 54% down: 10 + 12 = 22 and 20 + 27 = 47.
    const QPainterPath path = ExecutionStatusGlyph::checkmarkPath(QRectF(10, 20, 100, 50));
    ASSERT_EQ(path.elementCount(), 3);
    EXPECT_EQ(QPointF(path.elementAt(0)), QPointF(22, 47));
    EXPECT_EQ(QPointF(path.elementAt(1)), QPointF(50, 60));
    EXPECT_EQ(QPointF(path.elementAt(2)), QPointF(98, 30));
}

TEST(ExecutionStatusGlyphTest, EachStatusDrawsItsOwnShape)
{
    // At diameter 34 the ring is 3.4 wide around radius 17; sample the centre and the ring on the
    // right and on the left.
    const qreal diameter = 34;
    const QColor tint(0x20, 0x60, 0xE0);
    struct Case {
        ExecutionStatus status;
        bool centreInked, rightStrong, leftStrong;
    } const cases[] = {
        {ExecutionStatus::todo, false, true, true},
        {ExecutionStatus::doing, false, true, false},
        {ExecutionStatus::blocked, true, true, true},
        {ExecutionStatus::done, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(title(c.status).toStdString());
        // 34 * 24 / 17 = 48, so the image is 48 pixels square and its centre is at 24.
        const qreal side = ExecutionStatusGlyph::frameSide(diameter);
        QImage image(qCeil(side), qCeil(side), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        ExecutionStatusGlyph::paint(painter, QRectF(0, 0, side, side), c.status, ColorScheme::light,
                                    tint);
        painter.end();
        const QPointF centre(side / 2, side / 2);
        // 17 - 0.5 = 16.5, which lands in pixel columns 40 and 7, inside the ring's span of 15.3
        // to 18.7 from the centre.
        const qreal ring = diameter / 2 - 0.5;
        const auto alphaAt = [&](qreal dx, qreal dy) {
            return qAlpha(image.pixel(qFloor(centre.x() + dx), qFloor(centre.y() + dy)));
        };
        // Ink at either point counts, the exact middle or six units above it, so a symbol with a
        // gap at one of them still passes.
        EXPECT_EQ(alphaAt(0, -6) > 0 || alphaAt(0, 0) > 0, c.centreInked);
        EXPECT_EQ(alphaAt(ring, 0) > 200, c.rightStrong);
        EXPECT_EQ(alphaAt(-ring, 0) > 200, c.leftStrong);
    }
}

TEST(ExecutionStatusMenuButtonTest, TheTriggerOpensItsPopoverAndCarriesTheStatus)
{
    QList<ExecutionStatus> selected;
    QList<bool> presentations;
    auto menu = std::make_unique<ExecutionStatusMenu>(
        ExecutionStatus::blocked,
        [](ExecutionStatus status) {
            return status == ExecutionStatus::blocked || status == ExecutionStatus::done;
        },
        [&](ExecutionStatus status) { selected.append(status); },
        [&](bool isPresented) { presentations.append(isPresented); });
    menu->displaysTitle = true;
    auto button = std::make_unique<ExecutionStatusMenuButton>(std::move(menu));
    button->show();
    // Queried once and read again after setStatus below, so the value has to follow the button.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button.get());
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Name), "Alterar estado");
    EXPECT_EQ(accessible->text(QAccessible::Value), "Bloqueado");
    EXPECT_GT(button->sizeHint().width(), 60) << "the title shows beside the glyph";

    button->click();
    ExecutionStatusPopover* popover = button->popover();
    ASSERT_NE(popover, nullptr);
    EXPECT_EQ(presentations, QList<bool>{true});
    // Rows stand in status order: index 1 is doing, which the predicate refuses, and index 3 is
    // done, which it allows.
    EXPECT_FALSE(popover->rows()[1]->isEnabled());
    popover->rows()[3]->click();
    EXPECT_EQ(selected, QList<ExecutionStatus>{ExecutionStatus::done});
    QCoreApplication::processEvents();
    EXPECT_EQ(button->popover(), nullptr);
    EXPECT_EQ(presentations, (QList<bool>{true, false}));

    // The callback only records the choice, so the host's part, giving the button its new status,
    // is done by hand.
    button->setStatus(ExecutionStatus::done);
    EXPECT_EQ(accessible->text(QAccessible::Value), "Concluído");
    button->click();
    button.reset(); // going away while open tells the host once
    EXPECT_EQ(presentations, (QList<bool>{true, false, true, false}));
}

// A window whose refresh drops the control that chose: the list is closed before the host hears
// of the choice, and nothing of the menu is touched after.
TEST(ExecutionStatusMenuButtonTest, TheHostMayTakeTheMenuAwayWhenItHearsOfTheChoice)
{
    QStringList heard;
    // A QPointer turns null when its object is destroyed, which is how the test sees the deletion
    // made inside the callback.
    QPointer<ExecutionStatusMenuButton> button;
    auto menu = std::make_unique<ExecutionStatusMenu>(
        ExecutionStatus::todo, ExecutionStatusMenu::everyStatus(),
        [&](ExecutionStatus status) {
            heard << title(status);
            // This runs while the row's click is still being handled, so whatever calls the
            // callback must not use the button or its menu afterwards.
            delete button.data();
        },
        [&](bool isPresented) { heard << (isPresented ? "aberto" : "fechado"); });
    button = new ExecutionStatusMenuButton(std::move(menu));
    button->show();
    button->click();
    const QPointer<ExecutionStatusPopover> popover = button->popover();
    ASSERT_FALSE(popover.isNull());
    // The enum value serves as the row index, which holds only while the rows keep the order of
    // the enum.
    popover->rows()[int(ExecutionStatus::done)]->click();
    EXPECT_TRUE(button.isNull());
    // No events are processed before this check, so the popover has to go together with the button
    // and not on a later turn of the event loop.
    EXPECT_TRUE(popover.isNull());
    EXPECT_EQ(heard, (QStringList{"aberto", "fechado", "Concluído"}));
}
