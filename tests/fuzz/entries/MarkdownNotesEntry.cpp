#include "FuzzEntries.h"

#include "Notes/Markdown/MarkdownNoteFormat.h"

bool Fuzz::markdownNotes(const QByteArray& input)
{
    const auto note = MarkdownNoteFormat::read(QString::fromUtf8(input), QStringLiteral("Nota"));
    const QString body = note.plainText.section(QLatin1Char('\n'), 1);
    (void)MarkdownNoteFormat::read(MarkdownNoteFormat::write(note.title, body),
                                   QStringLiteral("Nota"));
    return true;
}
