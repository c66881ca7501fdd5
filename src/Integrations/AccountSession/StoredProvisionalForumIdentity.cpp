#include "Integrations/AccountSession/StoredProvisionalForumIdentity.h"

#include "Platform/Json/JsonForms.h"

#include <QJsonDocument>
#include <QJsonObject>

using Platform::JsonForms::dateFromReferenceSeconds;
using Platform::JsonForms::referenceSeconds;

bool StoredProvisionalForumIdentity::hasValidSession(const QDateTime& now) const
{
    return sessionToken && sessionExpiresAt && *sessionExpiresAt > now.addSecs(30);
}

QByteArray StoredProvisionalForumIdentity::toJson() const
{
    QJsonObject object{{QStringLiteral("displayName"), displayName},
                       {QStringLiteral("deviceSecret"), deviceSecret},
                       {QStringLiteral("createdAt"), referenceSeconds(createdAt)}};
    if (sessionToken)
        object.insert(QStringLiteral("sessionToken"), *sessionToken);
    if (profileID)
        object.insert(QStringLiteral("profileID"),
                      profileID->toString(QUuid::WithoutBraces).toUpper());
    if (sessionExpiresAt)
        object.insert(QStringLiteral("sessionExpiresAt"), referenceSeconds(*sessionExpiresAt));
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

std::optional<StoredProvisionalForumIdentity>
StoredProvisionalForumIdentity::fromJson(const QByteArray& json)
{
    const QJsonDocument document = QJsonDocument::fromJson(json);
    if (!document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    const QJsonValue name = object.value(QLatin1String("displayName"));
    const QJsonValue secret = object.value(QLatin1String("deviceSecret"));
    const QJsonValue created = object.value(QLatin1String("createdAt"));
    if (!name.isString() || !secret.isString() || !created.isDouble())
        return std::nullopt;
    StoredProvisionalForumIdentity identity;
    identity.displayName = name.toString();
    identity.deviceSecret = secret.toString();
    identity.createdAt = dateFromReferenceSeconds(created.toDouble());
    if (!identity.createdAt.isValid())
        return std::nullopt;
    const auto present = [&](const char* key) {
        const QJsonValue value = object.value(QLatin1String(key));
        return !value.isUndefined() && !value.isNull();
    };
    if (present("sessionToken")) {
        const QJsonValue token = object.value(QLatin1String("sessionToken"));
        if (!token.isString())
            return std::nullopt;
        identity.sessionToken = token.toString();
    }
    if (present("profileID")) {
        const QUuid id(object.value(QLatin1String("profileID")).toString());
        if (id.isNull())
            return std::nullopt;
        identity.profileID = id;
    }
    if (present("sessionExpiresAt")) {
        const QJsonValue expires = object.value(QLatin1String("sessionExpiresAt"));
        const QDateTime date = dateFromReferenceSeconds(expires.toDouble());
        if (!expires.isDouble() || !date.isValid())
            return std::nullopt;
        identity.sessionExpiresAt = date;
    }
    return identity;
}
