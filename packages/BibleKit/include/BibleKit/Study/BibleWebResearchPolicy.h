// Study research on the web is switched off: the assistant's evidence comes only from the local
// corpus databases. A caller that consults this finds no host allowed and nothing to query.
#pragma once

#include "BibleKit/Domain/BibleReference.h"

#include <QSet>
#include <QStringList>

namespace BibleKit::BibleWebResearchPolicy {

inline constexpr bool isEnabled = false;

const QSet<QString>& allowedHosts();

// Always empty, whatever the passage, forms and topic.
QStringList exactQueries(const BibleReference& reference, const QStringList& originalForms,
                         const QString& topic);

} // namespace BibleKit::BibleWebResearchPolicy
