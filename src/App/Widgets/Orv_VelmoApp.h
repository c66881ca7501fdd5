// The application object: it owns the app-wide services for the life of the process. It opens
// the shared store first (a store it cannot open ends the start before anything else exists),
// then registers the brand fonts, follows the appearance theme, installs the handling of the
// application's notifications with their categories, and creates the navigator, the runtime
// services, the connected services and the scenes: the main windows and the status item.
//
// Services of areas that do not exist yet (account session, external tasks, the consent
// gate) are absent: the main window shows its content directly.
#pragma once

#include "Platform/Core/ProcessFlags.h"

#include <QObject>
#include <memory>

namespace Platform {
template <class T, class E> class Result;
}

class AppNavigator;
class AppNotificationActions;
class AppNotificationDelegate;
class NotificationServiceNotice;
class AppRuntimeServices;
class ConnectedServices;
class LegalAcceptanceRoot;
class MainWindow;
class MainWindowScene;
class MenuBarExtra;
class ForumSignedInSession;
class NotesServices;
class PersonalCloudSyncCoordinator;
class ProcessServices;
class TimelineMeetingSubmissionCoordinator;
namespace DesignSystem {
class DesktopColorSchemePortal;
class ThemeController;
} // namespace DesignSystem
namespace Platform {
class ApplicationActivation;
class LanguageModel;
class UserNotificationCenter;
} // namespace Platform
namespace Store {
class ModelContainer;
}

class Orv_VelmoApp : public QObject {
    Q_OBJECT
public:
    // Fails with the store's error description; nothing is created then.
    static Platform::Result<std::unique_ptr<Orv_VelmoApp>, QString> make(const ProcessFlags& flags);
    ~Orv_VelmoApp() override;

    // Shows the consent screen until the legal documents are accepted, then the status item
    // (when it is inserted and the desktop has a tray) and the first main window; gives the
    // navigator its way to open main windows and restores a pending request. Without a status item,
    // closing the last window ends the application, so it never runs on with nothing to reach it
    // by.
    void showScenes();

    // False under previews and tests; automation isolation alone keeps it.
    bool isMenuBarInserted() const { return m_isMenuBarInserted; }

    Store::ModelContainer& container() const { return *m_container; }
    AppNavigator& navigator() const { return *m_navigator; }
    AppRuntimeServices& runtimeServices() const { return *m_runtimeServices; }
    Platform::UserNotificationCenter& notificationCenter() const { return *m_notificationCenter; }
    MainWindowScene& mainWindowScene() const { return *m_mainWindowScene; }
    // Null while the status item is not shown.
    MenuBarExtra* menuBarExtra() const { return m_menuBarExtra.get(); }

    // The desktop entry's actions, as a launcher or a later launch asks for them by name:
    // "quick-capture" opens quick capture and "new-task" the new item in a main window, as
    // their menu item and key do. Any other name only brings a window forward.
    void performDesktopAction(const QString& name);

private:
    Orv_VelmoApp(const ProcessFlags& flags, std::unique_ptr<Store::ModelContainer> container);
    void followAppearanceTheme();
    void installNotificationHandling();
    void answerLaterLaunches();
    // The main window and the status item, once the legal documents are accepted.
    void showMainScenes();
    // The status item, where the desktop has a tray.
    void showMenuBarExtra();
    void beginReadingNotifications(MainWindow* window);

    // A copy: the windows refer to it for the life of the application.
    const ProcessFlags m_flags;
    const bool m_isMenuBarInserted;
    std::unique_ptr<Store::ModelContainer> m_container;
    std::unique_ptr<DesignSystem::DesktopColorSchemePortal> m_portal;
    std::unique_ptr<DesignSystem::ThemeController> m_theme;
    std::unique_ptr<AppNotificationActions> m_notificationActions;
    std::unique_ptr<AppNotificationDelegate> m_notificationDelegate;
    std::unique_ptr<Platform::UserNotificationCenter> m_notificationCenter;
    std::unique_ptr<Platform::LanguageModel> m_languageModel;
    std::unique_ptr<AppNavigator> m_navigator;
    // The skills' switchboard, the review of ideas, the sharing services and the update check.
    std::unique_ptr<ProcessServices> m_processServices;
    std::unique_ptr<AppRuntimeServices> m_runtimeServices;
    // The one set of connected services every window's screens reach services with.
    std::unique_ptr<ConnectedServices> m_connectedServices;
    // The one coordinator of meetings saved from the timeline, shared by every window.
    std::unique_ptr<TimelineMeetingSubmissionCoordinator> m_meetingSubmission;
    // The one notes service and note editor, with the folders of Markdown notes they reach.
    std::unique_ptr<NotesServices> m_notes;
    // Where the personal data live; one for the process, handed to every window.
    std::unique_ptr<PersonalCloudSyncCoordinator> m_personalCloud;
    std::unique_ptr<ForumSignedInSession> m_forumSession;
    std::unique_ptr<MainWindowScene> m_mainWindowScene;
    std::unique_ptr<MenuBarExtra> m_menuBarExtra;
    std::unique_ptr<LegalAcceptanceRoot> m_legalAcceptance;
    std::unique_ptr<Platform::ApplicationActivation> m_activation;
    std::unique_ptr<NotificationServiceNotice> m_serviceNotice;
};
