// How a note lives in its Markdown file: the file is the note, and the editor holds its text as a
// plain-text Markdown editor does. A file reads, in order: a byte-order mark and front matter
// (kept as they are, shown nowhere), the title heading "# Title" when the content starts with
// one (with the one blank line under it), then the body. A file without that heading takes its
// name as the title. The body as the editor holds it has line feeds for line endings and leaves
// out the last line's ending. A rewrite changes only what the edit reached: every other
// character, line ending and the front matter stay as they were, and new lines take the file's
// own line ending. Pure.
#pragma once

#include <QString>

namespace MarkdownNoteFormat {

struct ReadNote {
    QString title;
    // The body as the editor holds it.
    QString body;
    // The title, then the body on the lines below it: what the list searches and shows.
    QString plainText;
    // Markdown keeps images and links as text, so a note has none to lose.
    qint64 attachmentCount = 0;
};

ReadNote read(const QString& fileText, const QString& fileBaseName);

// The file text of a new note with this title and body.
QString write(const QString& title, const QString& body);

// `fileText` with the note's title and body replaced by these, every part the edit did not
// reach kept as it was.
QString rewrite(const QString& fileText, const QString& fileBaseName, const QString& title,
                const QString& body);

// The title as a heading holds it: trimmed, its line breaks (form feed, vertical tab, NEL,
// U+2028, U+2029) read as spaces.
QString headingTitle(const QString& title);

} // namespace MarkdownNoteFormat
