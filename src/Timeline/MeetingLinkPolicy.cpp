/*
 * Returns the parsed URL when the trimmed text passes every test, and nullopt at the first one it
 * fails.
 */
#include "Timeline/MeetingLinkPolicy.h"

namespace MeetingLinkPolicy {

std::optional<QUrl> externalURL(const std::optional<QString>& text)
{
    if (!text)
        return std::nullopt;
    const QString trimmed = text->trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    // Strict mode refuses malformed text that Qt's default tolerant mode would try to repair.
    const QUrl url(trimmed, QUrl::StrictMode);
    if (!url.isValid())
        return std::nullopt;
    const QString scheme = url.scheme().toLower();
    if (scheme != QStringLiteral("https") && scheme != QStringLiteral("http"))
        return std::nullopt;
    // Text such as "https:sala" has an accepted scheme but no host.
    if (url.host().isEmpty())
        return std::nullopt;
    return url;
}

} // namespace MeetingLinkPolicy
