// A connection of its own to a store's database that only reads, for work on another thread:
// it sees what the main context has saved, never its unsaved edits, and in a file in WAL mode
// it neither waits for the main connection's saves nor holds them up. Used by one thread at a
// time; its statements are `SqlStatement`s on `handle()`.
#pragma once

#include "Platform/Store/SqlStatement.h"
#include "Platform/Store/StoreError.h"

#include <memory>

namespace Platform {
template <class T, class E> class Result;
}

namespace Store {

class ReadOnlyConnection {
public:
    static Result<std::unique_ptr<ReadOnlyConnection>, StoreError> open(const SqlDatabase& of);

    sqlite3* handle() const { return m_database.handle(); }

private:
    ReadOnlyConnection() = default;

    SqlDatabase m_database;
};

} // namespace Store
