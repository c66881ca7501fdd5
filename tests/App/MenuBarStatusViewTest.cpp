/*
 * Runs the status-bar panel against a test store and checks what its widgets show and do, from
 * starting a timer in a menu to being disabled during an account reset. The tests build the view
 * after the records or clock they start from, show it, then read labels and trigger menu actions
 * or buttons directly, with no popup opened. Model changes reach the view through the store: a
 * started timer or a saved settings record shows up in the widgets already on screen. The
 * fixture's store supplies the context and the clock, so it has to outlive the views built on it.
 */
#include "MenuBar/Widgets/MenuBarStatusView.h"
#include "App/Navigation/AppNavigator.h"
#include "App/Services/AppRuntimeServices.h"
#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Theme/BrandSectionLabel.h"
#include "MenuBar/MenuBarStatusModel.h"
#include "MenuBar/Widgets/MenuBarHeroCard.h"
#include "MenuBar/Widgets/MenuBarRecordingControls.h"
#include "MenuBar/Widgets/MenuBarTimerControls.h"
#include "MenuBarTestRecords.h"
#include "Model/Account/LocalAccountLifecycle.h"
#include "Model/Activity/ActiveTaskSession.h"
#include "Model/Settings/AppSettings.h"
#include "Model/Tasks/IssueTask.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/Result.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Platform/Notifications/RecordingNotificationCenter.h"
#include "TestStore.h"

#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

class MenuBarStatusViewTest : public ::testing::Test {
protected:
    MenuBarStatusViewTest() { Platform::UserDefaults::useInMemoryStandardSuite(); }

    // Every task gets the same scheduled time, the store's now, and differs by its creation time
    // alone. A larger age therefore means an older task, which is what the menu order is checked
    // on.
    IssueTask* todayTask(const QString& title, int age)
    {
        return MenuBarTestRecords::todayTask(store, title, age);
    }

    TestSupport::TestStore store;
    AppNavigator navigator{Platform::UserDefaults::standard(), [] {}};
    AppRuntimeServices services;
    // Built from the store's clock, so the store has to stay declared above it.
    Platform::RecordingNotificationCenter center{store.context().clock()};
};

TEST_F(MenuBarStatusViewTest, StartMenuListsTodaysTitlesAsStoredAndStartsTheChosenOne)
{
    // The ampersand is deliberate: in a QMenu a single one marks a shortcut letter, so a title
    // that holds one has to be escaped to be displayed as stored. The tasks are made oldest first,
    // the reverse of the order expected from the menu.
    todayTask(QStringLiteral("P&D: orçamento"), 30);
    IssueTask* middle = todayTask(QStringLiteral("Revisar PR"), 20);
    todayTask(QStringLiteral("Deploy"), 10);
    MenuBarStatusView view(
        store.context(), navigator, [this] { return services.tracker(); }, center);
    view.show();

    EXPECT_EQ(view.width(), MenuBarStatusView::panelWidth);
    EXPECT_EQ(view.timerSectionLabel()->text(), QStringLiteral("Tarefa associada"));
    QMenu* menu = view.timerControls()->menu(QStringLiteral("Iniciar timer para..."));
    ASSERT_NE(menu, nullptr);
    QStringList shown;
    // Undoes the menu's escaping, so "P&&D" is compared as "P&D".
    for (QAction* action : menu->actions())
        shown << action->text().replace(QStringLiteral("&&"), QStringLiteral("&"));
    // Newest first: ages 10, 20 and 30 seconds.
    EXPECT_EQ(shown, (QStringList{"Deploy", "Revisar PR", "P&D: orçamento"}));

    // Index 1 is the task aged 20 seconds. trigger() runs the action's handler without the menu
    // being opened.
    menu->actions().at(1)->trigger();
    ASSERT_NE(view.model().runningTimer(), nullptr);
    EXPECT_EQ(view.model().runningTimer()->task(), middle);
    EXPECT_EQ(view.timerControls()->form().kind, MenuBarTimerForm::Kind::running);
    // Only the others are offered for switching.
    QMenu* switchMenu = view.timerControls()->menu(QStringLiteral("Trocar tarefa"));
    ASSERT_NE(switchMenu, nullptr);
    // Three tasks less the running one.
    EXPECT_EQ(switchMenu->actions().size(), 2);
}

