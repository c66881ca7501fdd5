/*
 * Decides whether a link may become active, returning the link unchanged or nothing. Text is
 * parsed strictly and passed to the QUrl overload, which sends "mailto" one way and holds https to
 * rules on user, port and host. For https text the host is then checked a second time as it was
 * typed, since parsing can rewrite it. Both checks end in isRemoteHost(), which expects lower
 * case.
 */
#include "Integrations/Backend/ForumExternalLinkPolicy.h"

#include "Platform/Core/AsciiCharacters.h"
#include "Platform/Http/PublicAddress.h"

#include <algorithm>

namespace ForumExternalLinkPolicy {

namespace {

// ASCII letters, digits and inner hyphens only, so an international name passes in its encoded
// "xn--" spelling alone.
bool isNameLabel(const QString& label)
{
    if (label.isEmpty() || label.startsWith(u'-') || label.endsWith(u'-'))
        return false;
    return std::all_of(label.begin(), label.end(),
                       [](QChar c) { return Platform::isAsciiLetterOrDigit(c) || c == u'-'; });
}

bool isDottedPublicIPv4(const QStringList& labels)
{
    if (labels.size() != 4)
        return false;
    for (const QString& label : labels) {
        bool parsed = false;
        const int value = label.toInt(&parsed, 10);
        // A leading zero is refused because some readers take it as octal: "010" could mean 10 or
        // 8. A single "0" is fine.
        if ((label.size() > 1 && label.startsWith(u'0')) || !parsed || value < 0 || value > 255)
            return false;
    }
    const auto address = Platform::PublicAddress::literal(labels.join(u'.'));
    return address && Platform::PublicAddress::isPublic(*address);
}

std::optional<QUrl> mailto(const QUrl& link)
{
    if (!link.host().isEmpty() || link.hasQuery() || link.hasFragment())
        return std::nullopt;
    // Decoded first, so that "%40" counts as an at sign and "%20" as a space. Exactly one at sign
    // also rules out a list of two addresses.
    const QString address = link.path(QUrl::FullyDecoded);
    if (address.count(u'@') != 1 ||
        std::any_of(address.begin(), address.end(), [](QChar c) { return c.isSpace(); }))
        return std::nullopt;
    return link;
}

// The host between "//" and the path as the text spells it: without user information and port.
QString writtenHost(const QString& text)
{
    const qsizetype start = text.indexOf(QStringLiteral("//"));
    // An empty result makes isRemoteHost() answer false, so text without "//" is refused.
    if (start < 0)
        return {};
    qsizetype end = start + 2;
    while (end < text.size() && text[end] != u'/' && text[end] != u'?' && text[end] != u'#')
        ++end;
    QString authority = text.sliced(start + 2, end - start - 2);
    // Without an at sign lastIndexOf() gives -1, and the slice from 0 keeps the whole authority.
    authority = authority.sliced(authority.lastIndexOf(u'@') + 1);
    // A bracketed IPv6 host has colons of its own and must not be cut at the first one.
    if (authority.startsWith(u'['))
        return authority.left(authority.indexOf(u']') + 1);
    const qsizetype colon = authority.indexOf(u':');
    return colon < 0 ? authority : authority.left(colon);
}

} // namespace

bool isRemoteHost(const QString& host)
{
    // The trailing dot is refused first; otherwise "printer.local." would slip past the suffixes
    // below.
    if (host.isEmpty() || host.endsWith(u'.') || host == u"localhost")
        return false;
    for (const char16_t* suffix : {u".localhost", u".local", u".internal", u".lan"})
        if (host.endsWith(QStringView(suffix)))
            return false;
    // Refuses IPv6 literals altogether, public ones included.
    if (host.contains(u':'))
        return false;
    const QStringList labels = host.split(u'.', Qt::SkipEmptyParts);
    if (std::any_of(labels.begin(), labels.end(), [](const QString& label) {
            return label.startsWith(u"0x", Qt::CaseInsensitive);
        }))
        return false;
    // Whatever address a resolver would read out of the text must be a public one.
    if (const auto literal = Platform::PublicAddress::literal(host);
        literal && !Platform::PublicAddress::isPublic(*literal))
        return false;
    const bool numeric = std::all_of(labels.begin(), labels.end(), [](const QString& label) {
        return std::all_of(label.begin(), label.end(), [](QChar c) { return c.isDigit(); });
    });
    if (numeric)
        return isDottedPublicIPv4(labels);
    // Two labels at least, so a bare name such as "intranet" is refused.
    return labels.size() >= 2 && std::any_of(host.begin(), host.end(), Platform::isAsciiLetter) &&
           std::all_of(labels.begin(), labels.end(), isNameLabel);
}

std::optional<QUrl> sanitized(const QString& link)
{
    const QUrl parsed(link, QUrl::StrictMode);
    const auto accepted = sanitized(parsed);
    // Only https has a written host to check again; a "mailto" link or a refusal is returned as it
    // stands.
    if (!accepted || parsed.scheme().toLower() != u"https")
        return accepted;
    if (!isRemoteHost(writtenHost(link).toLower()))
        return std::nullopt;
    return accepted;
}

std::optional<QUrl> sanitized(const QUrl& link)
{
    if (!link.isValid())
        return std::nullopt;
    const QString scheme = link.scheme().toLower();
    if (scheme == u"mailto")
        return mailto(link);
    if (scheme != u"https" || !link.userInfo().isEmpty() || link.authority().contains(u'@'))
        return std::nullopt;
    // -1 means that the link names no port.
    if (link.port() != -1 && link.port() != 443)
        return std::nullopt;
    if (!isRemoteHost(link.host(QUrl::FullyEncoded).toLower()))
        return std::nullopt;
    return link;
}

} // namespace ForumExternalLinkPolicy
