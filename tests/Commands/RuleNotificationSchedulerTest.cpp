/*
 * Checks how a rule's notification gets its text, its sound and its yes-or-no answer. The wording
 * is tested through body, which needs no scheduler object; everything else goes through fire,
 * whose return value is compared with what a recording centre received. The style and
 * authorization tests build a fresh centre for each row, so requests and settings cannot leak
 * between rows, while the replacement test shares one bench on purpose.
 */
#include "Commands/RuleNotificationScheduler.h"
#include "AttributionWorkbench.h"

#include <gtest/gtest.h>

using Platform::NotificationAuthorizationStatus;

TEST(RuleNotificationBody, PrefersTheMessageThenTheAppWithItsContext)
{
    // Texts are trimmed before they are judged empty: the three-space message counts as missing,
    // so the app and title are used, and a one-space domain leads to the fixed fallback text. The
    // app is joined to the title, or to the domain when the title is empty; without an app the
    // domain stands alone.
    const struct {
        const char* message;
        const char* app;
        const char* title;
        std::optional<QString> domain;
        const char* body;
    } cases[] = {
        {"  Hora do relatório ", "Safari", "Docs", QStringLiteral("a.com"), "Hora do relatório"},
        {"   ", " Safari ", " Docs ", std::nullopt, "Safari — Docs"},
        {"", "Safari", "", QStringLiteral(" a.com "), "Safari — a.com"},
        {"", "", "", QStringLiteral("a.com"), "a.com"},
        {"", "Safari", "", std::nullopt, "Safari"},
        {"", "", "", QStringLiteral(" "), "Atividade registrada"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        EXPECT_EQ(RuleNotificationScheduler::body(QString::fromUtf8(c.message),
                                                  QString::fromUtf8(c.app),
                                                  QString::fromUtf8(c.title), c.domain),
                  QString::fromUtf8(c.body));
    }
}

TEST(RuleNotificationFire, PostsTheRuleRequestInASecondWithTheStylesSound)
{
    // Of these styles only "off" stops the posting. An absent style and the unknown "estranho"
    // behave like "bannerSound", so an unrecognised setting still notifies, with sound.
    const struct {
        std::optional<QString> style;
        bool posted;
        Platform::NotificationSound sound;
    } cases[] = {
        {std::nullopt, true, Platform::NotificationSound::Default},
        {QStringLiteral("bannerSound"), true, Platform::NotificationSound::Default},
        {QStringLiteral("soundOnly"), true, Platform::NotificationSound::Default},
        {QStringLiteral("bannerSilent"), true, Platform::NotificationSound::None},
        {QStringLiteral("estranho"), true, Platform::NotificationSound::Default},
        {QStringLiteral("off"), false, Platform::NotificationSound::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.style.value_or("<absent>").toStdString());
        TestSupport::AttributionWorkbench bench;
        if (c.style)
            bench.defaults->setString(RuleNotificationScheduler::styleKey, *c.style);
        const QString identifier = QStringLiteral("ovvelmo.rule.R.0.com.apple.Safari.1773061200");
        EXPECT_EQ(bench.notifications->fire({}, QStringLiteral("Safari"), QStringLiteral("Docs"),
                                            std::nullopt, identifier),
                  c.posted);
        // An "off" row ends here: no request exists to inspect, and the row's sound value is never
        // compared.
        if (!c.posted) {
            EXPECT_TRUE(bench.center.addedRequests().isEmpty());
            continue;
        }
        // Must be an ASSERT, since first() may not be called on an empty list; the trigger check
        // below guards its dereferences in the same way.
        ASSERT_EQ(bench.center.pendingRequests().size(), 1);
        const Platform::NotificationRequest request = bench.center.pendingRequests().first();
        EXPECT_EQ(request.identifier, identifier);
        EXPECT_EQ(request.content.title, "Orv-Velmo — automação");
        EXPECT_EQ(request.content.body, "Safari — Docs");
        EXPECT_EQ(request.content.sound, c.sound);
        EXPECT_EQ(request.content.threadIdentifier, "ovvelmo.rule");
        EXPECT_EQ(request.content.categoryIdentifier, "ovvelmo.rule");
        EXPECT_EQ(request.content.userInfo, (QVariantMap{{"ovvelmo.category", "ovvelmo.rule"},
                                                         {"ovvelmo.source.id", identifier}}));
        ASSERT_TRUE(request.trigger);
        EXPECT_EQ(request.trigger->kind(), Platform::NotificationTrigger::Kind::TimeInterval);
        EXPECT_DOUBLE_EQ(request.trigger->intervalSeconds(), 1);
        EXPECT_FALSE(request.trigger->repeats());
    }
}

TEST(RuleNotificationFire, TheSameIdentifierReplacesTheEarlierRequest)
{
    // Both calls succeed, yet one request remains and holds the later body: the identifier acts as
    // a key, and reusing it overwrites the pending notification.
    TestSupport::AttributionWorkbench bench;
    for (const char* message : {"primeira", "segunda"})
        EXPECT_TRUE(bench.notifications->fire(QString::fromUtf8(message), {}, {}, std::nullopt,
                                              QStringLiteral("ovvelmo.rule.R.0.app.1")));
    ASSERT_EQ(bench.center.pendingRequests().size(), 1);
    EXPECT_EQ(bench.center.pendingRequests().first().content.body, "segunda");
}

TEST(RuleNotificationFire, RefusesWhenTheCentreMayNotPostOrRefusesTheRequest)
{
    using Status = NotificationAuthorizationStatus;
    const Platform::ManualClock clock(TestSupport::AttributionWorkbench::workbenchStart);
    for (const Status status : {Status::NotDetermined, Status::Denied}) {
        // The centre and the defaults are declared before the scheduler that is given them, so
        // they are destroyed after it.
        Platform::RecordingNotificationCenter center(clock);
        center.setAuthorizationStatus(status);
        const auto defaults = Platform::UserDefaults::makeInMemory();
        RuleNotificationScheduler scheduler(center, *defaults);
        EXPECT_FALSE(scheduler.fire(QStringLiteral("Oi"), {}, {}, std::nullopt,
                                    QStringLiteral("ovvelmo.rule.x")));
        EXPECT_TRUE(center.addedRequests().isEmpty());

        // The refused identifier is used again after the grant and the refresh, so an earlier
        // refusal must leave nothing behind that blocks it.
        center.setAuthorizationStatus(Status::Authorized);
        scheduler.refreshAuthorization();
        EXPECT_TRUE(scheduler.fire(QStringLiteral("Oi"), {}, {}, std::nullopt,
                                   QStringLiteral("ovvelmo.rule.x")))
            << "a permission given later is used once asked again";
    }

    TestSupport::AttributionWorkbench bench;
    // Permission is not the obstacle here: the centre itself fails the add, and fire has to report
    // that as false.
    bench.center.setAddFailure(QStringLiteral("cheio"));
    EXPECT_FALSE(bench.notifications->fire(QStringLiteral("Oi"), {}, {}, std::nullopt,
                                           QStringLiteral("ovvelmo.rule.x")));
}
