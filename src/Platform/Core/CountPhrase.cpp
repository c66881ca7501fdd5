/*
 * Picks the word by the count and puts the plain number before it.
 */
#include "Platform/Core/CountPhrase.h"

namespace CountPhrase {

QString word(qint64 count, const QString& singular, const QString& plural)
{
    // Minus one agrees like one: "-1 regra", but "-2 regras".
    return count == 1 || count == -1 ? singular : plural;
}

QString of(qint64 count, const QString& singular, const QString& plural)
{
    return QString::number(count) + QLatin1Char(' ') + word(count, singular, plural);
}

} // namespace CountPhrase
