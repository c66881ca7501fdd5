#include "Calendar/Widgets/CalendarScreens.h"

#include "Calendar/Screen/CalendarDetailKinds.h"
#include "Screens/Widgets/ScreenAreas.h"

void addCalendarScreens(ScreenAreas& areas, const CalendarScreenInputs& inputs)
{
    areas.add(std::make_unique<CalendarScreenProvider>(inputs.host, inputs.flags, inputs.services,
                                                       inputs.details, inputs.sources));
    areas.addDetailKind(CalendarDetailKinds::event, [](const ScreenHost&) {
        return DetailTitle{QStringLiteral("Reuniões e Eventos"), QStringLiteral("Evento")};
    });
}
