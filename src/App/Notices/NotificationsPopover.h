// What the notices button of the main window shows: every notice it is given, in that order
// (the host passes them newest first), under a header with the unread count, or an empty
// state when there are none. Read-only: the host marks the notices read once it closes, and
// makes a new one for every opening.
#pragma once

#include <QList>
#include <QWidget>

class AppNotification;
class NotificationRow;
class QScrollArea;

class NotificationsPopover : public QWidget {
    Q_OBJECT
public:
    static constexpr int contentWidth = 380;
    static constexpr int contentHeight = 420;
    static constexpr int dividerIndent = 46;

    explicit NotificationsPopover(const QList<AppNotification*>& notifications,
                                  QWidget* parent = nullptr);

    // None when every notice is read.
    QWidget* unreadBadge() const { return m_badge; }
    // None when there are notices.
    QWidget* emptyState() const { return m_emptyState; }
    // None when there are no notices.
    QScrollArea* list() const { return m_list; }
    const QList<NotificationRow*>& rows() const { return m_rows; }

private:
    QWidget* makeHeader(int unreadCount);
    QWidget* makeEmptyState();
    QScrollArea* makeList(const QList<AppNotification*>& notifications);

    QWidget* m_badge = nullptr;
    QWidget* m_emptyState = nullptr;
    QScrollArea* m_list = nullptr;
    QList<NotificationRow*> m_rows;
};
