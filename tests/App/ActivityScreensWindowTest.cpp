#include "ActivityScreens/ActivityAppDetailModel.h"
#include "ActivityScreens/ActivityPages.h"
#include "ActivityScreens/ActivityTimelinePageModel.h"
#include "ActivityScreens/ActivityWindow.h"
#include "ActivityScreens/AttributionRulesPageModel.h"
#include "ActivityScreens/Demo/DemoDataSeeding.h"
#include "ActivityScreens/RuleDetailModel.h"
#include "ActivityScreens/SegmentReviewModel.h"
#include "ActivityScreens/Widgets/ActivityAppDetailView.h"
#include "ActivityScreens/Widgets/ActivityScreenProvider.h"
#include "ActivityScreens/Widgets/ActivitySegmentDetailView.h"
#include "ActivityScreens/Widgets/ActivitySessionGroupDelegate.h"
#include "ActivityScreens/Widgets/ActivityTimelineView.h"
#include "ActivityScreens/Widgets/AttributionRulesView.h"
#include "ActivityScreens/Widgets/NewRuleDialog.h"
#include "ActivityScreens/Widgets/RuleDetailView.h"
#include "App/MainWindow/MainWindowState.h"
#include "App/Navigation/AppNavigator.h"
#include "App/Services/AppRuntimeServices.h"
#include "App/Services/QuickCaptureHotkey.h"
#include "App/Widgets/MainWindow.h"
#include "ContrastProbe.h"
#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Theme/AppPalette.h"
#include "FakeMeetingSubmission.h"
#include "Integrations/Services/ConnectedServices.h"
#include "KeyboardOrder.h"
#include "Model/Activity/ActivitySegment.h"
#include "Model/Rules/AttributionRule.h"
#include "Platform/Core/ProcessFlags.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Platform/LanguageModel/UnavailableLanguageModel.h"
#include "Platform/Notifications/RecordingNotificationCenter.h"
#include "ScreenRenders.h"
#include "TestStore.h"
#include "TestWait.h"
#include "WindowTest.h"

#include <QApplication>
#include <QDir>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

// A tracker whose browser in front refuses to show its page until it is allowed to.
class PageReadingTracker : public ActivityTracking {
public:
    // The tracking calls do nothing, so no session in these tests comes from the machine that runs
    // them.
    void start(Store::ModelContext&) override {}
    void stop() override {}
    void pulse() override {}
    void setUsageProfileID(const std::optional<QUuid>&) override {}
    std::optional<QString> liveStatus() const override
    {
        return QStringLiteral("Rastreando: Firefox");
    }
    // Reads the flag at each call, so a test that flips it sees the effect at the next refresh of
    // the page.
    bool browserAutomationDenied() const override { return denied; }
    // Counts the request and reports success but leaves denied as it was, so the count alone shows
    // that the page asked.
    bool allowBrowserPageReading() override
    {
        ++allowRequests;
        return true;
    }

    bool denied = false;
    int allowRequests = 0;
};

// The automation and activity pages hosted in a real main window on the sample workspace.
class ActivityScreensWindowTest : public TestSupport::WindowTest {
protected:
    ActivityScreensWindowTest()
    {
        AppRuntimeServices::Parts parts;
        auto owned = std::make_unique<PageReadingTracker>();
        // Taken before the move, after which owned is empty.
        tracker = owned.get();
        parts.tracker = std::move(owned);
        useRuntime(std::move(parts));
        // Opened last, so the window is built on the runtime that holds this tracker.
        window = shownWindow();
    }

    // For the name "week" this gives "activity-screens-week-" followed by the scheme's name and
    // ".png", so the two appearances do not overwrite each other.
    static QString file(const QString& name, DesignSystem::ColorScheme scheme)
    {
        return QStringLiteral("activity-screens-%1-%2.png").arg(name, schemeName(scheme));
    }

    // Saves the picture without looking at contrast; events are run first so that it shows the
    // latest layout.
    void save(QWidget* shown, const QString& name, DesignSystem::ColorScheme scheme)
    {
        QCoreApplication::processEvents();
        saveRender(*shown, file(name, scheme));
    }

