// The calendar's part in a window: the "Reuniões e Eventos" page, and the detail kind of an
// event with its header, and the agenda's views that the global search lists.
#pragma once

#include "Calendar/Widgets/CalendarScreenProvider.h"

class ScreenAreas;

struct CalendarScreenInputs {
    ScreenHost& host;
    const ProcessFlags& flags;
    ConnectedServices& services;
    CalendarScreenProvider::Details details;
    CalendarScreenSources sources;
};

void addCalendarScreens(ScreenAreas& areas, const CalendarScreenInputs& inputs);
