// The one base address of the application's own backend, fixed when the program is built (the
// ORV_FORUM_API_BASE_URL cache variable), never typed by the user: a user-writable address
// would carry the forum's bearer tokens anywhere. `resolve` says whether a usable address
// exists and, if not, whether it was missing or unusable; the forum client and the update
// check start from the same resolution.
#pragma once

#include <QString>
#include <QUrl>
#include <optional>

namespace ForumBackendConfiguration {

// Where a candidate address came from.
enum class Source { infoPlist, debugOverride };
QString rawValue(Source source);

class Resolution {
public:
    enum class Kind { invalid, configured, notConfigured };

    static Resolution invalid(Source source) { return Resolution(Kind::invalid, {}, source); }
    static Resolution configured(QUrl url, Source source)
    {
        return Resolution(Kind::configured, std::move(url), source);
    }
    static Resolution notConfigured() { return Resolution(Kind::notConfigured, {}, {}); }

    Kind kind() const { return m_kind; }
    bool isConfigured() const { return m_kind == Kind::configured; }
    // The accepted address; none unless configured.
    std::optional<QUrl> configuredURL() const;
    // Where the value came from; none when nothing was configured.
    std::optional<Source> source() const;

    bool operator==(const Resolution& other) const;

private:
    Resolution(Kind kind, QUrl url, Source source)
        : m_kind(kind), m_url(std::move(url)), m_source(source)
    {
    }

    Kind m_kind;
    QUrl m_url;
    Source m_source;
};

// Plain http to this machine is a developer's choice made at build time
// (ORV_FORUM_API_ALLOWS_LOOPBACK_HTTP), for a backend served on 127.0.0.1; never otherwise.
enum class LoopbackHTTP { refused, admitted };

// The override (the user defaults' "forum.apiBaseURL") plays no part while
// `allowsDebugOverride` is false, which it is in every build; no caller reads it. A value that is
// absent or blank is not configured; one present but unusable is invalid.
Resolution resolve(const std::optional<QString>& infoPlistValue,
                   const std::optional<QString>& debugOverride, bool allowsDebugOverride,
                   LoopbackHTTP loopback = LoopbackHTTP::refused);

// The same address when it is https, or plain http to "localhost", "127.0.0.1" or "::1" when
// loopback is allowed, without user, password, query or fragment (even empty ones); none
// otherwise. Path, port and a trailing slash pass unchanged.
std::optional<QUrl> validated(const QUrl& url, bool allowsLoopbackHTTP);

// This build's resolution, as the account session and the update service compute it once.
Resolution buildResolution();

} // namespace ForumBackendConfiguration
