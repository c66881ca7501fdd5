// The dashboard hosted in a real main window on the sample workspace: it claims its sidebar
// destination, shows the progress line until the background calculation answers, follows the
// stored period, keeps its cards inside the window, reads its chart marks and context rows
// to a screen reader, opens its chart data, methodology and period card, and is rendered for today,
// the last 7 and the last 30 days in both appearances at three widths.
#include "ActivityScreens/ActivityPages.h"
#include "ActivityScreens/Dashboard/DashboardPageModel.h"
#include "ActivityScreens/Dashboard/DashboardStoreSegments.h"
#include "ActivityScreens/Dashboard/DashboardTexts.h"
#include "ActivityScreens/Demo/DemoDataSeeding.h"
#include "ActivityScreens/Widgets/Dashboard/DashboardCards.h"
#include "ActivityScreens/Widgets/Dashboard/DashboardChartData.h"
#include "ActivityScreens/Widgets/Dashboard/DashboardCompositionCard.h"
#include "ActivityScreens/Widgets/Dashboard/DashboardContextCard.h"
#include "ActivityScreens/Widgets/Dashboard/DashboardContextRow.h"
#include "ActivityScreens/Widgets/Dashboard/DashboardMethodologyButton.h"
#include "ActivityScreens/Widgets/Dashboard/DashboardPopover.h"
#include "ActivityScreens/Widgets/Dashboard/DashboardScreenProvider.h"
#include "ActivityScreens/Widgets/Dashboard/DashboardStatusCard.h"
#include "ActivityScreens/Widgets/Dashboard/DashboardTrendCard.h"
#include "ActivityScreens/Widgets/Dashboard/DashboardTrendChart.h"
#include "ActivityScreens/Widgets/Dashboard/DashboardView.h"
#include "App/MainWindow/MainWindowState.h"
#include "App/Navigation/AppNavigator.h"
#include "App/Services/AppRuntimeServices.h"
#include "App/Services/QuickCaptureHotkey.h"
#include "App/Widgets/MainWindow.h"
#include "App/Widgets/PlaceholderPage.h"
#include "ContrastProbe.h"
#include "DesignSystem/Controls/AppDateRangeCalendar.h"
#include "DesignSystem/Controls/AppDateRangePicker.h"
#include "DesignSystem/Controls/AppIconButton.h"
#include "DesignSystem/Controls/AppModalPopover.h"
#include "DesignSystem/Controls/StyledButton.h"
#include "DesignSystem/Fields/AppTaskFieldControls.h"
#include "DesignSystem/Theme/AppPalette.h"
#include "FakeMeetingSubmission.h"
#include "Integrations/Services/ConnectedServices.h"
#include "KeyboardOrder.h"
#include "Model/Activity/ActivitySegment.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/ProcessFlags.h"
#include "Platform/Core/Result.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Platform/LanguageModel/UnavailableLanguageModel.h"
#include "Platform/Notifications/RecordingNotificationCenter.h"
#include "Platform/Store/ReadOnlyConnection.h"
#include "TestStore.h"
#include "TestWait.h"
#include "UnnamedFocusStops.h"
#include "WindowTest.h"

#include "ScreenRenders.h"
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Shared steps for the dashboard tests, without a window of its own: each derived fixture makes
// the window in its constructor, because one of them has to store a period and seed the sample
// first. The helpers that use the window rely on that having happened.
class DashboardWindowParts : public TestSupport::WindowTest {
protected:
    // The assertion lives in a void helper because a constructor cannot hold one: it leaves by
    // returning a value-less failure. A failure here ends this helper and not its caller.
    void seedSample()
    {
        ASSERT_EQ(DemoDataSeeding(store.context()).seedDemoData().saveErrorMessage, std::nullopt);
    }

    // Goes the way a click in the sidebar goes and returns the dashboard that is visible after one
    // round of events, or null when none is. The figures may still be on their way, so a caller
    // that reads them waits with waitForMetrics first.
    DashboardView* openDashboard()
    {
        window->state().navigateFromSidebar(TaskFilter(ActivityPages::dashboard));
        QCoreApplication::processEvents();
        for (DashboardView* view : window->findChildren<DashboardView*>())
            if (view->isVisible())
                return view;
        return nullptr;
    }

