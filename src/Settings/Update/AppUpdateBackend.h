// The update backend's base address: the one this build was configured with, accepted only as
// an https address with a host and without user, password, query or fragment. Plain http is
// refused even to this machine, so a build can never check for updates in the clear.
#pragma once

#include <QString>
#include <QUrl>
#include <optional>

namespace AppUpdateBackend {

// None when `configured` is empty after trimming or fails the rule above.
std::optional<QUrl> resolve(const QString& configured);
// The address this build names (none in a build that names none).
std::optional<QUrl> configuredBaseURL();

} // namespace AppUpdateBackend
