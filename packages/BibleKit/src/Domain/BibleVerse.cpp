/*
 * Stores a verse's line layout as space-separated "start:indent" pairs, such as "0:0 12:1", and
 * reads it back.
 */
#include "BibleKit/Domain/BibleVerse.h"

namespace BibleKit {

QString BibleVerseLine::encoded(const QList<BibleVerseLine>& lines)
{
    QStringList parts;
    for (const BibleVerseLine& line : lines)
        parts << QString::number(line.start) + u':' + QString::number(line.indent);
    return parts.join(u' ');
}

QList<BibleVerseLine> BibleVerseLine::decoded(const QString& text)
{
    QList<BibleVerseLine> lines;
    for (const QString& part : text.split(u' ', Qt::SkipEmptyParts)) {
        const QStringList numbers = part.split(u':');
        bool startRead = false;
        bool indentRead = false;
        // A missing piece reads as an empty string and fails the conversion, so value() needs no
        // size check first.
        const BibleVerseLine line{numbers.value(0).toLongLong(&startRead),
                                  numbers.value(1).toLongLong(&indentRead)};
        // A damaged list lays the verse out as prose rather than cut it anywhere.
        if (numbers.size() != 2 || !startRead || !indentRead || line.start < 0 || line.indent < 0 ||
            (!lines.isEmpty() && line.start <= lines.last().start))
            return {};
        // Starts must rise strictly: "0:0 0:1" gives an empty list, not its first line.
        lines << line;
    }
    return lines;
}

} // namespace BibleKit
