/*
 * Doubles '&' in its own copy: "R&D" becomes "R&&D".
 */
#include "DesignSystem/Controls/VerbatimMenuText.h"

QString verbatimMenuText(QString title)
{
    return title.replace(QLatin1Char('&'), QStringLiteral("&&"));
}
