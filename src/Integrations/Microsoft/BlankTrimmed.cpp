#include "Integrations/Microsoft/BlankTrimmed.h"

namespace {

template <typename Blank> QString trimmedOf(QStringView text, Blank isBlank)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && isBlank(text[first]))
        ++first;
    while (last > first && isBlank(text[last - 1]))
        --last;
    return text.mid(first, last - first).toString();
}

} // namespace

QString blankTrimmed(QStringView text)
{
    return trimmedOf(text, [](QChar c) {
        return c == QLatin1Char('\t') || c.category() == QChar::Separator_Space;
    });
}

QString spaceAndTabTrimmed(QStringView text)
{
    return trimmedOf(text, [](QChar c) { return c == u' ' || c == u'\t'; });
}
