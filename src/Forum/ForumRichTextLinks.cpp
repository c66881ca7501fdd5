/*
 * Finds candidates by pattern, trims them, puts them through the link policy and builds escaped
 * rich text around the accepted ones. The text is walked once, alternating plain stretches with
 * links, which relies on the links arriving in text order and without overlap, as successive
 * matches do.
 */
#include "Forum/ForumRichTextLinks.h"

#include "Forum/ForumBreakableText.h"

#include "Integrations/Backend/ForumExternalLinkPolicy.h"
#include "Platform/Core/ProcessFlags.h"

#include <QRegularExpression>

namespace ForumRichTextLinks {

namespace {

// An e-mail address, an https address, or a bare domain with an optional path; a trailing
// full stop, comma or closing bracket belongs to the sentence, not the link.
const QRegularExpression& pattern()
{
    static const QRegularExpression expression(
        QStringLiteral(
            R"((?<![\w@.:/-])(?:)"
            R"((?<mail>[\w.+-]+@[\w-]+(?:\.[\w-]+)+))"
            R"(|(?<web>(?:https?://)?(?:[\w-]+\.)+[a-z]{2,}(?::\d+)?(?:[/?#][^\s<>"]*)?))"
            R"())"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    return expression;
}

QString withoutTrailingPunctuation(QString text)
{
    // Cuts repeatedly, so "exemplo.com.br/ajuda)." loses both the full stop and the bracket.
    while (!text.isEmpty() && QStringLiteral(".,;:!?)]}'").contains(text.back()))
        text.chop(1);
    return text;
}

} // namespace

std::vector<Link> find(const QString& text)
{
    std::vector<Link> links;
    auto matches = pattern().globalMatch(text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        const bool isMail = match.capturedLength(u"mail") > 0;
        const QString found = withoutTrailingPunctuation(match.captured(isMail ? u"mail" : u"web"));
        // Trimming only shortens the end, so the captured start stays right. Start and length
        // describe the text as written, without the added scheme: "Veja exemplo.com.br" gives 5
        // and 14.
        const qsizetype start = match.capturedStart(isMail ? u"mail" : u"web");
        QString address = found;
        if (isMail)
            address.prepend(QStringLiteral("mailto:"));
        else if (!found.contains(QStringLiteral("://")))
            address.prepend(QStringLiteral("https://"));
        if (const auto accepted = ForumExternalLinkPolicy::sanitized(address))
            links.push_back({start, found.size(), *accepted});
    }
    return links;
}

QString html(const QString& text, bool detectsLinks, const QString& linkColor)
{
    const std::vector<Link> links = detectsLinks ? find(text) : std::vector<Link>{};
    QString rich;
    qsizetype at = 0;
    const auto plain = [&](qsizetype end) {
        // Line breaks are put in after escaping, or their own angle brackets would be escaped and
        // shown as text.
        rich += ForumBreakableText::breakableAnywhere(text.mid(at, end - at))
                    .toHtmlEscaped()
                    .replace(u'\n', QStringLiteral("<br>"));
    };
    for (const Link& link : links) {
        plain(link.start);
        // All three values go into a single arg call, which substitutes in one pass. With chained
        // calls, a percent escape in the address, such as %20, could be taken for a place marker.
        rich +=
            QStringLiteral("<a href=\"%1\" style=\"color:%2; text-decoration:underline\">%3</a>")
                .arg(link.url.toString(QUrl::FullyEncoded).toHtmlEscaped(), linkColor,
                     ForumBreakableText::breakableAnywhere(text.mid(link.start, link.length))
                         .toHtmlEscaped());
        at = link.start + link.length;
    }
    plain(text.size());
    return rich;
}

bool open(const QUrl& url, const ProcessFlags& flags, const std::function<bool(const QUrl&)>& open)
{
    const auto accepted = ForumExternalLinkPolicy::sanitized(url);
    if (!accepted || flags.isIsolated())
        return false;
    return open(*accepted);
}

} // namespace ForumRichTextLinks
