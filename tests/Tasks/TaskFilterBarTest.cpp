/*
 * Drives a TaskFilterBar through its setters, menu actions and clicks, then reads back the lists
 * and sets it signals, its menu texts, its height and its Tab order. Menus are addressed by
 * position: 0 offers projects, 1 tags, 2 priorities, and 3 the engagement kinds once a set has
 * been given. Tests that read or trigger entries directly call rebuildMenu first, while one test
 * opens a menu by a real click instead. The selection summaries are checked on their own, without
 * a bar.
 */
#include "Tasks/Widgets/List/TaskFilterBar.h"
#include "DesignSystem/Controls/AppIconButton.h"
#include "DesignSystem/Controls/AppMenuButtons.h"
#include "DesignSystem/Controls/StyledButton.h"
#include "DesignSystem/Fields/AppSearchField.h"
#include "Timeline/TodayFilterBarLogic.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Returns the first entry whose text matches exactly, accents and case included, or null. Callers
// use the result at once, so the menu must already hold the entry when this runs.
QAction* filterAction(QMenu* menu, const QString& text)
{
    for (QAction* action : menu->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

// Separators have no text worth comparing, so they are left out and the result is the readable
// entries in menu order.
QStringList filterActionTexts(QMenu* menu)
{
    QStringList texts;
    for (QAction* action : menu->actions()) {
        if (!action->isSeparator())
            texts.append(action->text());
    }
    return texts;
}

// The shown widgets Tab reaches in `bar`, in the focus chain's order.
QList<QWidget*> tabStops(QWidget& bar)
{
    QList<QWidget*> stops;
    // The focus chain is a ring, so the walk ends when it comes back to the bar, which is not
    // counted itself.
    for (QWidget* widget = bar.nextInFocusChain(); widget != &bar;
         widget = widget->nextInFocusChain()) {
        // The ring also holds hidden widgets and ones that refuse Tab; both are passed over.
        if (widget->isVisibleTo(&bar) && (widget->focusPolicy() & Qt::TabFocus))
            stops.append(widget);
    }
    return stops;
}

} // namespace

TEST(TaskFilterBar, ChipMenusToggleInOrderAndClearTheirOwnParameter)
{
    TaskFilterBar bar;
    bar.resize(1200, 40);
    bar.setProjects({QStringLiteral("Casa")});
    bar.setAvailableTags({QStringLiteral("cliente")});
    QList<TaskFilterChip> edited;
    int edits = 0;
    // Plays the owner's part: each edited list goes back in through setChips, so the next
    // rebuildMenu starts from the chips just picked.
    QObject::connect(&bar, &TaskFilterBar::chipsEdited, [&](const QList<TaskFilterChip>& chips) {
        edited = chips;
        bar.setChips(chips);
        ++edits;
    });
    ASSERT_EQ(bar.menus().size(), 3);
    // The bar is never shown in this test, so visibility is asked relative to the bar; isVisible
    // would be false for every child.
    EXPECT_FALSE(bar.clearButton()->isVisibleTo(&bar));

    bar.rebuildMenu(2);
    filterAction(bar.menus()[2]->menu(), QStringLiteral("Alta"))->trigger();
    bar.rebuildMenu(2);
    filterAction(bar.menus()[2]->menu(), QStringLiteral("Urgente"))->trigger();
    bar.rebuildMenu(1);
    filterAction(bar.menus()[1]->menu(), QStringLiteral("cliente"))->trigger();
    EXPECT_EQ(edits, 3);
    // Chips keep the order they were picked in: the tag is last although its menu stands before
    // the priority one.
    const QList<TaskFilterChip> expected{{TaskFilterParameter::priority, QStringLiteral("Alta")},
                                         {TaskFilterParameter::priority, QStringLiteral("Urgente")},
                                         {TaskFilterParameter::tag, QStringLiteral("cliente")}};
    EXPECT_EQ(edited, expected);
    // The count covers the menu's own parameter, so it is 2 here although three chips are set.
    EXPECT_EQ(bar.menus()[2]->accessibilityValue(), QStringLiteral("2 selecionados"));
    EXPECT_TRUE(bar.clearButton()->isVisibleTo(&bar));

    bar.rebuildMenu(2);
    EXPECT_TRUE(filterAction(bar.menus()[2]->menu(), QStringLiteral("Alta"))->isChecked());
    // Triggering a checked entry takes its chip out. mid(1) is the expected list without "Alta".
    filterAction(bar.menus()[2]->menu(), QStringLiteral("Alta"))->trigger();
    EXPECT_EQ(edited, expected.mid(1));
    bar.rebuildMenu(1);
    filterAction(bar.menus()[1]->menu(), QStringLiteral("Limpar Etiquetas"))->trigger();
    // Clearing the tags leaves the other parameter alone: mid(1, 1) is just the "Urgente" chip.
    EXPECT_EQ(edited, expected.mid(1, 1));

    // With no tags to offer, the menu holds the placeholder alone, even though a tag chip is still
    // set.
    bar.setAvailableTags({});
    bar.setChips(expected);
    bar.rebuildMenu(1);
    EXPECT_EQ(filterActionTexts(bar.menus()[1]->menu()),
              QStringList{QStringLiteral("Nada disponível")});
    bar.clearButton()->click();
    EXPECT_TRUE(edited.isEmpty());
}

TEST(TaskFilterBar, TheEngagementMenuEditsItsOwnSetAndTheRowFoldsWhenNarrow)
{
    TaskFilterBar bar;
    bar.resize(1200, 40);
    // An empty set already brings the fourth menu; only std::nullopt takes it away.
    bar.setEngagementKinds(QSet<TimelineEngagementKind>{});
    bar.show();
    ASSERT_EQ(bar.menus().size(), 4);
    QSignalSpy kinds(&bar, &TaskFilterBar::engagementKindsEdited);
    bar.rebuildMenu(3);
    EXPECT_EQ(filterActionTexts(bar.menus()[3]->menu()),
              (QStringList{QStringLiteral("Tarefas"), QStringLiteral("Rotinas"),
                           QStringLiteral("Reuniões")}));
    filterAction(bar.menus()[3]->menu(), QStringLiteral("Reuniões"))->trigger();
    ASSERT_EQ(kinds.count(), 1);
    EXPECT_EQ(kinds.at(0).at(0).value<QSet<TimelineEngagementKind>>(),
              QSet<TimelineEngagementKind>{TimelineEngagementKind::meeting});
    // Nobody hands the edited set back here, yet the rebuilt menu offers the clear entry that was
    // absent before, so the bar keeps the kinds itself.
    bar.rebuildMenu(3);
    filterAction(bar.menus()[3]->menu(), QStringLiteral("Limpar Compromissos"))->trigger();
    EXPECT_TRUE(kinds.at(1).at(0).value<QSet<TimelineEngagementKind>>().isEmpty());

    const int oneRow = bar.height();
    bar.setChips({{TaskFilterParameter::tag, QStringLiteral("casa")}});
    // The current height is passed on unchanged, so any growth comes from the bar folding its row.
    // At 300 wide the clear button starts at the left edge.
    bar.resize(300, bar.height());
    EXPECT_GT(bar.height(), 2 * oneRow);
    EXPECT_EQ(bar.clearButton()->x(), 0);
}

// The clear buttons and the "Compromissos" menu come when first shown, each in its place for
// the keyboard, whatever order they came in.
TEST(TaskFilterBar, ControlsShownLaterTakeTheirPlaceInTheKeyboardsOrder)
{
    TaskFilterBar bar;
    bar.resize(1200, 40);
    bar.show();
    const QList<DesignSystem::AppFilterMenu*> chips = bar.menus();
    ASSERT_EQ(chips.size(), 3);
    QLineEdit* search = bar.searchField()->lineEdit();
    // With no search text and no chips, neither clear button is a Tab stop.
    EXPECT_EQ(tabStops(bar), (QList<QWidget*>{search, chips[0], chips[1], chips[2]}));

    // These calls bring in the chips' clear button, the fourth menu and the search's clear button,
    // an order unlike the one Tab must follow.
    bar.setChips({{TaskFilterParameter::tag, QStringLiteral("casa")}});
    bar.setEngagementKinds(QSet<TimelineEngagementKind>{});
    search->setText(QStringLiteral("banco"));
    ASSERT_EQ(bar.menus().size(), 4);
    EXPECT_EQ(tabStops(bar),
              (QList<QWidget*>{search, bar.searchField()->clearButton(), chips[0], chips[1],
                               chips[2], bar.menus()[3], bar.clearButton()}));

    // Undoes the three changes, the first by clicking the field's own button, and expects the four
    // original stops again.
    QTest::mouseClick(bar.searchField()->clearButton(), Qt::LeftButton);
    bar.setChips({});
    bar.setEngagementKinds(std::nullopt);
    EXPECT_EQ(tabStops(bar), (QList<QWidget*>{search, chips[0], chips[1], chips[2]}));
}

// A chip's menu is made as it first opens, with the options it has then.
TEST(TaskFilterBar, AChipMenuOpensWithItsOptionsFromTheFirstClick)
{
    TaskFilterBar bar;
    bar.resize(1200, 40);
    bar.setProjects({QStringLiteral("Casa"), QStringLiteral("Banco")});
    bar.show();
    // No rebuildMenu call comes first: the click alone has to fill the menu.
    QTest::mouseClick(bar.menus()[0], Qt::LeftButton);
    // The cast gives null when no popup is open or it is not a menu, so the assertion below guards
    // the later uses.
    auto* shown = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown, bar.menus()[0]->menu());
    EXPECT_EQ(filterActionTexts(shown),
              (QStringList{QStringLiteral("Casa"), QStringLiteral("Banco")}));
    // An open popup would stay the application's active one after the checks.
    shown->close();
}

