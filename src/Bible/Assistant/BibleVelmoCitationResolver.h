// Which evidence numbers an answer may cite: those of 1 to the count, each once, in the order
// given; anything else is dropped.
#pragma once

#include <QList>

namespace BibleVelmoCitationResolver {

QList<int> validNumbers(const QList<int>& numbers, qsizetype evidenceCount);

} // namespace BibleVelmoCitationResolver
