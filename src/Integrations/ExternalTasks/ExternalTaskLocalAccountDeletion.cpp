/*
 * Removes the stored sessions of one provider after another, then the stored overlays, and
 * collects failures instead of returning at the first one. perform() fills the report, and
 * erasure() turns it into the result with a Portuguese sentence for the user. Sessions are read
 * back after their removal, while for the overlays the store's own answer decides.
 */
#include "Integrations/ExternalTasks/ExternalTaskLocalAccountDeletion.h"

#include "Integrations/ExternalTasks/ExternalTaskOAuthSessionStoring.h"
#include "Integrations/ExternalTasks/ExternalTaskScheduleOverlayStoring.h"
#include "Platform/Core/Result.h"

#include <QStringList>
#include <algorithm>

bool ExternalTaskLocalAccountDeletionReport::hasCredentialsFailure() const
{
    return std::any_of(failures.cbegin(), failures.cend(),
                       [](const auto& failure) { return failure.isCredentials(); });
}

QString ExternalTaskLocalAccountDeletionReport::failedComponentsDescription() const
{
    QStringList parts;
    for (const ExternalTaskLocalAccountDeletionFailure& failure : failures) {
        parts.push_back(failure.provider ? QStringLiteral("credenciais do ") +
                                               ExternalTaskProviders::displayName(*failure.provider)
                                         : QStringLiteral("agendamentos locais de Jira e Asana"));
    }
    return parts.join(QStringLiteral(", "));
}

LocalDataErasure ExternalTaskLocalAccountDeletionReport::erasure() const
{
    // No failure gives the default-constructed LocalDataErasure, without text.
    if (failures.isEmpty())
        return {};
    // The text begins with a space and ends with a full stop, so it can follow another sentence.
    // With only the schedules failing it reads " Não foi possível confirmar a remoção de
    // agendamentos locais de Jira e Asana."
    return {false, QStringLiteral(" Não foi possível confirmar a remoção de ") +
                       failedComponentsDescription() + QLatin1Char('.')};
}

namespace ExternalTaskLocalAccountDeletion {

namespace {

// Deleted, and nothing of the provider reads back.
bool sessionsRemoved(ExternalTaskOAuthSessionStoring& sessionStore, ExternalTaskProvider provider)
{
    if (!sessionStore.removeAll(provider).ok())
        return false;
    // A failed read counts as not removed, because it cannot show that the list is empty.
    const auto remaining = sessionStore.sessions(provider);
    return remaining.ok() && remaining.value().isEmpty();
}

} // namespace

ExternalTaskLocalAccountDeletionReport perform(ExternalTaskOAuthSessionStoring& sessionStore,
                                               ExternalTaskScheduleOverlayStoring& overlayStore)
{
    ExternalTaskLocalAccountDeletionReport report;
    for (const ExternalTaskProvider provider : ExternalTaskProviders::allCases) {
        if (!sessionsRemoved(sessionStore, provider))
            report.failures.push_back(
                ExternalTaskLocalAccountDeletionFailure::credentials(provider));
    }
    // Runs whatever happened to the sessions, and comes last so that the report keeps its
    // documented order.
    if (!overlayStore.removeAllStoredOverlays().ok())
        report.failures.push_back(ExternalTaskLocalAccountDeletionFailure::planningOverlays());
    return report;
}

} // namespace ExternalTaskLocalAccountDeletion
