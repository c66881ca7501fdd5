#include "GraphemeText.h"

#include <QTextBoundaryFinder>

namespace BibleKit::GraphemeText {
namespace {

// The end of each character, in order.
QList<qsizetype> boundaries(const QString& text)
{
    QList<qsizetype> ends;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    while (finder.toNextBoundary() != -1 && finder.position() > 0)
        ends.append(finder.position());
    return ends;
}

} // namespace

QList<QString> characters(const QString& text)
{
    QList<QString> result;
    qsizetype start = 0;
    for (const qsizetype end : boundaries(text)) {
        result.append(text.mid(start, end - start));
        start = end;
    }
    return result;
}

qsizetype count(const QString& text)
{
    // Plain ASCII has one character per code unit, which spares the boundary search.
    bool ascii = true;
    for (const QChar c : text) {
        if (c.unicode() >= 0x80 || c == u'\r') {
            ascii = false;
            break;
        }
    }
    return ascii ? text.size() : boundaries(text).size();
}

QString prefix(const QString& text, qsizetype length)
{
    if (length <= 0)
        return {};
    const QList<qsizetype> ends = boundaries(text);
    return length >= ends.size() ? text : text.left(ends.at(length - 1));
}

} // namespace BibleKit::GraphemeText
