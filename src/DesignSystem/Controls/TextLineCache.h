// Single lines of text that a painted view draws again on every repaint (card titles, times,
// hour labels): each is shaped once per text and font and kept as its glyph runs, and each
// shortened form once per text, font and width. Shaping is most of the cost of drawing a short
// line; drawing a kept one only places its glyphs. A line lands on the same pixels as
// QPainter::drawText with Qt::TextSingleLine and the same alignment would put it (a struck or
// underlined one is drawn by drawText itself). The cache
// belongs to its view and forgets everything when it grows past its capacity.
#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QString>

class QPainter;
class QRectF;

namespace DesignSystem {

class TextLineCache {
public:
    explicit TextLineCache(qsizetype capacity = 4096) : m_capacity(capacity) {}

    // `text` cut to `width` with a trailing ellipsis, as QFontMetricsF::elidedText cuts it.
    QString elided(const QString& text, const QFont& font, qreal width);
    // One line in `font` and the painter's pen inside `box`, aligned by `alignment` (left,
    // right or centred across; top or centred down). The painter's font becomes `font`.
    void draw(QPainter& painter, const QRectF& box, const QString& text, const QFont& font,
              Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop);
    void clear();

private:
    // By the font itself rather than its key text: writing QFont::key() costs more than
    // drawing a kept line.
    struct Key {
        QString text;
        QFont font;
        qreal width = 0;
        bool operator==(const Key&) const = default;
        friend size_t qHash(const Key& key, size_t seed = 0)
        {
            return qHashMulti(seed, key.text, key.font, key.width);
        }
    };
    struct Line {
        QList<QGlyphRun> runs;
        qreal width = 0;
        qreal height = 0;
    };
    const Line& line(const QString& text, const QFont& font);
    static Line laidOut(const QString& text, const QFont& font);

    qsizetype m_capacity;
    QHash<Key, Line> m_lines;
    QHash<Key, QString> m_cuts;
};

} // namespace DesignSystem
