#include "App/Upkeep/AppUpdateNotice.h"

#include "App/Upkeep/AppUpdateNotificationSource.h"
#include "Model/Account/LocalAccountLifecycle.h"
#include "Model/Notices/AppNotification.h"
#include "Platform/Core/Result.h"
#include "Platform/Store/ModelContext.h"
#include "Settings/Update/AppUpdateService.h"

namespace AppUpdateNotice {

void recordAppUpdateNotificationIfNeeded(AppUpdateNotificationSource* updates,
                                         Store::ModelContext& context, const QDateTime& now)
{
    if (LocalAccountLifecycle::isResetting() || !updates)
        return;
    const std::optional<AppReleaseInfo> release = updates->consumeNotificationIfNeeded();
    if (!release)
        return;
    const QString title =
        QStringLiteral("Atualização disponível: Orv-Velmo ") + release->displayVersion();
    const QString body =
        QStringLiteral("Veja o que muda e atualize em Configurações > Atualizações do sistema.");
    context.insert(std::make_unique<AppNotification>(title.trimmed(), body.trimmed(),
                                                     AppNotificationSource::system, now, false));
    (void)context.save();
}

} // namespace AppUpdateNotice

std::optional<AppReleaseInfo> AppUpdateServiceNotices::consumeNotificationIfNeeded()
{
    return m_service.consumeNotificationIfNeeded();
}