    // Saves the picture, and every text, check box and button in it meets its minimum.
    TestSupport::ContrastWalk saveReadable(QWidget* shown, const QString& name,
                                           DesignSystem::ColorScheme scheme)
    {
        QCoreApplication::processEvents();
        const TestSupport::ContrastWalk walk =
            TestSupport::savedScreenWalk(*shown, file(name, scheme));
        // Records a failure without stopping, so one unreadable screen does not hide the findings
        // of the ones after it.
        EXPECT_TRUE(walk.findings.isEmpty()) << name.toStdString() << ":\n"
                                             << walk.findings.join(QLatin1Char('\n')).toStdString();
        // Returned so that a caller can also check what was measured, not just that nothing was
        // found.
        return walk;
    }

    // The card's app opened in its detail, then the detail's last session that has a length
    // opened in its review.
    ActivitySegmentDetailView* reviewLastFinishedSegment(const ActivityAppCard& card)
    {
        // Goes through the page's model and the window's state instead of clicks. Either step can
        // fail, in which case a failure is recorded and null returned, so callers assert the
        // result before using it.
        ActivityScreenProvider& host = *window->activityScreens();
        host.activityPage()->page().select(card);
        QCoreApplication::processEvents();
        auto* app = dynamic_cast<ActivityAppDetailView*>(host.shownDetail());
        if (!app) {
            ADD_FAILURE() << "no detail for " << card.identity.toStdString();
            return nullptr;
        }
        ActivitySegment* reviewed = nullptr;
        // Each match overwrites the one before, so the last in the list's order wins. Sessions
        // still open or of zero length are passed over: from 9:00–9:30, 10:00–10:00 and 11:00 with
        // no end, the first is chosen.
        for (ActivitySegment* segment : app->detail().periodSegments())
            if (segment->endedAt() && *segment->endedAt() > segment->startedAt())
                reviewed = segment;
        if (!reviewed) {
            ADD_FAILURE() << "no finished segment in " << card.identity.toStdString();
            return nullptr;
        }
        // The review takes the place of the app's detail, so app must not be used from here on.
        window->state().setSelectedActivitySegment(reviewed);
        QCoreApplication::processEvents();
        return qobject_cast<ActivitySegmentDetailView*>(host.shownDetail());
    }

    // Does not own the tracker, which was moved into the runtime's parts.
    PageReadingTracker* tracker = nullptr;
};

