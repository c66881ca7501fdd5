// Opens test stores on real SQLite files in a temporary folder.
#pragma once

#include "Platform/Core/Result.h"
#include "Platform/Store/ModelContainer.h"
#include "Platform/Store/ModelContext.h"
#include "StoreTestModels.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

// The store opens on the first call of context() and stays open until reopen() or the end of the
// test.
class StoreFixture : public ::testing::Test {
protected:
    QString storePath() const { return m_folder.file(QStringLiteral("default.store")); }

    std::unique_ptr<Store::ModelContainer> open(const Store::Schema& schema = currentTestSchema())
    {
        Store::StoreConfiguration configuration{storePath()};
        configuration.readAheadWorkers = m_readAheadWorkers;
        auto opened = Store::ModelContainer::open(schema, configuration);
        EXPECT_TRUE(opened.ok()) << (opened.ok() ? "" : opened.error().message.toStdString());
        if (!opened.ok())
            return nullptr;
        auto container = std::move(opened).value();
        // Without autosave the file changes only when a test saves, so a test decides what a
        // reopened store finds.
        container->mainContext().setAutosaveEnabled(false);
        return container;
    }

    // Closes and opens the file again, so what is read comes from the disk.
    Store::ModelContext& reopen()
    {
        // The old container goes first, so the file is never open twice. Contexts and records
        // taken from it are gone after this call.
        m_container.reset();
        m_container = open();
        return m_container->mainContext();
    }

    Store::ModelContext& context()
    {
        if (!m_container)
            m_container = open();
        return m_container->mainContext();
    }

    void saveOrFail()
    {
        // A failed ASSERT leaves only this method; the calling test runs on.
        const auto saved = context().save();
        ASSERT_TRUE(saved.ok()) << saved.error().message.toStdString();
    }

    // Declared before the container and so destroyed after it: the store closes while its folder
    // is still there.
    TestSupport::TempFolder m_folder;
    int m_readAheadWorkers = 0; // by the processors free
    std::unique_ptr<Store::ModelContainer> m_container;
};
