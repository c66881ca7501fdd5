/*
 * Checks the button styles twice over: as plain functions from a style and a state to a look or a
 * hover rule, then through real StyledButton widgets that are sent Qt events. The function tests
 * need no widget and say what the rules are; the widget tests show that hovering, disabling and
 * clicking follow them. Each test builds its own states and buttons, so none depends on another
 * having run.
 */
#include "DesignSystem/Rules/ButtonStyle.h"
#include "DesignSystem/Controls/StyledButton.h"

#include <QApplication>
#include <QEnterEvent>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace DesignSystem;

TEST(ButtonStyleTest, EachStyleLooksAsItsStateSays)
{
    struct Case {
        const char* name;
        ButtonStyle style;
        ButtonState state;
        // A row's five numbers fill this by position, so reordering ButtonLook's members would
        // still compile and compare the wrong figures.
        ButtonLook look;
    };
    // Each state names only what differs from an enabled button at rest; members left out keep
    // ButtonState's defaults.
    const ButtonState rest{};
    const ButtonState hovered{.isHovering = true};
    const ButtonState pressed{.isHovering = true, .isPressed = true};
    const ButtonState disabledHovered{.isEnabled = false, .isHovering = true};
    const ButtonState selectedHovered{.isHovering = true, .isSelected = true};
    const Case cases[] = {
        {"modern at rest", ButtonStyle::modernHover, rest, {1, 0, 0, 0, 1}},
        {"modern hovered", ButtonStyle::modernHover, hovered, {1.025, 0.035, 0.3, 0, 1}},
        {"modern pressed", ButtonStyle::modernHover, pressed, {0.96, -0.04, 0.3, 0, 1}},
        // Disabled while hovered keeps its hovered look, dimmed, until the next hover change.
        {"modern disabled",
         ButtonStyle::modernHover,
         disabledHovered,
         {1.025, 0.035, 0.3, 0, 0.45}},
        {"popover hovered", ButtonStyle::popoverAction, hovered, {1, 0, 0.3, 0.16, 1}},
        {"popover pressed", ButtonStyle::popoverAction, pressed, {1, 0, 0.42, 0.16, 1}},
        {"popover disabled", ButtonStyle::popoverAction, disabledHovered, {1, 0, 0, 0, 0.4}},
        {"pill selected and hovered", ButtonStyle::brandPill, selectedHovered, {1, 0, 0.36, 0, 1}},
        {"pill pressed", ButtonStyle::brandPill, pressed, {0.96, 0, 0.42, 0, 1}},
        {"pill selected disabled",
         ButtonStyle::brandPill,
         {.isEnabled = false, .isSelected = true},
         {1, 0, 0, 0, 0.42}},
        {"content hovered", ButtonStyle::content, hovered, {1, 0.025, 0, 0, 1}},
        {"content hovered without hover",
         ButtonStyle::content,
         {.isHovering = true, .animatesHover = false},
         {1, 0, 0, 0, 1}},
        {"content pressed",
         ButtonStyle::content,
         {.isPressed = true, .animatesHover = false},
         {0.985, 0, 0, 0, 1}},
        {"creation pressed", ButtonStyle::catalogCreation, pressed, {0.98, -0.08, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ButtonLook look = buttonLook(c.style, c.state);
        // These checks don't stop the test, so one wrong figure still lets the row's other figures
        // and the later rows report.
        EXPECT_DOUBLE_EQ(look.scale, c.look.scale);
        EXPECT_DOUBLE_EQ(look.brightness, c.look.brightness);
        EXPECT_DOUBLE_EQ(look.fillOpacity, c.look.fillOpacity);
        EXPECT_DOUBLE_EQ(look.outlineOpacity, c.look.outlineOpacity);
        EXPECT_DOUBLE_EQ(look.opacity, c.look.opacity);
    }
}

TEST(ButtonStyleTest, HoverRulesOfTheStyles)
{
    // The popover style takes the hover flag even while disabled, yet its look ignores it: the
    // table above gives that case the figures of rest, dimmed to 0.4.
    const ButtonState disabled{.isEnabled = false};
    EXPECT_FALSE(hoverFlagOnPointer(ButtonStyle::modernHover, true, disabled));
    EXPECT_TRUE(hoverFlagOnPointer(ButtonStyle::popoverAction, true, disabled));
    EXPECT_FALSE(hoverFlagOnPointer(ButtonStyle::content, true, {.animatesHover = false}));
    EXPECT_TRUE(clearsHoverOnDisable(ButtonStyle::brandPill));
    EXPECT_FALSE(clearsHoverOnDisable(ButtonStyle::modernHover));
}

TEST(ButtonStyleTest, APillThatIsDisabledWhileHoveredLosesItsHoverAndEnablingDoesNotRestoreIt)
{
    StyledButton pill(ButtonStyle::brandPill);
    // Sent straight to the widget, so no shown window or real pointer is needed. The event stays
    // on the stack and serves both buttons.
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QApplication::sendEvent(&pill, &enter);
    EXPECT_TRUE(pill.isHovering());
    pill.setEnabled(false);
    EXPECT_FALSE(pill.isHovering());
    // No new enter event comes with enabling, so the flag has nothing to set it again.
    pill.setEnabled(true);
    EXPECT_FALSE(pill.isHovering());

    StyledButton modern(ButtonStyle::modernHover);
    QApplication::sendEvent(&modern, &enter);
    modern.setEnabled(false);
    EXPECT_TRUE(modern.isHovering());
}

TEST(ButtonStyleTest, ADisabledButtonDoesNotFire)
{
    StyledButton button(ButtonStyle::modernHover);
    button.resize(40, 20);
    QSignalSpy clicks(&button, &QAbstractButton::clicked);
    button.setEnabled(false);
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 0);
    button.setEnabled(true);
    // The same click now counts, which proves that the earlier zero came from the disabled state
    // and not from a click that missed.
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 1);
}
