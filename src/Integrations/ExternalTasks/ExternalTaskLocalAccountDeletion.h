// The part of the local-account deletion that removes the Jira and Asana sign-ins and the
// local Jira and Asana schedules, and checks that the sign-ins are really gone. It never
// stops early: both providers and the schedules are always attempted, and the report names
// what could not be confirmed.
#pragma once

#include "Integrations/ExternalTasks/ExternalTaskProvider.h"
#include "Model/Account/LocalDataErasure.h"

#include <QList>
#include <QString>
#include <optional>

class ExternalTaskOAuthSessionStoring;
class ExternalTaskScheduleOverlayStoring;

// One part whose removal failed: the sessions of `provider`, or (no provider) the schedules.
struct ExternalTaskLocalAccountDeletionFailure {
    std::optional<ExternalTaskProvider> provider;

    static ExternalTaskLocalAccountDeletionFailure credentials(ExternalTaskProvider provider)
    {
        return {provider};
    }
    static ExternalTaskLocalAccountDeletionFailure planningOverlays() { return {}; }

    bool isCredentials() const { return provider.has_value(); }
    bool operator==(const ExternalTaskLocalAccountDeletionFailure&) const = default;
};

struct ExternalTaskLocalAccountDeletionReport {
    // In the order Jira, Asana, schedules; empty when everything was removed.
    QList<ExternalTaskLocalAccountDeletionFailure> failures;

    bool hasCredentialsFailure() const;
    // The failures in Portuguese, joined by ", ".
    QString failedComponentsDescription() const;
    // Any failure leaves the integrations unconfirmed, and is named.
    LocalDataErasure erasure() const;
};

namespace ExternalTaskLocalAccountDeletion {

ExternalTaskLocalAccountDeletionReport perform(ExternalTaskOAuthSessionStoring& sessionStore,
                                               ExternalTaskScheduleOverlayStoring& overlayStore);

} // namespace ExternalTaskLocalAccountDeletion
