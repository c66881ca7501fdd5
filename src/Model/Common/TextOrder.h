// The one order of texts where screens compare them "in text order": the canonically composed
// forms compared by Unicode scalar value, case-sensitive, independent of the locale, a prefix
// before any longer text. QString's own comparison goes by UTF-16 unit, which puts characters
// beyond U+FFFF before U+E000…U+FFFF; this order does not.
#pragma once

#include <QList>
#include <QString>

namespace TextOrder {

// Negative, zero or positive as `a` sorts before, with or after `b`.
int compare(const QString& a, const QString& b);
inline bool less(const QString& a, const QString& b)
{
    return compare(a, b) < 0;
}
// Each text's place in this order, from 0, equal for texts that compare equal: a sort by rank
// is a sort by `compare`, with each text composed once rather than at every comparison.
QList<int> ranks(const QList<QString>& texts);

} // namespace TextOrder
