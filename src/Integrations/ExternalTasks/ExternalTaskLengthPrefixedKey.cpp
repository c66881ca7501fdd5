/*
 * Joins the parts in list order: "ab" and "é" give "2:ab2:é", and an empty list gives an empty
 * key.
 */
#include "Integrations/ExternalTasks/ExternalTaskLengthPrefixedKey.h"

namespace ExternalTaskLengthPrefixedKey {

QString of(const QStringList& parts)
{
    QString key;
    for (const QString& part : parts)
        key += QString::number(part.toUtf8().size()) + QLatin1Char(':') + part;
    return key;
}

} // namespace ExternalTaskLengthPrefixedKey
