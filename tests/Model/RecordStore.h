// A store file in a temporary folder opened with every record model, for round trips
// through a real file and for the delete rules between records.
#pragma once

#include "Platform/Core/Result.h"
#include "Platform/Store/ModelContainer.h"
#include "Platform/Store/ModelContext.h"
#include "TempFolder.h"

#include <gtest/gtest.h>
#include <memory>

// The answers of one statement on a store file opened outside the store, each row's columns
// joined by a space and the rows by "; ".
QString sqlAnswers(const QString& file, const QString& sql);

class RecordStore : public ::testing::Test {
public:
    static const Store::Schema& schema();

protected:
    Store::ModelContext& context();
    // Drops every loaded record and opens the file again.
    Store::ModelContext& reopen();
    // Closes the file; the next use of the context opens it again.
    void close() { m_container.reset(); }
    QString filePath() const { return m_folder.file(QStringLiteral("records.store")); }

    template <class T> T* add(std::unique_ptr<T> record)
    {
        return context().insert(std::move(record));
    }
    template <class T> T* add() { return add(std::make_unique<T>()); }

    // Inserts the record, which must differ from a fresh record in every stored attribute,
    // saves, reopens the file and returns the one record of its type read back, after
    // checking that every stored attribute came back equal.
    template <class T> T* roundTrip(std::unique_ptr<T> record)
    {
        const T fresh;
        expectEveryAttributeDiffers(*record, fresh);
        T* inserted = add(std::move(record));
        const std::vector<QVariant> written = attributeValues(*inserted);
        EXPECT_TRUE(context().save().ok());
        const auto found = reopen().fetch<T>();
        EXPECT_EQ(found.size(), 1);
        if (found.size() != 1)
            return nullptr;
        expectAttributeValues(*found.first(), written);
        return found.first();
    }

private:
    static std::vector<QVariant> attributeValues(const Store::PersistentModel& record);
    static void expectEveryAttributeDiffers(const Store::PersistentModel& record,
                                            const Store::PersistentModel& fresh);
    static void expectAttributeValues(const Store::PersistentModel& record,
                                      const std::vector<QVariant>& expected);

    TestSupport::TempFolder m_folder;
    std::unique_ptr<Store::ModelContainer> m_container;
};