// The hero card counts the running timer on the store's clock, whatever the real time.
TEST_F(MenuBarStatusViewTest, TheHeroCardCountsTheRunningTimerOnTheStoresClock)
{
    Platform::ManualClock clock(QDateTime(QDate(2026, 3, 10), QTime(10, 0)));
    // Set before the task and the view are made, because todayTask takes its times from this
    // clock. The later advance of the local clock is seen through the store, so the object has to
    // live as long as the view.
    store.context().setClock(clock);
    todayTask(QStringLiteral("Deploy"), 10);
    MenuBarStatusView view(
        store.context(), navigator, [this] { return services.tracker(); }, center);
    view.show();
    QMenu* menu = view.timerControls()->menu(QStringLiteral("Iniciar timer para..."));
    ASSERT_NE(menu, nullptr);
    menu->actions().first()->trigger();
    ASSERT_NE(view.model().runningTimer(), nullptr);
    // Matches texts such as "0s", "1m 1s" or "2h 5m". Each of the three parts is optional, so the
    // pattern also matches an empty text, which is why the search below rejects empty labels
    // first.
    const QRegularExpression duration(QStringLiteral(R"(^(\d+h )?(\d+m ?)?(\d+s)?$)"));
    // Looks the labels up afresh on each call, and returns a list rather than one text so that a
    // second visible duration would fail the comparison.
    const auto shownDurations = [&] {
        QStringList texts;
        for (const QLabel* label : view.heroCard()->findChildren<QLabel*>())
            if (label->isVisible() && !label->text().isEmpty() &&
                duration.match(label->text()).hasMatch())
                texts << label->text();
        return texts;
    };
    EXPECT_EQ(shownDurations(), QStringList{QStringLiteral("0s")});

    // 61 seconds give one minute and one second, which covers both units at once.
    clock.advance(61);
    // Giving the card its own content again makes it count anew at once, so the test doesn't wait
    // for real time to pass.
    view.heroCard()->setContent(view.heroCard()->content());
    EXPECT_EQ(shownDurations(), QStringList{QStringLiteral("1m 1s")});
}

TEST_F(MenuBarStatusViewTest, ControlsWithoutASettingsRecordExplainWhy)
{
    // No AppSettings record has been inserted yet, so the view starts from the missing case.
    MenuBarStatusView view(
        store.context(), navigator, [this] { return services.tracker(); }, center);
    view.show();
    auto* recording = view.recordingControls();
    EXPECT_FALSE(recording->privateModeSwitch()->isEnabled());
    EXPECT_FALSE(recording->privateModeSwitch()->isChecked());
    EXPECT_EQ(recording->privateModeSwitch()->accessibleDescription(),
              QStringLiteral("As configurações ainda não estão disponíveis"));
    EXPECT_FALSE(recording->recordingButton()->isEnabled());
    EXPECT_EQ(recording->recordingButton()->text(), QStringLiteral("Retomar"));
    EXPECT_EQ(recording->recordingButton()->disabledText(),
              QStringLiteral("Rastreamento indisponível"));

    AppSettings::Fields fields;
    fields.trackingEnabled = true;
    // The same widget pointers are read again after the save, so the view has to update its
    // controls in place. With trackingEnabled true the button changes from resuming to pausing.
    store.insert<AppSettings>(fields);
    ASSERT_TRUE(store.context().save().ok());
    EXPECT_TRUE(recording->recordingButton()->isEnabled());
    EXPECT_EQ(recording->recordingButton()->text(), QStringLiteral("Pausar"));
    recording->privateModeSwitch()->click();
    EXPECT_EQ(recording->privateModeLabel()->text(), QStringLiteral("Modo privado"));
}

TEST_F(MenuBarStatusViewTest, APanelOpenedDuringAResetIsDisabledUntilTheResetEnds)
{
    // The reset has to begin before the view is made, since the case under test is a panel that
    // opens in the middle of one. The lease is kept because finishReset needs it.
    auto lease = LocalAccountLifecycle::beginReset();
    ASSERT_TRUE(lease);
    MenuBarStatusView view(
        store.context(), navigator, [this] { return services.tracker(); }, center);
    view.show();
    // The card's parent is the container of the panel's content. Disabling a parent widget in Qt
    // disables its children too, so this one check covers the controls inside.
    QWidget* content = view.heroCard()->parentWidget();
    EXPECT_FALSE(content->isEnabled());
    EXPECT_EQ(content->accessibleDescription(), LocalAccountLifecycle::resetInProgressMessage);

    // The panel is enabled again by the time this returns; no events are processed in between.
    LocalAccountLifecycle::finishReset(*lease);
    EXPECT_TRUE(content->isEnabled());
}

} // namespace
