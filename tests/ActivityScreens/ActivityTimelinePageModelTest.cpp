/*
 * Checks which segments the timeline page turns into cards, how it groups and orders them, and
 * when it changes the selection or offers its prompts. The fixture joins a store with a fixed
 * clock, in-memory defaults and a recording host to one page. Tests add segments, save and reload,
 * then read the cards; a changed window length makes the page read again by itself. The host keeps
 * what it shows apart from what it was told, so a test can see exactly when the page reports a
 * selection.
 */
#include "ActivityScreens/ActivityTimelinePageModel.h"
#include "ActivityScreens/ActivityRecords.h"
#include "ActivityScreens/ActivityWindow.h"
#include "ActivityScreensTestSegments.h"
#include "Platform/Core/Result.h"
#include "Platform/Defaults/UserDefaults.h"
#include "TestRecords.h"
#include "TestScreenContext.h"

#include <gtest/gtest.h>

using ActivityScreensTesting::activityClock;
using ActivityScreensTesting::activityManualClock;
using ActivityScreensTesting::trackedSegment;

namespace {

// The window's side of the page: the selection and tracker status it shows, the selection it
// was told, and the accessibility request when it offers the prompts.
class RecordingTimelineHost final : public ActivityTimelineHost {
public:
    explicit RecordingTimelineHost(bool offersPrompts = false) : m_offersPrompts(offersPrompts) {}

    std::optional<QString> selectedAppIdentity() const override { return shown; }
    // Writes selected and leaves shown alone. The page therefore goes on reading the selection the
    // test chose, even after it has reported another.
    void setSelectedAppIdentity(const std::optional<QString>& identity) override
    {
        selected = identity;
    }
    TrackerStatus trackerStatus() const override { return status; }
    bool canRequestAccessibility() const override { return m_offersPrompts; }
    void requestAccessibility() override { askedForAccessibility = true; }
    bool canOpenBrowserAutomationSettings() const override { return m_offersPrompts; }
    void openBrowserAutomationSettings() override {}

    std::optional<QString> shown;
    TrackerStatus status;
    // Empty both before the page has reported anything and after it has cleared the selection, so
    // a test for clearing must first see a value here.
    std::optional<QString> selected;
    bool askedForAccessibility = false;

private:
    bool m_offersPrompts;
};

class ActivityTimelinePageModelTest : public ::testing::Test {
protected:
    ActivityTimelinePageModelTest()
        : defaults(Platform::UserDefaults::makeInMemory()), page(activity, *defaults, host)
    {
        store.context().setClock(activityManualClock);
    }

    // The page reads what the store holds once it is saved.
    void saveAndReload(ActivityTimelinePageModel& model)
    {
        // ASSERT leaves only this helper. A failed save skips the reload and marks the test
        // failed, but the calling test still runs on.
        ASSERT_TRUE(store.context().save());
        model.reload();
    }

    QStringList identities() const
    {
        QStringList shown;
        for (const ActivityAppCard& card : page.appCards())
            shown << card.identity;
        return shown;
    }

