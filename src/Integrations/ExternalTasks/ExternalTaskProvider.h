// The external task services whose sign-ins this Mac keeps: Jira and Asana.
#pragma once

#include <QList>
#include <QString>

enum class ExternalTaskProvider { jira, asana };

namespace ExternalTaskProviders {

// Jira first, then Asana.
inline const QList<ExternalTaskProvider> allCases{ExternalTaskProvider::jira,
                                                  ExternalTaskProvider::asana};

// "jira" or "asana", as stored in Keychain service names.
QString rawValue(ExternalTaskProvider provider);
// "Jira" or "Asana", as shown.
QString displayName(ExternalTaskProvider provider);

} // namespace ExternalTaskProviders
