// The Apple identity as this computer keeps it.
#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

struct StoredForumIdentity {
    QString userIdentifier;
    std::optional<QString> displayName;
    std::optional<QString> email;
    bool usesPrivateRelay = false;
    QDateTime authorizedAt;
    QDateTime lastValidatedAt;

    bool operator==(const StoredForumIdentity&) const = default;
};
