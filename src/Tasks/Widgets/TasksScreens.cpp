/*
 * Registers what the tasks area contributes to a window: its search entries, sidebar places,
 * screen providers, palette entries and detail titles. Control starts at the registration object
 * at the end, which carries addTasksArea(). That function collects the window's services, bundles
 * them into the inputs, and hands them to addTasksScreens(), which does the registering. Services
 * taken with need() are used as references, while those taken with find() are passed on as
 * pointers that may be null.
 */
#include "Tasks/Widgets/TasksScreens.h"

#include "Integrations/ExternalTasks/ExternalTaskServices.h"
#include "Integrations/Services/ConnectedServices.h"
#include "Model/Projects/Project.h"
#include "Model/Projects/ProjectStructurePolicy.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TagDefinition.h"
#include "Platform/Core/ProcessFlags.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Platform/LanguageModel/LanguageModel.h"
#include "Screens/ScreenHost.h"
#include "Screens/SettledStart.h"
#include "Screens/Widgets/AreaRegistration.h"
#include "Screens/Widgets/AreaServices.h"
#include "Screens/Widgets/ScreenAreas.h"
#include "Screens/WorkspaceDetailKinds.h"
#include "Tasks/Actions/TaskActions.h"
#include "Tasks/ExternalTaskRepositoryCatalog.h"
#include "Tasks/Planning/DayOrganizer.h"
#include "Tasks/TasksPages.h"
#include "Tasks/TodayTimeline/TimelineMeetingActions.h"
#include "Tasks/TodayTimeline/TimelinePlacementActions.h"
#include "Tasks/Widgets/Completed/CompletedScreenProvider.h"
#include "Tasks/Widgets/Projects/ProjectScreenProvider.h"
#include "Tasks/Widgets/Tags/TagScreenProvider.h"
#include "Tasks/Widgets/Upcoming/UpcomingScreenProvider.h"
#include "Timeline/CalendarEventShowing.h"
#include "Timeline/Creation/TimelineMeetingPresenter.h"
#include "Timeline/IntegrationMarkersLoad.h"

namespace {

using Page = TaskFilter::Kind;

// The tabs of Today, Upcoming and Completed, as the global search lists them.
constexpr GlobalSearchSubpage::Row searchTabs[] = {
    {u"todayTimeline", u"Timeline", u"stopwatch", Page::today, u"todayViewMode", u"timeline"},
    {u"todayBoard", u"Quadro", u"rectangle.split.3x1", Page::today, u"todayViewMode", u"board"},
    {u"todayList", u"Lista", u"list.bullet", Page::today, u"todayViewMode", u"list"},
    {u"upcomingTwoDays", u"2 dias", u"calendar.badge.clock", Page::upcoming,
     u"upcoming.calendarMode", u"2 dias"},
    {u"upcomingWeek", u"Semana", u"calendar.badge.clock", Page::upcoming, u"upcoming.calendarMode",
     u"Semana"},
    {u"upcomingMonth", u"Mês", u"calendar.badge.clock", Page::upcoming, u"upcoming.calendarMode",
     u"Mês"},
    {u"upcomingAll", u"Todas", u"list.bullet", Page::upcoming, u"upcoming.calendarMode", u"Todas"},
    {u"completedList", u"Lista", u"list.bullet", Page::completed, u"completedTaskDisplayMode",
     u"Lista"},
    {u"completedTwoDays", u"2 dias", u"calendar.badge.clock", Page::completed,
     u"completedTaskDisplayMode", u"2 dias"},
    {u"completedWeek", u"1 semana", u"calendar.badge.clock", Page::completed,
     u"completedTaskDisplayMode", u"1 semana"},
    {u"completedMonth", u"Mês", u"calendar.badge.clock", Page::completed,
     u"completedTaskDisplayMode", u"Mês"},
};

} // namespace

