// A screen context over a test store: a write gate that saves through the store and keeps what
// it reports, and the shared queries, as a window hands its page models.
#pragma once

#include "Screens/ScreenContext.h"
#include "Screens/WorkspaceQueries.h"
#include "StoreWriteGate.h"

namespace TestSupport {

class TestScreenContext {
public:
    explicit TestScreenContext(Store::ModelContext& store)
        : gate(store), queries(store), context(store, queries, gate)
    {
    }

    operator ScreenContext&() { return context; }

    StoreWriteGate gate;
    WorkspaceQueries queries;
    ScreenContext context;
};

} // namespace TestSupport
