/*
 * Sets and clears messages on ToastMessage objects and checks which one the host shows and for how
 * long. The tests own the messages and look up the host's timer by name, ending its time by hand
 * so that long durations cost nothing. They never delete the host: it goes with the widget it was
 * made for.
 */
#include "DesignSystem/Feedback/ToastHost.h"
#include "DesignSystem/Feedback/ToastMessage.h"
#include "TestWait.h"

#include <QTest>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

using namespace DesignSystem;

namespace {

// The host's time on show, which the tests end themselves instead of waiting for it.
QTimer* shownTime(ToastHost* host)
{
    return host->findChild<QTimer*>(QLatin1String(ToastHost::shownTimeTimerName));
}

// The timer is stopped first because invoking the signal by hand leaves it running. `timeout` is a
// private signal that outside code cannot emit directly, hence the call by name. It runs at once
// on the same thread, so callers can check the outcome on the next line. A failed ASSERT leaves
// only this helper, not the test.
void endShownTime(ToastHost* host)
{
    QTimer* timer = shownTime(host);
    ASSERT_TRUE(timer->isActive());
    timer->stop();
    QMetaObject::invokeMethod(timer, "timeout");
}

} // namespace

TEST(ToastHostTest, OnlyTheFirstSourceWithAMessageShowsAndTheNextFollowsWithItsFullTime)
{
    QWidget screen;
    ToastMessage error;
    ToastMessage info;
    // List order is priority: "save-error" goes ahead of "info" whenever both have a message.
    ToastHost* host = toastStack(&screen, {{"save-error", &error, AppToastTone::error, 5000},
                                           {"info", &info, AppToastTone::info, 80}});
    ASSERT_NE(shownTime(host), nullptr);
    EXPECT_EQ(host->activeSource(), std::nullopt);
    info.setMessage(QStringLiteral(""));
    EXPECT_EQ(host->activeSource(), std::nullopt);
    EXPECT_EQ(info.message(), QString()); // an empty message is left alone
    EXPECT_FALSE(shownTime(host)->isActive());

    error.setMessage(QStringLiteral("Falha ao salvar"));
    info.setMessage(QStringLiteral("Salvo"));
    EXPECT_EQ(host->shownMessage(), QStringLiteral("Falha ao salvar"));
    EXPECT_EQ(shownTime(host)->interval(), 5000);
    // Clears the error and brings up the waiting info message in the same step, timed at 80 ms and
    // not at what the error had.
    endShownTime(host);
    EXPECT_EQ(error.message(), std::nullopt);
    EXPECT_EQ(host->shownMessage(), QStringLiteral("Salvo"));
    EXPECT_TRUE(shownTime(host)->isActive());
    EXPECT_EQ(shownTime(host)->interval(), 80) << "the next one's own full time";
    EXPECT_EQ(info.message(), QStringLiteral("Salvo"));
    endShownTime(host);
    EXPECT_EQ(info.message(), std::nullopt);
    EXPECT_EQ(host->shownMessage(), std::nullopt);
}

TEST(ToastHostTest, ANewTextRestartsTheTimeAndTheSameTextDoesNot)
{
    QWidget screen;
    ToastMessage message;
    ToastHost* host = toast(&screen, &message, AppToastTone::success, 100);
    message.setMessage(QStringLiteral("Primeiro"));
    QTimer* timer = shownTime(host);
    ASSERT_TRUE(timer->isActive());
    // Stopped here, a timer the host starts again is one it restarted.
    timer->stop();
    message.setMessage(QStringLiteral("Segundo"));
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 100);
    timer->stop();
    message.setMessage(QStringLiteral("Segundo"));
    EXPECT_FALSE(timer->isActive()) << "the same text keeps its time";
    // endShownTime insists on a running timer, and this one was stopped above.
    timer->start();
    endShownTime(host);
    EXPECT_EQ(message.message(), std::nullopt);
}

TEST(ToastHostTest, AnEarlierSourceDisplacesTheShownOneAndTheHostClearsOnLeaving)
{
    // Declared outside the block so that they outlive the host and can still be read once it is
    // gone.
    ToastMessage first;
    ToastMessage second;
    ToastMessage third;
    {
        QWidget screen;
        ToastHost* host = toastStack(&screen, {{"a", &first, AppToastTone::error, 5000},
                                               {"b", &second, AppToastTone::info, 5000},
                                               {"c", &third, AppToastTone::info, 5000}});
        second.setMessage(QStringLiteral("Segundo"));
        third.setMessage(QStringLiteral("Terceiro"));
        // Takes the place of "Segundo", which was on show and is therefore cleared. "Terceiro" was
        // still waiting behind it and keeps its text.
        first.setMessage(QStringLiteral("Primeiro"));
        EXPECT_EQ(host->shownMessage(), QStringLiteral("Primeiro"));
        EXPECT_EQ(second.message(), std::nullopt); // dropped, not queued
        EXPECT_EQ(third.message(), QStringLiteral("Terceiro"));
    }
    // Only the message on show is cleared when the host goes; the waiting one is left as it was.
    EXPECT_EQ(first.message(), std::nullopt);
    EXPECT_EQ(third.message(), QStringLiteral("Terceiro"));
}

TEST(ToastHostTest, AZeroDurationClearsRightAfterShowing)
{
    QWidget screen;
    ToastMessage message;
    toast(&screen, &message, AppToastTone::warning, 0);
    message.setMessage(QStringLiteral("Atenção"));
    // Clearing is left to the event loop, so the text is still there when setMessage returns.
    EXPECT_EQ(message.message(), QStringLiteral("Atenção")) << "shown first";
    EXPECT_TRUE(TestSupport::waitFor([&] { return !message.message().has_value(); }));
}