    // Members are built in this order, and the page at the end takes activity, defaults and host
    // in its constructor, so those have to be declared before it.
    TestSupport::TestStore store;
    TestSupport::TestRecords records{store, activityClock};
    TestSupport::TestScreenContext screens{store.context()};
    ActivityRecords activity{screens};
    std::unique_ptr<Platform::UserDefaults> defaults;
    RecordingTimelineHost host;
    ActivityTimelinePageModel page;
};

TEST_F(ActivityTimelinePageModelTest, TheWindowIsTheStoredHoursBackFromNowByStartAlone)
{
    EXPECT_EQ(page.windowHours(), 24);
    EXPECT_EQ(page.windowTitle(), "Últimas 24h");
    // Started 25 hours ago and lasted 2, so it ended 23 hours ago, inside the 24 hour window. It
    // is left out all the same because the start alone decides.
    trackedSegment(store, {"a", "A", 25 * 60, 2 * 60});
    trackedSegment(store, {"b", "B", 23 * 60});
    saveAndReload(page);
    ASSERT_EQ(identities(), QStringList{"bundle:b"});
    EXPECT_EQ(page.appCards().first().sessionCount, 1);
    EXPECT_EQ(page.appCards().first().totalMilliseconds, 0) << "still open";

    // All three lengths reach past 25 hours, so both cards appear without a reload. 48 has no
    // title of its own and falls back to the 24 hour one, although the page does read 48 hours
    // back.
    for (const auto& [hours, title] :
         {std::pair{72, "Últimos 3 dias"}, std::pair{168, "Últimos 7 dias"},
          std::pair{48, "Últimas 24h"}}) {
        page.setWindowHours(hours);
        EXPECT_EQ(page.windowTitle(), QString::fromUtf8(title));
        EXPECT_EQ(identities(), (QStringList{"bundle:a", "bundle:b"})) << "read for the new window";
    }
    EXPECT_EQ(page.emptyDescription(),
              "Nenhum log em últimas 24h. Amplie a janela ou rastreie mais atividade.");
}

TEST_F(ActivityTimelinePageModelTest, SegmentsOfOneIdentityShareACardOrderedByTime)
{
    IssueTask* task = records.task(QStringLiteral("Contrato"));
    IssueTask* gone = records.task(QStringLiteral("Apagada"));
    // The bundle id is trimmed and lowercased for the identity, so this segment and the next share
    // a card. The totals tie on purpose: 5 + 5, 3 + 7, 10 and 10 minutes. The tie is settled by
    // application name regardless of case, not by identity, which would have put "bundle:" first.
    trackedSegment(store, {" Com.Apple.Safari ", "Safari", 10, 5, task});
    trackedSegment(store, {"com.apple.safari", "Safari velho", 20, 5, task});
    trackedSegment(store, {"", "Notas", 30, 3, gone});
    trackedSegment(store, {"", "NOTAS", 40, 7});
    trackedSegment(store, {"", "beta", 50, 10});
    trackedSegment(store, {"", "Alfa", 60, 10});
    store.context().remove(gone);
    saveAndReload(page);
    EXPECT_EQ(identities(),
              (QStringList{"name:alfa", "name:beta", "name:notas", "bundle:com.apple.safari"}))
        << "ten minutes each, by name";
    const QList<ActivityAppCard>& cards = page.appCards();
    EXPECT_EQ(cards[3].appName, "Safari") << "the newest segment's name";
    EXPECT_EQ(cards[3].bundleId, " Com.Apple.Safari ");
    // Both segments carry the same task, and it is counted once.
    EXPECT_EQ(cards[3].taskCount, 1);
    EXPECT_EQ(cards[3].sessionCount, 2);
    EXPECT_EQ(cards[2].taskCount, 0) << "a removed task counts for none";
    EXPECT_EQ(cards[2].sessionCount, 2);
    EXPECT_EQ(cards[2].totalMilliseconds, 10 * 60'000);
}

TEST_F(ActivityTimelinePageModelTest, ANewWindowClearsOnlyASelectionWithoutActivityInIt)
{
    trackedSegment(store, {"", "Recente", 60, 5});
    trackedSegment(store, {"", "Antigo", 48 * 60, 10});
    page.setWindowHours(168);
    host.shown = "name:antigo";
    saveAndReload(page);
    page.reload();
    EXPECT_TRUE(page.isSelected(page.appCards().first()));
    EXPECT_EQ(host.selected, std::nullopt) << "showing the page changes no selection";

    // The page adopts its own choice at once, although host.shown still says "name:antigo".
    // Narrowing to 24 hours therefore keeps the selection, since Recente started an hour ago.
    page.select(page.appCards().last());
    EXPECT_EQ(host.selected, "name:recente");
    page.setWindowHours(24);
    EXPECT_EQ(host.selected, "name:recente");

    // Reloading takes the selection from the host again, which is "name:antigo". It has no
    // activity in 24 hours, yet a reload by itself clears nothing.
    page.reload();
    page.setWindowHours(24);
    EXPECT_EQ(host.selected, "name:recente") << "storing the same length is no change";
    // Written to the defaults without going through the page, which must notice the change. Antigo
    // started 48 hours ago, one hour outside a 47 hour window, so the selection is cleared.
    ActivityWindows::storeHours(*defaults, 47);
    EXPECT_EQ(host.selected, std::nullopt);
}

TEST_F(ActivityTimelinePageModelTest, ThePromptsNeedTheirActionAndTheAccessibilityOneALiveStatus)
{
    RecordingTimelineHost prompts{true};
    ActivityTimelinePageModel prompting(activity, *defaults, prompts);
    // No live status is set, so the accessibility prompt stays hidden even though access is
    // missing. The browser prompt does not depend on the live status.
    prompts.status = {.accessibilityTrusted = false, .browserAutomationDenied = true};
    prompting.reload();
    EXPECT_FALSE(prompting.showsAccessibilityPrompt());
    EXPECT_TRUE(prompting.showsBrowserAutomationPrompt());
    prompts.status = {.liveStatus = "Ocioso", .accessibilityTrusted = false};
    prompting.reload();
    EXPECT_TRUE(prompting.showsAccessibilityPrompt());
    EXPECT_FALSE(prompting.showsBrowserAutomationPrompt());
    prompting.requestAccessibility();
    EXPECT_TRUE(prompts.askedForAccessibility);
    // This status calls for both prompts, but the fixture's host offers neither action, so neither
    // prompt appears.
    host.status = {
        .liveStatus = "Ocioso", .accessibilityTrusted = false, .browserAutomationDenied = true};
    page.reload();
    EXPECT_FALSE(page.showsAccessibilityPrompt());
    EXPECT_FALSE(page.showsBrowserAutomationPrompt());
}

} // namespace
