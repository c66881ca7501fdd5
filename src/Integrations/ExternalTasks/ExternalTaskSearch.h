// The local search over imported tasks: every space-separated term of the query must appear in
// a task's title, details, project, status or provider name, ignoring case, accents and width;
// titles that match the whole query best come first.
#pragma once

#include "Integrations/ExternalTasks/ExternalTask.h"

#include <QSet>

namespace ExternalTaskSearch {

// No providers given: all of them; an empty set: none.
QList<ExternalTask>
search(const QString& query, const QList<ExternalTask>& tasks,
       const std::optional<QSet<ExternalTaskProvider>>& providers = std::nullopt);

} // namespace ExternalTaskSearch
