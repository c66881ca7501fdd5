/*
 * Holds the text and reference parsing that importers share: splitting delimited rows, cleaning
 * Markdown and HTML, deriving entry IDs and reading verse references in several notations. The
 * cleaners end in collapsed(), so their result is a single trimmed line. The reference parsers
 * return nullopt for what they cannot read instead of raising an error, and leave it to the caller
 * to skip the row or not. Chapters and verses are checked to be at least 1, but not against the
 * length of the book.
 */
#include "BibleKit/Importing/BibleAcademicImportUtilities.h"

#include "BibleKit/Domain/BibleCanon.h"
#include "BibleKit/Importing/SHA256Checksum.h"

#include <QRegularExpression>

#include <array>
#include <utility>

namespace BibleKit::BibleAcademicImportUtilities {

namespace {

// Covers Unicode space separators, the no-break space among them, together with tab, the ASCII
// line breaks, U+0085 and the line and paragraph separators.
bool isTrimmed(QChar c)
{
    const char16_t u = c.unicode();
    return c.category() == QChar::Separator_Space || u == 0x09 || (u >= 0x0A && u <= 0x0D) ||
           u == 0x85 || u == 0x2028 || u == 0x2029;
}

QString trimmed(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && isTrimmed(text.at(first)))
        ++first;
    while (last > first && isTrimmed(text.at(last - 1)))
        --last;
    return text.mid(first, last - first);
}

// Wider than ASCII: digits of other scripts, letter numerals and superscripts count too. integer()
// later refuses them, so a reference containing one fails rather than being misread.
bool isNumber(QChar c)
{
    const QChar::Category category = c.category();
    return category == QChar::Number_DecimalDigit || category == QChar::Number_Letter ||
           category == QChar::Number_Other;
}

// Optional sign and ASCII digits only, within 64 bits.
std::optional<qint64> integer(const QString& text)
{
    if (text.isEmpty())
        return std::nullopt;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const bool sign = i == 0 && (c == u'+' || c == u'-') && text.size() > 1;
        if (!sign && (c < u'0' || c > u'9'))
            return std::nullopt;
    }
    bool ok = false;
    // The loop has settled the form, so a failure here means the number does not fit in 64 bits.
    const qint64 number = text.toLongLong(&ok);
    return ok ? std::optional<qint64>(number) : std::nullopt;
}

// Cuts a verse suffix off: "16a" gives "16", and text that starts with no number gives an empty
// string, which integer() refuses.
QString leadingNumber(const QString& text)
{
    qsizetype end = 0;
    while (end < text.size() && isNumber(text.at(end)))
        ++end;
    return text.left(end);
}

QString replaced(QString text, const char* pattern, const QString& replacement,
                 QRegularExpression::PatternOptions options = {})
{
    // Compiled once per pattern and thread: the importers clean every row of a dataset.
    thread_local QHash<QPair<QByteArray, int>, QRegularExpression> compiled;
    // The options belong to the key, since the same pattern may be compiled with and without case
    // folding.
    const QPair<QByteArray, int> key{QByteArray(pattern), int(options)};
    auto found = compiled.find(key);
    if (found == compiled.end())
        found = compiled.insert(
            key, QRegularExpression(QString::fromUtf8(pattern),
                                    options | QRegularExpression::UseUnicodePropertiesOption));
    // An invalid pattern leaves the text as it was.
    if (found->isValid())
        text.replace(*found, replacement);
    return text;
}

// Decodes decimal references first and hexadecimal ones second: "&#8211;" and "&#x2013;" both
// become an en dash.
QString decodeNumericEntities(QString text)
{
    const std::array<std::pair<const char*, int>, 2> patterns = {
        std::pair{R"(&#(\d+);)", 10}, std::pair{R"(&#x([0-9A-Fa-f]+);)", 16}};
    for (const auto& [pattern, radix] : patterns) {
        const QRegularExpression expression(QString::fromUtf8(pattern));
        QList<QRegularExpressionMatch> matches;
        for (auto it = expression.globalMatch(text); it.hasNext();)
            matches.append(it.next());
        // Replacing from the last match to the first keeps the recorded positions of the earlier
        // matches valid, although each replacement changes the text's length.
        for (auto match = matches.crbegin(); match != matches.crend(); ++match) {
            bool ok = false;
            const uint code = match->captured(1).toUInt(&ok, radix);
            // Numbers too large for the type, surrogates and values above U+10FFFF are not
            // characters, so their entity stays in the text as written.
            if (!ok || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
                continue;
            const char32_t point = code;
            text.replace(match->capturedStart(), match->capturedLength(),
                         QString::fromUcs4(&point, 1));
        }
    }
    return text;
}

// Besides being found, the book must carry exactly the ID asked for, so an ID that the lookup
// matched in some looser way would not pass.
bool inCanon(const QString& bookID)
{
    const std::optional<BibleBook> book = BibleCanon::book(bookID);
    return book && book->id == bookID;
}

// Reads "3:16a" as chapter 3, verse 16. Further colons stay in the verse part, where the leading
// number ends before them: "3:16:2" also gives verse 16.
std::optional<BibleReference> parseChapterVerse(const QString& bookID, const QString& value)
{
    const QStringList parts = value.split(u':', Qt::SkipEmptyParts);
    if (parts.size() < 2)
        return std::nullopt;
    const std::optional<qint64> chapter = integer(leadingNumber(parts.at(0)));
    const std::optional<qint64> verse = integer(leadingNumber(parts.mid(1).join(u':')));
    if (!chapter || !verse || *chapter < 1 || *verse < 1 || !inCanon(bookID.toUpper()))
        return std::nullopt;
    return BibleReference(bookID, *chapter, *verse);
}

} // namespace

