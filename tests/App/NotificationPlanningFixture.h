// A window's state on a real store, with "Rituais locais" answered by a recording notification
// centre that has permission, for the tests of what the window plans.
#pragma once

#include "App/MainWindow/MainWindowState.h"
#include "App/MainWindow/WindowNotificationPlanning.h"
#include "Model/Routines/RoutineResponseStore.h"
#include "Model/Routines/RoutineStore.h"
#include "Model/Settings/AppSettings.h"
#include "Platform/Core/Clock.h"
#include "Platform/Notifications/RecordingNotificationCenter.h"
#include "TestRecords.h"
#include "TestStore.h"

#include <gtest/gtest.h>

// Tests derive from this to get a planning object over a saved settings record. The state, the
// centre and the planning are built from the members above them, so the declaration order matters.
class NotificationPlanningFixture : public ::testing::Test {
protected:
    NotificationPlanningFixture()
    {
        Platform::UserDefaults::useInMemoryStandardSuite();
        // Both keys are removed so that a test starts with no stored routines and no stored
        // answers.
        for (const char* key : {RoutineStore::storageKey, RoutineResponseStore::storageKey})
            Platform::UserDefaults::standard().remove(QString::fromLatin1(key));
        center.setAuthorizationStatus(Platform::NotificationAuthorizationStatus::Authorized);
        settings = records.settings();
        // An EXPECT because the ASSERT macros return from the function and cannot be used in a
        // constructor.
        EXPECT_TRUE(store.context().save().ok());
    }

    // Gives the identifiers in the order the centre holds them and leaves out pending requests of
    // other kinds, so tests can compare the list without caring what else was planned.
    QStringList ritualAndRoutineRequests() const
    {
        QStringList identifiers;
        for (const auto& request : center.pendingRequests()) {
            if (request.identifier.startsWith(QStringLiteral("ovvelmo.ritual.")) ||
                request.identifier.startsWith(QStringLiteral("ovvelmo.routine.")))
                identifiers.append(request.identifier);
        }
        return identifiers;
    }

    TestSupport::TestStore store;
    // Records are dated one day before the store's now, so they already exist when the planned day
    // begins.
    TestSupport::TestRecords records{store, store.context().clock().now().addDays(-1)};
    // Null until the constructor body inserts the record. Tests change it through this pointer and
    // don't delete it.
    AppSettings* settings = nullptr;
    MainWindowState state{store.context(), nullptr};
    Platform::RecordingNotificationCenter center{store.context().clock()};
    WindowNotificationPlanning planning{state, center, false};
};
