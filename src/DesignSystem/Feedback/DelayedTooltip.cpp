/*
 * Tracks the pointer over one target widget and shows a TooltipPanel once a delay passes without
 * movement. Pointer events lead through pointerAt() and scheduleTooltip() to showTooltip(), while
 * cancelAndHide() is the common way back from a waiting or visible state. Two function-level
 * statics, the visible frames and the active owner, are shared by all trackers, so showing one
 * tooltip hides the previous one. The coordinator reports clicks, key presses, popups and loss of
 * application focus, which silence the tracker under the pointer.
 */
#include "DesignSystem/Feedback/DelayedTooltip.h"

#include "DesignSystem/Feedback/TooltipCoordinator.h"
#include "DesignSystem/Feedback/TooltipPanel.h"
#include "DesignSystem/Rules/TooltipPlacement.h"
#include "Platform/Async/Timers.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QHash>
#include <QMouseEvent>
#include <QScreen>
#include <QWidget>

namespace DesignSystem {

static constexpr qreal panelGap = 4;

// Shared by every tooltip: the frames on show, and the one shown last.
static QHash<const DelayedTooltip*, QRectF>& frames()
{
    static QHash<const DelayedTooltip*, QRectF> visible;
    return visible;
}

// A QPointer, so an owner that is destroyed reads as null here.
static QPointer<DelayedTooltip>& activeOwner()
{
    static QPointer<DelayedTooltip> owner;
    return owner;
}

DelayedTooltip::DelayedTooltip(QWidget* target, const QString& text, int delayMs,
                               bool allowsDuringPresentation)
    : QObject(target), m_target(target), m_text(text), m_delayMs(delayMs),
      m_allowsDuringPresentation(allowsDuringPresentation), m_timers(&Platform::Timers::system())
{
    // Without mouse tracking, Qt reports movement only while a button is held, and the delay would
    // not restart as the pointer moves.
    target->setMouseTracking(true);
    target->installEventFilter(this);
    TooltipCoordinator::shared().registerAnchor(this);
}

DelayedTooltip::~DelayedTooltip()
{
    // Nothing in this destructor uses m_target: the tracker is its child and may be deleted while
    // the target itself is being destroyed.
    TooltipCoordinator::shared().unregisterAnchor(this);
    m_lastPointerLocation.reset();
    cancelAndHide();
}

void DelayedTooltip::configure(const QString& text, int delayMs, bool allowsDuringPresentation)
{
    // Repeating the current settings must leave a visible tooltip or a running delay alone, so
    // callers may refresh as often as they like.
    if (text == m_text && delayMs == m_delayMs &&
        allowsDuringPresentation == m_allowsDuringPresentation)
        return;
    m_text = text;
    m_delayMs = delayMs;
    m_allowsDuringPresentation = allowsDuringPresentation;
    cancelAndHide();
}

QList<QRectF> DelayedTooltip::visibleFrames()
{
    return frames().values();
}

bool DelayedTooltip::canPresentTooltip() const
{
    // Checked both when the delay starts and when it ends, since a click, a popup or a pressed
    // button can come in between.
    if (m_activated || !m_lastPointerLocation)
        return false;
    if (TooltipCoordinator::shared().isPresentationOpen() && !m_allowsDuringPresentation)
        return false;
    return QGuiApplication::mouseButtons() == Qt::NoButton;
}

bool DelayedTooltip::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_target)
        return false;
    switch (event->type()) {
    case QEvent::Enter:
        pointerAt(static_cast<QEnterEvent*>(event)->position().toPoint());
        break;
    case QEvent::MouseMove:
        pointerAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        break;
    case QEvent::Leave:
        m_lastPointerLocation.reset();
        cancelAndHide();
        // A menu or popover opened from the control takes the pointer away without moving it;
        // only a pointer that is really outside ends the silence.
        if (!isPointerOver())
            m_activated = false;
        break;
    case QEvent::WindowDeactivate:
        hostDidResign();
        break;
    case QEvent::ActivationChange:
        // Every widget of a window hears that the window stopped being the active one.
        if (!m_target->window()->isActiveWindow())
            hostDidResign();
        break;
    case QEvent::Hide:
        m_lastPointerLocation.reset();
        cancelAndHide();
        break;
    case QEvent::ToolTip:
        return true; // this tooltip stands in for Qt's own
    default:
        break;
    }
    return false;
}

