// The in-app notice of a newer release: "Atualização disponível: Orv-Velmo " and the version
// (with its build), pointing at the updates section of the settings.
#pragma once

#include <QDateTime>

class AppUpdateNotificationSource;
namespace Store {
class ModelContext;
}

namespace AppUpdateNotice {

// Records an unread "system" notice for the release `updates` hands out, and saves. Nothing
// while a local-account reset runs or without an update service. A failed save is left to
// a later save: the notice stays in the context and nothing is shown.
void recordAppUpdateNotificationIfNeeded(AppUpdateNotificationSource* updates,
                                         Store::ModelContext& context, const QDateTime& now);

} // namespace AppUpdateNotice
