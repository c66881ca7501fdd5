/*
 * Maps each preset to its fixed Portuguese title, separate from the raw text it is stored by.
 */
#include "Model/DateRanges/AppDateRangePreset.h"

QString title(AppDateRangePreset preset)
{
    switch (preset) {
    case AppDateRangePreset::today:
        return QStringLiteral("Hoje");
    case AppDateRangePreset::last24Hours:
        return QStringLiteral("Últimas 24 horas");
    case AppDateRangePreset::last7Days:
        return QStringLiteral("Últimos 7 dias");
    case AppDateRangePreset::last15Days:
        return QStringLiteral("Últimos 15 dias");
    case AppDateRangePreset::last30Days:
        return QStringLiteral("Últimos 30 dias");
    case AppDateRangePreset::thisMonth:
        return QStringLiteral("Este mês");
    case AppDateRangePreset::lastMonth:
        return QStringLiteral("Mês passado");
    }
    // Reached only by a value outside the enumeration; a new preset needs its own case above or
    // its title is empty.
    return {};
}
