// The settings area's part in a window: the settings page with its sections, "IA neste
// computador"'s included, and its entries that the global search lists. Any area adds a section
// of its own from its registration function, in whatever order the window calls them, with
// `areas.addSettingsSection({entry key, order, make})`.
#pragma once

#include <functional>

class AccountSession;
class AppUpdateService;
class LocalDataFileChooser;
class PersonalCloudSyncCoordinator;
class ProfileUsageSharing;
class ScreenAreas;
class SettingsPageHost;
class VelmoInsightSharing;
namespace Store {
class ModelContext;
}
namespace Assistant {
class VelmoFeedbackCaptureService;
class VelmoSkillControl;
} // namespace Assistant
namespace Platform {
class Clock;
class LanguageModel;
class UserDefaults;
} // namespace Platform

struct SettingsScreenInputs {
    SettingsPageHost& host;
    AppUpdateService& updates;
    Assistant::VelmoFeedbackCaptureService& feedbackReview;
    Platform::UserDefaults& defaults;
    const Platform::Clock& clock;
    // Where exports and imports go; none: the desktop's file dialogs.
    LocalDataFileChooser* files = nullptr;
    Assistant::VelmoSkillControl& skills;
    Platform::LanguageModel& languageModel;
    // The account's section: the session, and what opens its sign-in sheet; none: no section.
    AccountSession* account = nullptr;
    std::function<void()> presentSignIn{};
    // Where the personal data live; none: no "Sincronização pessoal" section.
    PersonalCloudSyncCoordinator* personalCloud = nullptr;
    // With the account: the sharing of the tracked totals of the window's store, and of the
    // reviewed improvement ideas; none: the sections offer no sharing.
    ProfileUsageSharing* usageSharing = nullptr;
    Store::ModelContext* modelContext = nullptr;
    VelmoInsightSharing* insightSharing = nullptr;
};

void addSettingsScreens(ScreenAreas& areas, const SettingsScreenInputs& inputs);
