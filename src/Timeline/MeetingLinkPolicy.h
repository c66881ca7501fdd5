// Which meeting links may leave the application: http or https with a host, nothing else.
#pragma once

#include <QString>
#include <QUrl>
#include <optional>

namespace MeetingLinkPolicy {
std::optional<QUrl> externalURL(const std::optional<QString>& text);
} // namespace MeetingLinkPolicy
