// The "Reuniões e Eventos" screen in a window on the sample workspace, with a Google account
// played by a local server: its cards reach screen readers with their hints and act as a click
// does, the day and week open scrolled to their opening hour, and the day, week and month are
// drawn light and dark at 1024 and 1920 px, every text readable on its surface.
#include "ActivityScreens/Demo/DemoDataSeeding.h"
#include "App/MainWindow/MainWindowState.h"
#include "App/Navigation/AppNavigator.h"
#include "App/Services/AppRuntimeServices.h"
#include "App/Widgets/MainWindow.h"
#include "Calendar/CalendarPages.h"
#include "Calendar/Screen/CalendarCardContent.h"
#include "Calendar/Screen/CalendarDetailKinds.h"
#include "Calendar/Screen/CalendarPageModel.h"
#include "Calendar/Widgets/CalendarBanner.h"
#include "Calendar/Widgets/CalendarEventCardPopovers.h"
#include "Calendar/Widgets/CalendarEventDetailProvider.h"
#include "Calendar/Widgets/CalendarEventDetailView.h"
#include "Calendar/Widgets/CalendarGridView.h"
#include "Calendar/Widgets/CalendarScreenProvider.h"
#include "Calendar/Widgets/CalendarView.h"
#include "ContrastProbe.h"
#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Theme/AppPalette.h"
#include "FakeMeetingSubmission.h"
#include "Integrations/Google/GoogleTokenStore.h"
#include "Integrations/Services/ConnectedServices.h"
#include "LocalHttpServer.h"
#include "Model/Tasks/IssueTask.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/ProcessFlags.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Platform/Keychain/InMemoryKeychain.h"
#include "Platform/LanguageModel/UnavailableLanguageModel.h"
#include "Platform/Notifications/RecordingNotificationCenter.h"
#include "Screens/ScreenHost.h"
#include "TestStore.h"
#include "TestWait.h"
#include "UnnamedFocusStops.h"
#include "WindowTest.h"

