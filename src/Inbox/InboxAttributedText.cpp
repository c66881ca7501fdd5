/*
 * Writes the formatted runs as plain text or as rich text, and finds the link behind an anchor
 * again. html and linkOf both use hrefOf, so the written and the compared address have the same
 * encoding.
 */
#include "Inbox/InboxAttributedText.h"

QString InboxAttributedText::plainText() const
{
    QString text;
    for (const Run& run : runs)
        text += run.text;
    return text;
}

namespace {

QString hrefOf(const QUrl& url)
{
    // The encoded form of a URL is pure ASCII, so reading it as Latin-1 loses nothing.
    return QString::fromLatin1(url.toEncoded());
}

} // namespace

QString InboxAttributedText::html() const
{
    QString html = QStringLiteral("<p style=\"white-space: pre-wrap; margin: 0\">");
    for (const Run& run : runs) {
        // A line break inside the block, not a new paragraph.
        QString piece = run.text.toHtmlEscaped().replace(u'\n', QStringLiteral("<br>"));
        // Each wrapper encloses the ones before it, so the nesting stays proper: a strong code run
        // with a link gives the anchor around bold around code.
        if (run.code)
            piece = QStringLiteral("<code>") + piece + QStringLiteral("</code>");
        if (run.strikethrough)
            piece = QStringLiteral("<s>") + piece + QStringLiteral("</s>");
        if (run.emphasis)
            piece = QStringLiteral("<i>") + piece + QStringLiteral("</i>");
        if (run.strong)
            piece = QStringLiteral("<b>") + piece + QStringLiteral("</b>");
        // Encoding leaves an ampersand in a query as it is, so the address is escaped too. The
        // label undoes that escaping, and linkOf compares the unescaped form.
        if (run.link)
            piece = QStringLiteral("<a href=\"") + hrefOf(*run.link).toHtmlEscaped() +
                    QStringLiteral("\">") + piece + QStringLiteral("</a>");
        html += piece;
    }
    return html + QStringLiteral("</p>");
}

std::optional<QUrl> InboxAttributedText::linkOf(const QString& href) const
{
    // The first match is enough, as runs that share an address also share its encoded form.
    for (const Run& run : runs)
        if (run.link && hrefOf(*run.link) == href)
            return run.link;
    return std::nullopt;
}