TEST_F(ActivityScreensWindowTest, TheSampleWorkspaceDrawsBothPagesAndTheirDetails)
{
    // The demo data is seeded before either page is shown; a save error message here would mean
    // that the pages below have nothing reliable to draw.
    ASSERT_EQ(DemoDataSeeding(store.context()).seedDemoData().saveErrorMessage, std::nullopt);
    MainWindowState& state = window->state();
    ActivityScreenProvider& host = *window->activityScreens();
    // The pages are made the first time they are shown.
    window->state().navigateFromSidebar(TaskFilter(ActivityPages::activity));
    // Both pages are visited before the references below are taken, as each is only made by being
    // shown.
    window->state().navigateFromSidebar(TaskFilter(ActivityPages::attributionRules));
    ActivityTimelinePageModel& activity = host.activityPage()->page();
    AttributionRulesPageModel& rules = host.rulesPage()->page();
    // 168 hours are seven days, which is the "Últimos 7 dias" title expected further down.
    ActivityWindows::storeHours(Platform::UserDefaults::standard(), 168);
    // "Aplicar regras" once, so the rule has executions to show.
    window->state().navigateFromSidebar(TaskFilter(ActivityPages::attributionRules));
    rules.applyRules();
    // Accepts the plural ending for whatever number was updated, and the one singular sentence in
    // full, so the test does not depend on how many sessions the rule matches.
    EXPECT_TRUE(rules.operationMessage()->endsWith("atualizados.") ||
                rules.operationMessage() == "1 segmento atualizado.");

    // Both passes work on the same store. The split made at the end of the light pass is still
    // there in the dark one, so segments and cards are read again in each pass.
    for (const auto scheme : {DesignSystem::ColorScheme::light, DesignSystem::ColorScheme::dark}) {
        SCOPED_TRACE(scheme == DesignSystem::ColorScheme::dark ? "dark" : "light");
        window->setPalette(DesignSystem::appPalette(scheme));
        // Drops the segment that the previous pass left selected, so the rules page is first drawn
        // without a detail.
        state.clearDetailSelection();
        state.navigateFromSidebar(TaskFilter(ActivityPages::attributionRules));
        QCoreApplication::processEvents();
        ASSERT_TRUE(host.rulesPage()->isVisible());
        ASSERT_FALSE(rules.inputs().rules.isEmpty());
        EXPECT_FALSE(rules.inputs().suggestions.isEmpty()) << "the sample's corrections teach one";
        saveReadable(window.get(), QStringLiteral("rules"), scheme);

        rules.setCreatingRule(true);
        ASSERT_NE(host.rulesPage()->newRuleDialog(), nullptr);
        // The dialog gets the scheme's palette itself, and a fixed size so that its pictures can
        // be compared between runs.
        host.rulesPage()->newRuleDialog()->setPalette(DesignSystem::appPalette(scheme));
        host.rulesPage()->newRuleDialog()->resize(560, 640);
        saveReadable(host.rulesPage()->newRuleDialog(), QStringLiteral("new-rule"), scheme);
        // Nothing has been filled in yet, so the rule cannot be created.
        EXPECT_FALSE(host.rulesPage()->newRuleDialog()->createButton()->isEnabled());
        rules.setCreatingRule(false);

        // Prefers a rule that has matched something, since the history drawn below needs
        // executions. The last such rule wins, and the first rule stands in if none has; the list
        // was asserted not to be empty.
        AttributionRule* shown = rules.inputs().rules.first();
        for (AttributionRule* rule : rules.inputs().rules)
            if (rule->matchCount() > 0)
                shown = rule;
        rules.selectRule(shown);
        QCoreApplication::processEvents();
        auto* detail = qobject_cast<RuleDetailView*>(host.shownDetail());
        ASSERT_NE(detail, nullptr);
        ASSERT_TRUE(detail->isVisible());
        EXPECT_TRUE(rules.isSelected(*shown));
        // A long task name in a pop-up once pushed the cards past the column's right edge.
        const auto* column = detail->findChild<QScrollArea*>();
        ASSERT_NE(column, nullptr);
        EXPECT_LE(column->widget()->width(), column->viewport()->width())
            << "the rule's sections are cut at the right";
        saveReadable(window.get(), QStringLiteral("rule-detail"), scheme);
        // The history is opened on the model directly, so the view is told to refresh before it is
        // drawn.
        detail->model().toggleHistory();
        detail->refresh();
        EXPECT_FALSE(detail->model().historyGroups().isEmpty()) << "the run left steps";
        save(window.get(), QStringLiteral("rule-history"), scheme);

        state.navigateFromSidebar(TaskFilter(ActivityPages::activity));
        QCoreApplication::processEvents();
        ASSERT_TRUE(host.activityPage()->isVisible());
        const QList<ActivityAppCard> groups = activity.appCards();
        // The grid picture needs more than one card, and first() below needs at least one.
        ASSERT_GE(groups.size(), 2);
        EXPECT_EQ(activity.windowTitle(), "Últimos 7 dias");
        saveReadable(window.get(), QStringLiteral("week"), scheme);

        activity.select(groups.first());
        QCoreApplication::processEvents();
        EXPECT_EQ(state.selectedActivityAppIdentity(), groups.first().identity);
        ASSERT_NE(host.shownDetail(), nullptr);
        saveReadable(window.get(), QStringLiteral("app-detail"), scheme);

        ActivitySegmentDetailView* review = reviewLastFinishedSegment(groups.first());
        ASSERT_NE(review, nullptr);
        // Kept to be compared with the selection after the split.
        const ActivitySegment* reviewed = state.selectedActivitySegment();
        EXPECT_TRUE(review->splitButton()->isEnabled());
        // The review's stock buttons: the dark bevel is measured row by row; the light one is
        // near enough flat to be measured as one surface.
        const TestSupport::ContrastWalk reviewWalk =
            saveReadable(window.get(), QStringLiteral("segment-review"), scheme);
        if (scheme == DesignSystem::ColorScheme::dark) {
            // Zero would mean the walk passed over the bevelled buttons, and its empty findings
            // would then say nothing about them.
            EXPECT_GT(reviewWalk.shadedLabels, 0) << "the review's bevel buttons are not measured";
        }

        // A real mouse click, so the button has to be reachable on screen and not merely enabled.
        QTest::mouseClick(review->splitButton(), Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_NE(state.selectedActivitySegment(), reviewed) << "the second piece is selected";
        EXPECT_EQ(review->review().operationMessage(), "Segmento dividido.");
        save(window.get(), QStringLiteral("split"), scheme);
    }
}

} // namespace

