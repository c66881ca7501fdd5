/*
 * Drives the header tab strip, the segmented picker and the card surface through clicks, keys,
 * hover events and accessibility calls, then reads back the state they report. For the two
 * selection controls, the chosen value, the change signal and the per-tab state have to agree
 * after each step. The look of a card is checked apart from the widget, as a table that goes from
 * role, state and hover to fill, border, opacity and scale. Hover has its own tests, because it
 * has to end when a control stops reacting and not only when the pointer leaves.
 */
#include "DesignSystem/Controls/AppCardSurface.h"
#include "DesignSystem/Controls/AppHeaderTabs.h"
#include "DesignSystem/Tokens/BrandAccent.h"
#include "DesignSystem/Tokens/SemanticColor.h"
#include "DesignSystem/Tokens/SystemColor.h"

#include "PointerEvents.h"
#include <QAccessible>
#include <QApplication>
#include <QEnterEvent>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace DesignSystem;

using TestSupport::enter;

TEST(AppTabsAndCardTest, ChoosingATabWritesItsOptionAndSelectionKeepsTheWidth)
{
    AppHeaderTabs tabs(
        QStringLiteral("Modo"), {QStringLiteral("day"), QStringLiteral("week")},
        [](const QVariant& v) {
            return v == QStringLiteral("day") ? QStringLiteral("Dia") : QStringLiteral("Semana");
        },
        QStringLiteral("day"));
    QSignalSpy changes(&tabs, &AppHeaderTabs::selectionChanged);
    // Measured while the tab is still unselected, as the reference for the check after the click.
    // A tab that grew when chosen would push its neighbours aside.
    const int width = tabs.tabs()[1]->sizeHint().width();
    tabs.show();
    QTest::mouseClick(tabs.tabs()[1], Qt::LeftButton);
    // Stops the test on failure, because first() below needs a recorded signal.
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes.first().first(), QVariant(QStringLiteral("week")));
    EXPECT_TRUE(tabs.tabs()[1]->isSelected());
    EXPECT_FALSE(tabs.tabs()[0]->isSelected());
    EXPECT_EQ(tabs.tabs()[1]->sizeHint().width(), width);

    // No tab offers this value. The strip takes it and shows nothing as selected, with no fallback
    // to the first tab.
    tabs.setSelection(QStringLiteral("month"));
    EXPECT_FALSE(tabs.tabs()[0]->isSelected());
    EXPECT_FALSE(tabs.tabs()[1]->isSelected());
}

TEST(AppTabsAndCardTest, ASegmentedPickerAnswersTheArrowKeysAndScreenReaders)
{
    AppSegmentedTabs picker(
        QStringLiteral("Combinar"),
        {{0, QStringLiteral("Todos (E)")}, {1, QStringLiteral("Qualquer (OU)")}}, 0, 28);
    picker.resize(picker.sizeHint());
    picker.show();
    QSignalSpy changes(&picker, &AppSegmentedTabs::selectionChanged);
    QTest::keyClick(&picker, Qt::Key_Right);
    EXPECT_EQ(picker.selection(), 1);
    QTest::keyClick(&picker, Qt::Key_Right);
    EXPECT_EQ(picker.selection(), 1) << "the last option stays chosen";
    QTest::keyClick(&picker, Qt::Key_Home);
    EXPECT_EQ(picker.selection(), 0);
    // Three key presses give two signals: Right goes from 0 to 1, the second Right stays at 1, and
    // Home goes back to 0.
    EXPECT_EQ(changes.count(), 2) << "only real changes are announced";

    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&picker);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->role(), QAccessible::PageTabList);
    EXPECT_EQ(list->text(QAccessible::Name), "Combinar");
    ASSERT_EQ(list->childCount(), 2);
    QAccessibleInterface* any = list->child(1);
    EXPECT_EQ(any->role(), QAccessible::PageTab);
    EXPECT_EQ(any->text(QAccessible::Name), "Qualquer (OU)");
    EXPECT_FALSE(any->state().selected);
    EXPECT_EQ(list->indexOfChild(any), 1);
    // Home left the selection at 0, so this press has something to change. The same child
    // interface is read again afterwards, so its state has to follow the picker and not be a
    // snapshot from when it was fetched.
    any->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(picker.selection(), 1);
    EXPECT_TRUE(any->state().selected);
    EXPECT_FALSE(list->child(0)->state().selected);
}

