// The "Próximas" destination of a window: the upcoming planner on the window's tasks, routines
// and meetings (read through the calendar source the Today timeline uses; none exists yet), its
// blocks created through the window's timeline placements, and its overview narrated by the
// on-device model when it may. A task opened from it shows in the window's task inspector, a
// meeting in the window's event detail.
#pragma once

#include "Screens/Widgets/ScreenProvider.h"
#include "Tasks/Widgets/Screens/TaskScreenProvider.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

class CalendarDaySource;
class SettledStart;
class TodayTimelineWindowHost;
class UpcomingPlannerPageModel;
class UpcomingPlannerView;
namespace Assistant {
class VelmoSkillControl;
}
namespace Platform {
class LanguageModel;
}

class UpcomingScreenProvider final : public QObject, public ScreenProvider {
    Q_OBJECT
public:
    UpcomingScreenProvider(ScreenHost& host, TaskScreenProvider::Actions actions,
                           Platform::UserDefaults& defaults, Platform::LanguageModel& languageModel,
                           Assistant::VelmoSkillControl& skills,
                           const CalendarDaySource* meetings = nullptr,
                           SettledStart* settledStart = nullptr, QObject* parent = nullptr);
    ~UpcomingScreenProvider() override;

    QList<TaskFilter::Kind> destinations() const override;
    QWidget* makePage(const TaskFilter& destination) override;
    void showPage(const TaskFilter& destination) override;

    // The planner once made; null before.
    UpcomingPlannerView* planner() const;
    // The calendars the planner reads its meetings from; none without them.
    const CalendarDaySource* meetings() const { return m_meetings; }
    // Whether the meetings of the days the planner opens on were read ahead, once the window's
    // start had settled and before the page was made.
    bool readMeetingsAhead() const { return m_readMeetingsAhead; }

    // The child timer that moves the shown days on when the next day starts.
    static constexpr const char* nextDayTimerName = "upcomingNextDay";

private:
    void refilter();
    // When the calendar's next day starts the shown days move on by one.
    void waitForTheNextDay();
    void readMeetingsAheadOfThePage();

    ScreenHost& m_host;
    TaskScreenProvider::Actions m_actions;
    Platform::UserDefaults& m_defaults;
    Platform::LanguageModel& m_languageModel;
    Assistant::VelmoSkillControl& m_skills;
    const CalendarDaySource* m_meetings;
    QPointer<UpcomingPlannerView> m_view;
    UpcomingPlannerPageModel* m_model = nullptr;
    TodayTimelineWindowHost* m_timelineHost = nullptr;
    QTimer* m_nextDay = new QTimer(this);
    bool m_readMeetingsAhead = false;
};
