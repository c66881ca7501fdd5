// One task as a provider client read it, before the import rules judge it.
#pragma once

#include "Integrations/ExternalTasks/ExternalTaskRemoteIdentity.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QUrl>
#include <optional>

struct ExternalTaskRemoteRecord {
    enum class State { open, completed, unknown };

    // An estimate as the provider writes it.
    struct Duration {
        enum class Unit { seconds, minutes };
        Unit unit = Unit::seconds;
        qint64 amount = 0;
        bool operator==(const Duration&) const = default;
    };

    // The provider's date fields, unchecked.
    struct Timing {
        std::optional<QString> dateKey;
        std::optional<QString> dateTimeISO8601;
        std::optional<Duration> estimate;
        bool operator==(const Timing&) const = default;
    };

    struct Assignee {
        std::optional<QString> remoteAccountID;
        std::optional<QString> email;
        // True only when the provider itself vouches for the address.
        bool emailWasConfirmedByProvider = false;
        bool operator==(const Assignee&) const = default;
    };

    ExternalTaskRemoteIdentity identity;
    QString title;
    std::optional<QString> details;
    std::optional<QString> projectName;
    std::optional<QString> statusName;
    std::optional<QUrl> webURL;
    QList<QUrl> repositoryURLs;
    Assignee assignee;
    State state = State::unknown;
    Timing timing;
    std::optional<QDateTime> remoteUpdatedAt;

    bool operator==(const ExternalTaskRemoteRecord&) const = default;
};
