// How the main window's toolbar adapts to the window's width, and the texts its buttons read
// from the window's counts.
#pragma once

#include <QString>

struct WindowToolbarLayout {
    int searchFieldWidth = 160;
    int brandGroupSpacing = 6;
    bool pillsShowTitles = false;
    bool showsUnreadBadge = false;

    // 0 before the first layout.
    static WindowToolbarLayout forWidth(qreal windowWidth);

    // The notifications button: its title, accessibility value and badge.
    static QString notificationsTitle(int unread);
    static QString notificationsValue(int unread);
    static QString unreadBadgeText(int unread);
    static int unreadBadgePadding(int unread);
    // The tags button's accessibility value, by the number of tag definitions.
    static QString tagCountValue(int count);
    // The sidebar toggle, by whether the sidebar is shown.
    static QString sidebarToggleTitle(bool sidebarShown);
    static QString sidebarToggleSymbol(bool sidebarShown);

    bool operator==(const WindowToolbarLayout&) const = default;
};
