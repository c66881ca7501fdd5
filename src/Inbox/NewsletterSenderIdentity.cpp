/*
 * Reduces a sender text to one lower-case address in two attempts: the content of the last angle
 * brackets, then the first run that looks like an address. Both candidates pass through the same
 * validation, so either path gives the same form.
 */
#include "Inbox/NewsletterSenderIdentity.h"

#include "Platform/Core/EdgeTrimmed.h"

#include <QRegularExpression>

namespace NewsletterSenderIdentity {

namespace {

bool isEdgeJunk(QChar c)
{
    return c == u' ' || c == u'<' || c == u'>' || c == u'"' || c == u'\'' || c == u'\t' ||
           c == u'\r' || c == u'\n';
}

std::optional<QString> validated(QStringView candidate)
{
    const QString address = Platform::edgeTrimmed(candidate, isEdgeJunk).toLower();
    const qsizetype at = address.indexOf(u'@');
    // An index of -1 means no "@" and 0 means nothing before it; the other two tests refuse an
    // empty domain and a second "@".
    if (at <= 0 || at == address.size() - 1 || address.indexOf(u'@', at + 1) >= 0)
        return std::nullopt;
    if (std::any_of(address.begin(), address.end(), [](QChar c) { return c.isSpace(); }))
        return std::nullopt;
    return address;
}

// Each domain label has 1 to 63 characters and starts and ends with a letter or digit. No dot is
// required, so "ana@intranet" matches.
const QRegularExpression& addressPattern()
{
    static const QRegularExpression pattern(
        QStringLiteral("[A-Z0-9.!#$%&'*+/=?^_`{|}~-]+@[A-Z0-9](?:[A-Z0-9-]{0,61}[A-Z0-9])?"
                       "(?:\\.[A-Z0-9](?:[A-Z0-9-]{0,61}[A-Z0-9])?)*"),
        QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

} // namespace

std::optional<QString> normalizedAddress(const QString& from)
{
    const QString text = from.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    const qsizetype open = text.lastIndexOf(u'<');
    if (open >= 0) {
        const qsizetype close = text.indexOf(u'>', open + 1);
        if (close > open) {
            if (auto address = validated(QStringView(text).sliced(open + 1, close - open - 1)))
                return address;
        }
    }
    const QRegularExpressionMatch match = addressPattern().match(text);
    if (!match.hasMatch())
        return std::nullopt;
    return validated(match.capturedView());
}

} // namespace NewsletterSenderIdentity