// A split redraws the segment's rows: a screen reader reads each of them as soon as the split
// returns, not a turn later.
TEST_F(ActivityScreensWindowTest, ASplitSegmentsRowsAreReadAsSoonAsTheSplitReturns)
{
    ASSERT_EQ(DemoDataSeeding(store.context()).seedDemoData().saveErrorMessage, std::nullopt);
    ActivityWindows::storeHours(Platform::UserDefaults::standard(), 168);
    window->state().navigateFromSidebar(TaskFilter(ActivityPages::activity));
    QCoreApplication::processEvents();
    const QList<ActivityAppCard> groups =
        window->activityScreens()->activityPage()->page().appCards();
    ASSERT_FALSE(groups.isEmpty());
    ActivitySegmentDetailView* review = reviewLastFinishedSegment(groups.first());
    ASSERT_NE(review, nullptr);

    // Stays empty until the review's first change, which tells "never redrawn" apart from "redrawn
    // with nothing to read".
    std::optional<QStringList> read;
    QStringList rows;
    // Connected after the view's own, so it reads what the redraw left.
    QObject::connect(&review->review(), &SegmentReviewModel::changed, review, [&] {
        // Only the first change counts. Taking a later one would let rows that became readable
        // late pass as if they had been there at once.
        if (read)
            return;
        read = KeyboardOrder::readNames(review);
        // Label and value are added separately, so each row gives two names to look for.
        for (const auto& [label, value] : review->review().segmentRows())
            rows << label << value;
    });
    // click() runs its handlers before it returns and no events are run afterwards, so both lists
    // are filled by this call or not at all.
    review->splitButton()->click();
    ASSERT_TRUE(read);
    // Without rows the loop below would check nothing and still pass.
    ASSERT_FALSE(rows.isEmpty());
    for (const QString& row : rows)
        EXPECT_TRUE(read->contains(row)) << row.toStdString();
}

// Opening a session from the app's detail replaces that detail while the session list's own
// click or key is still being handled: the detail goes only once that has returned.
TEST_F(ActivityScreensWindowTest, ASessionOpenedFromTheAppDetailReplacesItOnceTheOpeningReturns)
{
    ASSERT_EQ(DemoDataSeeding(store.context()).seedDemoData().saveErrorMessage, std::nullopt);
    ActivityWindows::storeHours(Platform::UserDefaults::standard(), 168);
    window->state().navigateFromSidebar(TaskFilter(ActivityPages::activity));
    QCoreApplication::processEvents();
    ActivityScreenProvider& host = *window->activityScreens();
    const QList<ActivityAppCard> groups = host.activityPage()->page().appCards();
    ASSERT_FALSE(groups.isEmpty());

    // Clicks the first session of the first card, in the middle of its width and 8 pixels below
    // its top, where its title is. A session rectangle starting at x 12, 400 wide, with its top at
    // 60, is clicked at (212, 68). The click goes to the viewport because visualRect is in its
    // coordinates.
    const auto clickSessionTitle = [](QListView& sessions) {
        const QRectF session = ActivitySessionGroupDelegate::sessionRect(
            QRectF(sessions.visualRect(sessions.model()->index(0, 0))), false, 0);
        QTest::mouseClick(sessions.viewport(), Qt::LeftButton, {},
                          QPoint(int(session.center().x()), int(session.top() + 8)));
    };
    // The card has to be the current one before Return is sent, as the key acts on the current
    // index; it goes to the view, which holds the focus.
    const auto pressReturnOnCard = [](QListView& sessions) {
        sessions.setFocus();
        sessions.setCurrentIndex(sessions.model()->index(0, 0));
        QTest::keyClick(&sessions, Qt::Key_Return);
    };
    const std::vector<std::pair<const char*, std::function<void(QListView&)>>> openings{
        {"a click on the session", clickSessionTitle}, {"Return on its card", pressReturnOnCard}};
    for (const auto& [name, open] : openings) {
        SCOPED_TRACE(name);
        // Clears the review left by the previous way of opening, so each one starts from the app's
        // detail.
        window->state().clearDetailSelection();
        host.activityPage()->page().select(groups.first());
        QCoreApplication::processEvents();
        // A QPointer turns null when the widget is deleted, so the old detail can be asked about
        // at the end without touching freed memory.
        const QPointer<ActivityAppDetailView> app =
            dynamic_cast<ActivityAppDetailView*>(host.shownDetail());
        ASSERT_FALSE(app.isNull());
        // Without a first card there would be no rectangle to click and no index to press Return
        // on.
        ASSERT_TRUE(app->sessions()->model()->index(0, 0).isValid());

        // The two flags record when the detail is destroyed: during the opening call it sets
        // goneWhileOpening, while a deletion after opening has been turned off leaves it false.
        bool opening = true;
        bool goneWhileOpening = false;
        // The handler refers to locals of this pass; the deletion is expected before the pass
        // ends, in the events delivered below.
        QObject::connect(app, &QObject::destroyed,
                         [&] { goneWhileOpening = goneWhileOpening || opening; });
        open(*app->sessions());
        opening = false;

        EXPECT_FALSE(goneWhileOpening) << "the detail whose list opened outlives the opening";
        // The review is already the shown detail when the opening returns, although the replaced
        // one still exists.
        EXPECT_NE(qobject_cast<ActivitySegmentDetailView*>(host.shownDetail()), nullptr);
        // Lets the postponed deletion happen; without it the old detail would still be alive at
        // the next check.
        TestSupport::deliverPostedEvents();
        EXPECT_TRUE(app.isNull()) << "the replaced detail goes after";
    }
}

