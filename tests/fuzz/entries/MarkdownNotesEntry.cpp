#include "FuzzEntries.h"

#include "Notes/Markdown/MarkdownNoteFormat.h"

// A note as another editor left it: rewritten unchanged, the file keeps every byte; and its
// title and body, written as a new note, read back as the editor held them.
bool Fuzz::markdownNotes(const QByteArray& input)
{
    const QString name = QStringLiteral("Nota");
    const QString file = QString::fromUtf8(input);
    const auto note = MarkdownNoteFormat::read(file, name);
    if (MarkdownNoteFormat::rewrite(file, name, note.title, note.body) != file)
        return false;
    // The editor saves no blank title.
    if (MarkdownNoteFormat::headingTitle(note.title).isEmpty())
        return true;
    const auto written =
        MarkdownNoteFormat::read(MarkdownNoteFormat::write(note.title, note.body), name);
    return written.title == MarkdownNoteFormat::headingTitle(note.title) &&
           written.body == note.body;
}
