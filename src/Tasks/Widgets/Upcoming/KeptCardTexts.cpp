/*
 * Shapes card text into lines and keeps the results in two generations of hashes, keyed by text,
 * font and room. A lookup tries the current generation, then copies from the previous one, and
 * shapes only when both miss. Each call of cardsLaidOut shifts the generations, so a text not
 * asked for between two calls is dropped at the second.
 */
#include "Tasks/Widgets/Upcoming/KeptCardTexts.h"

#include <QFontMetricsF>

#include <utility>

// The text is shaped once, by the layout; only a last line that cuts the text short is shaped
// again, elided.
LaidOutLines::LaidOutLines(const QString& text, const QFont& font, const QSizeF& room,
                           int shownLines)
    : layout(text, font), lineHeight(QFontMetricsF(font).height())
{
    layout.beginLayout();
    // The height is tested only after a line is placed, so even a room lower than one line gets a
    // first line.
    while (lines.size() < shownLines) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(room.width());
        line.setPosition(QPointF(0, height));
        lines.append(line);
        height += lineHeight;
        // With 15-point lines and a room of 44.6, a third line still fits: 45 is not above 45.1.
        if (height + lineHeight > room.height() + 0.5)
            break;
    }
    layout.endLayout();
    if (lines.size() == shownLines) {
        const QTextLine& last = lines.last();
        if (last.textStart() + last.textLength() < text.size())
            elidedLast = QFontMetricsF(font)
                             .elidedText(text.mid(last.textStart()).simplified(), Qt::ElideRight,
                                         room.width())
                             .trimmed();
    }
}

void KeptCardTexts::cardsLaidOut()
{
    m_lines.previous = std::exchange(m_lines.current, {});
    m_elided.previous = std::exchange(m_elided.current, {});
}

template <class Value, class Make>
const Value& KeptCardTexts::kept(Generations<Value>& kept, const Key& key, Make make)
{
    if (const auto found = kept.current.constFind(key); found != kept.current.constEnd())
        return *found;
    // Copying the entry forward lets it outlive the next shift.
    if (const auto earlier = kept.previous.constFind(key); earlier != kept.previous.constEnd())
        return *kept.current.insert(key, *earlier);
    return *kept.current.insert(key, make());
}

const LaidOutLines& KeptCardTexts::lines(const QString& text, const QFont& font, const QSizeF& room,
                                         int lines)
{
    // The shared pointer lets the hash hold a type that cannot be copied, and keeps the returned
    // object in place when the hash grows.
    return *kept(m_lines, {text, font, room.width(), room.height(), lines},
                 [&] { return std::make_shared<const LaidOutLines>(text, font, room, lines); });
}

const QString& KeptCardTexts::elided(const QString& text, const QFont& font, double width)
{
    // The reference points into the hash itself: use it before another call can insert.
    return kept(m_elided, {text, font, width, 0, 0},
                [&] { return QFontMetricsF(font).elidedText(text, Qt::ElideRight, width); });
}
