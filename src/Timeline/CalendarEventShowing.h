// How another area shows a calendar event in the window's detail column (the Today timeline's
// meetings): the calendar's screens provide it to the window's areas; a window without them
// shows nothing.
#pragma once

struct CalendarEventSummary;

class CalendarEventShowing {
public:
    virtual ~CalendarEventShowing() = default;
    virtual void showEvent(const CalendarEventSummary& event) = 0;
};
