/*
 * Runs tables of Markdown texts through read, rewrite and write and checks that the three agree.
 * read splits a file's text into title, body and plain text, and takes the name passed in as title
 * when there is no heading. rewrite puts an edited title and body into the file's present text,
 * while write makes the text of a new note. Each test closes the round trip: an unedited note is
 * rewritten to the same text, and whatever was written is read again and compared with what was
 * given.
 */
#include "Notes/Markdown/MarkdownNoteFormat.h"
#include "Notes/Records/NoteHtmlText.h"
#include "Notes/Records/NoteSnapshot.h"
#include "Platform/Core/Result.h"

#include <gtest/gtest.h>

namespace {

using MarkdownNoteFormat::read;
using MarkdownNoteFormat::rewrite;

QString text(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// file is the whole text given to read. A title of arquivo means that no heading was found and the
// passed name was used.
struct ReadCase {
    const char* file;
    const char* title;
    const char* body;
};

// Files other editors wrote: each is editable, titled and with the body a plain-text Markdown
// editor shows.
TEST(MarkdownNoteFormatTest, EveryMarkdownFileReadsAsAnEditableNote)
{
    // A heading needs a space and some text after its marks, so #tag and a lone # stay in the
    // body. Closing marks count only after a space: Fechado ## loses them, C# keeps its own.
    // Underscores inside a word and asterisks with spaces around them are not emphasis.
    const ReadCase cases[] = {
        {"# Compras\nleite\npão\n", "Compras", "leite\npão"},
        {"# Compras\r\nleite\r\npão\r\n", "Compras", "leite\npão"},
        {"# Compras\rleite\r", "Compras", "leite"},
        {"# Ata\n\n- item\n- outro\n", "Ata", "- item\n- outro"},
        {"# Links\n[site](https://exemplo.com) e ![quadro](imagens/quadro.png)\n", "Links",
         "[site](https://exemplo.com) e ![quadro](imagens/quadro.png)"},
        {"---\ntitle: Viagem\ntags: [a, b]\n---\n# Lisboa\n\nDia 1\n", "Lisboa", "Dia 1"},
        {"\xEF\xBB\xBF# Com BOM\ntexto", "Com BOM", "texto"},
        {"joao_silva@exemplo.com, C#, 3 > 2\n", "arquivo", "joao_silva@exemplo.com, C#, 3 > 2"},
        {"#tag na primeira linha\n", "arquivo", "#tag na primeira linha"},
        {"# Fechado ##\nx\n", "Fechado", "x"},
        {"# C#\nx\n", "C#", "x"},
        {"#\nsó uma cerquilha\n", "arquivo", "#\nsó uma cerquilha"},
        {"", "arquivo", ""},
        {"    código\n\ttab\n", "arquivo", "    código\n\ttab"},
        {"---\nsem fim de front matter\n", "arquivo", "---\nsem fim de front matter"},
        {"# Plano\xE2\x80\xA8semana\nx", "Plano semana", "x"},
        {"Título setext\n=============\n\nCorpo com alvo.\n", "Título setext", "Corpo com alvo."},
        {"---\ndate: 2025-09-07\n---\n\n# 2025-09-07\n\n## Tarefas\n", "2025-09-07", "## Tarefas"},
        {"\n   # Recuado\nx\n", "Recuado", "x"},
        {"# *Ênfase* no título\nx\n", "Ênfase no título", "x"},
        {"# Título com `código`\nx\n", "Título com código", "x"},
        {"# Título \\# escapado\nx\n", "Título # escapado", "x"},
        {"# Título &amp; entidade\nx\n", "Título & entidade", "x"},
        {"# Título [com link](https://x.com)\nx\n", "Título com link", "x"},
        {"# **Negrito** e __sublinhado__ em snake_case\nx\n", "Negrito e sublinhado em snake_case",
         "x"},
        {"# 2 * 3 = 6\nx\n", "2 * 3 = 6", "x"},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.file);
        const auto note = read(text(c.file), QStringLiteral("arquivo"));
        EXPECT_EQ(note.title, text(c.title));
        EXPECT_EQ(note.body, text(c.body));
        // The title and plain text must be enough to get the body back, for the snapshot below is
        // filled with those two alone.
        EXPECT_EQ(NoteHtmlText::editorBody(note.plainText, note.title), note.body);
        EXPECT_EQ(note.attachmentCount, 0);
        NoteSnapshot snapshot;
        snapshot.title = note.title;
        snapshot.plainText = note.plainText;
        EXPECT_EQ(snapshot.readOnlyReason(), std::nullopt);
        // Saving what was read changes nothing.
        EXPECT_EQ(rewrite(text(c.file), QStringLiteral("arquivo"), note.title, note.body),
                  text(c.file));
    }
}

// file is the text before the edit, title and body are what the editor holds after it, and written
// is the whole file expected; name only labels a failure.
struct RewriteCase {
    const char* name;
    const char* file;
    const char* title;
    const char* body;
    const char* written;
};

TEST(MarkdownNoteFormatTest, ARewriteChangesOnlyWhatTheEditReached)
{
    // Kept lines keep their own endings: in the mixed case only B becomes B2, so A and C still end
    // in CRLF. A title ending in # gets one more mark, since Tag # alone would read back as Tag.
    // Four kinds of line break in a title become four spaces. The two emoji share their first
    // UTF-16 unit, so a comparison by units must not cut the pair apart.
    const RewriteCase cases[] = {
        {"a CRLF file keeps its endings", "# T\r\num\r\ndois\r\ntrês\r\n", "T", "um\nDOIS\ntrês",
         "# T\r\num\r\nDOIS\r\ntrês\r\n"},
        {"new lines take the file's ending", "# T\r\num\r\n", "T", "um\nnovo\noutro",
         "# T\r\num\r\nnovo\r\noutro\r\n"},
        {"mixed endings stay where they were", "# T\nA\r\nB\nC\r\n", "T", "A\nB2\nC",
         "# T\nA\r\nB2\nC\r\n"},
        {"typed Markdown is written as typed", "# T\nx\n", "T", "snake_case, #tag, 2 > 1 e *",
         "# T\nsnake_case, #tag, 2 > 1 e *\n"},
        {"front matter stays", "---\ntags: [a]\n---\n# T\n\ncorpo\n", "T", "corpo novo",
         "---\ntags: [a]\n---\n# T\n\ncorpo novo\n"},
        {"no heading is added to a file without one", "texto solto\n", "arquivo", "texto mudado",
         "texto mudado\n"},
        {"an empty file gets what was typed and a final line ending", "", "arquivo", "primeira",
         "primeira\n"},
        {"a missing final line ending stays missing", "# T\nfim", "T", "fim!", "# T\nfim!"},
        {"Enter at the end of a file without a final line ending", "# T\nfim", "T", "fim\n",
         "# T\nfim\n\n"},
        {"Enter at the end of a CRLF file without a final line ending", "# T\r\nfim", "T",
         "fim\nmais\n", "# T\r\nfim\r\nmais\r\n\r\n"},
        {"a blank line typed into an empty file", "", "arquivo", "a\n", "a\n\n"},
        {"a new title replaces the heading only", "# Antigo #\r\n\r\ncorpo\r\n", "Novo", "corpo",
         "# Novo\r\n\r\ncorpo\r\n"},
        {"a title given to a file without heading goes under its front matter",
         "---\na: 1\n---\ncorpo\n", "Título", "corpo", "---\na: 1\n---\n# Título\n\ncorpo\n"},
        {"a body after a lone heading", "# T", "T", "corpo", "# T\n\ncorpo\n"},
        {"a title whose last # would close the heading", "# T\nx\n", "Tag #", "x",
         "# Tag # #\nx\n"},
        {"a new title of a setext heading keeps its underline", "Antigo\n======\n\ncorpo\n", "Novo",
         "corpo", "Novo\n======\n\ncorpo\n"},
        {"a new title under front matter and a blank line", "---\na: 1\n---\n\n# Antigo\ncorpo\n",
         "Novo", "corpo", "---\na: 1\n---\n\n# Novo\ncorpo\n"},
        {"a title with marks is written to read back as typed", "# T\nx\n", "Plano *urgente* & <b>",
         "x", "# Plano \\*urgente\\* \\& \\<b>\nx\n"},
        {"line breaks in a title are spaces", "# T\nx\n", "Plano\xE2\x80\xA8\x0B\x0C\xC2\x85semana",
         "x", "# Plano    semana\nx\n"},
        {"emoji edited inside a pair", "# T\n\xF0\x9F\x98\x80\n", "T", "\xF0\x9F\x98\x83",
         "# T\n\xF0\x9F\x98\x83\n"},
        {"no-break spaces are kept",
         "# T\na\xC2\xA0"
         "b\nc\n",
         "T",
         "a\xC2\xA0"
         "b\nc!",
         "# T\na\xC2\xA0"
         "b\nc!\n"},
    };
    for (const RewriteCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QString written =
            rewrite(text(c.file), QStringLiteral("arquivo"), text(c.title), text(c.body));
        // Compared as bytes, so that a changed line ending or a no-break space turned into a plain
        // one counts as a difference.
        EXPECT_EQ(written.toUtf8(), QByteArray(c.written));
        // What was written reads back as the title and body given.
        const auto back = read(written, QStringLiteral("arquivo"));
        // Some titles can't come back as given, such as the one with line breaks, so the
        // comparison is with the form headingTitle gives them.
        EXPECT_EQ(back.title, MarkdownNoteFormat::headingTitle(text(c.title)));
        EXPECT_EQ(back.body, text(c.body));
    }
}

// A new note is a heading, a blank line and the body: any Markdown reader shows the same.
TEST(MarkdownNoteFormatTest, NewNotesReadBackAsWritten)
{
    // These bodies start lines with list marks or indentation, hold an ampersand or end in line
    // endings, all of which must come back although nothing is escaped.
    const std::pair<const char*, const char*> notes[] = {
        {" Compras ", "a & b\n"},
        {"Lista", "- leite\n+ pão\n* ovos\n1. um"},
        {"Vazia", ""},
        {"Recuo", "    código?\n\tfim\n\n"},
        {"Windows", "um\r\ndois"},
    };
    for (const auto& [title, body] : notes) {
        SCOPED_TRACE(title);
        const QString written = MarkdownNoteFormat::write(text(title), text(body));
        EXPECT_TRUE(
            written.startsWith(QStringLiteral("# ") + NoteHtmlText::trimmed(text(title)) + u'\n'));
        // None of the inputs holds a backslash, so one in the output could only be an escape that
        // was added.
        EXPECT_FALSE(written.contains(u'\\'));
        const auto back = read(written, QStringLiteral("arquivo"));
        EXPECT_EQ(back.title, NoteHtmlText::trimmed(text(title)));
        // CRLF in a given body comes back as LF: um\r\ndois reads as um\ndois. Nothing else in the
        // body may differ.
        QString expected = text(body);
        expected.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        EXPECT_EQ(back.body, expected);
        EXPECT_EQ(NoteHtmlText::editorBody(back.plainText, back.title), expected);
    }
}

} // namespace
