// Reads the marker that an earlier identity migration completed. The marker is the integer 1
// under "app.identityMigration.completed.v1" in the application's defaults.
#pragma once

#include "Model/Account/AppIdentityMigrationError.h"

#include <QVariantMap>
#include <optional>

namespace Platform {
template <class T, class E> class Result;
}

namespace AppIdentityMigration {

inline const QString receiptKey = QStringLiteral("app.identityMigration.completed.v1");

// False when there is no receipt; invalidReceipt when one is there but is not the number 1.
Platform::Result<bool, AppIdentityMigrationError>
hasCompletedReceipt(const std::optional<QVariantMap>& defaultsDomain);

} // namespace AppIdentityMigration
