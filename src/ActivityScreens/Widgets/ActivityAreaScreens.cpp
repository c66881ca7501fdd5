/*
 * Describes the activity area to a window: its pages, sidebar places, search and palette entries,
 * and the titles of its details. A static registration holds the function that collects the shared
 * services, and that function passes them as explicit inputs to the one that fills `ScreenAreas`.
 * Two providers are made on the way, one serving both the activity and the rules page, the other
 * the dashboard. The title closures run later and read the selection from the host they are given,
 * so a matching selection must exist by then.
 */
#include "ActivityScreens/Widgets/ActivityAreaScreens.h"

#include "ActivityScreens/ActivityPages.h"
#include "ActivityScreens/Widgets/ActivityScreenProvider.h"
#include "ActivityScreens/Widgets/Dashboard/DashboardScreenProvider.h"
#include "Model/Activity/ActivitySegment.h"
#include "Model/Rules/AttributionRule.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Screens/ScreenHost.h"
#include "Screens/SettledStart.h"
#include "Screens/Widgets/AreaRegistration.h"
#include "Screens/Widgets/AreaServices.h"
#include "Screens/Widgets/ScreenAreas.h"
#include "Screens/WorkspaceDetailKinds.h"

namespace {

using Page = TaskFilter::Kind;

// The dashboard's period as its stored JSON text: a preset range.
#define ORV_DASHBOARD_PRESET(name) u"{\"preset\":{\"_0\":\"" name u"\"}}"

// The dashboard's periods and the activity page's windows, as the global search lists them.
constexpr GlobalSearchSubpage::Row searchTabs[] = {
    {u"dashboardDay", u"Hoje", u"chart.bar.xaxis", Page::page, u"dashboard.dateRange",
     ORV_DASHBOARD_PRESET(u"today"), 0, &ActivityPages::dashboard},
    {u"dashboardWeek", u"Últimos 7 dias", u"chart.bar.xaxis", Page::page, u"dashboard.dateRange",
     ORV_DASHBOARD_PRESET(u"last7Days"), 0, &ActivityPages::dashboard},
    {u"dashboardMonth", u"Este mês", u"chart.bar.xaxis", Page::page, u"dashboard.dateRange",
     ORV_DASHBOARD_PRESET(u"thisMonth"), 0, &ActivityPages::dashboard},
    {u"activityDay", u"Últimas 24 horas", u"clock.arrow.circlepath", Page::page,
     u"activity.windowHours", nullptr, 24, &ActivityPages::activity},
    {u"activityThreeDays", u"Últimos 3 dias", u"clock.arrow.circlepath", Page::page,
     u"activity.windowHours", nullptr, 72, &ActivityPages::activity},
    {u"activityWeek", u"Últimos 7 dias", u"clock.arrow.circlepath", Page::page,
     u"activity.windowHours", nullptr, 168, &ActivityPages::activity},
};

#undef ORV_DASHBOARD_PRESET

} // namespace

// The activity provider made here keeps references to the host and the defaults, so both must
// outlive it. Every destination is built from the same `ActivityPages` constants that the provider
// compares against when it makes a page.
void addActivityScreens(ScreenAreas& areas, const ActivityScreenInputs& inputs)
{
    areas.addSearchPage({TaskFilter(ActivityPages::activity), 500});
    areas.addSearchPage({TaskFilter(ActivityPages::dashboard), 1300});
    areas.addSearchPage({TaskFilter(ActivityPages::attributionRules), 1400});
    areas.addSidebarPlace({TaskFilter(ActivityPages::activity), SidebarPlace::Section::tasks, 500});
    areas.addSidebarPlace(
        {TaskFilter(ActivityPages::dashboard), SidebarPlace::Section::intelligence, 400});
    areas.addSidebarPlace(
        {TaskFilter(ActivityPages::attributionRules), SidebarPlace::Section::intelligence, 500});
    // Ownership goes to `areas` with the unique pointer; the pointer that comes back is borrowed.
    // Both pages below are bound to this one instance, which tells them apart by destination.
    auto* activity = areas.add(std::make_unique<ActivityScreenProvider>(
        inputs.host, inputs.notificationCenter, inputs.defaults, inputs.tracker));
    areas.addPage(ActivityPages::activity, *activity);
    areas.addPage(ActivityPages::attributionRules, *activity);
    areas.addPage(ActivityPages::dashboard,
                  *areas.add(std::make_unique<DashboardScreenProvider>(inputs.host, inputs.defaults,
                                                                       inputs.settledStart)));

    // The table has static storage, so it outlives this call. Dashboard rows carry their period as
    // text and 0 as the number; activity rows carry no text and a count of hours, so 72 stands for
    // the three days of `activityThreeDays`.
    areas.addSearchSubpages(searchTabs);
    areas.addPalettePage({QStringLiteral("Abrir Dashboard"), QStringLiteral("Métricas e foco"),
                          QStringLiteral("chart.bar.xaxis"), TaskFilter(ActivityPages::dashboard),
                          700});
    areas.addPalettePage(
        {QStringLiteral("Abrir Atividade"), QStringLiteral("Timeline de segmentos"),
         QStringLiteral("clock.arrow.circlepath"), TaskFilter(ActivityPages::activity), 800});
    areas.addPalettePage({QStringLiteral("Abrir Automação"), QStringLiteral("Regras de atribuição"),
                          QStringLiteral("point.3.connected.trianglepath.dotted"),
                          TaskFilter(ActivityPages::attributionRules), 1000});

    namespace Kinds = WorkspaceDetailKinds;
    // The optional is dereferenced unchecked: this kind may be titled only while an app is
    // selected. The title is the identity string itself.
    areas.addDetailKind(Kinds::activityApp, [](const ScreenHost& shown) {
        return DetailTitle{*shown.selectedActivityAppIdentity(), QStringLiteral("Aplicativo")};
    });
    // The title is the app's name, so two segments of one app read the same here. A segment must
    // be selected.
    areas.addDetailKind(Kinds::activitySegment, [](const ScreenHost& shown) {
        return DetailTitle{shown.selectedActivitySegment()->appName(), QStringLiteral("Atividade")};
    });
    areas.addDetailKind(Kinds::rule, [](const ScreenHost& shown) {
        return DetailTitle{shown.selectedRule()->name(), QStringLiteral("Automação")};
    });
}

namespace {

// The braces fill `ActivityScreenInputs` by position, so this order must follow the order of its
// fields. The settled start is looked up with `find` because that input is a pointer that may be
// null; the others are required.
void addActivityArea(ScreenAreas& areas, AreaServices& services)
{
    addActivityScreens(areas, {services.need<ScreenHost>(),
                               services.need<Platform::UserNotificationCenter>(),
                               services.need<Platform::UserDefaults>(),
                               services.need<std::function<ActivityTracking*()>>(),
                               services.find<SettledStart>()});
}

// Nothing in this file refers to this object, and its name is not visible outside it, so it takes
// effect through its construction at static initialisation.
const AreaRegistration activityArea{300, &addActivityArea};

} // namespace