// The inputs may be a temporary that ends with this call, as it is in addTasksArea(), so whatever
// has to last is either copied by a provider or refers to an object of the window.
void addTasksScreens(ScreenAreas& areas, const TasksScreenInputs& inputs)
{
    // Today, Upcoming and Completed are destinations by their kind alone. The overviews of
    // projects and tags are named pages and go by their identifiers from TasksPages.
    areas.addSearchPage({TaskFilter(TaskFilter::Kind::today), 100});
    areas.addSearchPage({TaskFilter(TaskFilter::Kind::upcoming), 200});
    areas.addSearchPage({TaskFilter(TaskFilter::Kind::completed), 300});
    areas.addSearchPage({TaskFilter(TasksPages::projectsOverview), 800});
    areas.addSearchPage({TaskFilter(TasksPages::tagsOverview), 900});
    // The overview of tags gets no place in the sidebar here, although it can be searched. The
    // overview of projects is the one place that brings a title of its own.
    areas.addSidebarPlace({TaskFilter(TaskFilter::Kind::today), SidebarPlace::Section::tasks, 100});
    areas.addSidebarPlace(
        {TaskFilter(TaskFilter::Kind::upcoming), SidebarPlace::Section::tasks, 200});
    areas.addSidebarPlace(
        {TaskFilter(TaskFilter::Kind::completed), SidebarPlace::Section::tasks, 300});
    areas.addSidebarPlace({TaskFilter(TasksPages::projectsOverview),
                           SidebarPlace::Section::projects, 100,
                           QStringLiteral("Todos os projetos")});
    // Both are references to the window's own objects, not to parts of the inputs, so providers
    // can hold on to them after this function returns.
    ScreenHost& host = inputs.host;
    TaskActions& tasks = inputs.actions.tasks;
    // The providers that need more than the task actions get the whole bundle of actions. It is
    // read from const inputs, so handing it over here leaves it intact for the Upcoming screens
    // below.
    areas.add(std::make_unique<TaskScreenProvider>(host, inputs.actions, inputs.defaults,
                                                   inputs.flags, inputs.services, inputs.skills));
    // The provider's destinations() names the page of a single tag only. The page of all tags is
    // therefore tied to the same provider here, through the one that add() gives back, so both
    // pages share one provider and one editor.
    areas.addPage(TasksPages::tagsOverview,
                  *areas.add(std::make_unique<TagScreenProvider>(host, tasks)));
    // Projects follow the same pattern: one provider, added first and then tied to the page of all
    // projects.
    areas.addPage(TasksPages::projectsOverview,
                  *areas.add(std::make_unique<ProjectScreenProvider>(host, tasks)));
    areas.add(std::make_unique<UpcomingScreenProvider>(
        host, inputs.actions, inputs.defaults, inputs.languageModel, inputs.skills,
        inputs.actions.calendarDays, inputs.settledStart));
    areas.add(std::make_unique<CompletedScreenProvider>(host, tasks, inputs.defaults));

    // The table has static storage, so its rows and their texts last as long as the program.
    // Labels repeat between pages, such as "Lista" under Today and Completed, while the first
    // field differs in each row.
    areas.addSearchSubpages(searchTabs);
    // Today, Upcoming, Completed and the projects have a palette entry here; the tags do not. The
    // title is worded as a command, "Abrir Hoje", and the second text describes the page.
    areas.addPalettePage({QStringLiteral("Abrir Hoje"), QStringLiteral("Planejamento do dia"),
                          QStringLiteral("rectangle.split.3x1"),
                          TaskFilter(TaskFilter::Kind::today), 200});
    areas.addPalettePage({QStringLiteral("Abrir Próximas"), QStringLiteral("Fila futura"),
                          QStringLiteral("calendar"), TaskFilter(TaskFilter::Kind::upcoming), 300});
    areas.addPalettePage({QStringLiteral("Abrir Concluídas"), QStringLiteral("Histórico fechado"),
                          QStringLiteral("checkmark.circle"),
                          TaskFilter(TaskFilter::Kind::completed), 500});
    areas.addPalettePage({QStringLiteral("Abrir Projetos"), QStringLiteral("Visão de projetos"),
                          QStringLiteral("folder"), TaskFilter(TasksPages::projectsOverview), 600});

    namespace Kinds = WorkspaceDetailKinds;
    // The three titles for a task, a project and a tag read the selection when they are called, so
    // they follow a rename. Each needs its object to be selected at that moment, because it uses
    // the pointer directly.
    areas.addDetailKind(Kinds::task, [](const ScreenHost& shown) {
        return DetailTitle{shown.selectedTask()->title(), QStringLiteral("Tarefa")};
    });
    areas.addDetailKind(Kinds::project, [](const ScreenHost& shown) {
        // A project is titled by its display path, not by its bare name as a tag is.
        return DetailTitle{ProjectStructurePolicy::displayPath(*shown.selectedProject()),
                           QStringLiteral("Projeto")};
    });
    areas.addDetailKind(Kinds::tag, [](const ScreenHost& shown) {
        return DetailTitle{shown.selectedTag()->name(), QStringLiteral("Etiqueta")};
    });
    // While something is being created there is no object to name, so the two creation titles are
    // fixed and ignore the host.
    areas.addDetailKind(Kinds::projectCreation, [](const ScreenHost&) {
        return DetailTitle{QStringLiteral("Novo projeto"), QStringLiteral("Projeto")};
    });
    areas.addDetailKind(Kinds::tagCreation, [](const ScreenHost&) {
        return DetailTitle{QStringLiteral("Nova etiqueta"), QStringLiteral("Etiqueta")};
    });
}

