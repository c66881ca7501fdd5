#include "Calendar/Widgets/CalendarScreens.h"

#include "Calendar/Screen/CalendarDetailKinds.h"
#include "Screens/Widgets/ScreenAreas.h"

namespace {

using Page = TaskFilter::Kind;

// The agenda's views, as the global search lists them; its month is stored without the accent.
constexpr GlobalSearchSubpage::Row searchTabs[] = {
    {u"agendaDay", u"Dia", u"calendar.badge.clock", Page::agenda, u"calendar.displayMode", u"Dia"},
    {u"agendaWeek", u"Semana", u"calendar.badge.clock", Page::agenda, u"calendar.displayMode",
     u"Semana"},
    {u"agendaMonth", u"Mês", u"calendar.badge.clock", Page::agenda, u"calendar.displayMode",
     u"Mes"},
};

} // namespace

void addCalendarScreens(ScreenAreas& areas, const CalendarScreenInputs& inputs)
{
    areas.add(std::make_unique<CalendarScreenProvider>(inputs.host, inputs.flags, inputs.services,
                                                       inputs.details, inputs.sources));
    areas.addSearchSubpages(searchTabs);
    areas.addPalettePage({QStringLiteral("Abrir Reuniões e Eventos"),
                          QStringLiteral("Calendários externos"),
                          QStringLiteral("calendar.badge.clock"), TaskFilter::Kind::agenda, 400});
    areas.addDetailKind(CalendarDetailKinds::event, [](const ScreenHost&) {
        return DetailTitle{QStringLiteral("Reuniões e Eventos"), QStringLiteral("Evento")};
    });
}
