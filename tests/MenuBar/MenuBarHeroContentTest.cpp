/*
 * Checks how the menu's top card is chosen from a running timer, the automatic mode, the settings
 * record and a paused task, and how its live duration is written. The choice is a table of inputs
 * and expected cards, many of which satisfy more than one situation, so the table fixes the order
 * of precedence as well as the texts. The duration is tested apart from it, with a start and an
 * end given as plain dates.
 */
#include "MenuBar/MenuBarHeroContent.h"
#include "DesignSystem/Tokens/BrandColor.h"
#include "DesignSystem/Tokens/SemanticColor.h"
#include "DesignSystem/Tokens/SystemColor.h"
#include "Model/Activity/ActiveTaskSession.h"
#include "Model/Tasks/IssueTask.h"
#include "Platform/Core/Clock.h"
#include "TestStore.h"

#include <QTimeZone>
#include <gtest/gtest.h>

using namespace DesignSystem;

namespace {

TEST(MenuBarHeroContentTest, TheFirstMatchingSituationGivesTheCard)
{
    TestSupport::TestStore store;
    const QDateTime now = store.context().clock().now();
    IssueTask::Fields fields;
    fields.title = QStringLiteral("Revisar PR");
    auto* task = store.insert<IssueTask>(fields);
    // The two timers differ just in having a task, which decides between the task's title and the
    // generic one.
    auto* timer = store.insert<ActiveTaskSession>(now, task, nullptr, now, now);
    auto* bareTimer = store.insert<ActiveTaskSession>(now, nullptr, nullptr, now, now);
    // The first flag is tracking and the second private mode, so privateMode has both on.
    const TrackingSettings active{true, false}, paused{false, false}, privateMode{true, true};
    const QString automatic = QStringLiteral("Rastreador automático");
    const QString manual = QStringLiteral("Modo manual - escolha uma tarefa da página Hoje");

    struct Case {
        const char* name;
        const ActiveTaskSession* timer;
        bool automatic;
        std::optional<TrackingSettings> settings;
        const IssueTask* pausedTask;
        const AdaptiveColor& tint;
        const char* icon;
        QString title;
        QString subtitle;
    };
    // Several rows carry inputs that must lose: a timer wins over private mode and over a paused
    // task, automatic mode ignores the paused task, and private mode wins over active tracking.
    // Dropping those extra inputs would leave the order untested.
    const Case cases[] = {
        {"timer in private mode", timer, true, privateMode, nullptr, BrandColor::ink(),
         "record.circle", "Revisar PR", "Em andamento"},
        {"timer without a task", bareTimer, false, active, task, BrandColor::ink(), "record.circle",
         "Cronômetro manual", "Em andamento"},
        {"automatic, no record", nullptr, true, std::nullopt, nullptr, SemanticColor::danger(),
         "hourglass", "Preparando", automatic},
        {"automatic, active", nullptr, true, active, task, SemanticColor::success(),
         "record.circle", "Ativo", automatic},
        {"automatic, paused", nullptr, true, paused, nullptr, SemanticColor::warning(),
         "pause.circle", "Pausado", automatic},
        {"automatic, private", nullptr, true, privateMode, nullptr, SemanticColor::danger(), "lock",
         "Privado", automatic},
        {"manual, paused task", nullptr, false, active, task, SemanticColor::warning(),
         "pause.circle", "Pausado: Revisar PR", manual},
        {"manual, nothing", nullptr, false, active, nullptr, SystemColor::secondaryLabel(),
         "stopwatch", "Sem timer", manual},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto content =
            MenuBarHeroContent::make(c.timer, c.automatic, c.settings, c.pausedTask);
        EXPECT_EQ(content.tint, c.tint);
        EXPECT_EQ(content.icon, QString::fromUtf8(c.icon));
        EXPECT_EQ(content.title, c.title);
        EXPECT_EQ(content.subtitle, c.subtitle);
        // The start time is there exactly when a timer was passed, whatever the other inputs are.
        EXPECT_EQ(content.timerStartedAt.has_value(), c.timer != nullptr);
    }
}

TEST(MenuBarHeroContentTest, LiveDurationCountsWholeSecondsAndNeverGoesNegative)
{
    const QDateTime start(QDate(2025, 3, 12), QTime(9, 0), QTimeZone::utc());
    // Fractions are cut, not rounded: 59,900 ms is still 59s. From an hour on the seconds are
    // dropped, so 3,700,000 ms, which is 1 h 1 min 40 s, reads "1h 1m". An end before the start
    // gives 0s.
    const std::pair<qint64, const char*> cases[] = {
        {59'000, "59s"}, {59'900, "59s"}, {61'000, "1m 1s"}, {3'700'000, "1h 1m"}, {-5'000, "0s"}};
    for (const auto& [elapsedMs, text] : cases) {
        SCOPED_TRACE(elapsedMs);
        EXPECT_EQ(MenuBarHeroContent::liveDuration(start, start.addMSecs(elapsedMs)),
                  QString::fromUtf8(text));
    }
}

} // namespace
