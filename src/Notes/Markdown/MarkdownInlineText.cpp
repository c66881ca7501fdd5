/*
 * Resolves the inline marks of Markdown in two passes and can escape a text against that same
 * reading. plain() scans left to right, copying what shows into a text and keeping beside it one
 * flag per character that says whether it is literal. withoutEmphasis() then pairs the "*" and "_"
 * that are not flagged and drops them. escaped() calls plain() to learn whether a text needs
 * escaping at all, so a change to what plain() reads also changes what escaped() writes.
 */
#include "Notes/Markdown/MarkdownInlineText.h"

#include <QHash>
#include <algorithm>
#include <vector>

namespace {

bool isAsciiPunctuation(QChar c)
{
    // Both tests are needed: Unicode classes "<", "`" and "~" as symbols, not punctuation.
    return c.unicode() < 128 && (c.isPunct() || c.isSymbol());
}

// The character an entity at `at` ("&amp;", "&#233;", "&#xE9;") stands for, and its length.
std::optional<std::pair<QString, qsizetype>> entityAt(const QString& text, qsizetype at)
{
    static const QHash<QString, QString> named{
        {QStringLiteral("amp"), QStringLiteral("&")},
        {QStringLiteral("lt"), QStringLiteral("<")},
        {QStringLiteral("gt"), QStringLiteral(">")},
        {QStringLiteral("quot"), QStringLiteral("\"")},
        {QStringLiteral("apos"), QStringLiteral("'")},
        {QStringLiteral("nbsp"), QString(QChar(0xA0))},
        {QStringLiteral("copy"), QStringLiteral("©")},
        {QStringLiteral("mdash"), QStringLiteral("—")},
        {QStringLiteral("ndash"), QStringLiteral("–")},
        {QStringLiteral("hellip"), QStringLiteral("…")},
    };
    const qsizetype end = text.indexOf(u';', at + 1);
    // At most nine characters between "&" and ";": enough for "&#x10FFFF;", while a distant ";"
    // does not make an ordinary "&" an entity.
    if (end < 0 || end - at > 10)
        return std::nullopt;
    const QString name = text.mid(at + 1, end - at - 1);
    if (name.startsWith(u'#')) {
        bool read = false;
        const uint code = name.startsWith(QStringLiteral("#x"), Qt::CaseInsensitive)
                              ? name.mid(2).toUInt(&read, 16)
                              : name.mid(1).toUInt(&read, 10);
        // Surrogates and values past the last code point are no characters; the caller then keeps
        // the source text as it stands.
        if (!read || code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return std::nullopt;
        const char32_t character = code;
        return std::pair{QString::fromUcs4(&character, 1), end - at + 1};
    }
    const auto found = named.constFind(name);
    if (found == named.cend())
        return std::nullopt;
    return std::pair{*found, end - at + 1};
}

bool isWordCharacter(QChar c)
{
    return c.isLetterOrNumber();
}

// Removes the emphasis marks of `text` (already free of escapes, as positions in `literal` say):
// a run of "*" or "_" that opens before a non-space and one of the same length that closes
// after a non-space; "_" only at the edges of words, so that snake_case stays.
QString withoutEmphasis(const QString& text, const std::vector<bool>& literal)
{
    if (!text.contains(u'*') && !text.contains(u'_'))
        return text;
    QString out;
    out.reserve(text.size());
    // Indexed like `literal`, which must hold one flag for each character of `text`.
    std::vector<bool> dropped(size_t(text.size()), false);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar mark = text.at(i);
        if (dropped[i] || literal[i] || (mark != u'*' && mark != u'_'))
            continue;
        qsizetype run = 1;
        while (i + run < text.size() && text.at(i + run) == mark && !literal[i + run])
            ++run;
        // In "snake_case" the "_" follows a word character, so it does not open; a "*" there
        // would.
        const bool opens = i + run < text.size() && !text.at(i + run).isSpace() &&
                           (mark == u'*' || i == 0 || !isWordCharacter(text.at(i - 1)));
        if (!opens) {
            i += run - 1;
            continue;
        }
        // Starts one past the run, so at least one character stands between the marks. In
        // "**bold** x" the run is 2, j goes from 3 to 6, and positions 0, 1, 6 and 7 are dropped.
        for (qsizetype j = i + run + 1; j + run <= text.size(); ++j) {
            bool closes = !text.at(j - 1).isSpace();
            for (qsizetype k = 0; closes && k < run; ++k)
                closes = text.at(j + k) == mark && !literal[j + k];
            // A closing run followed by one more of the same mark is refused here, so a single "*"
            // does not close on the first half of "**".
            closes = closes && (j + run == text.size() || text.at(j + run) != mark) &&
                     (mark == u'*' || j + run == text.size() || !isWordCharacter(text.at(j + run)));
            if (closes) {
                for (qsizetype k = 0; k < run; ++k)
                    dropped[i + k] = dropped[j + k] = true;
                break;
            }
        }
        // Skips only the opening run: the text inside is scanned too, so "**a *b* c**" gives "a b
        // c".
        i += run - 1;
    }
    for (qsizetype i = 0; i < text.size(); ++i)
        if (!dropped[i])
            out += text.at(i);
    return out;
}

} // namespace

