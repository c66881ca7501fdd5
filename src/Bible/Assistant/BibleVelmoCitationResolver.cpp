/*
 * Filters in one pass, checking each number against those already kept, so the first occurrence
 * wins: 3, 0, 3, 7 with five evidences gives just 3.
 */
#include "Bible/Assistant/BibleVelmoCitationResolver.h"

namespace BibleVelmoCitationResolver {

QList<int> validNumbers(const QList<int>& numbers, qsizetype evidenceCount)
{
    QList<int> valid;
    for (const int number : numbers)
        if (number >= 1 && number <= evidenceCount && !valid.contains(number))
            valid.append(number);
    return valid;
}

} // namespace BibleVelmoCitationResolver
