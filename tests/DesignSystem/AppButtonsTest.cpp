/*
 * Exercises the design system's buttons, menu buttons and switch as a user or a screen reader
 * meets them: clicks, keys, pointer entry, tooltips, cursors and accessible text. Much of it turns
 * on availability, since a disabled button swaps its usual tooltip for a reason and ignores input.
 * Most tests act on a widget that is never shown, while those about menu placement, hover and
 * fading need a visible window. Hover delays are driven by manual timers, so the tests don't wait
 * for them.
 */
#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Controls/AppDisabledReason.h"
#include "DesignSystem/Controls/AppIconButton.h"
#include "DesignSystem/Controls/AppMenuButtons.h"
#include "DesignSystem/Controls/AppSwitch.h"
#include "DesignSystem/Feedback/DelayedTooltip.h"
#include "DesignSystem/Feedback/TooltipPanel.h"

#include "ManualTimers.h"
#include "PointerEvents.h"
#include "ScreenRenders.h"
#include "WindowWait.h"
#include <QAccessible>
#include <QApplication>
#include <QEnterEvent>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

using namespace DesignSystem;

using TestSupport::enter;

namespace {

// Returns null while the widget is enabled, as the tests below check. Ask for it again after each
// change of availability instead of keeping the pointer.
DelayedTooltip* reasonTooltip(QWidget& widget)
{
    return AppDisabledReason::of(&widget)->tooltip();
}

} // namespace

TEST(AppButtonsTest, ADisabledActionButtonExplainsItselfAndNeverRunsItsAction)
{
    int runs = 0;
    AppActionButton button(QStringLiteral("Salvar"),
                           {.systemImage = QStringLiteral("checkmark"),
                            .variant = AppActionButtonVariant::primary,
                            .isEnabled = false},
                           [&runs] { ++runs; });
    // The button is never shown or laid out, so it gets its size by hand before the clicks, which
    // land at its centre by default.
    button.resize(button.sizeHint());
    EXPECT_FALSE(button.isEnabled());
    ASSERT_NE(reasonTooltip(button), nullptr);
    // With neither a reason nor a hint given, the text is made from the title plus a fixed ending.
    // The accessible description carries the same words, so the reason does not depend on
    // hovering.
    EXPECT_EQ(reasonTooltip(button)->text(), QStringLiteral("Salvar indisponível neste momento"));
    EXPECT_EQ(button.accessibleDescription(), QStringLiteral("Salvar indisponível neste momento"));
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(runs, 0);

    // Enabling has to remove both the tooltip and the description, or the button would go on
    // explaining a state it has left.
    button.setAvailability(true);
    EXPECT_EQ(reasonTooltip(button), nullptr);
    EXPECT_EQ(button.accessibleDescription(), QString());
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(runs, 1);
}

TEST(AppButtonsTest, TheHintThenTheReasonStandInForTheTitleWhenDisabled)
{
    AppActionButton button(QStringLiteral("Conectar"),
                           {.variant = AppActionButtonVariant::destructive,
                            .isEnabled = false,
                            .controlSize = ControlSize::small,
                            .accessibilityHint = QStringLiteral("Conecta a conta")});
    EXPECT_EQ(reasonTooltip(button)->text(), QStringLiteral("Conecta a conta"));
    // A reason that is passed but empty still counts as given and does not fall back to the hint.
    // Only a missing reason lets the hint stand in, as in the check above.
    button.setAvailability(false, QStringLiteral("Conecta a conta"), QString());
    EXPECT_EQ(reasonTooltip(button)->text(), QString());
    button.setAvailability(true, QStringLiteral("Conecta a conta"), QString());
    EXPECT_EQ(button.accessibleDescription(), QStringLiteral("Conecta a conta"));
    EXPECT_TRUE(button.isDestructive());
}

TEST(AppButtonsTest, AnActionButtonLeavesTheCursorAloneWhileDisabled)
{
    AppActionButton button(QStringLiteral("Salvar"), {.isEnabled = false});
    button.setCursor(Qt::CrossCursor);
    // The cursor is chosen when the pointer enters. A disabled action button keeps whatever cursor
    // was set, and the test enters again after enabling to see the hand.
    enter(button);
    EXPECT_EQ(button.cursor().shape(), Qt::CrossCursor);
    button.setAvailability(true);
    enter(button);
    EXPECT_EQ(button.cursor().shape(), Qt::PointingHandCursor);
}

