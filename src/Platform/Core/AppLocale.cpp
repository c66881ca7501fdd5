/*
 * The process default and the collator share the locale built here, so collator() needs no earlier
 * install().
 */
#include "Platform/Core/AppLocale.h"

namespace Platform::AppLocale {

QLocale locale()
{
    return QLocale(QLocale::Portuguese, QLocale::Brazil);
}

void install()
{
    QLocale::setDefault(locale());
}

QCollator collator()
{
    QCollator collator(locale());
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}

} // namespace Platform::AppLocale
