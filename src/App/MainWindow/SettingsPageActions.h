// The main window's side of the settings page: the first settings record and the window's write
// gate, and the window's actions on the local data. Those are services over the window's store,
// handed over here: each reads or writes every kind of record and saves or rolls back as one,
// after the gate's refusal. Exports and imports answer with the line the page shows; the sample
// data, restoring the defaults and deleting the local account report in the window (its information
// line and the "Dados de exemplo" alert) and move its selection. The notification controls schedule
// through the window's replanner, over the window's tasks.
#pragma once

#include "App/LocalAccount/AccountActionWindow.h"
#include "Model/Account/LocalDataHooks.h"
#include "Settings/SettingsPageHost.h"

#include <QList>
#include <functional>

class ActivityTracking;
class MainWindowState;
namespace Assistant {
class VelmoFeedbackCaptureService;
}
namespace Platform {
class Clock;
class UserDefaults;
class UserNotificationCenter;
} // namespace Platform
namespace Store {
class ModelContext;
}

class SettingsPageActions final : public SettingsPageHost {
public:
    struct Environment {
        MainWindowState& state;
        // The store the window's state reads.
        Store::ModelContext& store;
        Platform::UserDefaults& defaults;
        Platform::UserNotificationCenter& notificationCenter;
        // The review of improvement ideas, whose queue and consent the account's deletion
        // removes.
        Assistant::VelmoFeedbackCaptureService& feedbackReview;
        // The window's replanning of its local notifications, which the notification controls
        // schedule through.
        LocalNotificationReplanner& notificationReplanner;
        const Platform::Clock& clock;
        // The tracker of this process, or none before it runs.
        std::function<const ActivityTracking*()> tracker;
        // Whether a timeline creation draft is open in any window.
        std::function<bool()> hasOpenTimelineCreationDraft;
        // Shows the outcome of the sample data under the title "Dados de exemplo".
        std::function<void(const QString&)> showDemoDataMessage;
        // The replanning of the local notifications after a JSON import added routines, and
        // after a settings reset; none in an isolated window.
        std::function<void()> replanAfterImport = {};
        QList<std::function<void()>> replanAfterSettingsReset = {};
        // What the deletion of the local account settles beyond the window's own hooks, as the
        // areas added it (the sharing's revocations, the notes' folders, ...); read when the
        // deletion starts, so the areas may add theirs after these actions were made. None:
        // nothing more.
        const LocalDataHooks* moreLocalDataHooks = nullptr;
    };

    explicit SettingsPageActions(Environment environment);

    AppSettings* settings() const override;
    WriteGate& writeGate() const override;
    Platform::Result<QByteArray, QString> exportJSON() override;
    Platform::Result<QByteArray, QString> exportCSV() override;
    QString importJSON(const QString& text) override;
    QString restoreJSON(const QString& text) override;
    QString importCSV(const QString& text) override;
    QString backUpNow() override;
    void seedDemoData() override;
    void resetSettings() override;
    void deleteAccount() override;
    bool accessibilityTrusted() const override;
    QList<BrowserAutomationRow> browserAutomationStatuses() const override;
    LocalNotificationReplanner& notificationReplanner() override;
    QList<IssueTask*> tasks() const override;
    void openRoutines() override;

private:
    AccountActionWindow accountWindow() const;

    Environment m_environment;
};
