// What the notification-centre tests share: categories like the application's, a request
// builder and a delegate that keeps every answer.
#pragma once

#include "Platform/Notifications/NotificationCategory.h"
#include "Platform/Notifications/NotificationResponse.h"
#include "Platform/Notifications/UserNotificationCenterDelegate.h"

#include <QList>

namespace TestSupport {

inline const QString taskCategory = QStringLiteral("ovvelmo.task");
inline const QString openAction = QStringLiteral("ovvelmo.action.task.open");
inline const QString snoozeAction = QStringLiteral("ovvelmo.action.task.snooze");
inline const QString quietCategory = QStringLiteral("ovvelmo.bible-passage");

// A task category with a foreground button, a plain one and dismissals reported; a quiet
// category without buttons or dismissals.
inline QList<Platform::NotificationCategory> testCategories()
{
    return {
        {taskCategory,
         {{openAction, QStringLiteral("Abrir tarefa"), true},
          {snoozeAction, QStringLiteral("Adiar"), false}},
         true},
        {quietCategory, {}, false},
    };
}

inline Platform::NotificationRequest
taskRequest(const QString& identifier,
            std::optional<Platform::NotificationTrigger> trigger = std::nullopt,
            const QString& title = QStringLiteral("Tarefa planejada"))
{
    Platform::NotificationContent content;
    content.title = title;
    content.body = QStringLiteral("Revisar o relatório");
    content.sound = Platform::NotificationSound::Default;
    content.threadIdentifier = taskCategory;
    content.categoryIdentifier = taskCategory;
    content.userInfo = {{QStringLiteral("ovvelmo.task.id"), QStringLiteral("T-1")},
                        {QStringLiteral("ovvelmo.scheduled-at"), 1767610800.0}};
    return {identifier, content, trigger};
}

class RecordingDelegate : public Platform::UserNotificationCenterDelegate {
public:
    void didReceive(Platform::UserNotificationCenter&,
                    const Platform::NotificationResponse& response) override
    {
        responses.append(response);
    }
    QList<Platform::NotificationResponse> responses;
};

} // namespace TestSupport
