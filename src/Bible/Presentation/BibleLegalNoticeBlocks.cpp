/*
 * Reads the notice line by line, holding one open bullet or paragraph until a blank line, a
 * heading, another bullet or the end of the text closes it. Headings are single lines and go
 * straight to the result.
 */
#include "Bible/Presentation/BibleLegalNoticeBlocks.h"

#include <optional>

namespace BibleLegalNotices {

namespace {

bool isBlank(QChar character)
{
    // Separator_Space also covers Unicode spaces such as the no-break space.
    return character == u'\t' || character.category() == QChar::Separator_Space;
}

QString trimmed(const QString& line)
{
    qsizetype start = 0;
    qsizetype end = line.size();
    while (start < end && isBlank(line.at(start)))
        ++start;
    while (end > start && isBlank(line.at(end - 1)))
        --end;
    return line.mid(start, end - start);
}

} // namespace

QList<BibleLegalNoticeBlock> blocks(const QString& markdown)
{
    using Kind = BibleLegalNoticeBlock::Kind;
    QList<BibleLegalNoticeBlock> result;
    std::optional<Kind> pendingKind;
    QString pendingText;
    // Clears only the text; each caller then resets or replaces the pending kind, or the next
    // plain line would join the closed block.
    const auto flush = [&] {
        if (pendingKind && !pendingText.isEmpty())
            result.append({*pendingKind, pendingText});
        pendingText.clear();
    };
    for (const QString& raw : markdown.split(u'\n')) {
        const QString line = trimmed(raw);
        if (line.isEmpty()) {
            flush();
            pendingKind.reset();
        } else if (line.startsWith(QStringLiteral("## "))) {
            flush();
            result.append({Kind::section, line.mid(3)});
            pendingKind.reset();
        } else if (line.startsWith(QStringLiteral("# "))) {
            flush();
            result.append({Kind::title, line.mid(2)});
            pendingKind.reset();
        } else if (line.startsWith(QStringLiteral("- "))) {
            flush();
            pendingKind = Kind::bullet;
            pendingText = line.mid(2);
        } else if (!pendingKind) {
            pendingKind = Kind::paragraph;
            pendingText = line;
        } else {
            // "- one" followed by "two" becomes the single bullet "one two".
            pendingText += u' ' + line;
        }
    }
    // The last block may have no blank line after it to close it.
    flush();
    return result;
}

} // namespace BibleLegalNotices
