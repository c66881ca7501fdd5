#include "App/Notices/AppNotifications.h"

#include "Model/Notices/AppNotification.h"
#include "Model/Account/LocalAccountLifecycle.h"
#include "Platform/Store/ModelContext.h"

#include <algorithm>
#include <memory>

namespace AppNotifications {

void record(const QString& title, const QString& body, AppNotificationSource source,
            const QDateTime& createdAt, Store::ModelContext& context)
{
    const QString trimmedTitle = title.trimmed();
    const QString trimmedBody = body.trimmed();
    if (trimmedTitle.isEmpty() && trimmedBody.isEmpty())
        return;
    context.insert(
        std::make_unique<AppNotification>(trimmedTitle.isEmpty() ? ::title(source) : trimmedTitle,
                                          trimmedBody, source, createdAt, false));
    (void)context.save();
}

int unreadCount(const QList<AppNotification*>& notifications)
{
    return int(std::count_if(notifications.begin(), notifications.end(),
                             [](const AppNotification* notice) { return !notice->read(); }));
}

void markAllRead(const QList<AppNotification*>& notifications)
{
    for (AppNotification* notice : notifications) {
        if (!notice->read())
            notice->setRead(true);
    }
}

Platform::Result<void, QString> markReadAfterViewing(const QList<AppNotification*>& notifications,
                                                     Store::ModelContext& context)
{
    if (unreadCount(notifications) == 0)
        return {};
    if (LocalAccountLifecycle::isResetting())
        return Platform::failure(LocalAccountLifecycle::resetInProgressMessage);
    markAllRead(notifications);
    const auto saved = context.save();
    if (saved)
        return {};
    context.rollback();
    return Platform::failure(markReadFailedPrefix + saved.error().description());
}

} // namespace AppNotifications