    // Until the result is shown and the page has laid it out.
    static bool waitForMetrics(DashboardView& view)
    {
        // The phase is awaited before the layout, since the cards' wanted height depends on the
        // figures they show. Each of the two waits has the full patience to itself, and the second
        // is skipped when the first runs out.
        return TestSupport::waitFor(
                   [&] { return view.page().phase() == DashboardPageModel::Phase::showing; },
                   TestSupport::patienceMs) &&
               settled(view);
    }
    // The page has given the cards the height they ask for.
    static bool settled(DashboardView& view)
    {
        return TestSupport::waitFor(
            [&] {
                // The wanted height is asked for the cards' present width, so after a resize this
                // stays false until the page has answered the new width. More height than wanted
                // also counts as settled.
                const DashboardCards& cards = *view.cards();
                return cards.height() >= cards.heightForWidth(cards.width());
            },
            TestSupport::patienceMs);
    }

    // The sample's week counted, with the chart's data opened from its button.
    DashboardView* openChartData()
    {
        // This helper returns a pointer, and gtest's fatal assertions need a void function, so it
        // records the failure itself and returns null. Callers must check for null before they go
        // on.
        seedSample();
        DashboardView* view = openDashboard();
        if (!view || !waitForMetrics(*view)) {
            ADD_FAILURE() << "the sample's week is not counted";
            return nullptr;
        }
        view->trend()->chartDataButton()->click();
        QCoreApplication::processEvents();
        if (!view->trend()->chartData()) {
            ADD_FAILURE() << "the chart's data did not open";
            return nullptr;
        }
        return view;
    }

    // Ten minutes of a new app after the sample's last segment, saved.
    void saveSegmentAfterTheSample()
    {
        ActivitySegment::Fields fields;
        // With the clock at 10:20:00 the segment runs from 10:06:00 to 10:16:00: 840 seconds back,
        // then 600 forward. It ends four minutes before now, so none of it is cut off at the
        // present, and the tests can expect exactly 600 more seconds. The duration below is the
        // same span in milliseconds and has to change with it.
        fields.startedAt = store.context().clock().now().addSecs(-840);
        fields.endedAt = fields.startedAt.addSecs(600);
        fields.durationMilliseconds = 600'000;
        fields.appBundleId = QStringLiteral("org.example.Novo");
        fields.appName = QStringLiteral("Novo");
        // The context takes ownership of the segment; the save that follows is what the page and a
        // read-only connection get to see.
        store.context().insert(std::make_unique<ActivitySegment>(fields));
        ASSERT_TRUE(store.context().save());
    }

    void setPeriod(AppDateRangePreset preset)
    {
        // Writes the choice where the page looks for its period and does not touch the page
        // itself. A test that calls this with the page open therefore also checks that the page
        // hears of the stored change.
        Platform::UserDefaults::standard().setString(DashboardPageModel::rangeKey,
                                                     AppDateRange::preset(preset).encoded());
    }
};

class DashboardWindowTest : public DashboardWindowParts {
protected:
    // The window starts over a store without the sample; tests that need figures seed it
    // afterwards and then open the page.
    DashboardWindowTest() { window = shownWindow(); }
};

// A home that chose a period before, or a fresh one that chose none (nothing stored).
struct ReadAheadHome {
    // Becomes the last part of the test's name, so it may hold letters, digits and underscores but
    // no spaces or dashes.
    const char* name;
    // Empty means that nothing is written to the defaults, and the page is then expected to open
    // on the last seven days.
    std::optional<AppDateRangePreset> chosen;
};

// A window started over the sample in such a home.
class DashboardReadAheadTest : public DashboardWindowParts,
                               public ::testing::WithParamInterface<ReadAheadHome> {
protected:
    DashboardReadAheadTest()
    {
        // The period and the sample must be in place before the window is made, because the
        // window's start sets off the read ahead. Made earlier, the window would read another
        // period or a store without the sample.
        if (GetParam().chosen)
            setPeriod(*GetParam().chosen);
        seedSample();
        window = shownWindow();
    }

    // Until the start's read ahead has ended, before any page.
    void waitForTheReadAhead()
    {
        // Call this inside ASSERT_NO_FATAL_FAILURE: a fatal assertion here returns to the test,
        // which would otherwise carry on without a finished read.
        auto* provider = window->screens().find<DashboardScreenProvider>();
        ASSERT_NE(provider, nullptr);
        // The result count is polled because QFuture's result() blocks until there is a result.
        // Once the count is one, the next line can read it without stopping the event loop.
        ASSERT_TRUE(TestSupport::waitFor(
            [&] { return provider->readAheadRead().resultCount() == 1; }, TestSupport::patienceMs));
        EXPECT_TRUE(provider->readAheadRead().result()) << "the period is kept";
        EXPECT_EQ(provider->page(), nullptr) << "before any page";
    }

    // What a fresh read of the store gives for the page's request now.
    DashboardMetrics freshMetrics(const DashboardView& view)
    {
        // Starts from the page's own input, so the period, the minute and the calendar are the
        // same on both sides and only the segments are read anew. A difference from the page's
        // figures then comes from the segments it counted. Call it again after each save, as it
        // describes the store at the time of the call.
        DashboardInput fresh = view.page().input();
        auto reader = store.context().openReadOnlyConnection();
        EXPECT_TRUE(reader.ok());
        const auto span = fresh.period.interval(fresh.now, fresh.calendar);
        // The read stops at the earlier of the period's end and the page's minute. For a period of
        // today seen at 10:20, that is 10:20 and not the end of the day.
        fresh.segments = DashboardStoreSegments::read(*std::move(reader).value(), span.start,
                                                      std::min(span.end, fresh.now))
                             .value();
        return DashboardMetrics::make(fresh).value();
    }
};

