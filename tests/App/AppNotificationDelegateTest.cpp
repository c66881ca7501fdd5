/*
 * Checks that the delegate passes on what the notification centre reports, without filtering. A
 * request is added to a recording centre, answered by its identifier, and travels from the centre
 * through the delegate to a handler that only records its arguments. The delegate reads the
 * arrival time from the same manual clock the test advances, so the times can be compared exactly.
 */
#include "App/Notices/AppNotificationDelegate.h"
#include "App/Notices/NotificationActionHandling.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/Result.h"

#include "Platform/Notifications/NotificationResponse.h"
#include "Platform/Notifications/RecordingNotificationCenter.h"

#include <QPromise>
#include <QTimeZone>
#include <gtest/gtest.h>

namespace {

// The three lists grow together, so index i in each describes the same call.
class RecordingHandler : public NotificationActionHandling {
public:
    QFuture<void> handle(const Platform::NotificationResponse& response,
                         Platform::UserNotificationCenter& center, const QDateTime& now) override
    {
        responses.append(response);
        centers.append(&center);
        times.append(now);
        // The promise is finished before it goes out of scope, so the caller gets a completed
        // future; one destroyed unfinished would leave its future cancelled.
        QPromise<void> done;
        done.finish();
        return done.future();
    }
    QList<Platform::NotificationResponse> responses;
    QList<Platform::UserNotificationCenter*> centers;
    QList<QDateTime> times;
};

Platform::NotificationRequest requestIn(const QString& category)
{
    Platform::NotificationRequest request;
    // The identifier is derived from the category, so "ovvelmo.task" is later answered as
    // "request-ovvelmo.task".
    request.identifier = QStringLiteral("request-") + category;
    request.content.title = QStringLiteral("Lembrete");
    request.content.categoryIdentifier = category;
    return request;
}

} // namespace

// Every answer reaches the handler with the centre and the time it arrived, whatever its
// category: one the application does not know is the handler's to decide about.
TEST(AppNotificationDelegate, HandsEveryAnswerToTheActionHandler)
{
    const QDateTime now(QDate(2026, 12, 16), QTime(9, 30), QTimeZone::utc());
    Platform::ManualClock clock(now);
    RecordingHandler handler;
    AppNotificationDelegate delegate(&handler, clock);
    Platform::RecordingNotificationCenter center(clock);
    center.setDelegate(&delegate);
    ASSERT_TRUE(center.add(requestIn(QStringLiteral("ovvelmo.task"))));
    ASSERT_TRUE(center.add(requestIn(QStringLiteral("somebody.else"))));

    ASSERT_TRUE(center.respond(QStringLiteral("request-ovvelmo.task"),
                               QStringLiteral("ovvelmo.action.task.open")));
    // Moves the clock between the answers, so the recorded times must be 09:30 and 09:31; a time
    // read once and reused would fail.
    clock.advance(60);
    ASSERT_TRUE(center.respond(
        QStringLiteral("request-somebody.else"),
        QString::fromLatin1(Platform::UserNotificationCenter::dismissActionIdentifier)));

    ASSERT_EQ(handler.responses.size(), 2);
    EXPECT_EQ(handler.responses[0].actionIdentifier, QStringLiteral("ovvelmo.action.task.open"));
    EXPECT_EQ(handler.responses[0].request.content.categoryIdentifier,
              QStringLiteral("ovvelmo.task"));
    EXPECT_EQ(handler.responses[1].request.content.categoryIdentifier,
              QStringLiteral("somebody.else"));
    // Compares addresses: the handler must be given this very centre both times.
    EXPECT_EQ(handler.centers, (QList<Platform::UserNotificationCenter*>{&center, &center}));
    EXPECT_EQ(handler.times, (QList<QDateTime>{now, now.addSecs(60)}));
    // Detaches the delegate while it is still alive, so the centre holds no pointer to it during
    // teardown.
    center.setDelegate(nullptr);
}
