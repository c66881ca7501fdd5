/*
 * Decodes identity fields from JSON and turns the first problem into a readable message. The
 * provider is read through the string step, whose message is handed on unchanged, and only then
 * matched against the known providers.
 */
#include "Integrations/ExternalTasks/ExternalTaskIdentityJson.h"

#include "Platform/Core/Result.h"

using Platform::failure;

namespace ExternalTaskIdentityJson {

Platform::Result<QJsonObject, QString> object(const QJsonValue& json)
{
    if (!json.isObject())
        return failure(QStringLiteral("Expected to decode a dictionary."));
    return json.toObject();
}

Platform::Result<QString, QString> string(const QJsonObject& object, const QString& key)
{
    const QJsonValue value = object.value(key);
    // Only a missing key is undefined. A key holding JSON null is present, so it falls to the next
    // test and is reported as not a string. An empty string passes both.
    if (value.isUndefined())
        return failure(QStringLiteral("No value associated with key \"%1\".").arg(key));
    if (!value.isString())
        return failure(QStringLiteral("Expected to decode a string for key \"%1\".").arg(key));
    return value.toString();
}

Platform::Result<ExternalTaskProvider, QString> provider(const QJsonObject& object)
{
    const auto raw = string(object, QStringLiteral("provider"));
    if (!raw)
        return failure(raw.error());
    const auto provider = ExternalTaskProviders::fromRaw(raw.value());
    if (!provider)
        return failure(
            QStringLiteral("Cannot initialize ExternalTaskProvider from \"%1\".").arg(raw.value()));
    return *provider;
}

} // namespace ExternalTaskIdentityJson
