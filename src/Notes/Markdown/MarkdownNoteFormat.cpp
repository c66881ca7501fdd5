#include "Notes/Markdown/MarkdownNoteFormat.h"

#include "Notes/Records/AppleNotesText.h"
#include "Platform/Core/Result.h"

#include <QRegularExpression>
#include <QStringList>
#include <optional>

namespace {

// Markdown reads these anywhere in a line.
const QString inlineMarks = QStringLiteral("\\`*_[]<>~|#");

bool isAsciiPunctuation(QChar c)
{
    return c.unicode() < 128 && c.isPrint() && !c.isLetterOrNumber() && c != u' ';
}

const QRegularExpression& entityPattern()
{
    static const QRegularExpression pattern(
        QStringLiteral("&(#[0-9]{1,7}|#[xX][0-9A-Fa-f]{1,6}|[A-Za-z][A-Za-z0-9]{0,31});"));
    return pattern;
}

bool startsEntity(const QString& text, qsizetype at)
{
    return entityPattern()
        .match(text, at, QRegularExpression::NormalMatch,
               QRegularExpression::AnchorAtOffsetMatchOption)
        .hasMatch();
}

qsizetype leadingSpaces(const QString& line)
{
    qsizetype count = 0;
    while (count < line.size() && line.at(count) == u' ')
        ++count;
    return count;
}

// Where a block mark (list item, numbered item, underline of a heading) starts the line, the
// index of the character that makes it one; none when the line starts no block.
std::optional<qsizetype> blockMarkAt(const QString& line)
{
    const qsizetype start = leadingSpaces(line);
    if (start >= 4 || start >= line.size())
        return std::nullopt;
    const QChar first = line.at(start);
    const bool endsOrSpace =
        start + 1 >= line.size() || line.at(start + 1) == u' ' || line.at(start + 1) == u'\t';
    if ((first == u'-' || first == u'+') && endsOrSpace)
        return start;
    if (first == u'=' || first == u'-') {
        static const QRegularExpression underline(QStringLiteral("^ {0,3}(=+|-+) *$"));
        if (underline.match(line).hasMatch())
            return start;
    }
    qsizetype digits = start;
    while (digits < line.size() && digits - start < 10 && line.at(digits).isDigit() &&
           line.at(digits).unicode() < 128)
        ++digits;
    if (digits > start && digits - start <= 9 && digits < line.size() &&
        (line.at(digits) == u'.' || line.at(digits) == u')') &&
        (digits + 1 >= line.size() || line.at(digits + 1) == u' '))
        return digits;
    return std::nullopt;
}

QString escapedLine(const QString& line)
{
    const std::optional<qsizetype> block = blockMarkAt(line);
    QString out;
    out.reserve(line.size() + 8);
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (inlineMarks.contains(c) || (c == u'&' && startsEntity(line, i)) ||
            (block && *block == i && !inlineMarks.contains(c)))
            out += u'\\';
        out += c;
    }
    return out;
}

// The plain text of one line, or none when the line holds formatting of its own.
std::optional<QString> plainLine(const QString& line)
{
    if (blockMarkAt(line))
        return std::nullopt;
    QString out;
    out.reserve(line.size());
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (c == u'\\' && i + 1 < line.size() && isAsciiPunctuation(line.at(i + 1))) {
            out += line.at(++i);
            continue;
        }
        if (inlineMarks.contains(c) && c != u'\\')
            return std::nullopt;
        if (c == u'&' && startsEntity(line, i))
            return std::nullopt;
        out += c;
    }
    return out;
}

qint64 attachmentsIn(const QString& text)
{
    static const QRegularExpression images(QStringLiteral("!\\[[^\\]]*\\]\\([^)]*\\)|<img\\b"),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression localLinks(
        QStringLiteral("(?<!!)\\[[^\\]]*\\]\\((?![a-zA-Z][a-zA-Z0-9+.-]*:|#)[^)]+\\)"));
    qint64 count = 0;
    for (auto found = images.globalMatch(text); found.hasNext(); found.next())
        ++count;
    for (auto found = localLinks.globalMatch(text); found.hasNext(); found.next())
        ++count;
    return count;
}

QString formattedHtml(const QString& title, const QString& text)
{
    return QStringLiteral("<h1>") + title.toHtmlEscaped() + QStringLiteral("</h1><pre>") +
           text.toHtmlEscaped() + QStringLiteral("</pre>");
}

} // namespace

MarkdownNoteFormat::ReadNote MarkdownNoteFormat::read(const QString& fileText,
                                                      const QString& fileBaseName)
{
    QString text = fileText;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (text.endsWith(u'\n'))
        text.chop(1);
    QStringList lines = text.split(u'\n');
    ReadNote note;
    bool basic = true;
    QStringList plain;
    if (lines.front().startsWith(QStringLiteral("# "))) {
        const QString heading = lines.takeFirst().mid(2);
        const std::optional<QString> title = plainLine(heading);
        basic = title.has_value();
        note.title = title.value_or(heading);
        plain.append(note.title);
    } else {
        note.title = fileBaseName;
    }
    QStringList body;
    for (const QString& line : std::as_const(lines)) {
        const std::optional<QString> readLine = plainLine(line);
        basic = basic && readLine.has_value();
        body.append(readLine.value_or(line));
    }
    plain.append(body);
    note.plainText = plain.join(u'\n');
    // Escaped brackets never make a link, so only a file with formatting can hold one.
    note.attachmentCount = basic ? 0 : attachmentsIn(fileText);
    const auto html = AppleNotesText::html(note.title, body.join(u'\n'));
    note.htmlBody = basic && html ? html.value() : formattedHtml(note.title, fileText);
    return note;
}

QString MarkdownNoteFormat::write(const QString& title, const QString& body)
{
    QString lines = body;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QString out = QStringLiteral("# ") + escapedLine(AppleNotesText::trimmed(title)) + u'\n';
    const QStringList bodyLines = lines.split(u'\n');
    for (const QString& line : bodyLines)
        out += escapedLine(line) + u'\n';
    return out;
}
