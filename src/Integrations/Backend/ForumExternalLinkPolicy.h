// Which links in forum content may become active links and be opened: https without user or
// password, on port 443, to a remote host; or a well-formed "mailto" address. A remote host is
// never this machine, a private, link-local, carrier-grade NAT or other non-public address in
// any of the forms a resolver reads (the public-address check the inbox's unsubscribe uses),
// nor a ".local", ".lan", ".internal" or ".localhost" name.
#pragma once

#include <QString>
#include <QUrl>
#include <optional>

namespace ForumExternalLinkPolicy {

// The link to show and open; none when it must stay plain text. The text form also holds the
// host to the rules as it was written, before the URL parser reads "010.1.1.1" or "1.2.3" as
// another address.
std::optional<QUrl> sanitized(const QString& link);
std::optional<QUrl> sanitized(const QUrl& link);
// `host` in lower case.
bool isRemoteHost(const QString& host);

} // namespace ForumExternalLinkPolicy