// Splits one row, treating delimiters inside double quotes as text and a doubled quote there as
// one quote: with a comma as delimiter, a,"b,""c""",d gives a, then b,"c" and then d. An empty
// line gives one empty field, and a quote left open takes in the rest of the line.
QStringList fields(const QString& line, QChar delimiter)
{
    QStringList result;
    QString current;
    bool insideQuotes = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (c == u'"') {
            if (insideQuotes && i + 1 < line.size() && line.at(i + 1) == u'"') {
                current.append(u'"');
                ++i;
            } else {
                insideQuotes = !insideQuotes;
            }
        } else if (c == delimiter && !insideQuotes) {
            result.append(current);
            current.clear();
        } else {
            current.append(c);
        }
    }
    result.append(current);
    return result;
}

QHash<QString, qsizetype> headerMap(const QStringList& headerFields)
{
    // The first of two equally named columns wins.
    QHash<QString, qsizetype> header;
    for (qsizetype i = 0; i < headerFields.size(); ++i) {
        const QString name = trimmed(headerFields.at(i));
        if (!header.contains(name))
            header.insert(name, i);
    }
    return header;
}

// An unknown column and a row too short to reach it both give an empty string, so callers cannot
// tell these from an empty cell.
QString value(const QString& column, const QStringList& rowFields,
              const QHash<QString, qsizetype>& header)
{
    const auto found = header.constFind(column);
    if (found == header.constEnd() || *found >= rowFields.size())
        return {};
    return trimmed(rowFields.at(*found));
}

QString collapsed(const QString& text)
{
    QString result = text;
    // These are the two characters backslash and n, as some text carries them, not a real line
    // break; the split below deals with real ones.
    result.replace(QStringLiteral("\\n"), QStringLiteral(" "));
    result.replace(QStringLiteral("\\r"), QStringLiteral(" "));
    static const QRegularExpression whiteSpace(QStringLiteral(R"(\s+)"),
                                               QRegularExpression::UseUnicodePropertiesOption);
    return trimmed(result.split(whiteSpace, Qt::SkipEmptyParts).join(u' '));
}

// The ellipsis comes after the cut, so a shortened text can be maximum + 1 units long. With
// maximum 5, "abcd efgh" is cut to "abcd ", trimmed, and returned as "abcd…".
QString bounded(const QString& text, qsizetype maximum)
{
    const QString line = collapsed(text);
    if (line.size() <= maximum)
        return line;
    return trimmed(line.left(maximum)) + u'…';
}

QString plainTextFromMarkdown(const QString& markdown)
{
    QString text = replaced(markdown, R"(\[([^\]]+)\]\([^\)]+\))", QStringLiteral("\\1"));
    text = replaced(text, R"(\[\[rc://[^\]]+\]\])", QString());
    text = replaced(text, "[`*_#>]", QString());
    return collapsed(text);
}

// Tags become spaces so that neighbouring paragraphs do not run together: "<p>Deus</p><p>amor</p>"
// gives "Deus amor". They are removed before entities are decoded; otherwise an escaped
// "&lt;b&gt;" would turn into a tag and be lost.
QString plainTextFromHTML(const QString& html)
{
    constexpr auto caseless = QRegularExpression::CaseInsensitiveOption;
    QString text = replaced(html, R"(<br\s*/?>)", QStringLiteral(" "), caseless);
    text = replaced(text, R"(</p\s*>)", QStringLiteral(" "), caseless);
    text = replaced(text, "<[^>]+>", QStringLiteral(" "));
    // "&amp;" last, so that an escaped entity such as "&amp;lt;" stays "&lt;".
    const std::array<std::pair<const char*, const char*>, 10> entities = {
        std::pair{"&nbsp;", " "},  std::pair{"&lt;", "<"},    std::pair{"&gt;", ">"},
        std::pair{"&quot;", "\""}, std::pair{"&#39;", "'"},   std::pair{"&apos;", "'"},
        std::pair{"&ndash;", "–"}, std::pair{"&mdash;", "—"}, std::pair{"&hellip;", "…"},
        std::pair{"&amp;", "&"}};
    for (const auto& [entity, replacement] : entities)
        text.replace(QString::fromUtf8(entity), QString::fromUtf8(replacement));
    return collapsed(decodeNumericEntities(text));
}

