/*
 * Checks the native menu behind the task fields, from the mapping of menu indexes to entries up to
 * the life of an open menu. The static helpers in AppTaskMenuSelection are tested first with plain
 * lists and a built QMenu. AppTaskNativeMenu is then driven in the order its owner uses: callbacks
 * set, update with the entries, then open or selectItem. Its callbacks may arrive on a later turn
 * of the event loop, so some tests deliver posted events before checking them.
 */
#include "DesignSystem/Fields/AppTaskNativeMenu.h"
#include "DesignSystem/Tokens/ColorScheme.h"

#include "TestWait.h"
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

using namespace DesignSystem;

namespace {

// One entry of each kind: a plain one, one with an empty title, and one that is locked because it
// carries a disabled reason.
QList<AppTaskMenuEntry> entries()
{
    return {{.id = "low", .title = "Baixa"},
            {.id = "none", .title = ""},
            {.id = "locked", .title = "Urgente", .disabledReason = "Só para projetos"}};
}

} // namespace

TEST(AppTaskNativeMenuTest, SelectionMapsNativeIndexesToEnabledEntries)
{
    struct Case {
        int index;
        bool enabled;
        std::optional<QString> expected;
    };
    // Index 0 is the menu's title, so entry n sits at index n + 1: 1 gives "low" and 2 gives
    // "none". Index 3 is the locked entry, 4 is past the end, and the last row asks for a valid
    // index while the whole menu is disabled; all three give nothing.
    const Case cases[] = {{0, true, std::nullopt}, {1, true, "low"},
                          {2, true, "none"},       {3, true, std::nullopt},
                          {4, true, std::nullopt}, {1, false, std::nullopt}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        const auto found = AppTaskMenuSelection::entry(c.index, entries(), c.enabled);
        EXPECT_EQ(found ? std::optional(found->id) : std::nullopt, c.expected);
    }
    EXPECT_EQ(AppTaskMenuSelection::accessibilityValue("low", entries()), QStringLiteral("Baixa"));
    // An entry with an empty title and an unknown ID are announced alike, so a screen reader never
    // gets an empty value.
    EXPECT_EQ(AppTaskMenuSelection::accessibilityValue("none", entries()),
              QStringLiteral("Não definido"));
    EXPECT_EQ(AppTaskMenuSelection::accessibilityValue("zzz", entries()),
              QStringLiteral("Não definido"));
}

TEST(AppTaskNativeMenuTest, TheMenuHasAHiddenTitleThenOneItemPerEntry)
{
    QWidget parent;
    QMenu* menu =
        AppTaskMenuSelection::makeMenu("Prioridade", entries(), "low", ColorScheme::light, &parent);
    const auto actions = menu->actions();
    ASSERT_EQ(actions.size(), 4);
    EXPECT_FALSE(actions[0]->isVisible());
    EXPECT_TRUE(actions[1]->isChecked());
    // The empty title becomes a single space, so the row still has a text.
    EXPECT_EQ(actions[2]->text(), QStringLiteral(" "));
    EXPECT_FALSE(actions[3]->isEnabled());
    EXPECT_EQ(actions[3]->toolTip(), QStringLiteral("Só para projetos"));
}

TEST(AppTaskNativeMenuTest, AnOpenMenuClosesWhenItsEntriesChangeAndIsRebuiltOnlyWhenClosed)
{
    QWidget anchor;
    anchor.resize(120, 26);
    anchor.show();
    AppTaskNativeMenu native(&anchor);
    QList<bool> presentations;
    QStringList chosen;
    native.onPresentationChange = [&](bool open) { presentations << open; };
    native.onSelect = [&](const QString& id) { chosen << id; };
    native.update("Prioridade", entries(), "low", std::nullopt, true);
    native.open();
    ASSERT_TRUE(native.isPresented());
    EXPECT_EQ(presentations, QList<bool>{true});

    // Kept to compare pointers: the same QMenu has to survive an update that changes only the
    // selected ID.
    QMenu* openMenu = native.menu();
    native.update("Prioridade", entries(), "none", std::nullopt, true);
    EXPECT_EQ(native.menu(), openMenu); // only the choice changed: left untouched
    // Dropping the locked entry changes the list itself, so the open menu no longer matches and
    // has to close.
    native.update("Prioridade", entries().mid(0, 2), "none", std::nullopt, true);
    EXPECT_FALSE(native.isPresented());
    // isPresented() is already false, but the callback for the closing may still be waiting as a
    // posted event.
    TestSupport::deliverPostedEvents();
    EXPECT_EQ(presentations, (QList<bool>{true, false}));

    // Only two entries are left, so index 1 selects "low" and index 3 is past the end and reports
    // nothing.
    native.selectItem(1);
    native.selectItem(3);
    EXPECT_EQ(chosen, QStringList{"low"});
    // The last argument disables the whole menu, so the same index 1 now selects nothing.
    native.update("Prioridade", entries(), "low", std::nullopt, false);
    native.selectItem(1);
    EXPECT_EQ(chosen, QStringList{"low"});
}

TEST(AppTaskNativeMenuTest, NoCallbackReachesTheOwnerAfterTheMenuGoesAway)
{
    QWidget anchor;
    anchor.show();
    bool called = false;
    {
        AppTaskNativeMenu native(&anchor);
        native.onPresentationChange = [&](bool) { called = true; };
        native.update("Prioridade", entries(), "low", std::nullopt, true);
        native.open();
        // Opening has already reported once. The flag is reset so that only later calls count.
        called = false;
        // Leaves a focus event queued when the block ends, so the menu is destroyed while open and
        // with a delivery still to come. Neither may reach the owner.
        native.relay().beginUpdate();
        native.focusChanged(true);
        native.relay().endUpdate();
    }
    TestSupport::deliverPostedEvents();
    EXPECT_FALSE(called);
}

TEST(AppTaskNativeMenuTest, AnEntrysColourTintsItsTitle)
{
    QWidget parent;
    // The same red serves as the light and the dark variant, so the scheme has no say in the
    // result.
    const QColor red(220, 30, 30);
    const QList<AppTaskMenuEntry> tinted{
        {.id = "plain", .title = "Média"},
        {.id = "hot", .title = "Urgente", .color = AdaptiveColor(red, red)}};
    QMenu* menu =
        AppTaskMenuSelection::makeMenu("Prioridade", tinted, "plain", ColorScheme::light, &parent);
    menu->adjustSize();
    const QImage picture = menu->grab().toImage();
    auto hasTint = [&](QAction* action) {
        const QRect row = menu->actionGeometry(action);
        for (int y = row.top(); y <= row.bottom(); ++y) {
            for (int x = row.left(); x <= row.right(); ++x) {
                const QColor pixel = picture.pixelColor(x, y);
                // The red of 220, 30, 30 passes all three limits. Grey text cannot, since its
                // channels are equal and would have to be above 150 and below 110 at once. One
                // matching pixel is enough, because smoothed edges blend with the background.
                if (pixel.red() > 150 && pixel.green() < 110 && pixel.blue() < 110)
                    return true;
            }
        }
        return false;
    };
    const auto actions = menu->actions();
    EXPECT_FALSE(hasTint(actions[1]));
    EXPECT_TRUE(hasTint(actions[2]));
}
