// What one main window does over its life, apart from drawing. Each time it is shown it
// registers with the navigator (and, while a local-account reset runs, stops there), claims
// a pending meeting recovery when key, applies a stored request, makes sure the settings
// record exists, runs the backup and migrations, and outside isolation, once the first frame
// is painted, starts the runtime services, the day's organisation, the once-per-process no-active-task check and its
// start-up task; last it takes the requests waiting for it. Becoming key takes them again;
// going away cancels its work and deregisters. A local-account reset suspends it (tasks
// cancelled, services stopped, back to Today with nothing selected) until the reset is done.
//
// Requests wait while a meeting from the timeline is being saved, and are taken once its
// phase returns to editing. A change of a tracking switch (automatic tracking, the settings
// record's tracking and private mode) wakes the tracker, and tracking switched back on runs
// the no-active-task check. While "planner.intrusive" is on, the window organises today's
// untimed tasks every 900 s, from its showing until it goes away.
#pragma once

#include "App/MainWindow/MainWindowServices.h"
#include "App/MainWindow/MainWindowStartupWork.h"
#include "App/Navigation/NavigationTarget.h"
#include "Model/Tasks/TaskTagTexts.h"
#include "Platform/Async/CancellationSource.h"
#include "Timeline/Creation/TimelineMeetingSubmission.h"

#include <QObject>
#include <QUuid>
#include <functional>
#include <optional>

class MainWindowNavigation;
class PeriodicDayOrganizer;
class MainWindowState;
class TaskCreation;

class MainWindowLifecycle : public QObject, private NavigationTarget {
    Q_OBJECT
public:
    MainWindowLifecycle(const MainWindowServices& services, MainWindowState& state,
                        TaskCreation& taskCreation, MainWindowStartupWork work = {},
                        QObject* parent = nullptr);
    ~MainWindowLifecycle() override;

    const MainWindowNavigation& navigation() const { return *m_navigation; }
    const QUuid& registrationID() const;
    bool hasStartupTask() const { return m_hasStartupTask; }
    const PeriodicDayOrganizer* periodicOrganizer() const { return m_periodicOrganizer; }

    void windowShown(bool isKey);
    void windowKeyChanged(bool isKey);
    void windowClosed();

    void consumeNavigatorRequests();
    void suspendForAccountReset();
    void resumeAfterAccountReset();
    void cancelBackgroundWork();

signals:
    // The window is to present the command palette.
    void commandPaletteRequested();

private:
    bool acceptsNavigation() const override;
    void showFilter(const TaskFilter& filter) override;
    void openTask(const QString& stableID) override;
    bool openCommandPalette() override;
    void openQuickCapture() override;

    void ensureSettings();
    void afterFirstFrame(std::function<void()> step);
    void startRuntimeServices();
    void startStartupTask();
    void restartPeriodicOrganizer();
    void meetingPhaseChanged(TimelineMeetingSubmissionPhase from,
                             TimelineMeetingSubmissionPhase to);
    void followTrackingSwitches();
    void followTaskTagNames();

    // The switches the tracker reads, as last seen, to tell the tracker when one changed.
    struct TrackingSwitches {
        bool automatic = true;
        std::optional<bool> trackingEnabled;
        std::optional<bool> privateModeEnabled;
    };
    TrackingSwitches currentTrackingSwitches() const;

    MainWindowServices m_services;
    MainWindowState& m_state;
    TaskCreation& m_taskCreation;
    MainWindowStartupWork m_work;
    MainWindowNavigation* m_navigation;
    PeriodicDayOrganizer* m_periodicOrganizer = nullptr;
    Platform::CancellationSource m_startupTask;
    bool m_hasStartupTask = false;
    bool m_isKey = false;
    bool m_isShown = false;
    TrackingSwitches m_trackingSwitches;
    // The distinct tag names of the tasks when last looked at; none before the window shows.
    std::optional<QStringList> m_taskTagNames;
    TaskTagTexts m_taskTagTexts; // of the tasks m_taskTagNames was gathered from
    // The settled forum profile usage sharing last synced for.
    std::optional<QUuid> m_sharedProfileID;
    bool m_watchesSharedProfile = false;
};