TEST_F(ActivityScreensWindowTest, TheActivityPageShowsWhatTheTrackerSawAndAsksForPageReading)
{
    ActivityScreenProvider& host = *window->activityScreens();
    window->state().navigateFromSidebar(TaskFilter(ActivityPages::activity));
    ActivityTimelinePageModel& activity = host.activityPage()->page();
    // The page reads the tracker when refreshed, so this is called after each change to what the
    // tracker answers.
    host.refreshActivityPage();
    EXPECT_EQ(activity.inputs().liveStatus, QStringLiteral("Rastreando: Firefox"));
    EXPECT_FALSE(activity.showsBrowserAutomationPrompt());

    tracker->denied = true;
    host.refreshActivityPage();
    ASSERT_TRUE(activity.showsBrowserAutomationPrompt());
    activity.openBrowserAutomationSettings();
    // The count runs from the fixture's start, so one also shows that refreshing the page and
    // showing the prompt asked for nothing by themselves.
    EXPECT_EQ(tracker->allowRequests, 1);
}

TEST_F(ActivityScreensWindowTest, TheActivityGridLinesUpAsManyCardsAsFitTheWidth)
{
    ASSERT_EQ(DemoDataSeeding(store.context()).seedDemoData().saveErrorMessage, std::nullopt);
    ActivityWindows::storeHours(Platform::UserDefaults::standard(), 168);
    window->state().navigateFromSidebar(TaskFilter(ActivityPages::activity));
    ActivityScreenProvider& host = *window->activityScreens();
    host.refreshActivityPage();
    const int groups = int(host.activityPage()->page().appCards().size());
    // With three cards or more, the number on the first line can differ between the narrow and
    // wide windows.
    ASSERT_GE(groups, 3);
    auto* cards = host.activityPage()->findChild<QListView*>();
    ASSERT_NE(cards, nullptr);
    // Cards are 300 to 520 points wide and 12 apart.
    for (const int width : {780, 1024, 1200, 1440, 1920}) {
        SCOPED_TRACE(width);
        window->resize(width, 700);
        QCoreApplication::processEvents();
        // Measured after the resize has been laid out, since the list gets only part of the
        // window's width.
        const int room = cards->viewport()->width();
        // A line of n cards at their narrowest takes 300n + 12(n - 1), or 312n - 12, so n is (room
        // + 12) / 312 rounded down: 924 fits three, 923 only two. At least one is expected even in
        // a narrower list, and never more than there are cards.
        const int fitting = std::min(groups, std::max(1, (room + 12) / 312));
        int onFirstLine = 0;
        for (int row = 0; row < cards->model()->rowCount(); ++row) {
            const QRect card = cards->visualRect(cards->model()->index(row, 0));
            EXPECT_LE(card.right(), room) << "card " << row << " is cut at the right";
            // A card belongs to the first line when its top is level with the first card's.
            if (card.top() == cards->visualRect(cards->model()->index(0, 0)).top())
                ++onFirstLine;
        }
        EXPECT_EQ(onFirstLine, fitting) << "the list is " << room << " wide";
        // All widths are checked, but pictures are saved for three of them, with the width in the
        // file name.
        if (width == 1024 || width == 1200 || width == 1920)
            for (const auto scheme :
                 {DesignSystem::ColorScheme::light, DesignSystem::ColorScheme::dark}) {
                window->setPalette(DesignSystem::appPalette(scheme));
                save(window.get(), QStringLiteral("grid-%1").arg(width), scheme);
            }
    }
}
