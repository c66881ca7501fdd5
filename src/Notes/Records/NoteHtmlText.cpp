/*
 * Builds the application's HTML for a note, judges whether given HTML is simple enough, and cuts
 * the title line off a plain text. html and isBasicHTML both start from trimmed text. editorBody
 * drops the first line when canonicallyEqual finds it the same as the title, so its result can
 * serve as the body that html takes. Nothing is kept between calls but the constant patterns and
 * tag list of isBasicHTML.
 */
#include "Notes/Records/NoteHtmlText.h"

#include "Platform/Core/Result.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <cstring>

namespace {

QString escapedHtml(QString text)
{
    // The ampersand goes first: replaced later, it would escape the ampersands of the other
    // entities, and "<" would end as "&amp;lt;".
    text.replace(QLatin1Char('&'), QStringLiteral("&amp;"));
    text.replace(QLatin1Char('<'), QStringLiteral("&lt;"));
    text.replace(QLatin1Char('>'), QStringLiteral("&gt;"));
    text.replace(QLatin1Char('"'), QStringLiteral("&quot;"));
    return text;
}

bool isUnicodeSpaceOrBreak(QChar c)
{
    return c.isSpace() || c == QChar(0x85) || c == QChar(0x2028) || c == QChar(0x2029);
}

// Counts vertical tab, form feed, next line and the Unicode line and paragraph separators too; the
// heading pattern of isBasicHTML keeps out only CR and LF.
bool holdsNewline(const QString& text)
{
    for (const QChar c : text)
        if (c == u'\n' || c == u'\r' || c == QChar(0x0B) || c == QChar(0x0C) || c == QChar(0x85) ||
            c == QChar(0x2028) || c == QChar(0x2029))
            return true;
    return false;
}

// Compared a block at a time first: a key typed in a note of a megabyte compares all of it twice.
constexpr qsizetype comparedBlock = 64;

bool sameBlock(const QChar* left, const QChar* right)
{
    return std::memcmp(left, right, comparedBlock * sizeof(QChar)) == 0;
}

// How many characters `left` and `right` share at their start, at most `limit`.
qsizetype commonStart(const QString& left, const QString& right, qsizetype limit)
{
    qsizetype i = 0;
    // Equal blocks are skipped whole, then the rest is walked by character: of 100 shared
    // characters, one block gives 64 and the second loop the other 36.
    while (i + comparedBlock <= limit && sameBlock(left.constData() + i, right.constData() + i))
        i += comparedBlock;
    while (i < limit && left.at(i) == right.at(i))
        ++i;
    return i;
}

// How many characters `left` and `right` share at their end, at most `limit`.
qsizetype commonEnd(const QString& left, const QString& right, qsizetype limit)
{
    const QChar* const leftEnd = left.constData() + left.size();
    const QChar* const rightEnd = right.constData() + right.size();
    qsizetype i = 0;
    while (i + comparedBlock <= limit &&
           sameBlock(leftEnd - i - comparedBlock, rightEnd - i - comparedBlock))
        i += comparedBlock;
    while (i < limit && leftEnd[-1 - i] == rightEnd[-1 - i])
        ++i;
    return i;
}

} // namespace

QString NoteHtmlText::trimmed(const QString& text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && isUnicodeSpaceOrBreak(text.at(start)))
        ++start;
    while (end > start && isUnicodeSpaceOrBreak(text.at(end - 1)))
        --end;
    return text.mid(start, end - start);
}

