// The account a provider confirmed for an access token: a trimmed, non-empty account id and
// a normalised e-mail.
#pragma once

#include "Integrations/ExternalTasks/ExternalTaskProvider.h"

#include <QString>
#include <optional>

struct ExternalTaskConfirmedProviderIdentity {
    ExternalTaskProvider provider = ExternalTaskProvider::jira;
    QString remoteAccountID;
    QString confirmedEmail;

    // None when the trimmed id is empty or the e-mail does not normalise.
    static std::optional<ExternalTaskConfirmedProviderIdentity> make(ExternalTaskProvider provider,
                                                                     const QString& remoteAccountID,
                                                                     const QString& confirmedEmail);

    bool operator==(const ExternalTaskConfirmedProviderIdentity&) const = default;
};