TEST(AppTabsAndCardTest, DisablingTheStripClearsTheHoverAtOnce)
{
    AppHeaderTabs tabs(
        QStringLiteral("Modo"), {1, 2}, [](const QVariant& v) { return v.toString(); }, 1);
    enter(*tabs.tabs()[1]);
    EXPECT_TRUE(tabs.tabs()[1]->isTabHovering());
    // No leave event is sent, so the change of the enabled flag has to clear the hover by itself.
    tabs.setEnabled(false);
    EXPECT_FALSE(tabs.tabs()[1]->isTabHovering());
}

TEST(AppTabsAndCardTest, CardLookPerState)
{
    struct Case {
        const char* name;
        AppCardRole role;
        AppCardState state;
        bool hovering;
        AppCardLook::Fill fill;
        AdaptiveColor border;
        qreal width;
        qreal opacity;
        qreal scale;
    };
    // The rows fix which input wins. Selection or focus gives the brand border at width 1. A press
    // takes the selected fill even while hovering and shrinks the card to 0.995, but keeps the
    // thin border. Disabling cancels the press (clear fill, scale 1) but not the selection, and
    // lowers the opacity to 0.42 in both cases.
    const Case cases[] = {
        {"standard at rest",
         AppCardRole::standard,
         {},
         false,
         AppCardLook::Fill::clear,
         SystemColor::separator().withOpacity(0.55),
         0.5,
         1,
         1},
        {"warning",
         AppCardRole::warning,
         {},
         false,
         AppCardLook::Fill::clear,
         SemanticColor::warning().withOpacity(0.55),
         0.5,
         1,
         1},
        {"selected",
         AppCardRole::standard,
         {.isSelected = true},
         false,
         AppCardLook::Fill::selected,
         BrandAccent::color(),
         1,
         1,
         1},
        {"pressed",
         AppCardRole::standard,
         {.isPressed = true},
         true,
         AppCardLook::Fill::selected,
         SystemColor::separator().withOpacity(0.55),
         0.5,
         1,
         0.995},
        {"pressed while disabled",
         AppCardRole::standard,
         {.isEnabled = false, .isPressed = true},
         false,
         AppCardLook::Fill::clear,
         SystemColor::separator().withOpacity(0.55),
         0.5,
         0.42,
         1},
        {"hovered and focused",
         AppCardRole::accent,
         {.isFocused = true},
         true,
         AppCardLook::Fill::hoverGradient,
         BrandAccent::color(),
         1,
         1,
         1},
        {"disabled keeps its selection",
         AppCardRole::inset,
         {.isSelected = true, .isEnabled = false},
         false,
         AppCardLook::Fill::selected,
         BrandAccent::color(),
         1,
         0.42,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const AppCardLook look = AppCardLook::make(c.role, c.state, c.hovering);
        EXPECT_EQ(look.stateFill, c.fill);
        EXPECT_EQ(look.border, c.border);
        EXPECT_EQ(look.borderWidth, c.width);
        // The numbers are compared exactly, without a tolerance, so the look has to carry these
        // very values.
        EXPECT_EQ(look.opacity, c.opacity);
        EXPECT_EQ(look.scale, c.scale);
    }
    // The base fill is separate from the state fill checked above: an inset card has its own
    // background even at rest.
    EXPECT_EQ(AppCardLook::make(AppCardRole::inset, {}, false).baseFill,
              SystemColor::underPageBackground());
}

TEST(AppTabsAndCardTest, ACardHoversOnlyWhileEnabledAndInteractive)
{
    AppCardSurface card(AppCardRole::standard, {}, new QLabel(QStringLiteral("Tarefa")));
    enter(card);
    EXPECT_TRUE(card.isHovering());
    // The pointer is still over the card, so the new state alone has to end the hover. Fields not
    // named here take their defaults, which leaves the card enabled.
    card.setCardState({.isInteractive = false});
    EXPECT_FALSE(card.isHovering());
    // The opposite order: the card is not interactive before the pointer arrives, so the hover
    // must never start. It also has no content widget.
    AppCardSurface still(AppCardRole::standard, {.isInteractive = false}, nullptr);
    enter(still);
    EXPECT_FALSE(still.isHovering());
}
