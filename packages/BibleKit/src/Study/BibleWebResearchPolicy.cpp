/*
 * Permits no hosts and yields no queries, whatever the arguments; the returned set is one shared
 * static.
 */
#include "BibleKit/Study/BibleWebResearchPolicy.h"

namespace BibleKit::BibleWebResearchPolicy {

const QSet<QString>& allowedHosts()
{
    static const QSet<QString> none;
    return none;
}

QStringList exactQueries(const BibleReference&, const QStringList&, const QString&)
{
    return {};
}

} // namespace BibleKit::BibleWebResearchPolicy
