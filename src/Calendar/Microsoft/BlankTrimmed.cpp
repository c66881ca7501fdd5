/*
 * Narrows two indices past the blanks at each end and copies what lies between; a line break stops
 * either loop.
 */
#include "Calendar/Microsoft/BlankTrimmed.h"

namespace {

bool isBlank(QChar c)
{
    return c == QLatin1Char('\t') || c.category() == QChar::Separator_Space;
}

} // namespace

QString blankTrimmed(QStringView text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && isBlank(text[first]))
        ++first;
    // `last > first` leaves an all-blank text empty.
    while (last > first && isBlank(text[last - 1]))
        --last;
    return text.mid(first, last - first).toString();
}
