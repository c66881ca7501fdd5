/*
 * Turns the address text compiled into the program into one of three outcomes: not configured,
 * invalid or configured. buildResolution hands the build's macros to resolve, which trims and
 * parses the text and lets validated judge the parsed address. The Resolution that comes back
 * carries the address only when it was accepted.
 */
#include "Integrations/Backend/ForumBackendConfiguration.h"

namespace ForumBackendConfiguration {

QString rawValue(Source source)
{
    return source == Source::infoPlist ? QStringLiteral("infoPlist")
                                       : QStringLiteral("debugOverride");
}

std::optional<QUrl> Resolution::configuredURL() const
{
    if (m_kind != Kind::configured)
        return std::nullopt;
    return m_url;
}

std::optional<Source> Resolution::source() const
{
    // notConfigured() still stores a value-initialised Source, which equals infoPlist, so the kind
    // has to be tested before the field is reported.
    if (m_kind == Kind::notConfigured)
        return std::nullopt;
    return m_source;
}

bool Resolution::operator==(const Resolution& other) const
{
    if (m_kind != other.m_kind)
        return false;
    // Each kind compares just the fields that carry meaning for it; an invalid one has an origin
    // but no address.
    switch (m_kind) {
    case Kind::invalid:
        return m_source == other.m_source;
    case Kind::configured:
        return m_source == other.m_source && m_url == other.m_url;
    case Kind::notConfigured:
        return true;
    }
    return false;
}

Resolution resolve(const std::optional<QString>& infoPlistValue,
                   const std::optional<QString>& /*debugOverride*/, bool /*allowsDebugOverride*/,
                   LoopbackHTTP loopback)
{
    if (!infoPlistValue)
        return Resolution::notConfigured();
    const QString trimmed = infoPlistValue->trimmed();
    if (trimmed.isEmpty())
        return Resolution::notConfigured();
    // Strict parsing rejects malformed text instead of repairing it into a different address.
    const QUrl url(trimmed, QUrl::StrictMode);
    if (!url.isValid() || !validated(url, loopback == LoopbackHTTP::admitted))
        return Resolution::invalid(Source::infoPlist);
    return Resolution::configured(url, Source::infoPlist);
}

std::optional<QUrl> validated(const QUrl& url, bool allowsLoopbackHTTP)
{
    if (!url.isValid())
        return std::nullopt;
    // An empty "?" or "#" still counts: the address would not be the one the build named.
    if (!url.userInfo().isEmpty() || url.authority().contains(u'@') || url.hasQuery() ||
        url.hasFragment())
        return std::nullopt;
    const QString scheme = url.scheme().toLower();
    const QString host = url.host().toLower();
    if (scheme.isEmpty() || host.isEmpty())
        return std::nullopt;
    // Https passes for any host; the loopback flag matters to plain http alone.
    if (scheme == u"https")
        return url;
    // Brackets are dropped so that "[::1]" and "::1" match the same literal below.
    QString loopbackHost = host;
    while (loopbackHost.startsWith(u'['))
        loopbackHost.remove(0, 1);
    while (loopbackHost.endsWith(u']'))
        loopbackHost.chop(1);
    if (scheme == u"http" && allowsLoopbackHTTP &&
        (loopbackHost == u"localhost" || loopbackHost == u"127.0.0.1" || loopbackHost == u"::1"))
        return url;
    return std::nullopt;
}

Resolution buildResolution()
{
    return resolve(QStringLiteral(ORV_FORUM_API_BASE_URL), std::nullopt, false,
                   ORV_FORUM_API_ALLOWS_LOOPBACK_HTTP ? LoopbackHTTP::admitted
                                                      : LoopbackHTTP::refused);
}

} // namespace ForumBackendConfiguration
