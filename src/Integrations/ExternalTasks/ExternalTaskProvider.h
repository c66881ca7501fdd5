// The external task services whose tasks this computer imports and whose sign-ins it keeps:
// Jira and Asana.
#pragma once

#include <QList>
#include <QString>
#include <optional>

enum class ExternalTaskProvider { jira, asana };

namespace ExternalTaskProviders {

// Jira first, then Asana.
inline const QList<ExternalTaskProvider> allCases{ExternalTaskProvider::jira,
                                                  ExternalTaskProvider::asana};

// "jira" or "asana", as stored in Keychain service names and identity records.
QString rawValue(ExternalTaskProvider provider);
// The provider of exactly "jira" or "asana"; none for anything else.
std::optional<ExternalTaskProvider> fromRaw(const QString& raw);
// "Jira" or "Asana", as shown.
QString displayName(ExternalTaskProvider provider);

} // namespace ExternalTaskProviders
