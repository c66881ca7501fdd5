/*
 * Sets widget cursors from event filters. A PointerCursor hears its target's enter and leave
 * events, and over text its movements, and asks two static functions for a shape; an empty answer
 * leaves the cursor alone. The free functions make trackers parented to the target, so Qt deletes
 * them with it. A separate one-shot filter sets a fixed shape after the first paint.
 */
#include "DesignSystem/Controls/PointerCursor.h"

#include <QEvent>
#include <QWidget>

namespace DesignSystem {

namespace {

class CursorAfterFirstPaint : public QObject {
public:
    CursorAfterFirstPaint(QWidget* target, Qt::CursorShape shape)
        : QObject(target), m_target(target), m_shape(shape)
    {
        target->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_target && event->type() == QEvent::Paint) {
            // Removed at the first paint, so later paints queue nothing.
            m_target->removeEventFilter(this);
            // The filter runs before the widget has painted, so the cursor is set from a queued
            // call, back in the event loop. The filter is also the call's context: if the target
            // is destroyed first, the pending call goes with it.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    m_target->setCursor(m_shape);
                    deleteLater();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    QWidget* m_target;
    Qt::CursorShape m_shape;
};

} // namespace

PointerCursor::PointerCursor(QWidget* target, Kind kind, bool isEnabled, bool blockedWhenDisabled)
    : QObject(target), m_target(target), m_kind(kind), m_isEnabled(isEnabled),
      m_blockedWhenDisabled(blockedWhenDisabled)
{
    target->installEventFilter(this);
    // Without tracking, Qt sends movements only while a button is held, and the text kind renews
    // its shape on movement.
    if (kind == Kind::textInput)
        target->setMouseTracking(true);
}

std::optional<Qt::CursorShape> PointerCursor::shapeInside(Kind kind, bool isEnabled,
                                                          bool blockedWhenDisabled)
{
    switch (kind) {
    case Kind::clickable:
        if (isEnabled)
            return Qt::PointingHandCursor;
        if (blockedWhenDisabled)
            return Qt::ForbiddenCursor;
        return std::nullopt;
    case Kind::horizontalResize:
        return Qt::SplitHCursor;
    case Kind::textInput:
        return isEnabled ? Qt::IBeamCursor : Qt::ForbiddenCursor;
    }
    return std::nullopt;
}

std::optional<Qt::CursorShape> PointerCursor::shapeOnLeave(Kind kind, bool isEnabled,
                                                           bool blockedWhenDisabled)
{
    // The same case in which shapeInside gives no shape: a control disabled without blocking has
    // its cursor left alone on entry and on exit.
    if (kind == Kind::clickable && !isEnabled && !blockedWhenDisabled)
        return std::nullopt;
    return Qt::ArrowCursor;
}

bool PointerCursor::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_target)
        return false;
    const bool tracksMovement = m_kind == Kind::textInput && event->type() == QEvent::MouseMove;
    if (event->type() == QEvent::Enter || tracksMovement) {
        if (const auto shape = shapeInside(m_kind, m_isEnabled, m_blockedWhenDisabled))
            m_target->setCursor(*shape);
    } else if (event->type() == QEvent::Leave) {
        if (const auto shape = shapeOnLeave(m_kind, m_isEnabled, m_blockedWhenDisabled))
            m_target->setCursor(*shape);
    }
    return false;
}

PointerCursor* pointerCursor(QWidget* target, bool isEnabled, bool blockedWhenDisabled)
{
    return new PointerCursor(target, PointerCursor::Kind::clickable, isEnabled,
                             blockedWhenDisabled);
}

PointerCursor* horizontalResizeCursor(QWidget* target)
{
    return new PointerCursor(target, PointerCursor::Kind::horizontalResize, true, false);
}

PointerCursor* textInputCursor(QWidget* target, bool isEnabled)
{
    return new PointerCursor(target, PointerCursor::Kind::textInput, isEnabled, false);
}

void setCursorAfterFirstPaint(QWidget* target, Qt::CursorShape shape)
{
    new CursorAfterFirstPaint(target, shape);
}

} // namespace DesignSystem

#include "moc_PointerCursor.cpp"
