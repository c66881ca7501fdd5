/*
 * Adds up one attribute per owner directly in the database, over a read-only connection opened for
 * the call. An empty result means there was nothing to sum, while nullopt means the file could not
 * give the answer, so callers have to tell the two apart.
 */
#include "Platform/Store/SavedListSums.h"

#include "Platform/Core/Result.h"
#include "Platform/Store/EntityDescription.h"
#include "Platform/Store/EntityTable.h"
#include "Platform/Store/ModelContext.h"
#include "Platform/Store/ReadOnlyConnection.h"
#include "Platform/Store/SqlStatement.h"

namespace Store {

std::optional<QHash<qint64, qint64>> savedListSums(const ModelContext& context,
                                                   const EntityDescription& members,
                                                   const QString& toOne, const QString& attribute,
                                                   const QList<qint64>& ownerRowIds)
{
    const int relationship = members.relationshipIndex(toOne);
    if (context.hasChanges(members) || relationship < 0 ||
        members.relationships[size_t(relationship)].toMany || members.attributeIndex(attribute) < 0)
        return std::nullopt;
    QHash<qint64, qint64> sums;
    if (ownerRowIds.isEmpty())
        return sums;
    auto connection = context.openReadOnlyConnection();
    if (!connection.ok())
        return std::nullopt;
    // Values 5, -2 and 3 under one owner give 8, as max turns -2 into 0 before the sum. The owner
    // ids travel as one JSON array, so a single bound parameter serves a list of any length.
    SqlStatement select(connection.value()->handle(),
                        QStringLiteral("SELECT %2, sum(max(%3, 0)) FROM %1 WHERE %2 IN "
                                       "(SELECT value FROM json_each(?)) GROUP BY %2")
                            .arg(quoted(members.name), quoted(toOne), quoted(attribute)));
    select.bindText(1, rowIdArray(ownerRowIds));
    while (select.next())
        sums.insert(select.integer(0), select.integer(1));
    // The loop also ends on an error, so sums read up to then are discarded rather than returned
    // as complete.
    if (select.failed())
        return std::nullopt;
    return sums;
}

} // namespace Store
