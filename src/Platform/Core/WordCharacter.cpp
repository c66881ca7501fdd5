/*
 * Answers for ASCII with plain range checks and for everything above it with the Unicode general
 * category Qt reports.
 */
#include "Platform/Core/WordCharacter.h"

#include <QChar>

namespace Platform {

bool isWordCharacter(char32_t scalar)
{
    if (scalar < 0x80)
        return (scalar >= 'a' && scalar <= 'z') || (scalar >= 'A' && scalar <= 'Z') ||
               (scalar >= '0' && scalar <= '9');
    switch (QChar::category(scalar)) {
    case QChar::Letter_Uppercase:
    case QChar::Letter_Lowercase:
    case QChar::Letter_Titlecase:
    case QChar::Letter_Modifier:
    case QChar::Letter_Other:
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
    case QChar::Number_DecimalDigit:
    case QChar::Number_Letter:
    // Numbers that are not decimal digits count too, such as U+00B2 (superscript two) and U+00BD
    // (one half).
    case QChar::Number_Other:
        return true;
    default:
        return false;
    }
}

} // namespace Platform
