// The geometry and painting of one verse's line of original-language words: each word its
// surface (morpheme marks removed) over its approximate transliteration, centred in a cell;
// the cells flow like running text, 8 px apart both ways. A Hebrew line (its first word
// decides) runs right to left: the first word stands at the right and the rows fill leftwards,
// each word shaped right to left with its points and cantillation, each transliteration left
// to right. The reader's painted rows draw it.
#pragma once

#include "BibleKit/Domain/OriginalToken.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QRectF>

class QPainter;

class BibleOriginalTextLayout {
public:
    static constexpr qreal spacing = 8;
    static constexpr qreal lineSpacing = 3;

    struct Cell {
        QRectF rect;
        QRectF surfaceRect;
        QRectF transliterationRect;
        QString surface;
        QString transliteration;
    };

    BibleOriginalTextLayout() = default;
    // Laid out for `width` from the leading edge of the line's own direction.
    BibleOriginalTextLayout(const QList<BibleKit::OriginalToken>& tokens, qreal width);

    bool isHebrew() const { return m_isHebrew; }
    const QList<Cell>& cells() const { return m_cells; }
    QSizeF size() const { return m_size; }
    // The cell at a point relative to the line's origin; -1 for none.
    int cellAt(const QPointF& point) const;

    // Hebrew: a face with points and cantillation; Greek: one with the polytonic accents.
    static QFont surfaceFont(bool isHebrew);
    static QFont transliterationFont();

    void paint(QPainter& painter, const QPointF& origin, const QColor& surfaceColor,
               const QColor& transliterationColor) const;

private:
    bool m_isHebrew = false;
    QList<Cell> m_cells;
    QSizeF m_size;
};