// Every movement hides a visible tooltip and restarts the full delay.
void DelayedTooltip::pointerAt(const QPoint& location)
{
    // A repeated event at the same position is not a movement; treating it as one would hide the
    // tooltip and start the delay again.
    if (m_lastPointerLocation == location)
        return;
    m_lastPointerLocation = location;
    scheduleTooltip();
}

void DelayedTooltip::scheduleTooltip()
{
    cancelAndHide();
    if (m_text.isEmpty() || !canPresentTooltip())
        return;
    // The number identifies this start of the delay. If a move at 0 ms starts run 2 and a move at
    // 300 ms starts run 4, then with a 500 ms delay the first callback finds 4 instead of 2 and
    // does nothing, and the second shows the tooltip at 800 ms.
    const quint64 run = ++m_delayRun;
    m_timers->after(std::chrono::milliseconds(std::max(m_delayMs, 0)), this, [this, run] {
        if (run == m_delayRun)
            showTooltip();
    });
}

void DelayedTooltip::showTooltip()
{
    // The window or the application may have lost focus during the delay, so both are checked only
    // now.
    if (!canPresentTooltip() || !m_target->window()->isActiveWindow() ||
        QGuiApplication::applicationState() != Qt::ApplicationActive)
        return;
    if (activeOwner() && activeOwner() != this)
        activeOwner()->cancelAndHide();

    m_panel = std::make_unique<TooltipPanel>(m_text);
    m_panel->setPalette(m_target->palette());
    const QSize size = m_panel->sizeHint();
    const QRectF source(m_target->mapToGlobal(QPoint(0, 0)), m_target->size());
    QScreen* screen = nullptr;
    // Takes the first screen that the target touches, in Qt's order, even if more of the target
    // lies on another. A target outside all screens falls back to its own screen, then to the
    // primary one.
    for (QScreen* candidate : QGuiApplication::screens()) {
        if (candidate->geometry().intersects(source.toAlignedRect())) {
            screen = candidate;
            break;
        }
    }
    if (!screen)
        screen = m_target->screen() ? m_target->screen() : QGuiApplication::primaryScreen();
    const QRectF visible = screen ? QRectF(screen->availableGeometry()) : QRectF();
    // This tracker's own frame is not in the list: scheduleTooltip() removed it before the delay,
    // and it is inserted again only after the panel is placed.
    const QPointF origin =
        TooltipPlacement::origin(source, size, visible, visibleFrames(), panelGap);
    m_panel->setGeometry(QRect(origin.toPoint(), size));
    m_panel->show();
    activeOwner() = this;
    frames().insert(this, QRectF(m_panel->geometry()));
}

void DelayedTooltip::cancelAndHide()
{
    // Raised even when no panel exists, because a delay that is still waiting must be invalidated
    // too.
    ++m_delayRun;
    m_panel.reset();
    frames().remove(this);
    // Another tracker may own the visible tooltip by now; its entry must stay.
    if (activeOwner() == this)
        activeOwner() = nullptr;
}

void DelayedTooltip::resetForInteraction()
{
    // The coordinator calls this on all trackers, but only one that holds a pointer position falls
    // silent. The others can still show on their next hover.
    if (m_lastPointerLocation)
        m_activated = true;
    cancelAndHide();
}

bool DelayedTooltip::isPointerOver() const
{
    return m_target->isVisible() &&
           m_target->rect().contains(m_target->mapFromGlobal(QCursor::pos()));
}

void DelayedTooltip::hostDidResign()
{
    if (m_lastPointerLocation)
        m_activated = true;
    cancelAndHide();
    // Forgetting the position comes after the test above, which needs it to decide on the silence.
    m_lastPointerLocation.reset();
}

void ConditionalDelayedTooltip::update(const QString& text, int delayMs, bool isEnabled)
{
    if (!isEnabled) {
        // Deleting the tooltip clears the QPointer, so a later enabled update builds a new one.
        // Deleting null is harmless, so repeated disabled updates are fine.
        delete m_tooltip;
        return;
    }
    if (m_tooltip)
        m_tooltip->configure(text, delayMs, false);
    else
        m_tooltip = new DelayedTooltip(m_target, text, delayMs, false);
}

DelayedTooltip* delayedTooltip(QWidget* target, const QString& text, int delayMs)
{
    return new DelayedTooltip(target, text, delayMs, false);
}

} // namespace DesignSystem

#include "moc_DelayedTooltip.cpp"
