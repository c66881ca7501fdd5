// How a note lives in a Markdown file. The first line "# Title" is the title; the lines after it
// are the body, one plain line each. Characters Markdown would read as formatting are written
// with a backslash before them, so a note the application writes reads back as exactly the
// same plain lines. A file whose lines hold any formatting of their own (emphasis, lists,
// links, images, quotes, code, headings, HTML, entities) is not basic: the application shows
// it and leaves it to the user's Markdown editor. Images and links to local files count as
// attachments. Pure.
#pragma once

#include <QString>

namespace MarkdownNoteFormat {

struct ReadNote {
    // The heading's text; the file's name without ".md" when the file has no heading.
    QString title;
    // The title line (when there is a heading) and the body's lines, unescaped.
    QString plainText;
    // Our HTML form (AppleNotesText::html) of a basic note; for any other, an HTML that is not
    // basic.
    QString htmlBody;
    qint64 attachmentCount = 0;
};

ReadNote read(const QString& fileText, const QString& fileBaseName);

// The file text of a note with this title (trimmed) and body.
QString write(const QString& title, const QString& body);

} // namespace MarkdownNoteFormat
