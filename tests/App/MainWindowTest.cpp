#include "App/Widgets/MainWindow.h"
#include "App/Widgets/QuickCaptureDialog.h"
#include "TestStore.h"

#include "App/Navigation/AppNavigator.h"
#include "App/Navigation/MainWindowNavigation.h"
#include "App/Services/AppRuntimeServices.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Projects/Project.h"
#include "Platform/Core/ProcessFlags.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Platform/LanguageModel/UnavailableLanguageModel.h"
#include "Platform/Notifications/RecordingNotificationCenter.h"
#include "Tasks/Capture/AskVelmoTaskFormModel.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class CountingHotkey : public QuickCaptureHotkey {
public:
    explicit CountingHotkey(int& starts) : m_starts(starts) {}
    void start(std::function<void()>) override { ++m_starts; }
    void stop() override {}

private:
    int& m_starts;
};

class MainWindowTest : public ::testing::Test {
protected:
    MainWindowTest() : defaults(Platform::UserDefaults::makeInMemory()), navigator(*defaults, [] {})
    {
        AppRuntimeServices::Parts parts;
        parts.quickCaptureHotkey = std::make_unique<CountingHotkey>(hotkeyStarts);
        runtimeServices = std::make_unique<AppRuntimeServices>(std::move(parts));
    }

    std::unique_ptr<MainWindow> makeWindow(const ProcessFlags& flags)
    {
        m_flags = flags;
        return std::make_unique<MainWindow>(MainWindowServices{
            store.context(), navigator, *runtimeServices, notifications, languageModel, m_flags});
    }

    // A window shown and made the key window, as the user's click would.
    std::unique_ptr<MainWindow> showKeyWindow(const ProcessFlags& flags = isolated())
    {
        auto window = makeWindow(flags);
        window->show();
        QApplication::setActiveWindow(window.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        return window;
    }

    static ProcessFlags isolated()
    {
        ProcessFlags flags;
        flags.isRunningForTests = true;
        return flags;
    }

    TestSupport::TestStore store;
    std::unique_ptr<Platform::UserDefaults> defaults;
    AppNavigator navigator;
    int hotkeyStarts = 0;
    std::unique_ptr<AppRuntimeServices> runtimeServices;
    Platform::RecordingNotificationCenter notifications;
    Platform::UnavailableLanguageModel languageModel;
    ProcessFlags m_flags;
};

} // namespace

TEST_F(MainWindowTest, CommandsRaiseTheirRequestsOnceUntilAWindowTakesThem)
{
    auto window = makeWindow(isolated());
    EXPECT_EQ(window->commandPaletteAction()->text(), QStringLiteral("Comandos"));
    EXPECT_EQ(window->commandPaletteAction()->shortcut(), QKeySequence(QStringLiteral("Ctrl+K")));
    EXPECT_EQ(window->quickCaptureAction()->text(), QStringLiteral("Pedir Velmo"));
    EXPECT_EQ(window->quickCaptureAction()->shortcut(),
              QKeySequence(QStringLiteral("Ctrl+Shift+N")));

    QSignalSpy captureChanges(&navigator, &AppNavigator::requestNLQuickCaptureChanged);
    window->quickCaptureAction()->trigger();
    window->quickCaptureAction()->trigger();
    window->commandPaletteAction()->trigger();
    EXPECT_TRUE(navigator.requestNLQuickCapture());
    EXPECT_TRUE(navigator.requestCommandPalette());
    EXPECT_EQ(captureChanges.size(), 1);
    EXPECT_EQ(window->quickCaptureDialog(), nullptr) << "a hidden window takes nothing";
}

TEST_F(MainWindowTest, TheKeyWindowTakesTheRequests)
{
    auto window = showKeyWindow();
    window->commandPaletteAction()->trigger();
    EXPECT_FALSE(navigator.requestCommandPalette());
    EXPECT_EQ(window->destinationTitle(), QStringLiteral("Comandos"));

    window->quickCaptureAction()->trigger();
    EXPECT_FALSE(navigator.requestNLQuickCapture());
    ASSERT_NE(window->quickCaptureDialog(), nullptr);
    EXPECT_TRUE(window->quickCaptureDialog()->isVisible());

    navigator.requestFilter(TaskFilter(TaskFilter::Kind::upcoming), true);
    EXPECT_EQ(window->destinationTitle(), TaskFilter(TaskFilter::Kind::upcoming).title());
}

// Outside isolation the first window starts the services and runs the launch check of the
// no-active-task reminder, which is due with no task in progress today.
TEST_F(MainWindowTest, AShownWindowStartsTheRuntimeServicesOutsideIsolationOnly)
{
    notifications.setAuthorizationStatus(Platform::NotificationAuthorizationStatus::Authorized);
    auto isolatedWindow = showKeyWindow(isolated());
    EXPECT_EQ(hotkeyStarts, 0);
    isolatedWindow.reset();
    QTest::qWait(20);
    EXPECT_TRUE(notifications.addedRequests().isEmpty());

    auto window = showKeyWindow(ProcessFlags{});
    EXPECT_EQ(hotkeyStarts, 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return notifications.addedRequests().size() == 1; }));
    EXPECT_TRUE(notifications.addedRequests().first().identifier.startsWith(
        QStringLiteral("ovvelmo.no-active-task.launch.")));

    auto second = showKeyWindow(ProcessFlags{});
    second.reset();
    QTest::qWait(20);
    EXPECT_EQ(hotkeyStarts, 1) << "a second window changes nothing";
    EXPECT_EQ(notifications.addedRequests().size(), 1) << "the launch check runs once";
    runtimeServices->suspend();
}

TEST_F(MainWindowTest, QuickCaptureSavesTheReviewedTaskOrKeepsTheSentence)
{
    auto window = showKeyWindow();
    window->quickCaptureAction()->trigger();
    QPointer<QuickCaptureDialog> dialog = window->quickCaptureDialog();
    ASSERT_TRUE(dialog);

    dialog->model().setText(QStringLiteral("Revisar contrato amanhã"));
    store.context().failNextSave(QStringLiteral("disco cheio"));
    dialog->model().add();
    EXPECT_TRUE(
        dialog->errorText().startsWith(QStringLiteral("Não foi possível salvar a tarefa: ")));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(store.context().fetch<IssueTask>().size(), 0);

    dialog->model().add();
    const QList<IssueTask*> tasks = store.context().fetch<IssueTask>();
    ASSERT_EQ(tasks.size(), 1);
    EXPECT_EQ(tasks.first()->title(), QStringLiteral("Revisar contrato"));
    EXPECT_FALSE(store.context().hasChanges());
    QTest::qWait(0);
    EXPECT_TRUE(!dialog || !dialog->isVisible());
}

TEST_F(MainWindowTest, QuickCaptureSaysSoWhenItsProjectWentAway)
{
    Project* project = store.insert<Project>(Project::Fields{.name = QStringLiteral("Obra")});
    ASSERT_TRUE(store.context().save());
    auto window = showKeyWindow();
    window->quickCaptureAction()->trigger();
    QuickCaptureDialog* dialog = window->quickCaptureDialog();
    ASSERT_NE(dialog, nullptr);
    dialog->model().setText(QStringLiteral("Comprar cimento"));
    dialog->model().setProjectChoice(CaptureProjectChoice::existing(project));
    store.context().remove(project);
    ASSERT_TRUE(store.context().save());

    dialog->model().add();
    EXPECT_TRUE(dialog->errorText().startsWith(QStringLiteral("Não foi possível criar a tarefa")));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(store.context().fetch<IssueTask>().size(), 0);
}
