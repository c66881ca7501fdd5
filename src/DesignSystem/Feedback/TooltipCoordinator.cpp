/*
 * Filters the events of the whole application on behalf of the registered tooltips. Presses, keys
 * and opening popups reset all of them, and the application losing its active state tells them
 * that their host resigned. Open popups are kept in a list that tooltips query before they show.
 */
#include "DesignSystem/Feedback/TooltipCoordinator.h"

#include "DesignSystem/Feedback/DelayedTooltip.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace DesignSystem {

TooltipCoordinator& TooltipCoordinator::shared()
{
    // Created on first use and not deleted, so no static destructor runs at exit. The constructor
    // connects to qApp, so the application object must exist before the first call.
    static TooltipCoordinator* coordinator = new TooltipCoordinator();
    return *coordinator;
}

TooltipCoordinator::TooltipCoordinator()
{
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) {
                if (state == Qt::ApplicationActive)
                    return;
                // Loops over a copy, so the loop stays valid if a tooltip is registered or
                // unregistered meanwhile.
                for (DelayedTooltip* anchor : QSet<DelayedTooltip*>(m_anchors))
                    anchor->hostDidResign();
            });
}

void TooltipCoordinator::registerAnchor(DelayedTooltip* anchor)
{
    m_anchors.insert(anchor);
    if (!m_isMonitoring) {
        qApp->installEventFilter(this);
        m_isMonitoring = true;
    }
}

void TooltipCoordinator::unregisterAnchor(DelayedTooltip* anchor)
{
    m_anchors.remove(anchor);
    // The last tooltip to go takes the filter with it; the next registration installs it again.
    if (m_anchors.isEmpty() && m_isMonitoring) {
        qApp->removeEventFilter(this);
        m_isMonitoring = false;
    }
}

bool TooltipCoordinator::isPresentationOpen() const
{
    // A popup destroyed without a Hide event leaves a null pointer, which does not count as open.
    return std::any_of(m_presentations.begin(), m_presentations.end(),
                       [](const QPointer<QWidget>& popup) { return !popup.isNull(); });
}

static bool isPresentation(QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    // The type is compared as a whole because Qt::ToolTip contains the bits of Qt::Popup; testing
    // bits would make the tooltip's own panel count as a popup.
    return widget && widget->isWindow() && widget->windowType() == Qt::Popup;
}

bool TooltipCoordinator::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
        // Seen again on each receiver it propagates to; resetting twice changes nothing.
        resetAnchors();
        break;
    case QEvent::Show:
        if (isPresentation(watched))
            presentationOpened(static_cast<QWidget*>(watched));
        break;
    case QEvent::Hide:
        if (isPresentation(watched))
            presentationClosed(static_cast<QWidget*>(watched));
        break;
    default:
        break;
    }
    // Events are only observed and go on to their receivers.
    return false;
}

void TooltipCoordinator::presentationOpened(QWidget* popup)
{
    m_presentations.append(popup);
    resetAnchors();
}

// Nothing is rescheduled: a tooltip comes back only with the next pointer event.
void TooltipCoordinator::presentationClosed(QWidget* popup)
{
    // removeAll also covers a popup that was listed twice by repeated Show events.
    m_presentations.removeAll(popup);
    m_presentations.removeAll(nullptr);
}

void TooltipCoordinator::resetAnchors()
{
    for (DelayedTooltip* anchor : QSet<DelayedTooltip*>(m_anchors))
        anchor->resetForInteraction();
}

} // namespace DesignSystem
