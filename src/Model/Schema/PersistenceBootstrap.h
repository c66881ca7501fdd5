// Opens the local object store: "default.store" in the application's folder, or in memory
// when the process runs isolated. It never deletes, moves or replaces a store file, and
// never falls back to an empty store when the file cannot be opened.
#pragma once

#include "Platform/Store/ModelContainer.h"

#include <QString>
#include <memory>

namespace Platform {
template <class T, class E> class Result;
}

struct PersistenceBootstrapError {
    QString underlying; // the description of the error that stopped the opening
    QString description() const;
};

namespace PersistenceBootstrap {

inline constexpr const char* storeFileName = "default.store";

Platform::Result<std::unique_ptr<Store::ModelContainer>, PersistenceBootstrapError>
makeLocalContainer(const Store::Schema& schema, bool isStoredInMemoryOnly);

} // namespace PersistenceBootstrap
