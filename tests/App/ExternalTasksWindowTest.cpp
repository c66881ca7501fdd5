/*
 * Drives the main window with Jira and Asana tasks that come from a scripted local server, from
 * consent in a recorded browser to cards on today's ruler and in the connected apps section. The
 * fixture owns the server, keychain, clock and plans folder, while the services are built on
 * demand over them, so building them again stands for a restart. A test calls makeServices()
 * first, then connects providers, then shows a window and refreshes. Replies can be swapped
 * between refreshes to play a change at the provider.
 */
#include "App/MainWindow/MainWindowState.h"
#include "App/Widgets/MainWindow.h"
#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Theme/AppPalette.h"
#include "ExternalOAuthBrokerScript.h"
#include "Integrations/ConnectedApps/ConnectedAppsPages.h"
#include "Integrations/ConnectedApps/ExternalTaskCardBuilder.h"
#include "Integrations/ExternalTasks/ExternalTaskOAuthCallbackValidator.h"
#include "Integrations/ExternalTasks/ExternalTaskOAuthKeychainStore.h"
#include "Integrations/ExternalTasks/ExternalTaskServices.h"
#include "Integrations/Services/ConnectedServices.h"
#include "Integrations/Widgets/ConnectedApps/ConnectedAppCardView.h"
#include "Integrations/Widgets/ConnectedApps/ConnectedAppNotice.h"
#include "Integrations/Widgets/ConnectedApps/ConnectedAppsView.h"
#include "LocalHttpServer.h"
#include "ManualTimers.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/Result.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Platform/Keychain/InMemoryKeychain.h"
#include "Platform/WebAuth/WebAuthBrowser.h"
#include "RecordingBrowser.h"
#include "Tasks/Widgets/List/TaskListView.h"
#include "Tasks/Widgets/TodayTimeline/TodayTimelineView.h"
#include "TempFolder.h"
#include "TestWait.h"
#include "WindowTest.h"

#include <QAccessible>
#include <QJsonDocument>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QUrlQuery>