// Every card lies inside the cards area, and the area inside the page.
void expectCardsInside(const DashboardView& view)
{
    // The area's rect and its direct children's geometry share one coordinate system, the area's
    // own, so they compare without mapping. Deeper children are left out because their geometry is
    // relative to their own parents.
    const QRect area = view.cards()->rect();
    for (const QWidget* card : view.cards()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        SCOPED_TRACE(card->metaObject()->className());
        EXPECT_TRUE(area.contains(card->geometry()))
            << "a card is cut: " << card->geometry().height() << " at " << card->geometry().y()
            << " in " << area.height();
    }
    EXPECT_LE(view.cards()->width(), view.width()) << "no sideways scrolling of the page";
}

// The places come in the order of the area's children, so two lists compare card by card as long
// as no card is added, removed or restacked in between.
QList<QRect> cardPlaces(const DashboardView& view)
{
    QList<QRect> places;
    for (const QWidget* card : view.cards()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        places.append(card->geometry());
    return places;
}

} // namespace

TEST_F(DashboardWindowTest, ClaimsTheDestinationAndShowsTheSamplesWeek)
{
    seedSample();
    DashboardView* view = openDashboard();
    // The dashboard has to be there and the window's ordinary content page hidden, which together
    // show that the destination was claimed and not merely drawn over.
    ASSERT_NE(view, nullptr) << "the dashboard is no placeholder";
    EXPECT_FALSE(window->contentPage()->isVisible());
    ASSERT_TRUE(waitForMetrics(*view));
    EXPECT_FALSE(view->loadingPanel()->isVisible());
    EXPECT_TRUE(view->content()->isVisible());
    const DashboardMetrics& metrics = *view->page().metrics();
    EXPECT_GT(metrics.seconds, 0) << "the sample's segments count";
    // Nothing is stored in this test, so the page uses its default of seven days and makes one
    // bucket per day. This is also why the trend's title speaks of days; for today alone it speaks
    // of hours.
    EXPECT_EQ(metrics.buckets.size(), 7);
    EXPECT_EQ(view->trend()->titleText(), QStringLiteral("Registro por dia"));
    EXPECT_FALSE(view->trend()->showsEmptyState());
    EXPECT_TRUE(view->status()->currentText().startsWith(QStringLiteral("Agora: ")));
    EXPECT_FALSE(view->context()->rows().isEmpty());
    EXPECT_TRUE(view->coverageText().startsWith(
        QStringLiteral("Registros locais disponíveis no intervalo")));
    expectCardsInside(*view);
}

TEST_F(DashboardWindowTest, FollowsTheStoredPeriodFromLoadingToItsHours)
{
    seedSample();
    DashboardView* view = openDashboard();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(waitForMetrics(*view));
    // Opened beforehand so that the change of period has something to close.
    view->page().setShowsChartData(true);
    std::optional<DashboardPageModel::Phase> firstPhase;
    // Both flags start at the opposite of what is expected below, so a change that is never
    // announced fails the test instead of passing it by default.
    bool loadingShown = false;
    bool chartDataShown = true;
    QObject::connect(&view->page(), &DashboardPageModel::changed, view, [&] {
        // Keeps the state at the first announcement alone. The finished calculation announces
        // itself too, and would otherwise overwrite the loading phase this test is about.
        if (firstPhase)
            return;
        firstPhase = view->page().phase();
        loadingShown = view->loadingPanel()->isVisible();
        chartDataShown = view->page().showsChartData();
    });
    setPeriod(AppDateRangePreset::today);
    // No events are processed between storing the period and this check, so the page must have
    // gone back to loading within the call that stored it.
    EXPECT_EQ(firstPhase, DashboardPageModel::Phase::loading)
        << "a new period starts from the progress line";
    EXPECT_TRUE(loadingShown);
    EXPECT_FALSE(chartDataShown) << "and closes the chart data";
    ASSERT_TRUE(waitForMetrics(*view));
    EXPECT_EQ(view->trend()->titleText(), QStringLiteral("Registro por hora"));
}

