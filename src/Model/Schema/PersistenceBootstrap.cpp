/*
 * Works out where the local store lives, opens it and turns either failure, finding the folder or
 * opening the store, into one error type that carries the cause's text.
 */
#include "Model/Schema/PersistenceBootstrap.h"

#include "Platform/Core/Result.h"
#include "Platform/Files/AppPaths.h"

QString PersistenceBootstrapError::description() const
{
    return QStringLiteral("O banco local existente não pôde ser aberto sem ser substituído: ") +
           underlying;
}

namespace PersistenceBootstrap {

Platform::Result<std::unique_ptr<Store::ModelContainer>, PersistenceBootstrapError>
makeLocalContainer(const Store::Schema& schema, bool isStoredInMemoryOnly)
{
    Store::StoreConfiguration configuration;
    configuration.inMemory = isStoredInMemoryOnly;
    // An in-memory store skips the folder lookup, so a missing folder cannot stop it and the file
    // path keeps its default.
    if (!isStoredInMemoryOnly) {
        const auto folder = Platform::AppPaths::applicationSupportFolder();
        if (!folder)
            return Platform::failure(PersistenceBootstrapError{folder.error().message});
        configuration.filePath = folder.value() + QLatin1Char('/') + QLatin1String(storeFileName);
    }
    auto opened = Store::ModelContainer::open(schema, configuration);
    if (!opened)
        return Platform::failure(PersistenceBootstrapError{opened.error().description()});
    // The container is held by a unique_ptr, which cannot be copied, so it is moved out of the
    // result once the error check has passed.
    return std::move(opened).value();
}

} // namespace PersistenceBootstrap
