/*
 * Opens the test store's container on the current schema, in memory or on a file, with a manual
 * clock standing at the fixture morning.
 */
#include "TestStore.h"

#include "Platform/Core/Clock.h"
#include "Platform/Core/Result.h"
#include "TestTime.h"

namespace TestSupport {

TestStore::TestStore() : m_clock(std::make_unique<Platform::ManualClock>(fixtureMorning()))
{
    m_configuration.inMemory = true;
    m_configuration.clock = m_clock.get();
    open();
}

TestStore::TestStore(const QString& filePath)
    : m_clock(std::make_unique<Platform::ManualClock>(fixtureMorning()))
{
    m_configuration.filePath = filePath;
    m_configuration.clock = m_clock.get();
    open();
}

TestStore::~TestStore() = default;

void TestStore::open()
{
    auto opened = Store::ModelContainer::open(StoreSchema::current(), m_configuration);
    EXPECT_TRUE(opened.ok()) << (opened.ok() ? "" : opened.error().message.toStdString());
    m_container = std::move(opened).value();
    // With autosave off, changes wait for an explicit save, so `reopen()` drops whatever a test
    // left unsaved.
    m_container->mainContext().setAutosaveEnabled(false);
}

} // namespace TestSupport
