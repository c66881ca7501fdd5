// The operations over in-app notices: recording one, counting the unread ones and marking
// them read, as the automations, the assistant and the notices popover use them.
#pragma once

#include "Model/Notices/AppNotificationSource.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace Platform {
template <class T, class E> class Result;
}

class AppNotification;
class WriteGate;
namespace Store {
class ModelContext;
}

namespace AppNotifications {

inline const QString markReadFailedPrefix =
    QStringLiteral("Não foi possível marcar as notificações como lidas: ");

inline const QString recordFailedPrefix = QStringLiteral("Não foi possível guardar o aviso: ");

// Records an unread notice with the title and body trimmed of white space, and saves it
// through a service gate. Nothing is recorded when both are empty (an empty title becomes the
// source's own title) or while the local data are deleted. A failed save is logged, and the
// notice stays in the context for the next save.
void record(const QString& title, const QString& body, AppNotificationSource source,
            const QDateTime& createdAt, Store::ModelContext& context);

int unreadCount(const QList<AppNotification*>& notifications);

// Sets read on the unread ones only, so read notices are not written. Does not save.
void markAllRead(const QList<AppNotification*>& notifications);

// What the main window does when the notices popover closes: when some listed notice is
// unread, marks them all read and saves through the window's gate. A failed save sets those it
// marked back to unread (leaving the context's other pending changes alone) and returns its
// message; during a local data reset nothing changes and the reset message is returned.
Platform::Result<void, QString> markReadAfterViewing(const QList<AppNotification*>& notifications,
                                                     WriteGate& gate);

} // namespace AppNotifications
