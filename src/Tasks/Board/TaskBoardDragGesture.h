// One pointer gesture on a board card: a press that moves 6 points or more (in the board's
// coordinate space) becomes a drag of that card; anything shorter is a tap. Only one drag is
// tracked: the card that started it stays the dragged one until the gesture ends.
#pragma once

#include <QPointF>
#include <QString>
#include <optional>

class TaskBoardDragGesture {
public:
    static constexpr qreal minimumDistance = 6;
    static constexpr qreal defaultCardWidth = 252;

    enum class Ending { none, tap, drop };
    struct Release {
        Ending ending = Ending::none;
        // The card tapped or dropped.
        QString stableID;
    };

    // A press on the card of `stableID`, whose frame is `cardWidth` wide (none: not recorded).
    void press(const QString& stableID, const QPointF& at, std::optional<qreal> cardWidth);
    // True when the pointer now drags a card: from the move that reaches the distance on.
    bool move(const QPointF& at);
    // What the release ends: a tap of the pressed card, a drop of the dragged one, or nothing
    // without a press.
    Release release(const QPointF& at);
    void cancel();

    bool isPressed() const { return m_pressedID.has_value(); }
    const std::optional<QString>& pressedID() const { return m_pressedID; }
    const std::optional<QString>& dragID() const { return m_dragID; }
    // Kept after a drag until the next one starts.
    QPointF dragLocation() const { return m_dragLocation; }
    qreal dragCardWidth() const { return m_dragCardWidth; }

private:
    std::optional<QString> m_pressedID;
    QPointF m_pressedAt;
    std::optional<qreal> m_pressedCardWidth;
    std::optional<QString> m_dragID;
    QPointF m_dragLocation;
    qreal m_dragCardWidth = defaultCardWidth;
};
