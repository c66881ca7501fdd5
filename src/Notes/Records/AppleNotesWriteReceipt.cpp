/*
 * Compares the titles first, then the bodies with their line endings unified.
 */
#include "Notes/Records/AppleNotesWriteReceipt.h"

#include "Notes/Records/AppleNotesText.h"

namespace {

QString withLineFeeds(QString text)
{
    // Pairs go first: replacing lone returns first would turn "a\r\nb" into "a\n\nb", two breaks
    // instead of one.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

} // namespace

bool AppleNotesWriteReceipt::matches(const AppleNoteSnapshot& snapshot, const QString& title,
                                     const QString& body)
{
    if (snapshot.isLocked)
        return false;
    if (!AppleNotesText::canonicallyEqual(snapshot.title, AppleNotesText::trimmed(title)))
        return false;
    const QString written = AppleNotesText::editorBody(snapshot.plainText, snapshot.title);
    return AppleNotesText::canonicallyEqual(withLineFeeds(written), withLineFeeds(body));
}