namespace {

// The screens act through the window's task actions, plan with its day organiser, write and
// show the Today timeline's placements and meetings with the window's calendars, save meetings
// through the window's registration with the process's coordinator, and show a meeting's event
// on the calendar's screens when the window has them. The imported tasks link to the
// window's project repositories their texts name.
void addTasksArea(ScreenAreas& areas, AreaServices& services)
{
    ScreenHost& host = services.need<ScreenHost>();
    // Used twice: its external tasks supply the surface for the repository catalog and for the
    // actions, and the whole object goes to the screens as their services.
    ConnectedServices& connected = services.need<ConnectedServices>();
    ExternalTaskRepositoryCatalog::follow(host.queries(), connected.externalTasks().surface(),
                                          &host);
    Platform::LanguageModel& languageModel = services.need<Platform::LanguageModel>();
    const auto& presenter = services.need<const TimelineMeetingPresenter>();
    // The values are matched to the fields by position, so their order has to follow the
    // declaration of Actions. The source of calendar days comes from find() and may be null.
    TaskScreenProvider::Actions actions{services.need<TaskActions>(),
                                        services.need<DayOrganizer>(),
                                        services.need<TimelinePlacementActions>(),
                                        services.need<const TimelineMeetingActions>(),
                                        presenter.coordinator,
                                        presenter.id,
                                        &languageModel,
                                        services.find<const CalendarDaySource>(),
                                        &connected.externalTasks().surface()};
    // The calendar is looked up when an event is to be shown, not now, so it does not matter
    // whether its area has been added yet. Without one the call does nothing. The services are
    // captured by reference and have to outlive the screens that hold this function.
    actions.showCalendarEvent = [&services](const CalendarEventSummary& event) {
        if (auto* calendar = services.find<CalendarEventShowing>())
            calendar->showEvent(event);
    };
    // The actions are moved, so they must be complete by now: a field set after this line would
    // not reach the screens. The start taken with find() is optional.
    addTasksScreens(areas,
                    {host, std::move(actions), services.need<Platform::UserDefaults>(),
                     services.need<const ProcessFlags>(), connected, languageModel,
                     services.need<Assistant::VelmoSkillControl>(), services.find<SettledStart>()});
}

// Holds just a number and the address of the function. No screen is made and no service is looked
// up until that function is called with a window's areas and services.
const AreaRegistration tasksArea{100, &addTasksArea};

} // namespace
