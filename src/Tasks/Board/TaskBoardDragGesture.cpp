/*
 * Tracks a gesture through press, move and release, where a set drag ID marks the step from press
 * to drag.
 */
#include "Tasks/Board/TaskBoardDragGesture.h"

#include <QLineF>

void TaskBoardDragGesture::press(const QString& stableID, const QPointF& at,
                                 std::optional<qreal> cardWidth)
{
    // A press during a drag is ignored; before one, it replaces the earlier press.
    if (m_dragID)
        return;
    m_pressedID = stableID;
    m_pressedAt = at;
    m_pressedCardWidth = cardWidth;
}

bool TaskBoardDragGesture::move(const QPointF& at)
{
    if (!m_pressedID)
        return false;
    if (!m_dragID) {
        // Tested only until the drag starts, so moving back near the press point stays a drag. An
        // offset of (3, 4) is 5 long and still a tap.
        if (QLineF(m_pressedAt, at).length() < minimumDistance)
            return false;
        m_dragID = m_pressedID;
        m_dragCardWidth = m_pressedCardWidth.value_or(defaultCardWidth);
    }
    m_dragLocation = at;
    return true;
}

TaskBoardDragGesture::Release TaskBoardDragGesture::release(const QPointF& at)
{
    if (!m_pressedID)
        return {};
    // Counts the release point as a last move, so a far release with no move before it is a drop.
    const bool wasDrag = move(at);
    // The ID is copied out before cancel() resets it.
    Release ended{wasDrag ? Ending::drop : Ending::tap, *(wasDrag ? m_dragID : m_pressedID)};
    cancel();
    return ended;
}

void TaskBoardDragGesture::cancel()
{
    m_pressedID.reset();
    m_dragID.reset();
}
