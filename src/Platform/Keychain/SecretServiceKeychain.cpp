#include "Platform/Keychain/SecretServiceKeychain.h"

// GLib's headers name struct members `signals`, which Qt defines as a keyword.
#pragma push_macro("signals")
#undef signals
#include <libsecret/secret.h>
#pragma pop_macro("signals")

#include <memory>

namespace Platform {

namespace {

const SecretSchema* passwordSchema()
{
    static const SecretSchema schema = {
        SecretServiceKeychain::schemaName,
        SECRET_SCHEMA_NONE,
        {
            {"service", SECRET_SCHEMA_ATTRIBUTE_STRING},
            {"account", SECRET_SCHEMA_ATTRIBUTE_STRING},
            {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING},
        },
    };
    return &schema;
}

struct ErrorFree {
    void operator()(GError* error) const { g_error_free(error); }
};
struct ValueUnref {
    void operator()(SecretValue* value) const { secret_value_unref(value); }
};
using OwnedError = std::unique_ptr<GError, ErrorFree>;
using OwnedValue = std::unique_ptr<SecretValue, ValueUnref>;

KeychainError failed(const char* action, const GError* error)
{
    return {QStringLiteral("Não foi possível %1 no chaveiro do sistema: %2")
                .arg(QString::fromUtf8(action), QString::fromUtf8(error->message))};
}

} // namespace

Result<std::optional<QByteArray>, KeychainError> SecretServiceKeychain::read(const QString& service,
                                                                             const QString& account)
{
    GError* rawError = nullptr;
    const OwnedValue value(secret_password_lookup_binary_sync(
        passwordSchema(), nullptr, &rawError, "service", service.toUtf8().constData(), "account",
        account.toUtf8().constData(), nullptr));
    const OwnedError error(rawError);
    if (error)
        return failure(failed("ler o item", error.get()));
    if (!value)
        return std::optional<QByteArray>();
    gsize length = 0;
    const gchar* data = secret_value_get(value.get(), &length);
    return std::optional<QByteArray>(QByteArray(data, qsizetype(length)));
}

Result<void, KeychainError>
SecretServiceKeychain::write(const QString& service, const QString& account, const QByteArray& data)
{
    const QByteArray label = QStringLiteral("Orv-Velmo: %1 (%2)").arg(service, account).toUtf8();
    const OwnedValue value(
        secret_value_new(data.constData(), gssize(data.size()), "application/octet-stream"));
    GError* rawError = nullptr;
    // The service replaces an item with the same attributes, so this updates or adds.
    secret_password_store_binary_sync(passwordSchema(), SECRET_COLLECTION_DEFAULT,
                                      label.constData(), value.get(), nullptr, &rawError, "service",
                                      service.toUtf8().constData(), "account",
                                      account.toUtf8().constData(), nullptr);
    const OwnedError error(rawError);
    if (error)
        return failure(failed("gravar o item", error.get()));
    return {};
}

Result<void, KeychainError> SecretServiceKeychain::remove(const QString& service,
                                                          const QString& account)
{
    GError* rawError = nullptr;
    secret_password_clear_sync(passwordSchema(), nullptr, &rawError, "service",
                               service.toUtf8().constData(), "account",
                               account.toUtf8().constData(), nullptr);
    const OwnedError error(rawError);
    if (error)
        return failure(failed("excluir o item", error.get()));
    return {};
}

Result<void, KeychainError> SecretServiceKeychain::removeAll(const QString& service)
{
    GError* rawError = nullptr;
    secret_password_clear_sync(passwordSchema(), nullptr, &rawError, "service",
                               service.toUtf8().constData(), nullptr);
    const OwnedError error(rawError);
    if (error)
        return failure(failed("excluir os itens", error.get()));
    return {};
}

} // namespace Platform
