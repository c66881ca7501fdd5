// What the scheduler tests share: a recording centre that may post, an in-memory defaults suite,
// a clock standing at a March morning in São Paulo, the context over them, and a wait for the
// result of an operation.
#pragma once

#include "Model/Routines/RoutineResponseStore.h"
#include "Platform/Notifications/RecordingNotificationCenter.h"
#include "Routines/NotificationSchedulingContext.h"

#include "TestCalendar.h"
#include "TestWait.h"
#include <QFuture>
#include <QSet>
#include <QTest>
#include <gtest/gtest.h>

namespace TestSupport {

class SchedulingFixture : public ::testing::Test {
protected:
    SchedulingFixture()
    {
        center.setAuthorizationStatus(Platform::NotificationAuthorizationStatus::Authorized);
    }

    NotificationSchedulingContext context()
    {
        return {&center, defaults.get(), clock, saoPauloCalendar, {}};
    }

    template <class T> static T await(QFuture<T> future)
    {
        EXPECT_TRUE(TestSupport::waitFor([&] { return future.isFinished(); }, patienceMs));
        return future.result();
    }

    QStringList pendingIdentifiers() const
    {
        QStringList identifiers;
        for (const auto& request : center.pendingRequests())
            identifiers.append(request.identifier);
        return identifiers;
    }
    const Platform::NotificationRequest* pending(const QString& identifier) const
    {
        m_pending = center.pendingRequests();
        for (const auto& request : m_pending) {
            if (request.identifier == identifier)
                return &request;
        }
        return nullptr;
    }
    RoutineResponseArchive archive() { return RoutineResponseStore::archive(*defaults); }
    void store(const RoutineResponseArchive& archive)
    {
        RoutineResponseStore::save(archive, *defaults);
    }

    Platform::ManualClock clock{inSaoPauloMarch2026(10, 8, 30)};
    Platform::RecordingNotificationCenter center{clock};
    std::unique_ptr<Platform::UserDefaults> defaults = Platform::UserDefaults::makeInMemory();

private:
    mutable QList<Platform::NotificationRequest> m_pending;
};

} // namespace TestSupport
