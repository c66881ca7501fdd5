// The Secret Service's items through libsecret, the module's one entry (SecretServiceKeychain
// loads the module and makes the items through it). Items go to the default collection, each
// under the attributes "service" and "account" of this application's own schema, with a label
// that names both. Calls wait for the service's answer (and for any unlock prompt it shows).
#include "Platform/Desktop/GioDBusTypes.h"
#include "Platform/Keychain/SecretServiceItems.h"

// GLib's headers name struct members `signals`, which Qt defines as a keyword.
#pragma push_macro("signals")
#undef signals
#include <libsecret/secret.h>
#pragma pop_macro("signals")

#include <QtGlobal>
#include <memory>

namespace Platform {

namespace {

const SecretSchema* passwordSchema()
{
    static const SecretSchema schema = {
        SecretServiceItems::schemaName,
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
struct ItemListFree {
    void operator()(GList* items) const { g_list_free_full(items, g_object_unref); }
};
struct HashTableUnref {
    void operator()(GHashTable* table) const { g_hash_table_unref(table); }
};
struct ObjectUnref {
    void operator()(gpointer object) const { g_object_unref(object); }
};
using OwnedError = std::unique_ptr<GError, ErrorFree>;
using OwnedService = std::unique_ptr<SecretService, ObjectUnref>;
using OwnedCollection = std::unique_ptr<SecretCollection, ObjectUnref>;
using OwnedValue = std::unique_ptr<SecretValue, ValueUnref>;
using OwnedItems = std::unique_ptr<GList, ItemListFree>;

QByteArray bytes(const SecretValue* value)
{
    gsize length = 0;
    const gchar* data = secret_value_get(const_cast<SecretValue*>(value), &length);
    return QByteArray(data, qsizetype(length));
}

KeychainError failed(const char* action, const GError* error)
{
    return {QStringLiteral("Não foi possível %1 no chaveiro do sistema: %2")
                .arg(QString::fromUtf8(action), QString::fromUtf8(error->message))};
}

class LibsecretItems final : public SecretServiceItems {
public:
    Result<std::optional<QByteArray>, KeychainError> read(const QString& service,
                                                          const QString& account) override
    {
        GError* rawError = nullptr;
        const OwnedValue value(secret_password_lookup_binary_sync(
            passwordSchema(), nullptr, &rawError, "service", service.toUtf8().constData(),
            "account", account.toUtf8().constData(), nullptr));
        const OwnedError error(rawError);
        if (error)
            return failure(failed("ler o item", error.get()));
        if (!value)
            return std::optional<QByteArray>();
        return std::optional<QByteArray>(bytes(value.get()));
    }

    Result<void, KeychainError> write(const QString& service, const QString& account,
                                      const QByteArray& data) override
    {
        const QByteArray label =
            QStringLiteral("Orv-Velmo: %1 (%2)").arg(service, account).toUtf8();
        const OwnedValue value(
            secret_value_new(data.constData(), gssize(data.size()), "application/octet-stream"));
        GError* rawError = nullptr;
        // The service replaces an item with the same attributes, so this updates or adds.
        secret_password_store_binary_sync(passwordSchema(), SECRET_COLLECTION_DEFAULT,
                                          label.constData(), value.get(), nullptr, &rawError,
                                          "service", service.toUtf8().constData(), "account",
                                          account.toUtf8().constData(), nullptr);
        const OwnedError error(rawError);
        if (error)
            return failure(failed("gravar o item", error.get()));
        return {};
    }

    Result<void, KeychainError> remove(const QString& service, const QString& account) override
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

    Result<void, KeychainError> removeAll(const QString& service) override
    {
        GError* rawError = nullptr;
        secret_password_clear_sync(passwordSchema(), nullptr, &rawError, "service",
                                   service.toUtf8().constData(), nullptr);
        const OwnedError error(rawError);
        if (error)
            return failure(failed("excluir os itens", error.get()));
        return {};
    }

    Result<QList<QByteArray>, KeychainError> readAll(const QString& service) override
    {
        GError* rawError = nullptr;
        const auto flags = SecretSearchFlags(SECRET_SEARCH_ALL | SECRET_SEARCH_UNLOCK);
        const OwnedItems items(secret_password_search_sync(passwordSchema(), flags, nullptr,
                                                           &rawError, "service",
                                                           service.toUtf8().constData(), nullptr));
        const OwnedError error(rawError);
        if (error)
            return failure(failed("ler os itens", error.get()));
        QList<QByteArray> found;
        for (GList* item = items.get(); item; item = item->next) {
            GError* rawItemError = nullptr;
            const OwnedValue value(secret_retrievable_retrieve_secret_sync(
                SECRET_RETRIEVABLE(item->data), nullptr, &rawItemError));
            const OwnedError itemError(rawItemError);
            if (itemError)
                return failure(failed("ler os itens", itemError.get()));
            if (value)
                found.push_back(bytes(value.get()));
        }
        return found;
    }

    Result<bool, KeychainError> unlock() override
    {
        GError* rawError = nullptr;
        const OwnedService service(
            secret_service_get_sync(SECRET_SERVICE_NONE, nullptr, &rawError));
        OwnedError error(rawError);
        if (error)
            return failure(failed("abrir o chaveiro", error.get()));
        rawError = nullptr;
        const OwnedCollection collection(secret_collection_for_alias_sync(
            service.get(), SECRET_COLLECTION_DEFAULT, SECRET_COLLECTION_NONE, nullptr, &rawError));
        error.reset(rawError);
        if (error)
            return failure(failed("abrir o chaveiro", error.get()));
        // No default collection yet: nothing is locked, and the first write creates one.
        if (!collection || !secret_collection_get_locked(collection.get()))
            return true;
        // A locked keyring that holds none of our items has nothing for us to read: the service
        // names locked items too, so asking the user to unlock it would be for nothing.
        const std::unique_ptr<GHashTable, HashTableUnref> anyOfOurs(
            g_hash_table_new(g_str_hash, g_str_equal));
        rawError = nullptr;
        const OwnedItems ours(secret_service_search_sync(service.get(), passwordSchema(),
                                                         anyOfOurs.get(), SECRET_SEARCH_ALL,
                                                         nullptr, &rawError));
        error.reset(rawError);
        if (error)
            return failure(failed("abrir o chaveiro", error.get()));
        if (!ours)
            return true;
        GList objects{collection.get(), nullptr, nullptr};
        GList* unlocked = nullptr;
        rawError = nullptr;
        const gint count =
            secret_service_unlock_sync(service.get(), &objects, nullptr, &unlocked, &rawError);
        const OwnedItems unlockedItems(unlocked);
        error.reset(rawError);
        if (error)
            return failure(failed("desbloquear o chaveiro", error.get()));
        return count > 0;
    }

    bool openSession() override
    {
        // The password calls reach the service through a connection libsecret keeps for them alone
        // and open the session on it as they begin; a look-up of an item this schema never stores
        // (an empty service and account) opens both and finds nothing.
        GError* rawError = nullptr;
        const OwnedValue value(secret_password_lookup_binary_sync(
            passwordSchema(), nullptr, &rawError, "service", "", "account", "", nullptr));
        const OwnedError error(rawError);
        return !error;
    }
};

} // namespace

} // namespace Platform

// The caller owns the items and keeps the module loaded while they live.
extern "C" Q_DECL_EXPORT Platform::SecretServiceItems* orvMakeSecretServiceItems()
{
    Platform::registerGioDBusTypes();
    return new Platform::LibsecretItems;
}
