/*
 * Notices are written along two paths: record inserts a new one through a service gate built for
 * that call, while markReadAfterViewing changes existing ones through the gate its caller passes.
 * Both look for nothing to do before they use a gate, so a blank notice or a list without unread
 * notices starts no save.
 */
#include "App/Notices/AppNotifications.h"

#include "Commands/ServiceWriteGate.h"
#include "Model/Notices/AppNotification.h"
#include "Platform/Core/Result.h"
#include "Platform/Store/ModelContext.h"

#include <algorithm>
#include <iterator>
#include <memory>

namespace AppNotifications {

void record(const QString& title, const QString& body, AppNotificationSource source,
            const QDateTime& createdAt, Store::ModelContext& context)
{
    const QString trimmedTitle = title.trimmed();
    const QString trimmedBody = body.trimmed();
    if (trimmedTitle.isEmpty() && trimmedBody.isEmpty())
        return;
    ServiceWriteGate(context).run(recordFailedPrefix, [&](Store::ModelContext& store) {
        // The parameter `title` hides the function of that name, so the source's own title needs
        // the leading `::`.
        store.insert(std::make_unique<AppNotification>(trimmedTitle.isEmpty() ? ::title(source)
                                                                              : trimmedTitle,
                                                       trimmedBody, source, createdAt, false));
    });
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
                                                     WriteGate& gate)
{
    // Picked out before the write, because afterwards the notices just marked look like those read
    // earlier. Of one read and two unread notices this holds two, and a failed save makes only
    // those two unread again.
    QList<AppNotification*> unread;
    std::copy_if(notifications.begin(), notifications.end(), std::back_inserter(unread),
                 [](const AppNotification* notice) { return !notice->read(); });
    if (unread.isEmpty())
        return {};
    // Asked before the run, so a refusal returns its own message without the prefix that a failed
    // save gets.
    if (const std::optional<QString> refused = gate.refusal())
        return Platform::failure(*refused);
    // Only our own change is undone: a rollback would drop every other screen's pending edits.
    const std::optional<QString> failure =
        gate.runReportingInline([&](Store::ModelContext&) { markAllRead(unread); },
                                [&](Store::ModelContext&) {
                                    for (AppNotification* notice : unread)
                                        notice->setRead(false);
                                });
    if (!failure)
        return {};
    return Platform::failure(markReadFailedPrefix + *failure);
}

} // namespace AppNotifications
