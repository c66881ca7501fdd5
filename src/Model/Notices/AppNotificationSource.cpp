/*
 * Gives each notice source its fixed Portuguese label and its icon's symbol name, through two
 * separate switches that share no state. Neither switch has a default, so a compiler with switch
 * warnings on can report an enumerator left out of one.
 */
#include "Model/Notices/AppNotificationSource.h"

QString title(AppNotificationSource source)
{
    switch (source) {
    case AppNotificationSource::velmo:
        return QStringLiteral("O Velmo");
    case AppNotificationSource::planner:
        return QStringLiteral("Planejador");
    case AppNotificationSource::rule:
        return QStringLiteral("Regra");
    case AppNotificationSource::calendar:
        return QStringLiteral("Reuniões e Eventos");
    case AppNotificationSource::system:
        return QStringLiteral("Sistema");
    }
    // Reached only by a value outside the five enumerators, such as a cast integer; the result is
    // then a null QString.
    return {};
}

QString iconName(AppNotificationSource source)
{
    switch (source) {
    case AppNotificationSource::velmo:
        return QStringLiteral("sparkles");
    case AppNotificationSource::planner:
        return QStringLiteral("wand.and.stars");
    case AppNotificationSource::rule:
        return QStringLiteral("link.circle");
    case AppNotificationSource::calendar:
        return QStringLiteral("calendar.badge.clock");
    case AppNotificationSource::system:
        return QStringLiteral("gearshape");
    }
    return {};
}