// The unit separator keeps component boundaries in the hash, so "ab", "c" and "a", "bc" give
// different input. Order counts too, and changing the separator, the order or the 24-character cut
// would change the IDs of existing entries.
QString stableID(const QString& prefix, const QStringList& components)
{
    return prefix + u'.' + SHA256Checksum::digest(components.join(QChar(0x1F)).toUtf8()).left(24);
}

// Takes a book, a space and chapter:verse, dropping whatever follows a "!" and any further words.
// "GEN 1:2!3" is read as chapter 1, verse 2, and a verse range such as "1:2-4" yields only its
// first verse. The chapter must be a plain number, whereas the verse may carry a suffix.
std::optional<BibleReference> parseUSFMReference(const QString& text)
{
    const QStringList cut = trimmed(text).split(u'!', Qt::SkipEmptyParts);
    if (cut.isEmpty())
        return std::nullopt;
    static const QRegularExpression whiteSpace(QStringLiteral(R"(\s+)"),
                                               QRegularExpression::UseUnicodePropertiesOption);
    const QStringList pieces = cut.first().split(whiteSpace, Qt::SkipEmptyParts);
    if (pieces.size() < 2)
        return std::nullopt;
    const QString bookID = BibleCanon::canonicalBookID(pieces.at(0));
    const QStringList chapterVerse = pieces.at(1).split(u':', Qt::SkipEmptyParts);
    if (chapterVerse.size() < 2)
        return std::nullopt;
    const std::optional<qint64> chapter = integer(chapterVerse.at(0));
    const std::optional<qint64> verse = integer(leadingNumber(chapterVerse.mid(1).join(u':')));
    if (!chapter || !verse || *chapter < 1 || *verse < 1 || !inCanon(bookID))
        return std::nullopt;
    return BibleReference(bookID, *chapter, *verse);
}

// "3:16-18" ends at 3:18 and "3:16-4:2" at 4:2. Introductions and an unreadable start give
// nullopt, but an unreadable end does not.
std::optional<BibleReferenceSpan> parseChapterVerseSpan(const QString& bookID, const QString& value)
{
    const QString book = BibleCanon::canonicalBookID(bookID);
    const QString text = trimmed(value);
    if (text.toLower().contains(QLatin1String("intro")))
        return std::nullopt;
    const qsizetype hyphen = text.indexOf(u'-');
    QStringList pieces = text.split(u'-', Qt::SkipEmptyParts);
    if (pieces.isEmpty())
        return std::nullopt;
    // Keeps everything after the first hyphen as the end, so "1:2-3-5" becomes "1:2" and "3-5" and
    // ends at verse 3.
    if (pieces.size() > 2 && hyphen >= 0)
        pieces = {pieces.first(), pieces.mid(1).join(u'-')};
    const std::optional<BibleReference> start = parseChapterVerse(book, pieces.first());
    if (!start)
        return std::nullopt;
    if (pieces.size() == 2) {
        const QString& second = pieces.at(1);
        if (second.contains(u':')) {
            const std::optional<BibleReference> end = parseChapterVerse(book, second);
            if (end && (end->chapter > start->chapter ||
                        (end->chapter == start->chapter && end->verse >= start->verse)))
                return BibleReferenceSpan(*start, end);
        } else if (const std::optional<qint64> verse = integer(leadingNumber(second));
                   verse && *verse >= start->verse) {
            return BibleReferenceSpan(*start, BibleReference(book, start->chapter, *verse));
        }
    }
    // Without an end, or with one that is unreadable or precedes the start, as in "3:16-12", the
    // span covers the start verse alone.
    return BibleReferenceSpan(*start, start);
}

// Reads three digits each for book, chapter and verse and ignores any after the ninth:
// "04000301600" is book 40, chapter 3, verse 16. The book number counts from 1 in the order of
// protestant66(), so book 40 is element 39 and the order of that list matters.
std::optional<BibleReference> parseUBSReferenceCode(const QString& code)
{
    QString digits;
    for (const QChar c : code) {
        if (isNumber(c))
            digits.append(c);
    }
    if (digits.size() < 9)
        return std::nullopt;
    const std::optional<qint64> book = integer(digits.mid(0, 3));
    const std::optional<qint64> chapter = integer(digits.mid(3, 3));
    const std::optional<qint64> verse = integer(digits.mid(6, 3));
    const QList<BibleBook>& canon = BibleCanon::protestant66();
    if (!book || !chapter || !verse || *book < 1 || *book > canon.size() || *chapter < 1 ||
        *verse < 1)
        return std::nullopt;
    return BibleReference(canon.at(*book - 1).id, *chapter, *verse);
}

// Blank lines are dropped, so an index into the result is not a line number of the file.
QStringList lines(const QString& text)
{
    static const QRegularExpression newline(QStringLiteral("\r\n|[\n\x0B\f\r\u0085\u2028\u2029]"));
    return text.split(newline, Qt::SkipEmptyParts);
}

} // namespace BibleKit::BibleAcademicImportUtilities
