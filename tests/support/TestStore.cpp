#include "TestStore.h"

#include "Platform/Core/Result.h"

namespace TestSupport {

void TestStore::open()
{
    auto opened = Store::ModelContainer::open(StoreSchema::current(), m_configuration);
    EXPECT_TRUE(opened.ok()) << (opened.ok() ? "" : opened.error().message.toStdString());
    m_container = std::move(opened).value();
    m_container->mainContext().setAutosaveEnabled(false);
}

} // namespace TestSupport
