#include "Screens/ScreenContext.h"

#include "Platform/Store/ModelContext.h"

ScreenContext::ScreenContext(Store::ModelContext& store, WorkspaceQueries& queries, WriteGate& gate,
                             QObject* parent)
    : QObject(parent), m_store(store), m_queries(queries), m_gate(gate)
{
    connect(&store, &Store::ModelContext::savedChanges, this, &ScreenContext::saved);
}

const Platform::Clock& ScreenContext::clock() const
{
    return m_store.clock();
}
