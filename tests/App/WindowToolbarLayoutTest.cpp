/*
 * Checks the toolbar's measures by window width and its Portuguese texts by count, with one table
 * for each. The functions under test are called on the class with plain values, so no window is
 * made and no state passes between cases.
 */
#include "App/MainWindow/WindowToolbarLayout.h"

#include <gtest/gtest.h>

TEST(WindowToolbarLayout, FollowsTheWindowWidthClasses)
{
    struct Case {
        qreal width;
        WindowToolbarLayout layout;
    };
    // The pairs sit on both sides of a step: 899 to 900 takes the first value from 220 to 240 and
    // sets the last flag, 1199 to 1200 takes it from 280 to 300, and 1439 to 1440 from 300 to 380
    // with the other flag.
    const Case cases[] = {
        {0, {160, 6, false, false}},   {899, {220, 6, false, false}}, {900, {240, 8, false, true}},
        {1000, {280, 8, false, true}}, {1199, {280, 8, false, true}}, {1200, {300, 8, false, true}},
        {1439, {300, 8, false, true}}, {1440, {380, 8, true, true}},  {700, {160, 6, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        EXPECT_EQ(WindowToolbarLayout::forWidth(c.width), c.layout);
    }
}

TEST(WindowToolbarLayout, CountsReadAsTheButtonsSayThem)
{
    struct Case {
        int count;
        const char* title;
        const char* value;
        const char* badge;
        int padding;
        const char* tags;
    };
    // Zero has its own wording and one takes the singular. Padding starts with the second digit,
    // at 10. At 100 the badge is capped to "99+", while the title, value and tag texts keep the
    // full number.
    const Case cases[] = {
        {0, "Notificações", "Nenhuma não lida", "0", 0, "Nenhuma etiqueta"},
        {1, "1 aviso não lido", "1 não lida", "1", 0, "1 etiqueta"},
        {2, "2 avisos não lidos", "2 não lidas", "2", 0, "2 etiquetas"},
        {9, "9 avisos não lidos", "9 não lidas", "9", 0, "9 etiquetas"},
        {10, "10 avisos não lidos", "10 não lidas", "10", 2, "10 etiquetas"},
        {100, "100 avisos não lidos", "100 não lidas", "99+", 2, "100 etiquetas"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        EXPECT_EQ(WindowToolbarLayout::notificationsTitle(c.count), QString::fromUtf8(c.title));
        EXPECT_EQ(WindowToolbarLayout::notificationsValue(c.count), QString::fromUtf8(c.value));
        EXPECT_EQ(WindowToolbarLayout::unreadBadgeText(c.count), QString::fromUtf8(c.badge));
        EXPECT_EQ(WindowToolbarLayout::unreadBadgePadding(c.count), c.padding);
        EXPECT_EQ(WindowToolbarLayout::tagCountValue(c.count), QString::fromUtf8(c.tags));
    }
    EXPECT_EQ(WindowToolbarLayout::sidebarToggleTitle(true),
              QStringLiteral("Esconder barra lateral"));
    EXPECT_EQ(WindowToolbarLayout::sidebarToggleSymbol(false), QStringLiteral("sidebar.right"));
}
