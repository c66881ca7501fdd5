#include "Notes/Markdown/MarkdownNoteFormat.h"

#include "Notes/Markdown/MarkdownInlineText.h"
#include "Notes/Records/NoteHtmlText.h"
#include "Platform/Core/Result.h"

#include <algorithm>

namespace {

const QChar byteOrderMark(0xFEFF);

bool isLineEnd(QChar c)
{
    return c == u'\n' || c == u'\r';
}

// The index of the line ending at or after `from`, or the end of the text.
qsizetype endOfLine(const QString& text, qsizetype from)
{
    while (from < text.size() && !isLineEnd(text.at(from)))
        ++from;
    return from;
}

// The start of the next line, after the ending at `end` (LF, CR LF or CR).
qsizetype nextLine(const QString& text, qsizetype end)
{
    if (end >= text.size())
        return end;
    if (text.at(end) == u'\r' && end + 1 < text.size() && text.at(end + 1) == u'\n')
        return end + 2;
    return end + 1;
}

bool isFence(QStringView line, QStringView fence)
{
    while (!line.isEmpty() && (line.back() == u' ' || line.back() == u'\t'))
        line.chop(1);
    return line == fence;
}

// Where the content starts: after a byte-order mark and front matter ("---" lines around it).
qsizetype contentStartOf(const QString& text)
{
    const qsizetype start = text.startsWith(byteOrderMark) ? 1 : 0;
    const qsizetype firstEnd = endOfLine(text, start);
    if (firstEnd == text.size() || !isFence(QStringView(text).mid(start, firstEnd - start), u"---"))
        return start;
    for (qsizetype line = nextLine(text, firstEnd); line < text.size();) {
        const qsizetype end = endOfLine(text, line);
        const QStringView content = QStringView(text).mid(line, end - line);
        if (isFence(content, u"---") || isFence(content, u"..."))
            return nextLine(text, end);
        line = nextLine(text, end);
    }
    return start;
}

bool breaksLine(QChar c)
{
    return c == u'\n' || c == u'\r' || c == QChar(0x0B) || c == QChar(0x0C) || c == QChar(0x85) ||
           c == QChar(0x2028) || c == QChar(0x2029);
}

// The text of an ATX heading after its "# ": without the closing run of "#" and the spaces
// around it.
QString headingText(QString text)
{
    while (!text.isEmpty() && (text.back() == u' ' || text.back() == u'\t'))
        text.chop(1);
    qsizetype closing = text.size();
    while (closing > 0 && text.at(closing - 1) == u'#')
        --closing;
    if (closing < text.size() &&
        (closing == 0 || text.at(closing - 1) == u' ' || text.at(closing - 1) == u'\t'))
        text.truncate(closing);
    return MarkdownNoteFormat::headingTitle(MarkdownInlineText::plain(text));
}

// The heading line of a title, written so that it reads back as the title (its marks escaped),
// with a closing "#" where its own last "#" would be read as one.
QString headingLine(const QString& title)
{
    const QString text = MarkdownNoteFormat::headingTitle(title);
    const QString written = MarkdownInlineText::escaped(text);
    return QStringLiteral("# ") + written +
           (headingText(written) == text ? QString() : QStringLiteral(" #"));
}

bool isBlank(QStringView line)
{
    for (const QChar c : line)
        if (c != u' ' && c != u'\t')
            return false;
    return true;
}

// Up to three spaces before a heading's mark, as Markdown allows.
QStringView withoutIndent(QStringView line)
{
    for (int spaces = 0; spaces < 3 && line.startsWith(u' '); ++spaces)
        line = line.mid(1);
    return line;
}

// A setext heading's underline: "=" only, after at most three spaces.
bool isSetextUnderline(QStringView line)
{
    line = withoutIndent(line);
    while (!line.isEmpty() && (line.back() == u' ' || line.back() == u'\t'))
        line.chop(1);
    return !line.isEmpty() &&
           std::all_of(line.begin(), line.end(), [](QChar c) { return c == u'='; });
}

struct NoteFileLayout {
    qsizetype contentStart = 0;
    bool hasHeading = false;
    // A title line underlined with "=" rather than an "# " heading.
    bool isSetext = false;
    QString headingTitle;
    // Where the heading starts, after the blank lines above it; where its title line's ending
    // starts; where its last line's ending starts.
    qsizetype headingStart = 0;
    qsizetype titleLineEnd = 0;
    qsizetype headingEnd = 0;
    bool hasBlankLineUnderHeading = false;
    qsizetype bodyStart = 0;
};

NoteFileLayout layoutOf(const QString& text)
{
    NoteFileLayout layout;
    layout.contentStart = contentStartOf(text);
    layout.bodyStart = layout.contentStart;
    // The heading may stand under blank lines (after front matter, most often).
    qsizetype start = layout.contentStart;
    qsizetype end = endOfLine(text, start);
    while (end < text.size() && isBlank(QStringView(text).mid(start, end - start))) {
        start = nextLine(text, end);
        end = endOfLine(text, start);
    }
    const QStringView line = QStringView(text).mid(start, end - start);
    const QStringView first = withoutIndent(line);
    const qsizetype underlineEnd = endOfLine(text, nextLine(text, end));
    if (first.startsWith(u"# ") || first.startsWith(u"#\t")) {
        layout.headingTitle = headingText(first.mid(2).toString());
        layout.headingEnd = end;
    } else if (!isBlank(line) && !line.startsWith(QStringLiteral("    ")) &&
               !line.startsWith(u'\t') && end < text.size() &&
               isSetextUnderline(QStringView(text).mid(nextLine(text, end),
                                                       underlineEnd - nextLine(text, end)))) {
        layout.headingTitle =
            MarkdownNoteFormat::headingTitle(MarkdownInlineText::plain(line.toString()));
        layout.isSetext = true;
        layout.headingEnd = underlineEnd;
    }
    if (layout.headingTitle.isEmpty())
        return layout;
    layout.hasHeading = true;
    layout.headingStart = start;
    layout.titleLineEnd = end;
    end = layout.headingEnd;
    layout.bodyStart = nextLine(text, end);
    if (layout.bodyStart < text.size() && isLineEnd(text.at(layout.bodyStart))) {
        layout.hasBlankLineUnderHeading = true;
        layout.bodyStart = nextLine(text, layout.bodyStart);
    }
    return layout;
}

QString lineFeedsOnly(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

// The body as the editor holds it: line feeds, and no ending after the last line.
QString editorForm(const QString& rawBody)
{
    QString body = lineFeedsOnly(rawBody);
    if (body.endsWith(u'\n'))
        body.chop(1);
    return body;
}

// The file's own line ending: the most frequent one, LF on a tie or with none.
QString lineEndingOf(const QString& text)
{
    qsizetype crlf = 0, lf = 0, cr = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n') {
            ++crlf;
            ++i;
        } else if (text.at(i) == u'\n') {
            ++lf;
        } else if (text.at(i) == u'\r') {
            ++cr;
        }
    }
    if (crlf > lf && crlf >= cr)
        return QStringLiteral("\r\n");
    if (cr > lf && cr > crlf)
        return QStringLiteral("\r");
    return QStringLiteral("\n");
}

