// Why a meeting could not be written to the system calendar (the desktop's calendar store), or an
// event there could not be moved, with the text shown to the user.
#pragma once

#include <QString>

struct SystemCalendarMeetingWriteError {
    enum class Kind {
        saveFailed,
        notConnected,
        noWritableCalendar,
        eventNotFound,
        eventReadOnly,
        guestsUnsupported,
    };

    Kind kind = Kind::saveFailed;
    // The store's message, for `saveFailed`.
    QString message;

    static SystemCalendarMeetingWriteError saveFailed(const QString& message)
    {
        return {Kind::saveFailed, message};
    }

    QString description() const;
    bool operator==(const SystemCalendarMeetingWriteError&) const = default;
};
