/*
 * Puts the status menu behind a button of its own. A click runs toggle, which flips the menu's
 * state first and then makes the popover follow it. The menu holds the status and whether it is
 * presented; the button adds its hover flag and a guarded pointer to the popover. Size and drawing
 * are both derived from the menu, so they agree on what is shown.
 */
#include "Tasks/Widgets/Board/ExecutionStatusMenuButton.h"

#include "DesignSystem/Feedback/DelayedTooltip.h"
#include "Tasks/Widgets/Board/ExecutionStatusPopover.h"
#include "Tasks/Widgets/Board/ExecutionStatusTrigger.h"
#include "Tasks/Widgets/Board/TaskBoardAccessible.h"

#include <QPainter>

// Takes ownership of the menu, which must not be null: the constructor already reads from it.
ExecutionStatusMenuButton::ExecutionStatusMenuButton(std::unique_ptr<ExecutionStatusMenu> menu,
                                                     QWidget* parent)
    : QAbstractButton(parent), m_menu(std::move(menu))
{
    // The accessibility factory has to be in place before an interface for this button is first
    // asked for.
    TaskBoardAccessible::install();
    setAccessibleName(ExecutionStatusMenu::accessibilityLabel);
    setCursor(Qt::PointingHandCursor);
    if (m_menu->showsTooltip)
        DesignSystem::delayedTooltip(this, ExecutionStatusMenu::tooltipText,
                                     ExecutionStatusMenu::tooltipDelayMs);
    connect(this, &QAbstractButton::clicked, this, &ExecutionStatusMenuButton::toggle);
}

// The popover holds a plain reference to the menu, so it has to go first. Left to the base class,
// it would be deleted as a child widget after the members, when the menu no longer exists.
ExecutionStatusMenuButton::~ExecutionStatusMenuButton()
{
    // The popover tells the menu it closes; the menu then tells its host.
    delete m_popover;
    m_menu.reset();
}

void ExecutionStatusMenuButton::setStatus(ExecutionStatus status)
{
    m_menu->setStatus(status);
    // A title of another length changes the size hint, and the layout has to be told.
    updateGeometry();
    update();
}

ExecutionStatusPopover* ExecutionStatusMenuButton::popover() const
{
    return m_popover;
}

void ExecutionStatusMenuButton::toggle()
{
    m_menu->toggle();
    if (!m_menu->isPresented()) {
        // The popover deletes itself on closing, which sets the guarded pointer to null, so there
        // may be nothing left to close.
        if (m_popover)
            m_popover->close();
        return;
    }
    // The popover is a window of its own and is placed in screen coordinates, hence the mapping of
    // the button's corner.
    m_popover =
        ExecutionStatusPopover::popUp(*m_menu, QRect(mapToGlobal(QPoint(0, 0)), size()), this);
    // Repaints once the popover is gone, so the fill for an open menu does not linger.
    connect(m_popover, &QObject::destroyed, this, [this] { update(); });
    update();
}

QSize ExecutionStatusMenuButton::sizeHint() const
{
    ExecutionStatusTriggerLook look;
    look.status = m_menu->status();
    look.displaysTitle = m_menu->displaysTitle;
    // toSize rounds to the nearest integer, which could cut off a fraction: 30.4 becomes 30, and
    // the extra pixel makes it 31.
    return ExecutionStatusTrigger::size(look).toSize() + QSize(1, 1);
}

void ExecutionStatusMenuButton::enterEvent(QEnterEvent* event)
{
    m_isHovering = true;
    update();
    QAbstractButton::enterEvent(event);
}

void ExecutionStatusMenuButton::leaveEvent(QEvent* event)
{
    m_isHovering = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void ExecutionStatusMenuButton::paintEvent(QPaintEvent*)
{
    const DesignSystem::ColorScheme scheme = DesignSystem::colorSchemeOf(this);
    ExecutionStatusTriggerLook look;
    look.status = m_menu->status();
    if (m_menu->triggerTint)
        look.tint = m_menu->triggerTint->resolve(scheme);
    look.displaysTitle = m_menu->displaysTitle;
    look.isHovered = m_isHovering;
    look.isPresented = m_menu->isPresented();
    QPainter painter(this);
    if (isDown())
        painter.setOpacity(0.92);
    ExecutionStatusTrigger::paint(painter, rect(), look, scheme);
}

#include "moc_ExecutionStatusMenuButton.cpp"
