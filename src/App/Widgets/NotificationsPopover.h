// What the notices button of the main window shows: every notice it is given, in that order
// (the host passes them newest first), under a header with the unread count, or an empty
// state when there are none. The list is a view over NotificationListModel whose rows
// NotificationRowDelegate paints, so a long history costs no widget per notice. Read-only: the
// host marks the notices read once it closes, and makes a new one for every opening.
#pragma once

#include <QList>
#include <QWidget>

class AppNotification;
class NotificationListModel;
class QListView;

class NotificationsPopover : public QWidget {
public:
    static constexpr int contentWidth = 380;
    static constexpr int contentHeight = 420;

    explicit NotificationsPopover(const QList<AppNotification*>& notifications,
                                  QWidget* parent = nullptr);

    // None when every notice is read.
    QWidget* unreadBadge() const { return m_badge; }
    // None when there are notices.
    QWidget* emptyState() const { return m_emptyState; }
    // None when there are no notices.
    QListView* list() const { return m_list; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* makeHeader(int unreadCount);
    QWidget* makeEmptyState();
    QListView* makeList(const QList<AppNotification*>& notifications);

    QWidget* m_badge = nullptr;
    QWidget* m_emptyState = nullptr;
    QListView* m_list = nullptr;
};