TEST_F(DashboardWindowTest, ASavedSegmentIsCountedWithoutLeavingThePage)
{
    seedSample();
    DashboardView* view = openDashboard();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(waitForMetrics(*view));
    const double before = view->page().metrics()->seconds;
    saveSegmentAfterTheSample();
    EXPECT_EQ(view->page().phase(), DashboardPageModel::Phase::showing)
        << "the same period keeps its result while it recalculates";
    // Waiting for the phase would prove nothing here, as it stays at showing with the old figures.
    // The growing total is the sign that the new calculation has arrived.
    ASSERT_TRUE(TestSupport::waitFor([&] { return view->page().metrics()->seconds > before; },
                                     TestSupport::patienceMs));
    // The whole segment of 600 seconds is added, no more and no less; the small tolerance is for
    // floating-point sums.
    EXPECT_NEAR(view->page().metrics()->seconds - before, 600, 1e-6);
}

// The start reads the period the page opens on ahead, before the page exists; the first opening
// after saves of a segment, a task's title and a deletion gives exactly what a fresh read gives.
TEST_P(DashboardReadAheadTest, TheStartReadsThePagesPeriodAheadAndTheFirstOpeningIsCurrent)
{
    ASSERT_NO_FATAL_FAILURE(waitForTheReadAhead());

    saveSegmentAfterTheSample();
    const QList<ActivitySegment*> segments = store.context().fetch<ActivitySegment>();
    // Finds a segment that belongs to a task, because the new title can be seen in the task times
    // only through a segment that is counted for it.
    const auto withTask = std::find_if(segments.cbegin(), segments.cend(),
                                       [](const ActivitySegment* s) { return s->task(); });
    ASSERT_NE(withTask, segments.cend());
    (*withTask)->task()->setTitle(QStringLiteral("Tarefa renomeada"));
    // Removes the last segment, or the first when the last is the one with the renamed task. The
    // segment chosen above thus survives, and the check for the new title below has something to
    // find.
    store.context().remove(segments.back() == *withTask ? segments.front() : segments.back());
    // The new title and the deletion go into one save, after the earlier save of the new segment,
    // so the result read ahead is out of date in three ways when the page opens.
    ASSERT_TRUE(store.context().save());

    DashboardView* view = openDashboard();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(waitForMetrics(*view));
    const DashboardMetrics& shown = *view->page().metrics();
    // The whole metrics are compared, so an old result shown for any of the three changes fails
    // here. The title is then looked for by itself, in case both sides had missed it alike.
    EXPECT_EQ(shown, freshMetrics(*view));
    EXPECT_TRUE(std::any_of(shown.taskTimes.cbegin(), shown.taskTimes.cend(),
                            [](const DashboardMetrics::AppTime& task) {
                                return task.name == QStringLiteral("Tarefa renomeada");
                            }));
    EXPECT_EQ(view->page().input().period,
              AppDateRange::preset(GetParam().chosen.value_or(AppDateRangePreset::last7Days)))
        << "the period read ahead is the one the page opened on";
}

// With nothing saved since the start, in the same minute, the first opening shows what a fresh
// read gives, and a segment saved after it is counted.
TEST_P(DashboardReadAheadTest, WithNothingSavedTheFirstOpeningIsCurrentAndASaveIsCounted)
{
    ASSERT_NO_FATAL_FAILURE(waitForTheReadAhead());
    DashboardView* view = openDashboard();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(waitForMetrics(*view));
    EXPECT_EQ(*view->page().metrics(), freshMetrics(*view));

    const double before = view->page().metrics()->seconds;
    saveSegmentAfterTheSample();
    ASSERT_TRUE(TestSupport::waitFor([&] { return view->page().metrics()->seconds > before; },
                                     TestSupport::patienceMs));
    EXPECT_NEAR(view->page().metrics()->seconds - before, 600, 1e-6);
    // The fresh read is made again because the store now holds one more segment; the comparison
    // above was with the store before that save.
    EXPECT_EQ(*view->page().metrics(), freshMetrics(*view));
}

