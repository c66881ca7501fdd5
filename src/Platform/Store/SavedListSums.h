// Sums over many records' lists as the file holds them, read in one query that makes no member.
#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <optional>

namespace Store {

class EntityDescription;
class ModelContext;

// For the owners `ownerRowIds`, the sum of the integer `attribute` (each below 0 taken as 0) of
// the records of `members` whose to-one `toOne` points at each, by owner row id (none for an
// owner without members); none while records of `members` have unsaved changes, which the file
// does not hold yet, or when the file cannot be read. Other unsaved records change no sum: an
// owner not saved yet has no members in the file, and any of its own would be unsaved.
std::optional<QHash<qint64, qint64>> savedListSums(const ModelContext& context,
                                                   const EntityDescription& members,
                                                   const QString& toOne, const QString& attribute,
                                                   const QList<qint64>& ownerRowIds);

} // namespace Store