namespace ExternalTasksWindowTestCases {

namespace Broker = TestSupport::ExternalOAuthBroker;
using Provider = ExternalTaskProvider;

// A main window whose Jira and Asana come from one local server playing the broker, Atlassian
// and Asana, on a Tuesday morning in the user's own time zone.
class ExternalTasksWindowTest : public TestSupport::WindowTest {
protected:
    ExternalTasksWindowTest()
    {
        // The clock and the timeline mode are set before a test shows its window, so the today
        // page opens on the ruler at 09:00 of the fixture's day.
        store.context().setClock(clock);
        Platform::UserDefaults::standard().setString(QStringLiteral("todayViewMode"),
                                                     QStringLiteral("timeline"));
        // The broker buys each provider's own scopes for a ticket.
        server.respondWith([](const TestSupport::RecordedRequest& request) {
            // Both providers exchange their ticket at the same path, so the provider named in the
            // request body decides which token and scopes go back.
            const bool jira = Broker::bodyOf(request).value("provider") == QLatin1String("jira");
            return TestSupport::ScriptedReply{
                .status = 200,
                .body = Broker::tokenEnvelope(
                    jira ? QStringLiteral("jira-token") : QStringLiteral("asana-token"),
                    QStringLiteral("refresh"), 3600,
                    jira ? QStringList{"offline_access", "read:jira-work", "read:me"}
                         : QStringList{"tasks:read", "users:read"})};
        });
        server.replyTo(
            "/me", 200,
            R"({"account_id":"u7","email":"ana@exemplo.com","account_status":"active"})");
        server.replyTo(
            "/oauth/token/accessible-resources", 200,
            R"([{"id":"c1","name":"Acme","url":"https://acme.atlassian.net","scopes":["read:jira-work"]}])");
        jiraIssues(true);
        server.replyTo(
            "/api/1.0/users/me", 200,
            R"({"data":{"gid":"99","email":"ana@exemplo.com","workspaces":[{"gid":"1","name":"Acme"}]}})");
        asanaTasks(true);
    }

    // Revisar contrato (due today, no time) and, while `withSecond`, Atualizar changelog.
    void jiraIssues(bool withSecond)
    {
        // The due date is the fixture's day but has no time, so the issue stays off the ruler
        // until it is planned. The estimate of 2700 seconds is 45 minutes, the assignee matches
        // the account id that /me returns, and the link in the description is what the repository
        // check at the end of the first test relies on.
        QByteArray issues = R"({"id":"10","key":"ABC-12","fields":{"summary":"Revisar contrato",
            "duedate":"2026-03-10","timeestimate":2700,
            "description":{"type":"doc","content":[{"type":"paragraph","content":[{"type":"text",
            "text":"Ver https://github.com/acme/portal.git"}]}]},
            "status":{"name":"Em andamento","statusCategory":{"key":"indeterminate"}},
            "assignee":{"accountId":"u7"}}})";
        if (withSecond)
            issues += R"(,{"id":"11","key":"ABC-13","fields":{"summary":"Atualizar changelog",
                "status":{"name":"Em revisão","statusCategory":{"key":"indeterminate"}},"assignee":{"accountId":"u7"}}})";
        // The c1 in the path is the id of the site listed by accessible-resources, and isLast ends
        // the paging after this one reply.
        server.replyTo("/ex/jira/c1/rest/api/3/search/jql", 200,
                       R"({"isLast":true,"issues":[)" + issues + "]}");
    }
    // Pagar fornecedor at 14:00 today, and a task whose link is a script, at 16:00.
    void asanaTasks(bool withSecond)
    {
        // Turns an hour of the local day into UTC text, as the ruler converts back to local time.
        // The card for at(14) therefore reads 14:00 in whatever zone the test runs.
        const auto at = [](int hour) {
            return QDateTime(day, QTime(hour, 0)).toUTC().toString(Qt::ISODate).toLatin1();
        };
        QByteArray tasks =
            R"({"gid":"7","name":"Pagar fornecedor","completed":false,"due_at":")" + at(14) +
            R"(","assignee":{"gid":"99"},"permalink_url":"https://app.asana.com/0/1/7"})";
        if (withSecond)
            tasks += R"(,{"gid":"8","name":"Link suspeito","completed":false,"due_at":")" + at(16) +
                     R"js(","assignee":{"gid":"99"},"permalink_url":"javascript:alert(1)"})js";
        // Replaces the reply for the task list, so a test can call this again and refresh to make
        // the second task disappear. The null next_page marks a single page.
        server.replyTo("/api/1.0/tasks", 200, R"({"data":[)" + tasks + R"(],"next_page":null})");
    }

    // Builds the services afresh over the fixture's own defaults, keychain, browser and plans
    // folder. Calling it again destroys the previous services but keeps what they stored.
    // References obtained from the earlier ones are invalid afterwards.
    ConnectedServices& makeServices()
    {
        const QUrl base = server.baseUrl();
        // Every endpoint except Asana's web address points at the local server. The lambda
        // captures the base address by value because the services keep using it after this
        // function returns.
        ExternalTaskServices::Options options{
            [base](Provider provider) -> ExternalTaskOAuthConfiguration::Resolution {
                return ExternalTaskOAuthProviderConfiguration{
                    provider, base, QStringLiteral("client"), base.resolved(QUrl("/cb"))};
            },
            {base, base, QUrl(QStringLiteral("https://app.asana.com")), base, base},
            planning.path(),
            &timers};
        connected = std::make_unique<ConnectedServices>(ConnectedServices::Parts{
            *defaults, clock, &keychain, &browser, nullptr, {}, {}, options});
        return *connected;
    }
    ExternalTaskServices& externalTasks() { return connected->externalTasks(); }

    // Connects the provider as the user would: the consent opens in the browser and the broker
    // hands the callback to the running copy.
    void connect(Provider provider)
    {
        // The consent page is expected as soon as connect() returns, before the future finishes,
        // because the future cannot finish until the callback below is offered.
        auto connecting = externalTasks().coordinator().connect(provider);
        ASSERT_FALSE(browser.pages.isEmpty());
        // The state is made up by the running attempt, so it has to be read from the page just
        // opened. A callback is accepted only with that same value.
        const QString state = QUrlQuery(browser.pages.back()).queryItemValue("state");
        const QString raw = ExternalTaskProviders::rawValue(provider);
        // A callback with a foreign state is refused, and it must not end the attempt either,
        // since the right one is offered next and has to succeed.
        EXPECT_FALSE(connected->callbacks().offer(QUrl(
            QStringLiteral("ov-velmo-external-auth://callback/%1?provider=%1&state=wrong&ticket=T")
                .arg(raw))));
        ASSERT_TRUE(connected->callbacks().offer(QUrl(
            QStringLiteral("ov-velmo-external-auth://callback/%1?provider=%1&state=%2&ticket=T-%1")
                .arg(raw, state))));
        // The accepted callback only starts the ticket exchange and the account requests against
        // the local server, so the outcome has to be awaited.
        ASSERT_TRUE(TestSupport::waitUntilFinished(connecting));
        ASSERT_TRUE(connecting.result().ok())
            << connecting.result().error().description().toStdString();
    }
    void refresh()
    {
        // Waiting covers the requests, and the extra round of events lets the widgets take in the
        // new tasks before a test reads them.
        ASSERT_TRUE(TestSupport::waitUntilFinished(externalTasks().surface().refresh()));
        QCoreApplication::processEvents();
    }
    TodayTimelineBoard& board() const
    {
        return window->findChild<TaskListView*>()->timelineView()->board();
    }
    // The imported tasks' cards on today's ruler: label and start.
    QStringList rulerCards() const
    {
        // Keeps the board's own order and skips markers without the imported tasks' prefix, so the
        // user's own entries never reach the comparison. An entry reads like "14:00 Asana · Pagar
        // fornecedor".
        QStringList cards;
        for (const TimelineMarker& marker : board().day().items)
            if (marker.id.startsWith(ExternalTaskSurfaceStore::timelinePrefix))
                cards << marker.date.toLocalTime().toString(QStringLiteral("HH:mm ")) +
                             marker.label;
        return cards;
    }
    // Looks a task up by title and gives the id it has on the timeline, prefix included. A title
    // nobody has gives an empty string.
    QString idOf(const QString& title) const
    {
        for (const auto& resolution : connected->externalTasks().surface().resolvedTasks())
            if (resolution.task.title == title)
                return ExternalTaskSurfaceStore::timelineID(resolution.task);
        return {};
    }
    void save(const QString& name, int width, DesignSystem::ColorScheme scheme)
    {
        // Resizing queues layout work that can queue more, so several rounds of events run before
        // the picture is taken. Width and scheme are part of the file name, which keeps the
        // variants from overwriting each other.
        window->resize(width, 900);
        for (int turn = 0; turn < 8; ++turn)
            QCoreApplication::processEvents();
        saveRender(*window, QStringLiteral("external-tasks-%1-%2-%3.png")
                                .arg(name, QString::number(width), schemeName(scheme)));
    }

    static inline const QDate day{2026, 3, 10};
    // At 09:00 both timed Asana tasks, at 14:00 and 16:00, are still ahead.
    Platform::ManualClock clock{QDateTime(day, QTime(9, 0))};
    TestSupport::LocalHttpServer server;
    Platform::InMemoryKeychain keychain;
    TestSupport::RecordingBrowser browser;
    TestSupport::ManualTimers timers;
    TestSupport::TempFolder planning;
    // Declared last so that it is destroyed before the server, keychain, browser, timers and clock
    // that the services were given.
    std::unique_ptr<ConnectedServices> connected;
};

