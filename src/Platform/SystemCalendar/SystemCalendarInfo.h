// One calendar of the desktop's calendar store.
#pragma once

#include <QString>

struct SystemCalendarInfo {
    QString identifier;
    QString title;
    // Events may be added, changed and removed.
    bool allowsContentModifications = false;

    bool operator==(const SystemCalendarInfo&) const = default;
};
