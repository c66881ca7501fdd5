// The app's own schema in a test store, in memory or on a real file, for tests of rules and
// commands that read and write records. Suites that include it link Model. Its clock stands on
// the fixture morning until a test sets its own with `context().setClock`.
#pragma once

#include "Model/Schema/StoreSchema.h"
#include "Platform/Store/ModelContainer.h"
#include "Platform/Store/ModelContext.h"

#include <gtest/gtest.h>
#include <memory>

namespace Platform {
class ManualClock;
} // namespace Platform

namespace TestSupport {

class TestStore {
public:
    TestStore();
    // On the file at `filePath`, which `reopen()` closes and opens again.
    explicit TestStore(const QString& filePath);
    ~TestStore();

    Store::ModelContext& context() { return m_container->mainContext(); }
    // The clock the store is made with, and reopened with.
    Platform::ManualClock& fixtureClock() { return *m_clock; }

    template <class T, class... Args> T* insert(Args&&... args)
    {
        return context().insert(std::make_unique<T>(std::forward<Args>(args)...));
    }

    // A new context on the same file, so that what it reads comes from the disk. Unsaved
    // changes are lost, and every record of the old context with them.
    Store::ModelContext& reopen()
    {
        EXPECT_FALSE(m_configuration.inMemory) << "a store in memory does not outlive its close";
        m_container.reset();
        open();
        return context();
    }

private:
    void open();

    std::unique_ptr<Platform::ManualClock> m_clock;
    Store::StoreConfiguration m_configuration;
    std::unique_ptr<Store::ModelContainer> m_container;
};

} // namespace TestSupport
