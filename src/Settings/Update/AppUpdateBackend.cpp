/*
 * Parses the address set at build time in strict mode and yields it only when it passes all the
 * conditions, so a caller gets either a complete base address or none.
 */
#include "Settings/Update/AppUpdateBackend.h"

namespace AppUpdateBackend {

std::optional<QUrl> resolve(const QString& configured)
{
    const QString trimmed = configured.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    const QUrl url(trimmed, QUrl::StrictMode);
    if (!url.isValid() || url.scheme().toLower() != QLatin1String("https") ||
        url.host().toLower().isEmpty() || !url.userName().isEmpty() || !url.password().isEmpty() ||
        url.hasQuery() || url.hasFragment())
        return std::nullopt;
    return url;
}

std::optional<QUrl> configuredBaseURL()
{
    return resolve(QStringLiteral(ORV_UPDATES_BASE_URL));
}

} // namespace AppUpdateBackend
