// Character classes of ASCII alone, for names of a fixed shape told without a regular
// expression (whose compilation to machine code maps memory) and without Unicode's wider
// letters and digits.
#pragma once

#include <QChar>

namespace Platform {

inline bool isAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

inline bool isAsciiLetterOrDigit(QChar c)
{
    return isAsciiLetter(c) || (c >= u'0' && c <= u'9');
}

} // namespace Platform
