// One notice in the notices popover: its source's icon, its title (semibold while unread)
// with the time it was recorded, its body when it has one, and a dot while it is unread.
// Read aloud as one sentence. Drawn from the notice as it is when the row is made.
#pragma once

#include <QWidget>

class AppNotification;
namespace DesignSystem {
class TintedLabel;
}

class NotificationRow : public QWidget {
    Q_OBJECT
public:
    explicit NotificationRow(const AppNotification& notification, QWidget* parent = nullptr);

    DesignSystem::TintedLabel* titleLabel() const { return m_title; }
    DesignSystem::TintedLabel* dateLabel() const { return m_date; }
    // None when the notice has no body.
    DesignSystem::TintedLabel* bodyLabel() const { return m_body; }
    // None when the notice is read.
    QWidget* unreadDot() const { return m_dot; }

private:
    DesignSystem::TintedLabel* m_title = nullptr;
    DesignSystem::TintedLabel* m_date = nullptr;
    DesignSystem::TintedLabel* m_body = nullptr;
    QWidget* m_dot = nullptr;
};
