/*
 * Enters the calendar into one window's areas: search, sidebar, page, command palette and the
 * header of an event's detail. Control starts at the registration object at the end, which carries
 * the address of the function that collects the window's services. That function has the screens
 * added first and then looks up the provider they created, to offer it to other areas as the way
 * to show an event.
 */
#include "Calendar/Widgets/CalendarScreens.h"

#include "Assistant/VelmoSkillControl.h"
#include "Calendar/CalendarPages.h"
#include "Calendar/Screen/CalendarDetailKinds.h"
#include "Platform/LanguageModel/LanguageModel.h"
#include "Screens/Widgets/AreaRegistration.h"
#include "Screens/Widgets/AreaServices.h"
#include "Screens/Widgets/ScreenAreas.h"

namespace {

using Page = TaskFilter::Kind;

// The agenda's views, as the global search lists them; its month is stored without the accent.
constexpr GlobalSearchSubpage::Row searchTabs[] = {
    {u"agendaDay", u"Dia", u"calendar.badge.clock", Page::page, u"calendar.displayMode", u"Dia", 0,
     &CalendarPages::agenda},
    {u"agendaWeek", u"Semana", u"calendar.badge.clock", Page::page, u"calendar.displayMode",
     u"Semana", 0, &CalendarPages::agenda},
    {u"agendaMonth", u"Mês", u"calendar.badge.clock", Page::page, u"calendar.displayMode", u"Mes",
     0, &CalendarPages::agenda},
};

} // namespace

// The search, sidebar and palette entries and the page are tied together by the same page
// identifier, so a change to one of them has to be made in the others.
void addCalendarScreens(ScreenAreas& areas, const CalendarScreenInputs& inputs)
{
    areas.addSearchPage({TaskFilter(CalendarPages::agenda), 1200});
    areas.addSidebarPlace(
        {TaskFilter(CalendarPages::agenda), SidebarPlace::Section::intelligence, 300});
    // Ownership passes to the areas; the returned pointer is used to bind the page to this
    // provider.
    auto* provider = areas.add(std::make_unique<CalendarScreenProvider>(
        inputs.host, inputs.flags, inputs.services, inputs.details, inputs.sources));
    areas.addPage(CalendarPages::agenda, *provider);
    areas.addSearchSubpages(searchTabs);
    areas.addPalettePage(
        {QStringLiteral("Abrir Reuniões e Eventos"), QStringLiteral("Calendários externos"),
         QStringLiteral("calendar.badge.clock"), TaskFilter(CalendarPages::agenda), 400});
    // The title does not depend on the host, so the parameter is left unnamed.
    areas.addDetailKind(CalendarDetailKinds::event, [](const ScreenHost&) {
        return DetailTitle{QStringLiteral("Reuniões e Eventos"), QStringLiteral("Evento")};
    });
}

namespace {

// The agenda over the accounts' hosts the window was given and the window's desktop calendar,
// when it has one; it shows the events other areas ask it to.
void addCalendarArea(ScreenAreas& areas, AreaServices& services)
{
    // A copy, so that setting the desktop calendar below leaves the shared const sources as they
    // were.
    CalendarScreenSources sources = services.need<const CalendarScreenSources>();
    // This client is optional: without one, the sources keep the desktop calendar they came with.
    if (auto* desktop = services.find<SystemCalendarClient>())
        sources.desktopCalendar = desktop;
    addCalendarScreens(
        areas, {services.need<ScreenHost>(), services.need<const ProcessFlags>(),
                services.need<ConnectedServices>(),
                CalendarScreenProvider::Details{{services.need<Platform::LanguageModel>(),
                                                 services.need<Assistant::VelmoSkillControl>()},
                                                services.need<TaskCreator>()},
                sources});
    // Possible only after `addCalendarScreens()`, which creates the provider.
    if (auto* calendar = areas.find<CalendarScreenProvider>())
        services.provide<CalendarEventShowing>(*calendar);
}

const AreaRegistration calendarArea{200, &addCalendarArea};

} // namespace