TEST(AppButtonsTest, IconButtonTooltipIsItsTitleWhileEnabledAndTheReasonWhileDisabled)
{
    AppIconButton button(QStringLiteral("Excluir"), QStringLiteral("trash"),
                         {.hitTarget = 28, .tooltipDelayMs = 300});
    ASSERT_NE(button.titleTooltip(), nullptr);
    EXPECT_EQ(button.titleTooltip()->text(), QStringLiteral("Excluir"));
    EXPECT_EQ(button.titleTooltip()->delayMs(), 300);
    EXPECT_EQ(button.size(), QSize(28, 28));

    // Options are passed as a whole, and a member left out takes its default, so the size and
    // delay are repeated here to change only the enabled state.
    button.setOptions({.isEnabled = false, .hitTarget = 28, .tooltipDelayMs = 300});
    EXPECT_EQ(button.titleTooltip(), nullptr);
    EXPECT_EQ(reasonTooltip(button)->text(), QStringLiteral("Excluir indisponível neste momento"));
    // The 300 ms option applies to the title tooltip only; the reason keeps its own 500 ms delay.
    // The title tooltip is null meanwhile, so the two can't both appear.
    EXPECT_EQ(reasonTooltip(button)->delayMs(), 500);
    enter(button);
    // Unlike the action button, a disabled icon button does set a cursor of its own.
    EXPECT_EQ(button.cursor().shape(), Qt::ForbiddenCursor);
}

TEST(AppButtonsTest, HeaderButtonUsesItsOwnUnaccentedSuffixAndIgnoresTheHint)
{
    VelmoHeaderButton button(QStringLiteral("Assistente"), QStringLiteral("sparkles"), false, false,
                             std::nullopt, QStringLiteral("Abre o assistente"));
    // The ending has no accent here, unlike that of the other buttons, and the comparison is
    // exact. The hint passed above does not replace the text, as it would on an action button.
    EXPECT_EQ(button.disabledText(), QStringLiteral("Assistente indisponivel neste momento"));
    EXPECT_EQ(reasonTooltip(button)->text(), button.disabledText());
    EXPECT_EQ(button.size(), QSize(34, 34));
}

TEST(AppButtonsTest, FilterChipShowsItsSummaryAndEmphasisOnlyWithASummary)
{
    struct Case {
        std::optional<QString> summary;
        std::optional<QString> spoken;
        bool emphasizes;
        const char* label;
        bool emphasized;
        const char* value;
    };
    const Case cases[] = {
        {QStringLiteral("Alta"), std::nullopt, true, "Prioridade (Alta)", true, "Alta"},
        {QString(), std::nullopt, true, "Prioridade", false, ""},
        {QStringLiteral("Alta"), std::nullopt, false, "Prioridade (Alta)", false, "Alta"},
        {std::nullopt, std::nullopt, true, "Prioridade", false, "Todos"},
        {QStringLiteral("2"), QStringLiteral("Duas prioridades"), true, "Prioridade (2)", true,
         "Duas prioridades"},
    };
    // Shared by the chips and declared outside the loop, so it outlives each of them.
    QMenu menu;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        AppFilterMenu chip(QStringLiteral("Prioridade"), QStringLiteral("flag"), c.summary,
                           c.spoken, c.emphasizes, &menu);
        EXPECT_EQ(chip.labelText(), QString::fromUtf8(c.label));
        EXPECT_EQ(chip.isEmphasized(), c.emphasized);
        EXPECT_EQ(chip.accessibilityValue(), QString::fromUtf8(c.value));
        // The selection is exposed as the description, while the accessible name stays the plain
        // title without the summary in brackets.
        EXPECT_EQ(QAccessible::queryAccessibleInterface(&chip)->text(QAccessible::Description),
                  QString::fromUtf8(c.value))
            << "a screen reader hears the selection, not only the title";
        EXPECT_EQ(QAccessible::queryAccessibleInterface(&chip)->text(QAccessible::Name),
                  QStringLiteral("Prioridade"));
    }
}