QString MarkdownInlineText::plain(const QString& markdown)
{
    // Most lines have no mark at all: a list preview reads thousands of them.
    const bool marked = std::any_of(markdown.cbegin(), markdown.cend(), [](QChar c) {
        // "!" is not tested, since an image also has a "[".
        return c == u'\\' || c == u'&' || c == u'`' || c == u'<' || c == u'[' || c == u'*' ||
               c == u'_';
    });
    if (!marked)
        return markdown;
    // First the spans whose content is literal (code, escapes, entities), then links, then
    // emphasis over what is left; `literal` marks the characters no later step may read as marks.
    QString text;
    text.reserve(markdown.size());
    // Follows the positions of `text`, not of `markdown`; adding to `text` only through put()
    // keeps the two the same length.
    std::vector<bool> literal;
    literal.reserve(size_t(markdown.size()));
    const auto put = [&](QStringView part, bool isLiteral) {
        text += part;
        literal.insert(literal.end(), size_t(part.size()), isLiteral);
    };
    for (qsizetype i = 0; i < markdown.size();) {
        const QChar c = markdown.at(i);
        // Comes before the other marks, so that an escaped one starts nothing: "\*a*" shows "*a*".
        // A backslash before a letter is kept as text.
        if (c == u'\\' && i + 1 < markdown.size() && isAsciiPunctuation(markdown.at(i + 1))) {
            put(QStringView(markdown).mid(i + 1, 1), true);
            i += 2;
            continue;
        }
        if (c == u'&') {
            if (const auto entity = entityAt(markdown, i)) {
                put(entity->first, true);
                i += entity->second;
                continue;
            }
        }
        if (c == u'`') {
            qsizetype run = 1;
            while (i + run < markdown.size() && markdown.at(i + run) == u'`')
                ++run;
            const QString fence(run, u'`');
            const qsizetype close = markdown.indexOf(fence, i + run);
            if (close > i) {
                // Trimming lets a span hold a backtick at its edge: "`` ` ``" shows "`".
                put(markdown.mid(i + run, close - i - run).trimmed(), true);
                i = close + run;
                continue;
            }
            // Unclosed, the whole run is put at once, so its tail is not tried as a shorter fence.
            put(fence, true);
            i += run;
            continue;
        }
        if (c == u'<') {
            const qsizetype close = markdown.indexOf(u'>', i + 1);
            const QString inner = close > i ? markdown.mid(i + 1, close - i - 1) : QString();
            // Only an address is unwrapped; a tag such as "<b>" stays as text.
            if (!inner.isEmpty() && !inner.contains(u' ') &&
                (inner.contains(QStringLiteral("://")) || inner.contains(u'@'))) {
                put(inner, true);
                i = close + 1;
                continue;
            }
        }
        const bool image = c == u'!' && i + 1 < markdown.size() && markdown.at(i + 1) == u'[';
        if (c == u'[' || image) {
            const qsizetype open = image ? i + 1 : i;
            const qsizetype close = markdown.indexOf(QStringLiteral("]("), open + 1);
            const qsizetype end = close > open ? markdown.indexOf(u')', close + 2) : -1;
            // With another "[" inside, this one is no link start: in "[ ] see [b](c)" the first
            // stays as text and the second is found later, giving "[ ] see b".
            if (close > open && end > close &&
                !markdown.mid(open + 1, close - open - 1).contains(u'[')) {
                // The label is resolved by itself, then put as literal so that its remaining marks
                // are not read twice. The target is dropped.
                put(plain(markdown.mid(open + 1, close - open - 1)), true);
                i = end + 1;
                continue;
            }
        }
        // The plain run up to the next character that may start a mark.
        qsizetype end = i + 1;
        // Starting at i + 1 takes a mark that matched nothing above as a plain character, so the
        // loop always advances. "*" and "_" do not stop the run; they wait for the emphasis pass.
        while (end < markdown.size() && !QStringView(u"\\&`<[!").contains(markdown.at(end)))
            ++end;
        put(QStringView(markdown).mid(i, end - i), false);
        i = end;
    }
    return withoutEmphasis(text, literal);
}

QString MarkdownInlineText::escaped(const QString& text)
{
    // Keeps "2 * 3" and "snake_case" free of backslashes, as they already read back unchanged.
    if (plain(text) == text)
        return text;
    QString out;
    for (const QChar c : text) {
        // Once one mark matters, all are escaped: "*a*" becomes "\*a\*". Each character listed
        // must be one isAsciiPunctuation() accepts, or plain() would leave its backslash in the
        // text.
        if (QStringView(u"\\*_`[]&<!").contains(c))
            out += u'\\';
        out += c;
    }
    return out;
}