// A count of zero gives no summary at all rather than "0", and the spoken form changes from
// singular at 1 to plural at 3.
TEST(TodayFilterBarLogic, SummariesCountTheSelection)
{
    EXPECT_FALSE(TodayFilterBarLogic::selectionSummary(0));
    EXPECT_EQ(TodayFilterBarLogic::selectionSummary(2), QStringLiteral("2"));
    EXPECT_EQ(TodayFilterBarLogic::accessibilitySelectionSummary(1),
              QStringLiteral("1 selecionado"));
    EXPECT_EQ(TodayFilterBarLogic::accessibilitySelectionSummary(3),
              QStringLiteral("3 selecionados"));
    EXPECT_FALSE(TodayFilterBarLogic::accessibilitySelectionSummary(0));
}

// The priorities are offered and shown by their titles, with their accents, while the chips
// keep the stored values the lists filter by.
TEST(TaskFilterBar, PrioritiesReadAsTheirTitlesAndFilterByTheirStoredValues)
{
    TaskFilterBar bar;
    QList<TaskFilterChip> edited;
    QObject::connect(&bar, &TaskFilterBar::chipsEdited,
                     [&](const QList<TaskFilterChip>& chips) { edited = chips; });
    bar.rebuildMenu(2);
    EXPECT_EQ(filterActionTexts(bar.menus()[2]->menu()),
              QStringList({"Baixa", "Média", "Alta", "Urgente"}));
    filterAction(bar.menus()[2]->menu(), QStringLiteral("Média"))->trigger();
    // The entry triggered reads "Média", but the chip carries "Media" without the accent; chipText
    // turns it back for display.
    const TaskFilterChip medium{TaskFilterParameter::priority, QStringLiteral("Media")};
    EXPECT_EQ(edited, QList<TaskFilterChip>{medium});
    EXPECT_EQ(TaskFilterBar::chipText(medium), QStringLiteral("Média"));
    EXPECT_EQ(TaskFilterBar::chipText({TaskFilterParameter::tag, QStringLiteral("cliente")}),
              QStringLiteral("#cliente"));
}