// Both providers connect against the local broker, the status lines say what each read, the
// Asana task timed today is on the ruler (its script link dropped), a Jira task placed from a
// block's popover and another moved on the ruler keep their plans across a restart, and a task
// the provider no longer sends leaves the ruler.
TEST_F(ExternalTasksWindowTest, TasksArePlacedMovedAndRemovedAndSurviveARestart)
{
    makeServices();
    connect(Provider::jira);
    connect(Provider::asana);
    // Relies on Jira having been connected first: the front exchange is Jira's and the back one
    // Asana's. Only Asana's carries a code verifier.
    EXPECT_FALSE(
        Broker::bodyOf(server.requestsTo(Broker::exchangePath).front()).contains("codeVerifier"));
    EXPECT_TRUE(
        Broker::bodyOf(server.requestsTo(Broker::exchangePath).back()).contains("codeVerifier"));
    window = shownWindow(services(*connected), {1280, 900});
    window->state().navigateFromSidebar(TaskFilter(TaskFilter::Kind::today));
    refresh();
    QStringList lines;
    for (const auto& item : externalTasks().surface().statusItems())
        lines << item.message();
    EXPECT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("2 tarefas"))) << lines[0].toStdString();
    // The two Jira tasks are missing here because neither has a time, one having just a due date
    // and the other not even that.
    EXPECT_EQ(rulerCards(),
              (QStringList{"14:00 Asana · Pagar fornecedor", "16:00 Asana · Link suspeito"}));
    for (const TimelineMarker& marker : board().day().items) {
        if (marker.label.endsWith(QStringLiteral("Link suspeito"))) {
            EXPECT_FALSE(marker.link) << "only a web page opens from the ruler";
        }
    }

    // A dragged block's popover offers the imported tasks after the user's own.
    const TimelineCreationInputs inputs = board().creationInputs();
    // Two from Jira and two from Asana. Tasks without a time are offered as well, which is how one
    // of them can be placed below.
    ASSERT_EQ(inputs.importedTasks.size(), 4);
    EXPECT_EQ(inputs.importedTaskStatusLines, lines);
    const QDateTime eleven(day, QTime(11, 0));
    // Plans the task from 11:00 to 11:45. The plan is kept locally, and the request check further
    // down confirms that nothing was written to the provider.
    ASSERT_TRUE(inputs.assignTask(idOf("Revisar contrato"), {eleven, eleven.addSecs(2700)}));
    QCoreApplication::processEvents();
    EXPECT_TRUE(rulerCards().contains("11:00 Jira · Revisar contrato"));

    // Moving the Asana card an hour down (84 points) plans it locally at 15:00.
    const auto row =
        std::find_if(board().day().rows.cbegin(), board().day().rows.cend(), [&](const auto& r) {
            // Rows can hold entries that are not markers, so the marker is tested before its id is
            // read.
            return r.entry.marker() && r.entry.marker()->id == idOf("Pagar fornecedor");
        });
    ASSERT_NE(row, board().day().rows.cend());
    // Finishing the drag only leaves a pending move. The card changes its time once the move is
    // applied.
    board().finishCardDrag(row->key, 84);
    ASSERT_TRUE(board().pendingMove());
    board().applyPendingMove();
    QCoreApplication::processEvents();
    EXPECT_TRUE(rulerCards().contains("15:00 Asana · Pagar fornecedor"))
        << rulerCards().join(", ").toStdString();
    EXPECT_FALSE(board().dropMessage());

    // A restart: new services and a new window over the same plans.
    window.reset();
    // The window is dropped first because it was built over the services that this call replaces.
    // No provider is connected again: the sessions must come from the keychain and the plans from
    // the folder.
    makeServices();
    window = shownWindow(services(*connected), {1280, 900});
    window->state().navigateFromSidebar(TaskFilter(TaskFilter::Kind::today));
    refresh();
    // The server still says 14:00 for Pagar fornecedor, so 15:00 can only come from the stored
    // plan. The task that was never moved keeps the provider's time.
    EXPECT_EQ(rulerCards(),
              (QStringList{"11:00 Jira · Revisar contrato", "15:00 Asana · Pagar fornecedor",
                           "16:00 Asana · Link suspeito"}));

    // The provider no longer sends a task: it leaves the ruler, and nothing was sent to it.
    asanaTasks(false);
    refresh();
    EXPECT_EQ(rulerCards(),
              (QStringList{"11:00 Jira · Revisar contrato", "15:00 Asana · Pagar fornecedor"}));
    // Covers the requests of both runs. Placing and moving tasks may cause no write, so the ticket
    // exchange is the only request allowed to be anything but a GET.
    for (const auto& request : server.requests())
        EXPECT_TRUE(request.method == "GET" || request.path == Broker::exchangePath)
            << request.target.toStdString();

    // The afternoon's cards in view, four hours below where the first scroll put the morning.
    ASSERT_TRUE(waitForTheTimelinesFirstScroll(*window));
    // The first scroll has to be over, or it would undo this one. Four hours at 84 points each are
    // 336 points.
    for (auto* area :
         window->findChild<TaskListView*>()->timelineView()->findChildren<QScrollArea*>())
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->value() + 4 * 84);
    for (const auto scheme : {DesignSystem::ColorScheme::light, DesignSystem::ColorScheme::dark}) {
        window->setPalette(DesignSystem::appPalette(scheme));
        for (const int width : {1024, 1920})
            save(QStringLiteral("today"), width, scheme);
    }
    // The project repositories the tasks name are linked, though no screen shows them.
    EXPECT_TRUE(externalTasks().surface().repositoryIDsByTaskID().contains(
        idOf("Revisar contrato").mid(ExternalTaskSurfaceStore::timelinePrefix.size())));
}

