// The app-wide services a main window is given; all of them outlive every window.
#pragma once

#include "Calendar/Screen/CalendarScreenSources.h"

#include <functional>
#include <memory>

class AppNavigator;
class AppRuntimeServices;
class BibleFeatureModel;
class ConnectedServices;
class ForumAccountSession;
class LocalDataFileChooser;
class NotesServices;
class PersonalCloudSyncCoordinator;
class ProcessServices;
class ScreenAreas;
class ScreenHost;
class TimelineMeetingSubmission;
struct ProcessFlags;
namespace Platform {
class LanguageModel;
class UserNotificationCenter;
} // namespace Platform
namespace Store {
class ModelContext;
}

struct MainWindowServices {
    Store::ModelContext& modelContext;
    AppNavigator& navigator;
    AppRuntimeServices& runtimeServices;
    // The one transport, keyring worker and set of sign-ins every screen reaches services with.
    ConnectedServices& connectedServices;
    // The skills' switchboard, the review of ideas, the sharing services and the update check.
    ProcessServices& processServices;
    Platform::UserNotificationCenter& notificationCenter;
    Platform::LanguageModel& languageModel;
    const ProcessFlags& flags;
    // The process-wide coordinator of meetings saved from the timeline; none until it exists.
    TimelineMeetingSubmission* meetingSubmission = nullptr;
    // Where the settings page's exports and imports go; none: the desktop's file dialogs.
    LocalDataFileChooser* localDataFiles = nullptr;
    // Where the calendar screen reads its accounts and events.
    CalendarScreenSources calendarSources{};
    // The process's notes service and editor; none: "Anotações" keeps its placeholder.
    NotesServices* notes = nullptr;
    // Where the personal data live, for the settings page; none: its section is left out.
    PersonalCloudSyncCoordinator* personalCloud = nullptr;
    // Who reads and writes the forum, through which backend client; none: "Fórum" keeps its
    // placeholder.
    ForumAccountSession* forumSession = nullptr;
    // Makes the window's one Bible feature model, kept while the window runs; none: "Bíblia"
    // keeps its placeholder.
    std::function<std::unique_ptr<BibleFeatureModel>()> makeBibleModel;
    // Screens beyond the areas' own, registered after them (a test's); none: only those.
    std::function<void(ScreenAreas&, ScreenHost&)> addMoreScreens;
};
