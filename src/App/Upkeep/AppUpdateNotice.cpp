#include "App/Upkeep/AppUpdateNotice.h"

#include "App/Notices/AppNotifications.h"
#include "App/Upkeep/AppUpdateNotificationSource.h"
#include "Commands/ServiceWriteGate.h"
#include "Model/Notices/AppNotificationSource.h"
#include "Settings/Update/AppUpdateService.h"

namespace AppUpdateNotice {

void recordAppUpdateNotificationIfNeeded(AppUpdateNotificationSource* updates,
                                         Store::ModelContext& context, const QDateTime& now)
{
    // Refused before the release is consumed, so the notice comes after the deletion.
    if (!updates || ServiceWriteGate(context).refusal())
        return;
    const std::optional<AppReleaseInfo> release = updates->consumeNotificationIfNeeded();
    if (!release)
        return;
    const QString title =
        QStringLiteral("Atualização disponível: Orv-Velmo ") + release->displayVersion();
    const QString body =
        QStringLiteral("Veja o que muda e atualize em Configurações > Atualizações do sistema.");
    AppNotifications::record(title, body, AppNotificationSource::system, now, context);
}

} // namespace AppUpdateNotice

std::optional<AppReleaseInfo> AppUpdateServiceNotices::consumeNotificationIfNeeded()
{
    return m_service.consumeNotificationIfNeeded();
}