// Where the editor form's character `index` stands in the raw body.
qsizetype rawIndex(const QString& raw, qsizetype index)
{
    qsizetype at = 0;
    for (qsizetype seen = 0; seen < index && at < raw.size(); ++seen)
        at += raw.at(at) == u'\r' && at + 1 < raw.size() && raw.at(at + 1) == u'\n' ? 2 : 1;
    return at;
}

// The raw body with the span of the editor form that changed replaced by the new text.
QString rewrittenBody(const QString& raw, const QString& body, const QString& lineEnding)
{
    const QString old = editorForm(raw);
    const qsizetype shorter = std::min(old.size(), body.size());
    qsizetype prefix = 0;
    while (prefix < shorter && old.at(prefix) == body.at(prefix))
        ++prefix;
    qsizetype suffix = 0;
    while (suffix < shorter - prefix &&
           old.at(old.size() - 1 - suffix) == body.at(body.size() - 1 - suffix))
        ++suffix;
    QString inserted = body.mid(prefix, body.size() - suffix - prefix);
    if (lineEnding != QStringLiteral("\n"))
        inserted.replace(u'\n', lineEnding);
    const qsizetype from = rawIndex(raw, prefix);
    const qsizetype to = rawIndex(raw, old.size() - suffix);
    return raw.left(from) + inserted + raw.mid(to);
}

