// Which connected account a read was made through: the provider and the provider's
// identifier of the account, trimmed and never empty.
#pragma once

#include "Integrations/ExternalTasks/ExternalTaskProvider.h"

#include <QJsonObject>
#include <QString>
#include <optional>

namespace Platform {
template <class T, class E> class Result;
}

class ExternalTaskConnectionScope {
public:
    // None when the trimmed account identifier is empty.
    static std::optional<ExternalTaskConnectionScope> make(ExternalTaskProvider provider,
                                                           const QString& remoteAccountID);

    ExternalTaskProvider provider() const { return m_provider; }
    const QString& remoteAccountID() const { return m_remoteAccountID; }

    QString storageKey() const;

    // {"provider", "remoteAccountID"}.
    QJsonObject toJson() const;
    static Platform::Result<ExternalTaskConnectionScope, QString> fromJson(const QJsonValue& json);

    bool operator==(const ExternalTaskConnectionScope&) const = default;

private:
    ExternalTaskConnectionScope(ExternalTaskProvider provider, QString remoteAccountID);

    ExternalTaskProvider m_provider;
    QString m_remoteAccountID;
};

size_t qHash(const ExternalTaskConnectionScope& scope, size_t seed = 0);
