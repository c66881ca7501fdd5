/*
 * Sorts its own copy of the list, so the caller's stays unchanged, using the app's collator with
 * numeric comparison switched on.
 */
#include "Tasks/Editing/LocalizedNameOrder.h"

#include "Platform/Core/AppLocale.h"

#include <QCollator>

#include <algorithm>

namespace LocalizedNameOrder {

QStringList sorted(QStringList names)
{
    QCollator collator = Platform::AppLocale::collator();
    collator.setNumericMode(true);
    std::stable_sort(names.begin(), names.end(), [&](const QString& a, const QString& b) {
        return collator.compare(a, b) < 0;
    });
    return names;
}

} // namespace LocalizedNameOrder