MarkdownNoteFormat::ReadNote readNoteOf(QString title, QString body)
{
    MarkdownNoteFormat::ReadNote note;
    note.plainText = body.isEmpty() ? title : title + u'\n' + body;
    note.title = std::move(title);
    note.body = std::move(body);
    return note;
}

} // namespace

QString MarkdownNoteFormat::headingTitle(const QString& title)
{
    QString text = title;
    for (QChar& c : text)
        if (breaksLine(c))
            c = u' ';
    return NoteHtmlText::trimmed(text);
}

MarkdownNoteFormat::ReadNote MarkdownNoteFormat::read(const QString& fileText,
                                                      const QString& fileBaseName)
{
    const NoteFileLayout layout = layoutOf(fileText);
    return readNoteOf(layout.hasHeading ? layout.headingTitle : headingTitle(fileBaseName),
                      editorForm(fileText.mid(layout.bodyStart)));
}

QString MarkdownNoteFormat::write(const QString& title, const QString& body)
{
    const QString text = lineFeedsOnly(body);
    return headingLine(title) + u'\n' +
           (text.isEmpty() ? QString() : QStringLiteral("\n") + text + u'\n');
}

QString MarkdownNoteFormat::rewrite(const QString& fileText, const QString& fileBaseName,
                                    const QString& title, const QString& body)
{
    const NoteFileLayout layout = layoutOf(fileText);
    const QString lineEnding = lineEndingOf(fileText);
    const QString newTitle = headingTitle(title);
    const QString oldTitle = layout.hasHeading ? layout.headingTitle : headingTitle(fileBaseName);
    const QString rawBody = fileText.mid(layout.bodyStart);
    const QString newBody = lineFeedsOnly(body);

    QString text = fileText.left(layout.contentStart);
    bool headed = layout.hasHeading;
    bool blankUnderHeading = layout.hasBlankLineUnderHeading;
    if (NoteHtmlText::canonicallyEqual(newTitle, oldTitle)) {
        text +=
            QStringView(fileText).mid(layout.contentStart, layout.bodyStart - layout.contentStart);
    } else if (layout.isSetext) {
        // The title line replaced, its underline kept.
        text += QStringView(fileText).mid(layout.contentStart,
                                          layout.headingStart - layout.contentStart);
        text += MarkdownInlineText::escaped(newTitle);
        text +=
            QStringView(fileText).mid(layout.titleLineEnd, layout.bodyStart - layout.titleLineEnd);
    } else if (layout.hasHeading) {
        text += QStringView(fileText).mid(layout.contentStart,
                                          layout.headingStart - layout.contentStart);
        text += headingLine(newTitle);
        text += QStringView(fileText).mid(layout.headingEnd, layout.bodyStart - layout.headingEnd);
    } else {
        // A file without a heading gets one only when its title is changed.
        text += headingLine(newTitle) + lineEnding;
        headed = true;
        blankUnderHeading = !rawBody.isEmpty() || !newBody.isEmpty();
        if (blankUnderHeading)
            text += lineEnding;
    }
    if (rawBody.isEmpty() && !newBody.isEmpty()) {
        // The first body line of a file that ends at its heading or front matter.
        if (!text.isEmpty() && !isLineEnd(text.back()))
            text += lineEnding;
        if (headed && !blankUnderHeading)
            text += lineEnding;
    }
    QString written = rewrittenBody(rawBody, newBody, lineEnding);
    // Text typed into an empty body ends with a line ending, as a new note does; a body whose
    // last line now ends in a break (Enter at the end of a file without a final line ending)
    // keeps that break before the file's own last one, so that it reads back as typed.
    if (!newBody.isEmpty() && (rawBody.isEmpty() || editorForm(written) != newBody))
        written += lineEnding;
    return text + written;
}