// The "Tarefas externas" cards of the connected accounts, and the removal of one.
TEST_F(ExternalTasksWindowTest, TheSectionShowsEachAccountAndRemovesOne)
{
    // Asana is left unconnected, so one page shows both a confirmed account and an idle card.
    makeServices();
    connect(Provider::jira);
    // The page reads the keyring only when the process is not isolated.
    flags = ProcessFlags{};
    window = shownWindow(services(*connected), {1280, 900});
    window->state().navigateFromSidebar(TaskFilter(ConnectedAppsPages::connectedApps));
    refresh();
    auto* view = window->findChild<ConnectedAppsView*>();
    ASSERT_NE(view, nullptr);
    // Finds a card by the name a screen reader gets, and gives null if no card has it.
    const auto cardTitled = [view](const QString& title) -> ConnectedAppCardView* {
        for (auto* card : view->findChildren<ConnectedAppCardView*>())
            if (card->accessibleName() == title)
                return card;
        return nullptr;
    };
    // The text must match exactly, and a label hidden inside the view does not count, so a stale
    // label left in a hidden part cannot satisfy a check.
    const auto shows = [view](const QString& text) {
        for (const QLabel* label : view->findChildren<QLabel*>())
            if (label->isVisibleTo(view) && label->text() == text)
                return true;
        return false;
    };
    // The account line arrives some time after the page is shown, so it is awaited. Once it is
    // there, the checks that follow can look at the page directly.
    ASSERT_TRUE(TestSupport::waitFor([&] { return shows("ana@exemplo.com · conta confirmada"); },
                                     TestSupport::patienceMs));
    EXPECT_TRUE(cardTitled("Jira") && cardTitled("Asana"));
    EXPECT_TRUE(shows(ExternalTaskCardBuilder::idleText)) << "Asana waits to be connected";
    for (const auto scheme : {DesignSystem::ColorScheme::light, DesignSystem::ColorScheme::dark}) {
        window->setPalette(DesignSystem::appPalette(scheme));
        for (const int width : {1024, 1920})
            save(QStringLiteral("cards"), width, scheme);
    }
    window->setPalette(DesignSystem::appPalette(DesignSystem::ColorScheme::light));

    // The section's menu and cards are reached by keyboard and named for a screen reader.
    for (auto* button : view->findChildren<DesignSystem::AppActionButton*>()) {
        // The focus policy is a set of flags, so the Tab bit is tested rather than comparing the
        // whole value.
        if (button->text() == QStringLiteral("Conectar tarefas")) {
            EXPECT_TRUE(button->focusPolicy() & Qt::TabFocus);
        }
    }
    EXPECT_EQ(QAccessible::queryAccessibleInterface(cardTitled("Jira"))->text(QAccessible::Name),
              QStringLiteral("Jira"));

    // Removing the account asks first, then deletes only its session on this computer.
    cardTitled("Jira")->button(ConnectedAppCardButton::Role::disconnect)->click();
    // The click does not remove anything yet. It has to bring up a confirmation, which names the
    // account in its title.
    ASSERT_TRUE(TestSupport::waitFor([&] { return view->presentedSheet() != nullptr; },
                                     TestSupport::patienceMs));
    EXPECT_EQ(view->presentedSheet()->windowTitle(), QStringLiteral("Desconectar Jira"));
    save(QStringLiteral("disconnect"), 1024, DesignSystem::ColorScheme::light);
    for (auto* button : view->presentedSheet()->findChildren<DesignSystem::AppActionButton*>())
        if (button->text() == QStringLiteral("Desconectar"))
            button->click();
    // The alert reports how the removal ended and appears only after the confirmed work is done.
    // It is dismissed so that the page behind it can be checked.
    ASSERT_TRUE(TestSupport::waitFor([&] { return view->outcomeAlert() != nullptr; },
                                     TestSupport::patienceMs));
    view->outcomeAlert()->button(QMessageBox::Ok)->click();
    // The idle text alone would prove nothing, since Asana's card shows it from the start. The
    // confirmed account line must also be gone.
    ASSERT_TRUE(TestSupport::waitFor(
        [&] {
            return shows(ExternalTaskCardBuilder::idleText) &&
                   !shows("ana@exemplo.com · conta confirmada");
        },
        TestSupport::patienceMs));
    EXPECT_TRUE(TestSupport::waitFor(
        [&] {
            for (const ConnectedAppNotice* notice : view->findChildren<ConnectedAppNotice*>())
                if (notice->text() ==
                    QStringLiteral(
                        "Jira desconectado deste computador; nenhuma tarefa remota foi alterada."))
                    return true;
            return false;
        },
        TestSupport::patienceMs));
    // Reads the fixture's keychain through a store of its own, so the check does not depend on
    // what the page displays.
    EXPECT_TRUE(ExternalTaskOAuthKeychainStore(keychain,
                                               ExternalTaskOAuthKeychainStore::defaultServicePrefix)
                    .storedSessions(Provider::jira)
                    ->isEmpty());
}

} // namespace ExternalTasksWindowTestCases