TEST(AppButtonsTest, IconMenuButtonOpensItsMenuAndShowsItsTitleAsTooltip)
{
    QMenu menu;
    menu.addAction(QStringLiteral("Renomear"));
    AppIconMenuButton button(QStringLiteral("Mais ações"), QStringLiteral("ellipsis"), 28, 14,
                             false, &menu);
    EXPECT_EQ(button.titleTooltip()->text(), QStringLiteral("Mais ações"));
    EXPECT_EQ(button.titleTooltip()->delayMs(), 500);
    button.show();
    // The menu has to open without blocking: the click must return with the menu still visible for
    // the next check to run.
    QTest::mouseClick(&button, Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
    EXPECT_TRUE(menu.isVisible());
    menu.hide();
}

// A menu button at the end of its window (the "Nova nota" of a header) opens its menu leftwards,
// its right edge on the button's; one with room opens rightwards from its left edge.
TEST(AppButtonsTest, AnIconMenuButtonAtTheWindowsEndOpensItsMenuInsideTheWindow)
{
    QMenu menu;
    // A long entry makes the menu wide, so opening it rightwards from the button near the window's
    // end would run past the edge.
    menu.addAction(QStringLiteral("Notas · Trabalho / Projetos / Clientes em andamento"));
    QWidget window;
    window.resize(600, 200);
    auto* atEnd = new AppIconMenuButton(QStringLiteral("Nova nota"), QStringLiteral("plus"), 40, 16,
                                        false, &menu, std::nullopt, std::nullopt, &window);
    // Puts the button at x = 552, leaving 8 pixels to the window's right edge. Opened from its
    // left edge, a menu would have only 48 pixels inside the window.
    atEnd->move(600 - 40 - 8, 10);
    auto* withRoom = new AppIconMenuButton(QStringLiteral("Mais"), QStringLiteral("ellipsis"), 40,
                                           16, false, &menu, std::nullopt, std::nullopt, &window);
    withRoom->move(8, 10);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::mouseClick(atEnd, Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
    ASSERT_TRUE(menu.isVisible());
    // QRect::right() is the last column inside the rectangle, one less than left plus width, so 1
    // is taken off the button's outer edge.
    EXPECT_EQ(menu.geometry().right(), atEnd->mapToGlobal(QPoint(atEnd->width(), 0)).x() - 1);
    // Both buttons use this one menu, so it is closed before the second click and its next
    // position comes from the other button.
    menu.hide();
    QTest::mouseClick(withRoom, Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
    ASSERT_TRUE(menu.isVisible());
    EXPECT_EQ(menu.geometry().left(), withRoom->mapToGlobal(QPoint(0, 0)).x());
    menu.hide();
}

TEST(AppButtonsTest, ADisabledButtonShowsItsReasonWhenThePointerRestsOnIt)
{
    QWidget window;
    window.resize(200, 100);
    auto* button = new AppActionButton(QStringLiteral("Salvar"),
                                       {.variant = AppActionButtonVariant::primary,
                                        .isEnabled = false,
                                        .disabledReason = QStringLiteral("Sem conexão")},
                                       {}, &window);
    button->move(20, 20);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    TestSupport::ManualTimers timers;
    // The manual timers must be in place before the pointer reaches the button, because that is
    // when the delay starts.
    reasonTooltip(*button)->useTimers(timers);
    // Starts the pointer elsewhere in the window, so the next move really enters the button.
    QTest::mouseMove(&window, QPoint(5, 5));
    QTest::mouseMove(button, button->rect().center());
    ASSERT_GE(timers.pending(), 1);
    EXPECT_EQ(timers.firstInterval(), std::chrono::milliseconds(500));
    // The tooltip must still be hidden once the delay is pending; only elapsing the timers shows
    // it.
    EXPECT_FALSE(reasonTooltip(*button)->isShowing());
    timers.elapseAll();
    ASSERT_TRUE(reasonTooltip(*button)->isShowing());
    EXPECT_EQ(reasonTooltip(*button)->panel()->text(), QStringLiteral("Sem conexão"));
}

TEST(AppButtonsTest, ASwitchTogglesFromTheKeyboardAndReadsAsACheckBoxWithItsLabel)
{
    DesignSystem::AppSwitch toggle(QStringLiteral("Regra ativa"));
    toggle.resize(toggle.sizeHint());
    toggle.show();
    QTest::keyClick(&toggle, Qt::Key_Space);
    EXPECT_TRUE(toggle.isChecked());
    // Fetched once and used again after the mouse click, so the checked state has to be read live
    // from the switch and not copied when the interface is made.
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(&toggle);
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->role(), QAccessible::CheckBox);
    EXPECT_EQ(reader->text(QAccessible::Name), "Regra ativa");
    EXPECT_TRUE(reader->state().checked);
    QTest::mouseClick(&toggle, Qt::LeftButton, {}, toggle.rect().center());
    EXPECT_FALSE(toggle.isChecked());
    EXPECT_FALSE(reader->state().checked);
}

// A button fades to its disabled look only where the fade can be seen: hidden, or shown but not
// yet painted, it takes the look at once; painted, it starts from the look it had, and a
// test's picture shows it settled.
TEST(AppButtonsTest, AButtonMadeDisabledFadesOnlyOnScreen)
{
    enum class Where { hidden, shownNotPainted, painted };
    for (const Where where : {Where::hidden, Where::shownNotPainted, Where::painted}) {
        SCOPED_TRACE(int(where));
        QWidget window;
        auto* button =
            new AppActionButton(QStringLiteral("Validar e conectar"),
                                {.variant = AppActionButtonVariant::primary}, {}, &window);
        button->resize(button->sizeHint());
        const ButtonLook enabledLook = button->currentLook();
        if (where != Where::hidden)
            window.show();
        if (where == Where::painted) {
            ASSERT_TRUE(TestSupport::waitForExposed(&window));
            // Exposure alone may not mean the button has painted. repaint() paints at once, which
            // makes this the painted case for certain.
            button->repaint();
        }
        button->setAvailability(false, std::nullopt, QStringLiteral("Preencha os campos"));
        // Worked out from the style and the new state, this is the look the fade ends on, whatever
        // is on screen now. The check below makes sure it differs from the enabled look, since
        // otherwise the comparisons would prove nothing.
        const ButtonLook disabledLook = buttonLook(button->buttonStyle(), button->currentState());
        ASSERT_FALSE(disabledLook == enabledLook);
        EXPECT_TRUE(button->currentLook() ==
                    (where == Where::painted ? enabledLook : disabledLook));
        // Taking the picture settles a running fade, so all three cases must end on the disabled
        // look.
        TestSupport::settledPicture(window);
        EXPECT_TRUE(button->currentLook() == disabledLook);
    }
}

TEST(AppButtonsTest, ReturnAndEnterPressAFocusedButtonAsSpaceDoes)
{
    int runs = 0;
    AppActionButton button(QStringLiteral("Aceitar e continuar"),
                           {.variant = AppActionButtonVariant::primary}, [&runs] { ++runs; });
    button.resize(button.sizeHint());
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int runsAfter;
    };
    // The counts run on from row to row, as the button and its counter are shared. Return, keypad
    // Enter and Space add one each; Ctrl+Return and a letter leave the count at 3. Reordering the
    // rows means recounting.
    const Case cases[] = {
        {Qt::Key_Return, Qt::NoModifier, 1}, {Qt::Key_Enter, Qt::KeypadModifier, 2},
        {Qt::Key_Space, Qt::NoModifier, 3},  {Qt::Key_Return, Qt::ControlModifier, 3},
        {Qt::Key_A, Qt::NoModifier, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QKeySequence(c.key | c.modifiers).toString().toStdString());
        QTest::keyClick(&button, c.key, c.modifiers);
        EXPECT_EQ(runs, c.runsAfter);
    }
    button.setAvailability(false, std::nullopt, QStringLiteral("Marque a caixa"));
    QTest::keyClick(&button, Qt::Key_Return);
    EXPECT_EQ(runs, 3) << "a disabled button ignores Return";
}
