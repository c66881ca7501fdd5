/*
 * Gives each frequency its fixed Portuguese label; a value outside the enumerators falls past the
 * switch, which has no default, and yields a null QString.
 */
#include "Model/Routines/ExtraDailyFrequency.h"

QString title(ExtraDailyFrequency frequency)
{
    switch (frequency) {
    case ExtraDailyFrequency::everyDay:
        return QStringLiteral("Todo dia");
    case ExtraDailyFrequency::alternateDays:
        return QStringLiteral("Dia sim, dia não");
    case ExtraDailyFrequency::weekday:
        return QStringLiteral("Dia da semana");
    case ExtraDailyFrequency::dayOfMonth:
        return QStringLiteral("Dia do mês");
    case ExtraDailyFrequency::dayOfYear:
        return QStringLiteral("Dia do ano");
    }
    return {};
}
