/*
 * Checks the single slot in which a navigation request waits in the user defaults: saving
 * overwrites it, reading yields a request only from valid data, and clearing needs a matching ID.
 * Each check uses in-memory defaults, so nothing carries over between tests.
 */
#include "App/Navigation/AppNavigationRequestStore.h"
#include "Platform/Defaults/UserDefaults.h"

#include <gtest/gtest.h>

using Platform::UserDefaults;

TEST(AppNavigationRequestStore, KeepsOnlyTheLatestRequestAsData)
{
    const auto defaults = UserDefaults::makeInMemory();
    EXPECT_FALSE(AppNavigationRequestStore::pending(*defaults));

    const auto first = AppNavigationRequest::make(AppNavigationRoute::quickCapture());
    const auto second = AppNavigationRequest::make(AppNavigationRoute::task(QStringLiteral("t1")));
    AppNavigationRequestStore::save(first, *defaults);
    AppNavigationRequestStore::save(second, *defaults);

    EXPECT_EQ(AppNavigationRequestStore::pending(*defaults), second);
    // Pins both the key and the bytes, so a change to either shows up here: a request already
    // stored would no longer be found or read.
    EXPECT_EQ(defaults->dataValue(QStringLiteral("app.navigation.pending-request.v1")),
              second.toJson());
}

TEST(AppNavigationRequestStore, ClearsOnlyTheReadableRequestWithThatID)
{
    const auto stored = AppNavigationRequest::make(AppNavigationRoute::today());
    // One way of filling the slot, the ID to clear, and whether the slot should be empty
    // afterwards.
    struct Case {
        const char* name;
        std::function<void(UserDefaults&)> write;
        QUuid clearedID;
        bool removed;
    };
    const auto writeStored = [&](UserDefaults& d) { AppNavigationRequestStore::save(stored, d); };
    const QList<Case> cases{
        {"same id", writeStored, stored.id, true},
        {"other id", writeStored, QUuid::createUuid(), false},
        {"unreadable data",
         [](UserDefaults& d) {
             // The JSON is well formed, but "x" is no UUID, so there is no ID to compare and the
             // data stays.
             d.setData(AppNavigationRequestStore::key, R"({"id":"x","route":{"today":{}}})");
         },
         stored.id, false},
        {"a string, not data",
         [&](UserDefaults& d) {
             // The text is that of the stored request and the ID matches; only the value's type
             // differs, and that is enough to leave it alone.
             d.setString(AppNavigationRequestStore::key, QString::fromUtf8(stored.toJson()));
         },
         stored.id, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto defaults = UserDefaults::makeInMemory();
        c.write(*defaults);
        AppNavigationRequestStore::clear(c.clearedID, *defaults);
        EXPECT_EQ(defaults->contains(AppNavigationRequestStore::key), !c.removed);
    }
}

TEST(AppNavigationRequestStore, ReadsAnythingButARequestDocumentAsNoRequest)
{
    const auto defaults = UserDefaults::makeInMemory();
    const auto request = AppNavigationRequest::make(AppNavigationRoute::today());
    // The same text would be readable if it were stored as data.
    defaults->setString(AppNavigationRequestStore::key, QString::fromUtf8(request.toJson()));
    EXPECT_FALSE(AppNavigationRequestStore::pending(*defaults));
    defaults->setData(AppNavigationRequestStore::key, "not json");
    EXPECT_FALSE(AppNavigationRequestStore::pending(*defaults));
}
