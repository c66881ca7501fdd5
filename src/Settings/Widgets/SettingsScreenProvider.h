// The settings screen of a window: the page for the settings destination, with the page's own
// sections, those added to `sections()` and those the window's areas registered
// (`ScreenAreas::addSettingsSection`) before the page is first shown. Every change of the
// window's state while the page is shown redraws it.
#pragma once

#include "Screens/Widgets/ScreenProvider.h"
#include "Settings/Widgets/SettingsSectionRegistry.h"
#include "Settings/Widgets/SettingsView.h"

#include <QObject>
#include <QPointer>
#include <memory>

class AccountSession;
class VelmoInsightSharing;
class AppUpdateService;
class LocalDataFileChooser;
class ScreenAreas;
class SettingsPageHost;
class SettingsPageModel;
namespace Assistant {
class VelmoFeedbackCaptureService;
}
namespace Platform {
class Clock;
class UserDefaults;
} // namespace Platform

class SettingsScreenProvider final : public QObject, public ScreenProvider {
    Q_OBJECT
public:
    // `files` chooses the export and import files and must outlive the provider; none: the
    // desktop's dialogs.
    SettingsScreenProvider(SettingsPageHost& host, AppUpdateService& updates,
                           Assistant::VelmoFeedbackCaptureService& feedbackReview,
                           Platform::UserDefaults& defaults, const Platform::Clock& clock,
                           LocalDataFileChooser* files = nullptr, QObject* parent = nullptr);
    ~SettingsScreenProvider() override;

    SettingsSectionRegistry& sections() { return m_sections; }
    // The areas whose settings sections the page shows too; they must outlive the provider.
    void showSectionsOf(const ScreenAreas& areas) { m_areas = &areas; }
    // The review of improvement ideas sends through `sharing` for `session`'s profile; until
    // this is called its sending stays off. Both must outlive the provider.
    void sendInsightsThrough(VelmoInsightSharing& sharing, AccountSession& session)
    {
        m_insightSharing = &sharing;
        m_insightSession = &session;
    }
    SettingsPageModel& page() const { return *m_page; }
    // Null before the page is first shown.
    SettingsView* view() const { return m_view; }

    QList<TaskFilter::Kind> destinations() const override;
    QWidget* makePage(const TaskFilter& destination) override;
    void showPage(const TaskFilter& destination) override;

private:
    AppUpdateService& m_updates;
    Assistant::VelmoFeedbackCaptureService& m_feedbackReview;
    std::unique_ptr<LocalDataFileChooser> m_desktopFiles;
    SettingsSectionRegistry m_sections;
    const ScreenAreas* m_areas = nullptr;
    VelmoInsightSharing* m_insightSharing = nullptr;
    AccountSession* m_insightSession = nullptr;
    std::unique_ptr<SettingsPageModel> m_page;
    QPointer<SettingsView> m_view;
};
