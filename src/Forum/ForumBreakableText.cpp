#include "Forum/ForumBreakableText.h"

#include <QTextBoundaryFinder>

namespace ForumBreakableText {

namespace {

constexpr QChar zeroWidthSpace(0x200B);

// Characters a line already breaks at or after, which end a run.
bool endsRun(QChar character)
{
    return character.isSpace() || character == zeroWidthSpace || character == u'-' ||
           character == u'/';
}

// `characters` with a break opportunity before each of them but the first.
QString breakableRun(QStringView characters)
{
    QString broken;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, characters.toString());
    qsizetype start = 0;
    for (qsizetype end = graphemes.toNextBoundary(); end != -1; end = graphemes.toNextBoundary()) {
        if (start > 0)
            broken += zeroWidthSpace;
        broken += characters.mid(start, end - start);
        start = end;
    }
    return broken;
}

} // namespace

QString breakableAnywhere(const QString& text)
{
    QString shown;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    qsizetype runLength = 0;
    qsizetype runShownStart = 0;
    bool changed = false;
    for (qsizetype end = graphemes.toNextBoundary(); end != -1; end = graphemes.toNextBoundary()) {
        const QStringView grapheme = QStringView(text).mid(start, end - start);
        start = end;
        if (endsRun(grapheme.front())) {
            shown += grapheme;
            runLength = 0;
            runShownStart = shown.size();
            continue;
        }
        ++runLength;
        if (runLength == longestUnbrokenRun + 1) {
            // The run just turned long: the part already copied gets its breaks too.
            const QString head = shown.mid(runShownStart);
            shown.truncate(runShownStart);
            shown += breakableRun(head);
            changed = true;
        }
        if (runLength > longestUnbrokenRun)
            shown += zeroWidthSpace;
        shown += grapheme;
    }
    return changed ? shown : text;
}

} // namespace ForumBreakableText
