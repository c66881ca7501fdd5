/*
 * Both functions hand Platform::edgeTrimmed a test for the characters to drop, and differ only in
 * how wide that test is.
 */
#include "Integrations/Microsoft/BlankTrimmed.h"

#include "Platform/Core/EdgeTrimmed.h"

QString blankTrimmed(QStringView text)
{
    return Platform::edgeTrimmed(text, [](QChar c) {
        return c == QLatin1Char('\t') || c.category() == QChar::Separator_Space;
    });
}

QString spaceAndTabTrimmed(QStringView text)
{
    return Platform::edgeTrimmed(text, [](QChar c) { return c == u' ' || c == u'\t'; });
}
