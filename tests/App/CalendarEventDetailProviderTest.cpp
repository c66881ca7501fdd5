// The calendar event in a window's detail column, from selection to the task made by the
// review sheet through the window's own task creation.
#include "Calendar/Widgets/CalendarEventDetailProvider.h"
#include "App/MainWindow/MainWindowState.h"
#include "Assistant/VelmoSkillControl.h"
#include "Calendar/Screen/CalendarDetailKinds.h"
#include "Calendar/Widgets/CalendarEventDetailView.h"
#include "DesignSystem/Controls/AppActionButton.h"
#include "FakeMeetingSubmission.h"
#include "Integrations/Connections/ConnectedAppCredentials.h"
#include "Integrations/Google/GoogleAuth.h"
#include "Model/Tasks/IssueTask.h"
#include "Platform/Core/Clock.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Platform/Http/NetworkHttpTransport.h"
#include "Platform/Keychain/InMemoryKeychain.h"
#include "Platform/LanguageModel/ScriptedLanguageModel.h"
#include "Platform/WebAuth/WebAuthBrowser.h"
#include "Tasks/Actions/TaskCreation.h"
#include "TestStore.h"
#include "TestTime.h"

#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

// Reports that no page was opened, so a sign-in started by mistake never reaches a real browser.
class DetailBrowser final : public Platform::WebAuthBrowser {
public:
    bool open(const QUrl&) override { return false; }
};

// The members are declared in the order they depend on each other, with the provider last because
// it is built from nearly all of them. Moving one below its user would hand over an object that is
// not yet constructed.
class CalendarEventDetailProviderTest : public ::testing::Test {
protected:
    // Events made here differ only in their id, so a change of pane or identity in the test can
    // come from nothing else.
    CalendarEventSummary event(const QString& id) const
    {
        CalendarEventSummary summary;
        summary.id = id;
        summary.title = QStringLiteral("Planejamento");
        summary.start = TestSupport::inSaoPaulo(2026, 3, 9, 10, 0);
        summary.end = TestSupport::inSaoPaulo(2026, 3, 9, 11, 0);
        summary.eventLink = QStringLiteral("https://calendar.google.com/e/1");
        return summary;
    }

    TestSupport::TestStore store;
    FakeMeetingSubmission meeting;
    MainWindowState state{store.context(), &meeting};
    TaskCreation creation{state, false, [](const QList<IssueTask*>&) {}};
    Platform::NetworkHttpTransport transport;
    DetailBrowser browser;
    Platform::InMemoryKeychain keychain;
    std::unique_ptr<Platform::UserDefaults> defaults = Platform::UserDefaults::makeInMemory();
    // This clock moves only when told to. It stands a week before the event, at 9:00 on 2 March
    // against 10:00 on 9 March, and the provider reads it through the lambda below.
    Platform::ManualClock clock{TestSupport::inSaoPaulo(2026, 3, 2, 9, 0)};
    ConnectedAppLifecycle connections;
    ConnectedAppCredentials credentials{keychain, *defaults, clock, connections};
    GoogleAuth auth{{transport, browser, credentials, *defaults, clock, {}}};
    Platform::ScriptedLanguageModel model;
    Assistant::VelmoSkillControl skills{*defaults, [] { return true; }};
    CalendarEventDetailProvider provider{state,
                                         {{auth, credentials, transport, {}, true},
                                          {model, skills},
                                          creation,
                                          [this] { return clock.now(); },
                                          TestSupport::saoPaulo,
                                          true}};
};

TEST_F(CalendarEventDetailProviderTest, SelectedEventShowsItsPaneAndItsReviewMakesTheTask)
{
    // With no event chosen there is no pane to show, and null says so.
    EXPECT_EQ(provider.detail(CalendarDetailKinds::event), nullptr);
    provider.showEvent(event(QStringLiteral("google:a")));
    EXPECT_EQ(state.detailContent(), CalendarDetailKinds::event);
    QWidget* first = provider.detail(CalendarDetailKinds::event);
    ASSERT_TRUE(first);
    // Asking again must not rebuild the widget, or whatever the user had open in it would be lost.
    EXPECT_EQ(provider.detail(CalendarDetailKinds::event), first) << "kept while the same";

    // A new event replaces the shown one without being cleared first, and the state's identity has
    // to follow it.
    provider.showEvent(event(QStringLiteral("google:b")));
    QWidget* second = provider.detail(CalendarDetailKinds::event);
    ASSERT_TRUE(second);
    EXPECT_EQ(state.detailSelection().item(CalendarDetailKinds::event)->identity,
              QStringLiteral("google:b"));

    provider.pane()->createTaskButton()->click();
    CalendarTaskReviewSheet* sheet = provider.reviewSheet();
    ASSERT_TRUE(sheet);
    // Nothing is typed into the sheet: it comes prefilled from the event, and the task takes its
    // title and link from there.
    sheet->createButton()->click();
    const QList<IssueTask*> tasks = store.context().fetch<IssueTask>();
    ASSERT_EQ(tasks.size(), 1);
    EXPECT_EQ(tasks.front()->title(), QStringLiteral("Planejamento"));
    EXPECT_EQ(tasks.front()->sourceLink(), QStringLiteral("https://calendar.google.com/e/1"));
    // The sheet is read after its own button closed it, so it must be hidden at that point and not
    // yet deleted.
    EXPECT_FALSE(sheet->isVisible());

    // Passing no event is how the column is emptied: both the selection in the state and the pane
    // go.
    provider.showEvent(std::nullopt);
    EXPECT_FALSE(state.detailSelection().contains(CalendarDetailKinds::event));
    EXPECT_EQ(provider.pane(), nullptr);
}

} // namespace
