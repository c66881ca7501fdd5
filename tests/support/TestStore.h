// The app's own schema in an in-memory store, for tests of rules and commands that read and
// write records. Suites that include it link Model.
#pragma once

#include "Model/Schema/StoreSchema.h"
#include "Platform/Store/ModelContainer.h"
#include "Platform/Store/ModelContext.h"

#include <gtest/gtest.h>

namespace TestSupport {

class TestStore {
public:
    TestStore()
    {
        Store::StoreConfiguration configuration;
        configuration.inMemory = true;
        auto opened = Store::ModelContainer::open(StoreSchema::current(), configuration);
        EXPECT_TRUE(opened.ok()) << (opened.ok() ? "" : opened.error().message.toStdString());
        m_container = std::move(opened).value();
        m_container->mainContext().setAutosaveEnabled(false);
    }

    Store::ModelContext& context() { return m_container->mainContext(); }

    template <class T, class... Args> T* insert(Args&&... args)
    {
        return context().insert(std::make_unique<T>(std::forward<Args>(args)...));
    }

private:
    std::unique_ptr<Store::ModelContainer> m_container;
};

} // namespace TestSupport
