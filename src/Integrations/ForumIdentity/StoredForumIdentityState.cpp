#include "Integrations/ForumIdentity/StoredForumIdentityState.h"

#include "Platform/Core/Result.h"
#include "Platform/Json/JsonForms.h"

#include <QJsonDocument>
#include <QJsonObject>

using Platform::JsonForms::dateFromReferenceSeconds;
using Platform::JsonForms::referenceSeconds;

namespace {

// Reads members and remembers the first one that did not fit.
class StoredStateReader {
public:
    explicit StoredStateReader(QJsonObject object, QString path)
        : m_object(std::move(object)), m_path(std::move(path))
    {
    }

    QString string(const char* key) { return take(key, QJsonValue::String).toString(); }
    std::optional<QString> optionalString(const char* key)
    {
        if (isAbsent(key))
            return std::nullopt;
        return string(key);
    }
    bool boolean(const char* key) { return take(key, QJsonValue::Bool).toBool(); }
    QJsonObject object(const char* key) { return take(key, QJsonValue::Object).toObject(); }
    QDateTime date(const char* key)
    {
        const QJsonValue value = take(key, QJsonValue::Double);
        const QDateTime date = dateFromReferenceSeconds(value.toDouble());
        if (value.isDouble() && !date.isValid())
            fail(key, "não é uma data");
        return date;
    }
    bool isAbsent(const char* key) const
    {
        const QJsonValue value = m_object.value(QLatin1String(key));
        return value.isUndefined() || value.isNull();
    }
    void fail(const char* key, const char* reason)
    {
        if (m_problem.isEmpty())
            m_problem = QStringLiteral("%1%2: %3")
                            .arg(m_path, QLatin1String(key), QString::fromUtf8(reason));
    }
    const QString& problem() const { return m_problem; }

private:
    QJsonValue take(const char* key, QJsonValue::Type type)
    {
        const QJsonValue value = m_object.value(QLatin1String(key));
        if (value.isUndefined())
            fail(key, "ausente");
        else if (value.type() != type)
            fail(key, "de outro tipo");
        return value;
    }

    QJsonObject m_object;
    QString m_path;
    QString m_problem;
};

QJsonObject identityObject(const StoredForumIdentity& identity)
{
    QJsonObject object{
        {QStringLiteral("userIdentifier"), identity.userIdentifier},
        {QStringLiteral("usesPrivateRelay"), identity.usesPrivateRelay},
        {QStringLiteral("authorizedAt"), referenceSeconds(identity.authorizedAt)},
        {QStringLiteral("lastValidatedAt"), referenceSeconds(identity.lastValidatedAt)},
    };
    if (identity.displayName)
        object.insert(QStringLiteral("displayName"), *identity.displayName);
    if (identity.email)
        object.insert(QStringLiteral("email"), *identity.email);
    return object;
}

QJsonObject sessionObject(const StoredForumSession& session)
{
    return {
        {QStringLiteral("token"), session.token},
        {QStringLiteral("appleUserIdentifier"), session.appleUserIdentifier},
        {QStringLiteral("profileID"), Platform::JsonForms::uuidText(session.profileID)},
        {QStringLiteral("expiresAt"), referenceSeconds(session.expiresAt)},
    };
}

} // namespace

QByteArray StoredForumIdentityState::toJson() const
{
    QJsonObject object{{QStringLiteral("identity"), identityObject(identity)}};
    if (forumSession)
        object.insert(QStringLiteral("forumSession"), sessionObject(*forumSession));
    if (method)
        object.insert(QStringLiteral("method"), QStringLiteral("web"));
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

Platform::Result<StoredForumIdentityState, QString>
StoredForumIdentityState::fromJson(const QByteArray& json)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (!document.isObject())
        return Platform::failure(parseError.error == QJsonParseError::NoError
                                     ? QStringLiteral("o estado não é um objeto")
                                     : parseError.errorString());
    StoredStateReader root(document.object(), QString());
    StoredStateReader identity(root.object("identity"), QStringLiteral("identity."));
    StoredForumIdentityState state;
    state.identity = {identity.string("userIdentifier"), identity.optionalString("displayName"),
                      identity.optionalString("email"),  identity.boolean("usesPrivateRelay"),
                      identity.date("authorizedAt"),     identity.date("lastValidatedAt")};
    QString sessionProblem;
    if (!root.isAbsent("forumSession")) {
        StoredStateReader session(root.object("forumSession"), QStringLiteral("forumSession."));
        const QString profile = session.string("profileID");
        const std::optional<QUuid> profileID = Platform::JsonForms::uuidFromText(profile);
        if (!profileID)
            session.fail("profileID", "não é um UUID");
        state.forumSession =
            StoredForumSession{session.string("token"), session.string("appleUserIdentifier"),
                               profileID.value_or(QUuid()), session.date("expiresAt")};
        sessionProblem = session.problem();
    }
    if (!root.isAbsent("method")) {
        if (root.string("method") == QLatin1String("web"))
            state.method = ForumIdentityAuthorizationMethod::web;
        else
            root.fail("method", "método desconhecido");
    }
    for (const QString& problem : {root.problem(), identity.problem(), sessionProblem})
        if (!problem.isEmpty())
            return Platform::failure(problem);
    return state;
}
