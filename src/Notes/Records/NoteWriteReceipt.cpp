/*
 * Checks a note read back against the title and body sent, title first, under canonical
 * equivalence; a locked note never matches.
 */
#include "Notes/Records/NoteWriteReceipt.h"

#include "Notes/Records/NoteHtmlText.h"

namespace {

QString withLineFeeds(QString text)
{
    // CR LF goes first: with lone CR replaced before it, each pair would become two line feeds.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

} // namespace

bool NoteWriteReceipt::matches(const NoteSnapshot& snapshot, const QString& title,
                               const QString& body)
{
    if (snapshot.isLocked)
        return false;
    if (!NoteHtmlText::canonicallyEqual(snapshot.title, NoteHtmlText::trimmed(title)))
        return false;
    const QString written = NoteHtmlText::editorBody(snapshot.plainText.toString(), snapshot.title);
    return NoteHtmlText::canonicallyEqual(withLineFeeds(written), withLineFeeds(body));
}
