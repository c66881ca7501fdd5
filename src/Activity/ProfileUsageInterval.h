// One stretch of counted tracking time of a forum profile, ready to be totalled by UTC day.
#pragma once

#include <QDateTime>

struct ProfileUsageInterval {
    QDateTime start;
    QDateTime end;

    bool operator==(const ProfileUsageInterval&) const = default;
};
