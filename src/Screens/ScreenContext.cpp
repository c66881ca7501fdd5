#include "Screens/ScreenContext.h"

#include "Platform/Core/Result.h"
#include "Platform/Store/ModelContext.h"
#include "Platform/Store/ReadOnlyConnection.h"
#include "Platform/Store/SavedChanges.h"
#include "Platform/Store/SqlStatement.h"

#include <memory>
#include <optional>
#include <utility>

ScreenContext::ScreenContext(Store::ModelContext& store, WorkspaceQueries& queries, WriteGate& gate,
                             QObject* parent)
    : QObject(parent), m_store(store), m_queries(queries), m_gate(gate)
{
    // `saved` waits for `didSave`, which follows `savedChanges`, so every live query made here
    // has taken the save in before a page model that hears `saved` reads it.
    auto pending = std::make_shared<std::optional<Store::SavedChanges>>();
    connect(&store, &Store::ModelContext::savedChanges, this,
            [pending](const Store::SavedChanges& changes) { *pending = changes; });
    connect(&store, &Store::ModelContext::didSave, this, [this, pending] {
        if (const std::optional<Store::SavedChanges> changes = std::exchange(*pending, {}))
            emit saved(*changes);
    });
}

ScreenContext::~ScreenContext() = default;

bool ScreenContext::hasPendingChanges() const
{
    return m_store.hasChanges();
}

Store::Result<std::unique_ptr<Store::ReadOnlyConnection>, Store::StoreError>
ScreenContext::openReadOnlyConnection() const
{
    return m_store.openReadOnlyConnection();
}

Store::Result<Store::ReadOnlyConnection*, Store::StoreError> ScreenContext::summaryReader() const
{
    if (!m_summaryReader) {
        auto opened = m_store.openReadOnlyConnection();
        if (!opened)
            return Store::failure(opened.error());
        m_summaryReader = std::move(opened).value();
        // Sums over rows spread across the file would keep most of it mapped and resident;
        // copied through SQLite's small cache, the pages it reads do not stay.
        Store::SqlStatement(m_summaryReader->handle(), QStringLiteral("PRAGMA mmap_size = 0"))
            .run();
    }
    return m_summaryReader.get();
}

const Platform::Clock& ScreenContext::clock() const
{
    return m_store.clock();
}

#include "moc_ScreenContext.cpp"
