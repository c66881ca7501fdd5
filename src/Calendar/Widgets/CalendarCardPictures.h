// Kept pictures of the calendar grid's cards and dividers. A scrolled or refreshed grid paints
// the same cards again and again; a card is drawn straight onto the grid the first time it
// shows, and from its second showing its body is drawn once into a picture that is copied from
// then on. A picture is drawn at the same coordinates as the straight drawing, one whole device
// pixel away, and kept by everything its pixels depend on: the card's kind, texts, strike-out,
// selection and priority, its size and where it sits within a device pixel, and the appearance.
// The selection shadow and the priority bar are drawn around it on every paint, so that each
// layer blends onto what lies under it just as when the card is drawn straight: the copy lands
// on the same pixels. A painter that scales, fades or composes otherwise draws straight.
#pragma once

#include "Calendar/Widgets/CalendarCardPainter.h"

#include <QHash>
#include <QImage>
#include <QLineF>
#include <QSet>
#include <functional>
#include <optional>

class CalendarCardPictures {
public:
    explicit CalendarCardPictures(qsizetype capacityBytes = 24 * 1024 * 1024)
        : m_capacity(capacityBytes)
    {
    }

    void paint(QPainter& painter, const QRectF& bounds, const CalendarCardPainter::Card& card,
               const CalendarCardPainter::Style& style);
    // A table's horizontal divider, a one-point line below `line`, from a kept strip.
    void paintDivider(QPainter& painter, const QLineF& line, const QColor& color);
    // After a change of the fonts, which the keys do not hold.
    void clear();
    qsizetype keptCount() const { return m_pictures.size(); }

private:
    // Where a drawing whose corner is `topLeft` lands: the device pixel of the corner and the
    // corner's offset within it; none when a copy would not land where the strokes do.
    struct Placement {
        QPoint pixel;
        QPointF offset;
        QPointF translation;
    };
    static std::optional<Placement> placement(const QPainter& painter, const QPointF& topLeft);
    static QImage drawn(const QPainter& painter, const Placement& at, const QSizeF& size,
                        const std::function<void(QPainter&)>& draw);
    static void copy(QPainter& painter, const Placement& at, const QImage& picture);

    struct Key {
        CalendarCardPainter::Card card;
        QSizeF size;
        QPointF offset;
        DesignSystem::ColorScheme scheme;
        bool operator==(const Key&) const = default;
        friend size_t qHash(const Key& key, size_t seed = 0)
        {
            return qHashMulti(seed, int(key.card.kind), key.card.title, key.card.timeText,
                              key.card.isStruckThrough, key.card.isSelected, int(key.card.priority),
                              key.size.width(), key.size.height(), key.offset.x(), key.offset.y(),
                              int(key.scheme));
        }
    };

    struct DividerKey {
        qreal length;
        QPointF offset;
        QRgb color;
        bool operator==(const DividerKey&) const = default;
        friend size_t qHash(const DividerKey& key, size_t seed = 0)
        {
            return qHashMulti(seed, key.length, key.offset.x(), key.offset.y(), key.color);
        }
    };

    qsizetype m_capacity;
    qsizetype m_bytes = 0;
    QSet<Key> m_shownOnce;
    QHash<Key, QImage> m_pictures;
    QHash<DividerKey, QImage> m_dividers;
};