// Opened a minute after the read ahead, with nothing saved, the page counts its own minute.
TEST_P(DashboardReadAheadTest, AMinuteLaterTheFirstOpeningCountsItsOwnMinute)
{
    ASSERT_NO_FATAL_FAILURE(waitForTheReadAhead());
    const QDateTime readAt = DashboardInput::wholeMinute(fixedClock.now());
    // Sixty seconds move the whole minute by exactly one, whatever the seconds were: 10:20:30 and
    // 10:21:30 lie in neighbouring minutes. The page's minute can therefore be compared exactly
    // with the one of the read ahead.
    fixedClock.advance(60);
    DashboardView* view = openDashboard();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(waitForMetrics(*view));
    EXPECT_EQ(view->page().input().now, readAt.addSecs(60));
    EXPECT_EQ(*view->page().metrics(), freshMetrics(*view));
}

// Runs every read-ahead test twice, once for a home with thirty days stored and once for one with
// nothing stored, and names each run after its home.
INSTANTIATE_TEST_SUITE_P(Homes, DashboardReadAheadTest,
                         ::testing::Values(ReadAheadHome{"ChoseTheLast30Days",
                                                         AppDateRangePreset::last30Days},
                                           ReadAheadHome{"Fresh", std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DashboardWindowTest, ReadsTheChartAndTheContextRowsToAScreenReader)
{
    seedSample();
    DashboardView* view = openDashboard();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(waitForMetrics(*view));

    QAccessibleInterface* chart = QAccessible::queryAccessibleInterface(view->trend()->chart());
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->role(), QAccessible::Chart);
    EXPECT_EQ(chart->text(QAccessible::Name),
              QStringLiteral("Tempo observado por intervalo, em minutos"));
    // Seven days with two marks each make 14 children, and day n, counted from zero, has its
    // attributed mark at 2n and its unattributed one at 2n + 1. The last day is n = 6, hence
    // children 12 and 13 below.
    ASSERT_EQ(chart->childCount(), 14) << "two marks per day";
    const DashboardMetrics::Bucket& last = view->page().metrics()->buckets.last();
    QAccessibleInterface* unattributed = chart->child(13);
    EXPECT_TRUE(unattributed->text(QAccessible::Name).endsWith(QStringLiteral(", sem atribuição")));
    // The unattributed time is the rest of the day's total: 3,600 seconds with 1,500 assigned
    // leave 2,100. The lower bound of zero keeps a rounding excess in the assigned time from
    // giving a negative duration.
    EXPECT_EQ(unattributed->text(QAccessible::Value),
              DashboardTexts::duration(std::max(last.seconds - last.assignedSeconds, 0.0)));
    EXPECT_TRUE(chart->child(12)->text(QAccessible::Name).endsWith(QStringLiteral(", atribuído")));

    view->trend()->chart()->setFocus();
    // End goes to the last of the seven days, which has index 6, and Left steps back one to 5. The
    // focus is set first so that the chart is in the state a keyboard user would reach it in.
    QTest::keyClick(view->trend()->chart(), Qt::Key_End);
    EXPECT_EQ(view->trend()->chart()->currentBucket(), 6) << "the keyboard walks the days";
    QTest::keyClick(view->trend()->chart(), Qt::Key_Left);
    EXPECT_EQ(view->trend()->chart()->currentBucket(), 5);

    QAccessibleInterface* ring = QAccessible::queryAccessibleInterface(view->composition()->ring());
    EXPECT_EQ(ring->text(QAccessible::Name), QStringLiteral("Tempo observado"));
    EXPECT_EQ(ring->text(QAccessible::Value),
              DashboardTexts::duration(view->page().metrics()->seconds));

    DashboardContextRow* row = view->context()->rows().first();
    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(row);
    EXPECT_EQ(button->role(), QAccessible::Button);
    EXPECT_EQ(button->text(QAccessible::Name), row->accessibleLabel());
    EXPECT_EQ(button->text(QAccessible::Value), QStringLiteral("Recolhido"));
    EXPECT_EQ(button->text(QAccessible::Help),
              QStringLiteral("Mostrar ou ocultar durações por aplicativo"));
    // Cells are checked just for a row shown as a matrix; for another kind of row this part is
    // passed over.
    if (row->isMatrix()) {
        ASSERT_GT(button->childCount(), 0);
        EXPECT_EQ(button->child(0)->role(), QAccessible::Cell);
    }
    row->setFocus();
    QTest::keyClick(row, Qt::Key_Space);
    QCoreApplication::processEvents();
    ASSERT_NE(view->context()->detail(), nullptr) << "the keyboard opens the detail";
    // The row is fetched again after the detail opens, so the test does not depend on the earlier
    // widget still being there. The focus must be on the row that is in the list now.
    DashboardContextRow* reopened = view->context()->rows().first();
    EXPECT_EQ(QAccessible::queryAccessibleInterface(reopened)->text(QAccessible::Value),
              QStringLiteral("Expandido"));
    EXPECT_EQ(QApplication::focusWidget(), reopened) << "the keyboard stays on the row it opened";
    QTest::keyClick(reopened, Qt::Key_Space);
    QCoreApplication::processEvents();
    EXPECT_EQ(view->context()->detail(), nullptr) << "pressed again, the detail closes";
    EXPECT_EQ(QApplication::focusWidget(), view->context()->rows().first());
}

TEST_F(DashboardWindowTest, OpensTheChartDataAndTheMethodologyFromTheirButtons)
{
    DashboardView* view = openChartData();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->page().showsChartData());
    // One block of text for each of the seven days, as many as the chart has buckets.
    EXPECT_EQ(view->trend()->chartData()->blockTexts().size(), 7);
    EXPECT_TRUE(view->trend()->chartDataButton()->options().isSelected);
    // The same button closes what it opened, and the page's flag has to follow.
    view->trend()->chartDataButton()->click();
    QCoreApplication::processEvents();
    EXPECT_FALSE(view->page().showsChartData());

    // The flags are set directly here because this loop is for the pictures; the buttons are tried
    // before and after it. Each card is closed before the next opens, so the two do not overlap or
    // take the focus from each other.
    for (const auto scheme : {DesignSystem::ColorScheme::light, DesignSystem::ColorScheme::dark}) {
        const char* appearance = scheme == DesignSystem::ColorScheme::dark ? "dark" : "light";
        window->setPalette(DesignSystem::appPalette(scheme));
        view->page().setShowsChartData(true);
        QCoreApplication::processEvents();
        ASSERT_NE(view->trend()->chartData(), nullptr);
        TestSupport::saveScreenRender(
            *view->trend()->chartData()->window(),
            QStringLiteral("dashboard-chart-data-%1.png").arg(QLatin1String(appearance)));
        view->page().setShowsChartData(false);
        view->methodology()->setShowsMethodology(true);
        QCoreApplication::processEvents();
        TestSupport::saveScreenRender(
            *view->methodology()->popover(),
            QStringLiteral("dashboard-methodology-%1.png").arg(QLatin1String(appearance)));
        view->methodology()->setShowsMethodology(false);
        QCoreApplication::processEvents();
    }

    view->methodology()->button()->click();
    QCoreApplication::processEvents();
    ASSERT_TRUE(view->methodology()->showsMethodology());
    EXPECT_EQ(view->methodology()->popover()->width(),
              DashboardMethodologyButton::popoverWidth(view->width()));
    // Closes the popover itself and leaves the flag alone, as a dismissal by the user would. The
    // flag and the button's selected look must both follow, or the next click would try to close a
    // card that is already gone.
    view->methodology()->popover()->close();
    QCoreApplication::processEvents();
    EXPECT_FALSE(view->methodology()->showsMethodology()) << "a dismissal writes the flag back";
    EXPECT_FALSE(view->methodology()->button()->options().isSelected);
}

