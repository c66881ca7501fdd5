// The keys of imported tasks: each part written as its UTF-8 byte count, ":" and the part,
// with nothing between parts, so that no two lists of parts give the same key.
#pragma once

#include <QString>
#include <QStringList>

namespace ExternalTaskLengthPrefixedKey {

QString of(const QStringList& parts);

} // namespace ExternalTaskLengthPrefixedKey
