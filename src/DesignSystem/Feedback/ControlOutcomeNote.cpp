/*
 * Places a TooltipPanel under a control, holds it for a fixed time and gives the same message to
 * accessibility. Each call to show() builds a new panel, positions it within the screen and
 * restarts the one timer, whose end destroys the panel.
 */
#include "DesignSystem/Feedback/ControlOutcomeNote.h"

#include "DesignSystem/Feedback/TooltipPanel.h"

#include <QAccessible>
#include <QPalette>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace DesignSystem {

namespace {

constexpr int noteGap = 6;

} // namespace

ControlOutcomeNote::ControlOutcomeNote(QWidget* control) : QObject(control), m_control(control)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, [this] { m_note.reset(); });
}

// Defined here because deleting the panel needs the complete TooltipPanel type.
ControlOutcomeNote::~ControlOutcomeNote() = default;

void ControlOutcomeNote::show(const QString& message)
{
    if (!m_control)
        return;
    m_note = std::make_unique<TooltipPanel>(message);
    // An inherited palette carries no resolve mask; every role is set so the window keeps them.
    QPalette palette = m_control->palette();
    palette.setResolveMask(~QPalette::ResolveMask(0));
    m_note->setPalette(palette);
    // Under the control, its right edges aligned, kept on the control's screen.
    const QSize size = m_note->sizeHint();
    const QPoint below = m_control->mapToGlobal(QPoint(m_control->width(), m_control->height()));
    QPoint origin(below.x() - size.width(), below.y() + noteGap);
    if (const QScreen* screen = m_control->screen()) {
        const QRect room = screen->availableGeometry();
        // The inner max keeps the bounds in order when the note is wider than the screen. With
        // room from 0 to 1439 and a 200 wide note, a wanted x of 1300 becomes 1239.
        origin.setX(std::clamp(origin.x(), room.left(),
                               std::max(room.left(), room.right() - size.width())));
        origin.setY(std::min(origin.y(), room.bottom() - size.height()));
    }
    m_note->setGeometry(QRect(origin, size));
    m_note->show();
    // Starting a running timer restarts it, so a second message gets its full time.
    m_timer.start(shownMs);
    m_control->setAccessibleDescription(message);
    if (QAccessible::isActive()) {
        // Sent after the description is set, so a listener that reads it gets the new text.
        QAccessibleEvent described(m_control, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&described);
    }
}

} // namespace DesignSystem
