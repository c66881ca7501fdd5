// What the "Calendário do sistema" card needs of the desktop's own calendar store: whether it can
// be read, and the user's consent ("connectedApp.appleCalendar.enabled"), given on connecting and
// withdrawn on disconnecting. Both changes raise the desktop calendar connection's revision.
// `SessionBusCalendarConnection` implements it; the events themselves are the system calendar
// store's (Platform/SystemCalendar).
#pragma once

class DesktopCalendarConnection {
public:
    virtual ~DesktopCalendarConnection() = default;

    // The calendar service answers and its events may be read.
    virtual bool hasFullAccess() const = 0;
    // The stored consent when there is one, else whether the service can be read.
    virtual bool shouldDisplay() const = 0;
    // Asks for access; true only when it was granted and the consent stored.
    virtual bool requestAccess() = 0;
    // Stops reading the calendars: the consent is stored off. True when it was.
    virtual bool disconnect() = 0;
};
