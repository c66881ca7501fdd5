// The in-app notice of a newer release: "Atualização disponível: Orv-Velmo " and the version
// (with its build), pointing at the updates section of the settings.
#pragma once

#include <QDateTime>

class AppUpdateNotificationSource;
namespace Store {
class ModelContext;
}

namespace AppUpdateNotice {

// Records an unread "system" notice for the release `updates` hands out, as
// AppNotifications::record does. Nothing, and the release kept for later, while a
// local-account reset runs; nothing without an update service.
void recordAppUpdateNotificationIfNeeded(AppUpdateNotificationSource* updates,
                                         Store::ModelContext& context, const QDateTime& now);

} // namespace AppUpdateNotice