// The chart's data, opened from its button once the week is counted, takes the keyboard, keeps
// Tab inside and names every place Tab stops at.
TEST_F(DashboardWindowTest, TheChartDataNamesEveryTabStop)
{
    DashboardView* view = openChartData();
    ASSERT_NE(view, nullptr);
    // The check is given the chart data's window, which is the popover that holds it, so stops
    // outside the content but within the popover count as well.
    const QStringList faults =
        TestSupport::keyboardFaultsOfOpened(view->trend()->chartData()->window());
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

// New figures replace the open chart data's content: the keyboard lands on its first control and
// Tab and a screen reader reach the new controls as soon as the figures are drawn.
TEST_F(DashboardWindowTest, TheOpenChartDataKeepsTheKeyboardOnItsNewContentAtOnce)
{
    DashboardView* view = openChartData();
    ASSERT_NE(view, nullptr);
    // Kept for its address, to tell the new content from the old; it is not used as an object once
    // the segment is saved. The popover around it is expected to stay the same.
    DashboardChartData* opened = view->trend()->chartData();
    QWidget* popover = opened->window();

    struct Seen {
        QStringList read;
        QWidget* focus = nullptr;
    };
    // Filled once, inside the change signal itself, so it records the order and the focus before
    // any further event can repair them.
    std::optional<Seen> seen;
    // Connected after the page's cards, so it sees what the new figures left.
    QObject::connect(&view->page(), &DashboardPageModel::changed, view, [&] {
        DashboardChartData* shown = view->trend()->chartData();
        // Earlier announcements may still show the old content, so this waits for the first one at
        // which a different chart data widget is in place.
        if (!seen && shown && shown != opened)
            seen = Seen{KeyboardOrder::readingOrder(popover), QApplication::focusWidget()};
    });
    saveSegmentAfterTheSample();
    ASSERT_TRUE(TestSupport::waitFor([&] { return seen.has_value(); }, TestSupport::patienceMs));
    ASSERT_NE(seen->focus, nullptr);
    EXPECT_NE(seen->focus, popover) << "the keyboard is on the popover, not on a control";
    EXPECT_TRUE(view->trend()->chartData()->isAncestorOf(seen->focus) ||
                popover->isAncestorOf(seen->focus));
    QCoreApplication::processEvents();
    const QStringList settled = KeyboardOrder::readingOrder(popover);
    EXPECT_FALSE(settled.isEmpty());
    // The order read at the signal must equal the order after events have run. A difference would
    // mean that for a moment Tab or a screen reader met controls in another order, or none.
    EXPECT_EQ(KeyboardOrder::lines(seen->read), KeyboardOrder::lines(settled));
}

TEST_F(DashboardWindowTest, RendersTheSamplesPeriodsInBothAppearancesAndThreeWidths)
{
    seedSample();
    DashboardView* view = openDashboard();
    ASSERT_NE(view, nullptr);
    // Three periods, two appearances and three widths give 18 pictures. Today comes first, so that
    // each stored period differs from the one before it, the default of seven days included, and
    // each one makes the page calculate again.
    const std::pair<AppDateRangePreset, const char*> periods[] = {
        {AppDateRangePreset::today, "today"},
        {AppDateRangePreset::last7Days, "last7"},
        {AppDateRangePreset::last30Days, "last30"},
    };
    for (const auto& [preset, name] : periods) {
        setPeriod(preset);
        ASSERT_TRUE(waitForMetrics(*view));
        for (const auto scheme :
             {DesignSystem::ColorScheme::light, DesignSystem::ColorScheme::dark}) {
            window->setPalette(DesignSystem::appPalette(scheme));
            for (const int width : {700, 1100, 1920}) {
                window->resize(width, 1000);
                QCoreApplication::processEvents();
                // A new palette or width changes the layout and not the figures, so it is enough
                // to wait for the cards' height.
                ASSERT_TRUE(settled(*view));
                const QString file =
                    QStringLiteral("dashboard-%1-%2-%3.png")
                        .arg(QLatin1String(name),
                             scheme == DesignSystem::ColorScheme::dark ? "dark" : "light")
                        .arg(width);
                SCOPED_TRACE(file.toStdString());
                expectCardsInside(*view);
                TestSupport::saveScreenRender(*window, file);
                const QStringList found = TestSupport::lowContrast(view).findings;
                EXPECT_TRUE(found.isEmpty()) << found.join(u'\n').toStdString();
            }
        }
    }
}

// A month's chart scrolls at 1,100 points and fits at 1,920: its card is as tall as the chart
// it shows as soon as the page has settled, not a few event turns later.
TEST_F(DashboardWindowTest, TheCardsTakeTheHeightOfTheirNewWidthAtOnce)
{
    seedSample();
    // Stored before the page opens, so the month is the first thing it shows and no change of
    // period plays a part in the heights.
    setPeriod(AppDateRangePreset::last30Days);
    DashboardView* view = openDashboard();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(waitForMetrics(*view));
    // Both widths come twice, so that 1,920 is reached from 1,100 and 1,100 from 1,920. A height
    // left over from the other width would show in either direction.
    for (const int width : {1100, 1920, 1100, 1920}) {
        SCOPED_TRACE(width);
        window->resize(width, 1000);
        QCoreApplication::processEvents();
        ASSERT_TRUE(settled(*view));
        const QList<QRect> settledPlaces = cardPlaces(*view);
        // Four more rounds of events give a late layout the chance to run; if one moves a card,
        // the places differ from those taken at once.
        for (int turn = 0; turn < 4; ++turn)
            QCoreApplication::processEvents();
        EXPECT_EQ(cardPlaces(*view), settledPlaces)
            << "a card kept the height of what it showed at the width before";
    }
}

TEST_F(DashboardWindowTest, ThePeriodFieldOpensItsCardOverThePageAndStoresTheChoice)
{
    seedSample();
    DashboardView* view = openDashboard();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(waitForMetrics(*view));
    AppDateRangePicker* picker = view->periodPicker();
    EXPECT_EQ(picker->fieldText(),
              AppDateRange::defaultValue().label(view->page().input().now,
                                                 view->page().input().calendar, true));
    // The order of the appearances matters: the light round leaves with Escape and chooses
    // nothing, and the dark one then picks thirty days. The range checked after the loop is the
    // dark round's choice.
    for (const auto scheme : {DesignSystem::ColorScheme::light, DesignSystem::ColorScheme::dark}) {
        const char* appearance = scheme == DesignSystem::ColorScheme::dark ? "dark" : "light";
        SCOPED_TRACE(appearance);
        window->setPalette(DesignSystem::appPalette(scheme));
        picker->field()->click();
        QCoreApplication::processEvents();
        ASSERT_NE(picker->popover(), nullptr);
        // The card's top-left corner is mapped into the window's coordinates, because its own
        // geometry is relative to its parent and could not be compared with the window's rect.
        const QRect card(picker->popover()->card()->mapTo(window.get(), QPoint()),
                         picker->popover()->card()->size());
        EXPECT_TRUE(window->rect().contains(card));
        TestSupport::saveScreenRender(
            *window,
            QStringLiteral("dashboard-period-picker-%1.png").arg(QLatin1String(appearance)));
        const QStringList found = TestSupport::lowContrast(picker->popover()->card()).findings;
        EXPECT_TRUE(found.isEmpty()) << found.join(u'\n').toStdString();
        if (scheme == DesignSystem::ColorScheme::dark) {
            // The preset's enum value serves as the index, so the buttons must stand in the order
            // of the enum. The click at 5, 5 is meant for the backdrop near its corner, away from
            // the card, and closes it.
            picker->calendarView()->presetButtons()[int(AppDateRangePreset::last30Days)]->click();
            QTest::mouseClick(picker->popover()->backdrop(), Qt::LeftButton, {}, QPoint(5, 5));
        } else {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        }
        QCoreApplication::processEvents();
        // Outside a running event loop, processEvents leaves objects given to deleteLater alive.
        // Sending the deferred deletions here lets the popover be gone before the check and before
        // the next round opens another.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(picker->popover(), nullptr);
    }
    EXPECT_EQ(view->page().range(), AppDateRange::preset(AppDateRangePreset::last30Days));
    // The range changes as soon as the choice is stored; the input is compared after the new
    // figures are shown, as it belongs to the calculation.
    ASSERT_TRUE(waitForMetrics(*view));
    EXPECT_EQ(view->page().input().period, AppDateRange::preset(AppDateRangePreset::last30Days))
        << "the page calculates the stored period";
}

// The period the page opens on is the window's clock's: the stored last seven days end on the
// clock's day, in the window and in a page made before any calculation was asked for.
TEST_F(DashboardWindowTest, OpensOnThePeriodOfTheWindowsClock)
{
    DashboardView* view = openDashboard();
    ASSERT_NE(view, nullptr);
    // Seven days counted with the clock's own day: 4 March to 10 March. No sample is needed, since
    // the label depends on the period and the clock alone.
    EXPECT_EQ(view->periodPicker()->fieldText(), QStringLiteral("04/03/26 – 10/03/26"));

    fixedClock.set(QDateTime(QDate(2026, 7, 1), QTime(9, 0)));
    // A model whose calculation would answer at once with nothing, and which is not asked for one
    // in this test. The view therefore has to take the day from the clock it is given: 1 July and
    // the six days before it start on 25 June. The model is declared before the view and so
    // outlives it.
    DashboardPageModel unasked(Platform::UserDefaults::standard(),
                               [](const DashboardInput&, const Platform::CancellationToken&) {
                                   return QtFuture::makeReadyFuture(
                                       std::optional<DashboardMetrics>());
                               });
    const DashboardView opened(unasked, store.context().clock());
    EXPECT_EQ(opened.periodPicker()->fieldText(), QStringLiteral("25/06/26 – 01/07/26"));
}