bool NoteHtmlText::canonicallyEqual(const QString& left, const QString& right)
{
    if (left == right)
        return true;
    // Only the part between the common start and end is decomposed: a key typed in a note of a
    // megabyte compares a few characters. Decomposition and canonical ordering never reach
    // across an ASCII character, so the cuts are moved out to one on each side.
    const auto ascii = [](QChar c) { return c.unicode() < 0x80; };
    const auto cutAt = [&](const QString& text, qsizetype i) {
        return i == text.size() || ascii(text.at(i));
    };
    const qsizetype shorter = std::min(left.size(), right.size());
    qsizetype start = commonStart(left, right, shorter);
    // The limit leaves out the common start, so the two parts never overlap and the length of the
    // middle is never negative: "aa" and "aaa" give start 2, end 0, and the middles "" and "a".
    qsizetype end = commonEnd(left, right, shorter - start);
    // "cafe" and "cafe" followed by U+0301 share four characters, but the accent belongs to the
    // "e", so start falls back to 3 and the two are decomposed together. Without any ASCII before
    // it, the cut falls back to 0.
    while (start > 0 && !(cutAt(left, start) && cutAt(right, start)))
        --start;
    // The common end is the same in both texts, so looking at `left` is enough.
    while (end > 0 && !ascii(left.at(left.size() - end)))
        --end;
    const auto middle = [&](const QString& text) {
        return text.mid(start, text.size() - end - start).normalized(QString::NormalizationForm_D);
    };
    return middle(left) == middle(right);
}

Platform::Result<QString, NotesError> NoteHtmlText::html(const QString& title, const QString& body)
{
    const QString heading = trimmed(title);
    if (heading.isEmpty() || heading.contains(QLatin1Char('\n')))
        return Platform::failure(NotesError::invalidContent());
    // The body counts as given, before CR LF is shortened and before escaping; a sum of exactly
    // the limit passes.
    if (heading.toUtf8().size() + body.toUtf8().size() > NoteHtmlText::contentByteLimit)
        return Platform::failure(NotesError::invalidContent());
    QString result = QStringLiteral("<h1>") + escapedHtml(heading) + QStringLiteral("</h1>");
    // An empty body still splits into one empty line, so the result has at least one block after
    // the heading. Empty lines hold a break element.
    QString lines = body;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (const QString& line : lines.split(QLatin1Char('\n')))
        result += QStringLiteral("<div>") +
                  (line.isEmpty() ? QStringLiteral("<br>") : escapedHtml(line)) +
                  QStringLiteral("</div>");
    return result;
}

bool NoteHtmlText::isBasicHTML(const QString& html)
{
    static const QRegularExpression headingPattern(QStringLiteral("^<h1>([^<>\\r\\n]+)</h1>"),
                                                   QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression bareAmpersand(
        QStringLiteral("&(?!amp;|lt;|gt;|quot;|apos;|nbsp;)"));
    static const QRegularExpression tagPattern(QStringLiteral("<[^>]*>"));
    static const QStringList allowedTags{QStringLiteral("<div>"), QStringLiteral("</div>"),
                                         QStringLiteral("<p>"),   QStringLiteral("</p>"),
                                         QStringLiteral("<br>"),  QStringLiteral("<br/>"),
                                         QStringLiteral("<br />")};

    const QString text = trimmed(html);
    QString rest = text;
    const QRegularExpressionMatch heading = headingPattern.match(text);
    if (heading.hasMatch()) {
        const QString captured = heading.captured(1);
        if (trimmed(captured).isEmpty() || holdsNewline(captured) ||
            bareAmpersand.match(captured).hasMatch())
            return false;
        rest = text.mid(heading.capturedEnd(0));
    }
    // Only a leading h1 without attributes or inner tags was cut off above, so any other h1 meets
    // this list and is refused, as is a div with a class. Case does not matter.
    QRegularExpressionMatchIterator tags = tagPattern.globalMatch(rest);
    while (tags.hasNext())
        if (!allowedTags.contains(tags.next().captured(0).toLower()))
            return false;
    QString remaining = rest;
    remaining.remove(tagPattern);
    // A "<" with no ">" after it matches no tag and is still here, which refuses the text. An
    // empty text passes.
    return !remaining.contains(QLatin1Char('<'));
}

QString NoteHtmlText::editorBody(const QString& plainText, const QString& title)
{
    QString text = plainText;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // The split gives at least one line even for an empty text, so front() is valid; a text of the
    // title alone gives an empty body.
    QStringList lines = text.split(QLatin1Char('\n'));
    if (canonicallyEqual(lines.front(), title))
        lines.removeFirst();
    return lines.join(QLatin1Char('\n'));
}
