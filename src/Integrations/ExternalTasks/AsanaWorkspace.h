// An Asana workspace of the user, and the profile call's answer: the confirmed user and the
// workspaces in ascending gid order.
#pragma once

#include "Integrations/ExternalTasks/ExternalTaskConfirmedProviderIdentity.h"

#include <QList>
#include <QString>

struct AsanaWorkspace {
    // Trimmed, 1 to 1,024 bytes.
    QString gid;
    // Empty when the answer has none.
    QString name;

    bool operator==(const AsanaWorkspace&) const = default;
};

struct AsanaIdentityProfile {
    ExternalTaskConfirmedProviderIdentity identity;
    QList<AsanaWorkspace> workspaces;

    bool operator==(const AsanaIdentityProfile&) const = default;
};