#include "ScreenRenders.h"
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace calendarwindow {

// A working week of meetings around `now`: stand-ups, long titles, a declined one, an
// all-day event over two days and a crowded hour.
QByteArray events(const QDateTime& now)
{
    // Local midnight is the zero point for the day offsets, so day 0 is today on the user's
    // calendar, whatever the hour of `now`.
    const QDateTime today = QDateTime(now.toLocalTime().date(), QTime(0, 0));
    QJsonArray items;
    const auto add = [&](const QString& id, const QString& title, int day, int hour, int minute,
                         int minutes, bool declined = false) {
        // For example, day -1 at 16:00 is yesterday's midnight plus 57,600 seconds. The local time
        // is then written in UTC, which gives the server's text an explicit zone.
        const QDateTime start = today.addDays(day).addSecs(hour * 3600 + minute * 60);
        QJsonObject item{
            {"id", id},
            {"summary", title},
            {"start", QJsonObject{{"dateTime", start.toUTC().toString(Qt::ISODate)}}},
            {"end",
             QJsonObject{{"dateTime", start.addSecs(minutes * 60).toUTC().toString(Qt::ISODate)}}}};
        // The user's own answer is found through the attendee marked "self"; the event itself
        // carries no declined mark.
        if (declined)
            item["attendees"] = QJsonArray{QJsonObject{
                {"email", "ana@example.com"}, {"self", true}, {"responseStatus", "declined"}}};
        items.append(item);
    };
    // The offset by 3 turns days -3 to 3 into the ids daily0 to daily6, one for each day.
    for (int day = -3; day <= 3; ++day)
        add(QStringLiteral("daily%1").arg(day + 3), QStringLiteral("Daily da equipe"), day, 9, 0,
            15);
    // This and the next two overlap on purpose: 10:00 to 11:30, 10:30 to 11:00 and 10:45 to 11:15,
    // so all three share the quarter hour from 10:45.
    add("plan", "Planejamento trimestral com a diretoria e os líderes de produto", 0, 10, 0, 90);
    add("one", "1:1 com Bia", 0, 10, 30, 30);
    add("crowd", "Revisão de design", 0, 10, 45, 30);
    add("declined", "Almoço com fornecedores", 1, 12, 0, 60, true);
    add("retro", "Retrospectiva", -1, 16, 0, 60);
    add("client", "Apresentação ao cliente", 2, 14, 30, 60);
    // An all-day event has dates in place of times, and its end date is the first day after it.
    // Starting tomorrow and ending two days later, it covers tomorrow and the day after.
    const QDate first = today.date().addDays(1);
    items.append(
        QJsonObject{{"id", "offsite"},
                    {"summary", "Offsite da equipe"},
                    {"start", QJsonObject{{"date", first.toString(Qt::ISODate)}}},
                    {"end", QJsonObject{{"date", first.addDays(2).toString(Qt::ISODate)}}}});
    return QJsonDocument(QJsonObject{{"items", items}}).toJson(QJsonDocument::Compact);
}

// Every test starts with the window already shown, the account stored, the server's replies set
// and the sample tasks seeded. The page itself is opened by openCalendar(), which each test calls
// first.
class CalendarScreenWindowTest : public TestSupport::WindowTest {
protected:
    CalendarScreenWindowTest()
    {
        // The meetings are placed by the store's clock, the same one the calendar services get, so
        // they fall in the period that is shown as today.
        const QDateTime now = store.context().clock().now();
        // The replies are set before the window exists, so no early request can meet a server
        // without an answer.
        server.replyTo("/calendar/v3/users/me/calendarList", 200,
                       R"({"items":[{"id":"ana@example.com","summary":"Ana","primary":true}]})");
        // The path holds the calendar's id from the list above with its @ percent-encoded; if the
        // two drift apart, the events are never found.
        server.replyTo("/calendar/v3/calendars/ana%40example.com/events", 200, events(now));
        GoogleToken token{QStringLiteral("ya29"),
                          QStringLiteral("r"),
                          QStringLiteral("ana@example.com"),
                          now.addSecs(3600),
                          ConnectedAppFeature::calendar,
                          {}};
        // Saved to the keychain that calendarServices reads, and before the window opens, so the
        // account is already connected when the page looks for it.
        EXPECT_TRUE(GoogleTokenStore(keychain, GoogleToken::keychainService())
                        .save(token, ConnectedAppFeature::calendar, true));
        // The seeding supplies the scheduled tasks that the card test needs beside the meetings.
        // No error message means that the sample was saved.
        EXPECT_EQ(DemoDataSeeding(store.context()).seedDemoData().saveErrorMessage, std::nullopt);
        MainWindowServices withServer = services(calendarServices);
        // Both providers' endpoints lead to the local server, so the page's reads stay on this
        // machine.
        withServer.calendarSources = {server.baseUrl(),
                                      MicrosoftEndpoints{server.baseUrl(), server.baseUrl()}};
        window = shownWindow(withServer);
    }

    // Opens the agenda as a click in the sidebar would and returns its view once events are there.
    // It returns null when there is no view or the wait runs out, so callers must check before
    // using it.
    CalendarView* openCalendar()
    {
        window->state().navigateFromSidebar(TaskFilter(CalendarPages::agenda));
        QCoreApplication::processEvents();
        CalendarView* view = window->calendarScreens()->view();
        if (!view || !TestSupport::waitFor(
                         [&] {
                             // Not loading is no proof on its own, since it can also hold before
                             // anything was read; events must have arrived as well.
                             const CalendarPageModel& page = *window->calendarScreens()->model();
                             return !page.isLoading() && !page.loading().events().isEmpty();
                         },
                         TestSupport::patienceMs))
            return nullptr;
        return view;
    }

    // Declared before calendarServices, whose initializer already asks for its base URL; the same
    // holds for the keychain, whose address is passed on.
    TestSupport::LocalHttpServer server;
    Platform::InMemoryKeychain keychain;
    ConnectedServices calendarServices{{Platform::UserDefaults::standard(),
                                        store.context().clock(),
                                        &keychain,
                                        nullptr,
                                        nullptr,
                                        {},
                                        MicrosoftEndpoints{server.baseUrl(), server.baseUrl()}}};
};

TEST_F(CalendarScreenWindowTest, CardsReachScreenReadersAndActLikeAClick)
{
    CalendarView* view = openCalendar();
    ASSERT_NE(view, nullptr);
    CalendarPageModel& page = *window->calendarScreens()->model();
    // The week shows meetings and scheduled tasks side by side, and the test needs at least one
    // card of each.
    page.setDisplayMode(CalendarDisplayMode::week);
    QCoreApplication::processEvents();
    EXPECT_FALSE(view->banner()->isVisible());
    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(view->grid());
    ASSERT_NE(grid, nullptr);
    // The accessible children follow the order of the scene's cards, and the loop and the presses
    // below rely on it: child i stands for card i.
    ASSERT_EQ(grid->childCount(), view->grid()->scene().cards().size());
    // Each index ends as the last card of its kind; -1 means that none was drawn.
    int eventCard = -1;
    int taskCard = -1;
    for (int i = 0; i < grid->childCount(); ++i) {
        QAccessibleInterface* card = grid->child(i);
        const auto& drawn = view->grid()->scene().cards()[i];
        EXPECT_EQ(card->role(), QAccessible::Button);
        EXPECT_EQ(card->text(QAccessible::Name), drawn.title);
        EXPECT_EQ(card->text(QAccessible::Help),
                  drawn.isEvent() ? CalendarEventCardContent::hint : CalendarTaskCardContent::hint);
        (drawn.isEvent() ? eventCard : taskCard) = i;
    }
    ASSERT_GE(eventCard, 0);
    ASSERT_GE(taskCard, 0) << "the sample's scheduled tasks";

    // Pressing a meeting's card only opens its popover. The page's selection stays empty until the
    // popover asks for more details.
    grid->child(eventCard)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    MeetingDetailsPopover* details = view->grid()->popovers()->popover();
    ASSERT_NE(details, nullptr) << "the meeting's details first";
    EXPECT_TRUE(grid->child(eventCard)->state().selected) << "while its popover is open";
    EXPECT_FALSE(page.selectedEvent().has_value());
    // The signal is sent directly in place of a click, so this checks what the page does with the
    // request and not the popover's button.
    emit details->moreDetailsRequested();
    QCoreApplication::processEvents();
    ASSERT_TRUE(page.selectedEvent().has_value());
    EXPECT_EQ(page.selectedEvent()->title, grid->child(eventCard)->text(QAccessible::Name));
    // The selection lives in two places, the page's model and the window's detail column, and one
    // request has to reach both.
    EXPECT_TRUE(window->state().detailSelection().contains(CalendarDetailKinds::event));
    EXPECT_NE(window->calendarScreens()->eventDetail()->pane(), nullptr)
        << "the detail column shows the event";
    EXPECT_TRUE(grid->child(eventCard)->state().selected);

    // A task has no popover step: a single press selects it in the window.
    grid->child(taskCard)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCoreApplication::processEvents();
    ASSERT_NE(window->state().selectedTask(), nullptr);
    EXPECT_EQ(window->state().selectedTask()->title(),
              grid->child(taskCard)->text(QAccessible::Name));
}

// With the sample's meetings on screen, every mode of the page, a meeting's details, the event
// in the detail column and its task review name every place Tab stops at; the popover and the
// review take the keyboard and keep Tab inside.
TEST_F(CalendarScreenWindowTest, EveryModeAndEverySheetOfAMeetingNameTheirTabStops)
{
    CalendarView* view = openCalendar();
    ASSERT_NE(view, nullptr);
    CalendarPageModel& page = *window->calendarScreens()->model();
    // The sweep runs over the whole window in each mode, so the page is checked together with the
    // toolbar and sidebar around it.
    for (const CalendarDisplayMode mode :
         {CalendarDisplayMode::day, CalendarDisplayMode::week, CalendarDisplayMode::month}) {
        SCOPED_TRACE(int(mode));
        page.setDisplayMode(mode);
        QCoreApplication::processEvents();
        const QStringList faults = TestSupport::keyboardFaultsOfPlace(window.get(), window.get());
        EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
    }
    page.setDisplayMode(CalendarDisplayMode::week);
    QCoreApplication::processEvents();
    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(view->grid());
    int eventCard = -1;
    // The loop ends at the first meeting, as the index is then no longer negative.
    for (int i = 0; i < grid->childCount() && eventCard < 0; ++i)
        if (view->grid()->scene().cards()[i].isEvent())
            eventCard = i;
    ASSERT_GE(eventCard, 0);
    grid->child(eventCard)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    MeetingDetailsPopover* details = view->grid()->popovers()->popover();
    QStringList faults = TestSupport::keyboardFaultsOfOpened(details);
    EXPECT_TRUE(faults.isEmpty()) << "detalhes: " << faults.join('\n').toStdString();
    ASSERT_NE(details, nullptr);
    emit details->moreDetailsRequested();
    QCoreApplication::processEvents();
    // The steps below go through the pane's button, so the test stops here when the column stayed
    // empty.
    ASSERT_NE(window->calendarScreens()->eventDetail()->pane(), nullptr);
    // The test's display has no window manager to give the window back its activation.
    QApplication::setActiveWindow(window.get());
    faults = TestSupport::keyboardFaultsOfPlace(window.get(), window.get());
    EXPECT_TRUE(faults.isEmpty()) << "coluna: " << faults.join('\n').toStdString();
    // The review is opened last, because it takes the keyboard and the sweep of the window has to
    // come before it.
    window->calendarScreens()->eventDetail()->pane()->createTaskButton()->click();
    QCoreApplication::processEvents();
    faults = TestSupport::keyboardFaultsOfOpened(
        window->calendarScreens()->eventDetail()->reviewSheet());
    EXPECT_TRUE(faults.isEmpty()) << "revisão: " << faults.join('\n').toStdString();
}

// Where the opening hour's row lies in the scrolled surface's view: at its top, or lower when
// the surface cannot scroll further.
int openingRowInView(CalendarView& view)
{
    const CalendarGridScene& scene = view.grid()->scene();
    const auto hour = scene.openingHour();
    // With no opening hour the result is -1, which fails the callers' check that the row lies at
    // or below the pinned band.
    if (!hour)
        return -1;
    // Mapping into the viewport takes the scroll position into account: a row 480 px down the
    // grid, scrolled by 440 px, gives 40. A row scrolled off the top gives a negative value.
    return view.grid()
        ->mapTo(view.scrollArea()->viewport(), QPoint(0, int(*scene.hourTop(*hour))))
        .y();
}

TEST_F(CalendarScreenWindowTest, DaysAndWeeksOpenOnTheirOpeningHourUntilTheUserScrolls)
{
    CalendarView* view = openCalendar();
    ASSERT_NE(view, nullptr);
    CalendarPageModel& page = *window->calendarScreens()->model();
    QScrollBar* bar = view->scrollArea()->verticalScrollBar();
    // The view scrolls to the opening hour on a queued call, after its layout settles.
    const auto settled = [] { TestSupport::deliverPostedEvents(); };
    // Accepts two outcomes, as the surface may end before the row can reach the top. The trace
    // text names the step, since this runs several times per mode.
    const auto atOpeningHour = [&](const char* when) {
        SCOPED_TRACE(when);
        const int row = openingRowInView(*view);
        // The pinned band covers the top of the viewport, so a row at 0 would lie hidden behind
        // it. With a band of 40 px, the row may stand between 40 and 48.
        const int band = int(view->grid()->scene().pinnedHeight());
        // Below its maximum the bar could still have moved, so the row must be right under the
        // band. At the maximum it is enough that the row is in view.
        if (bar->value() < bar->maximum()) {
            EXPECT_GE(row, band);
            EXPECT_LE(row, band + 8) << "the opening hour's row is at the top, under the band";
        } else {
            EXPECT_GE(row, band) << "the end of the surface, with the row in view";
            EXPECT_LT(row, view->scrollArea()->viewport()->height());
        }
    };
    for (const CalendarDisplayMode mode : {CalendarDisplayMode::week, CalendarDisplayMode::day}) {
        page.setDisplayMode(mode);
        settled();
        ASSERT_TRUE(view->grid()->scene().openingHour().has_value());
        // The page's own clock is asked, so the expectation follows the time the page works with.
        // At 15:20 the opening hour is 14; shortly after midnight the limit keeps it at 0 instead
        // of -1.
        const int now = page.now().toLocalTime().time().hour();
        EXPECT_EQ(*view->grid()->scene().openingHour(), std::max(now - 1, 0))
            << "today is shown: the hour before now";
        atOpeningHour("opened on today");

        // Stands for the user scrolling to the top, away from the opening hour.
        bar->setValue(0);
        // Choosing no particular calendar refreshes the page within the same period, which must
        // not trigger the scroll again.
        page.chooseCalendar(std::nullopt);
        settled();
        EXPECT_EQ(bar->value(), 0) << "an update of the same period keeps the user's scroll";

        // A different period does scroll again, although the user had moved the bar just before.
        page.movePeriod(1);
        settled();
        atOpeningHour("another period");
        // The next mode's check expects today's opening hour, so the page has to be back on today
        // before the loop goes on.
        page.showToday();
        settled();
    }
    // The bar may still stand where the day view left it, so 0 shows that the change of mode reset
    // it.
    page.setDisplayMode(CalendarDisplayMode::month);
    settled();
    EXPECT_EQ(bar->value(), 0) << "the month opens on its first row";
}

// From a 1024 px window on the week and the month show their seven days whole, without
// scrolling sideways.
TEST_F(CalendarScreenWindowTest, TheWeekAndTheMonthShowTheirSevenDaysFrom1024)
{
    CalendarView* view = openCalendar();
    ASSERT_NE(view, nullptr);
    for (const CalendarDisplayMode mode : {CalendarDisplayMode::week, CalendarDisplayMode::month}) {
        SCOPED_TRACE(mode == CalendarDisplayMode::week ? "week" : "month");
        window->calendarScreens()->model()->setDisplayMode(mode);
        for (const QSize size : {QSize(1024, 768), QSize(1440, 900)}) {
            SCOPED_TRACE(size.width());
            window->resize(size);
            QCoreApplication::processEvents();
            ASSERT_TRUE(view->grid()->isVisible());
            // The grid may be no wider than the view. The zero maximum below says the same from
            // the scroll bar's side: there is nothing to scroll to.
            EXPECT_LE(view->grid()->width(), view->scrollArea()->viewport()->width());
            EXPECT_EQ(view->scrollArea()->horizontalScrollBar()->maximum(), 0);
            // The rightmost cell is in the seventh day's column.
            QRectF last;
            // Other kinds of area are skipped, as they need not be one day wide. Any row will do,
            // because only the horizontal position and the width are used.
            for (const auto& area : view->grid()->scene().areas())
                if ((area.kind == CalendarGridScene::AreaKind::hourCell ||
                     area.kind == CalendarGridScene::AreaKind::monthCell) &&
                    area.rect.right() > last.right())
                    last = area.rect;
            // The seventh of seven equal columns has six column widths to its left. With columns
            // of 130 px it must start beyond 780, while the sixth would start only about 650 px
            // in, plus any margin.
            EXPECT_GT(last.left(), 6 * last.width());
            // The grid's own offset in the viewport is added, so the last cell's right edge is
            // compared in the viewport's coordinates.
            const int left = view->grid()->mapTo(view->scrollArea()->viewport(), QPoint()).x();
            EXPECT_LE(left + last.right(), view->scrollArea()->viewport()->width());
        }
    }
}

TEST_F(CalendarScreenWindowTest, RendersDayWeekAndMonthInBothAppearancesAndTwoWidths)
{
    CalendarView* view = openCalendar();
    ASSERT_NE(view, nullptr);
    CalendarPageModel& page = *window->calendarScreens()->model();
    // Taken after the first load has finished, so any later request adds to this number and shows
    // at the end.
    const qsizetype read = server.requests().size();
    const std::pair<CalendarDisplayMode, const char*> modes[] = {
        {CalendarDisplayMode::day, "day"},
        {CalendarDisplayMode::week, "week"},
        {CalendarDisplayMode::month, "month"},
    };
    for (const auto& [mode, name] : modes) {
        page.setDisplayMode(mode);
        // The stored mode is a changed setting: the accounts are checked again.
        ASSERT_TRUE(TestSupport::waitFor([&] { return !page.refreshDisabledReason(); },
                                         TestSupport::patienceMs))
            << page.refreshDisabledReason().value_or(QString()).toStdString();
        EXPECT_EQ(view->refreshButton()->isEnabled(), true);
        for (const auto scheme :
             {DesignSystem::ColorScheme::light, DesignSystem::ColorScheme::dark}) {
            // Set on the window, so its child widgets inherit the appearance and the whole window
            // is drawn in it.
            window->setPalette(DesignSystem::appPalette(scheme));
            for (const int width : {1024, 1920}) {
                // Each width has its own height, giving 1024 x 768 and 1920 x 1080.
                window->resize(width, width == 1024 ? 768 : 1080);
                QCoreApplication::processEvents();
                // The names stay distinct over all twelve combinations, for example
                // calendar-week-dark-1920.png, so no render overwrites another.
                const QString file =
                    QStringLiteral("calendar-%1-%2-%3.png")
                        .arg(QLatin1String(name),
                             scheme == DesignSystem::ColorScheme::dark ? "dark" : "light")
                        .arg(width);
                SCOPED_TRACE(file.toStdString());
                EXPECT_TRUE(view->grid()->isVisible());
                // The height needed depends on the width, so it is asked again after each resize;
                // a lower grid would have its rows cut or squeezed.
                EXPECT_GE(view->grid()->height(),
                          view->grid()->heightForWidth(view->grid()->width()));
                // A control that was just enabled again fades its label in.
                QStringList found;
                // The probe is repeated until it finds nothing. `found` is declared outside the
                // lambda so that, on a timeout, the message can list what the last try still
                // found.
                EXPECT_TRUE(TestSupport::waitFor(
                    [&] {
                        found = TestSupport::lowContrast(view).findings;
                        return found.isEmpty();
                    },
                    TestSupport::patienceMs))
                    << found.join(u'\n').toStdString();
                // The checks above do not end the test, so a combination that fails them still
                // leaves its picture to look at.
                TestSupport::saveScreenRender(*window, file);
            }
        }
    }
    // The settings change with each mode and the accounts are checked again, yet the events
    // already held must serve all twelve renders.
    EXPECT_EQ(server.requests().size(), read) << "switching modes reads nothing";
}

} // namespace calendarwindow
