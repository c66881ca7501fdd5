/*
 * Works out a popup's place from its anchor's global position and moves it there. The constructor
 * only stores the anchor and installs the filters, so the first placement comes from a call to
 * place() or from a watched event.
 */
#include "DesignSystem/Controls/PopoverAnchoring.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>

namespace DesignSystem {

PopoverAnchoring::PopoverAnchoring(QWidget* popup, QWidget* anchor, const QRect& area,
                                   PopoverPlacement::Horizontal horizontal)
    : QObject(popup), m_popup(popup), m_anchor(anchor), m_anchorWindow(anchor->window()),
      m_area(area), m_horizontal(horizontal)
{
    popup->installEventFilter(this);
    m_anchorWindow->installEventFilter(this);
}

void PopoverAnchoring::place()
{
    // The QPointer turns null if the anchor is destroyed while the popup lives.
    if (!m_anchor)
        return;
    const QRect anchor(m_anchor->mapToGlobal(m_area.topLeft()), m_area.size());
    QRect bounds = m_anchorWindow->geometry();
    // A window spanning x 1500 to 2300 on a screen 1920 wide leaves bounds from 1500 to 1920.
    if (const QScreen* screen = m_anchor->screen())
        bounds &= screen->availableGeometry();
    m_popup->move(PopoverPlacement::origin(anchor, m_popup->size(), bounds, gap, m_horizontal));
}

bool PopoverAnchoring::eventFilter(QObject* watched, QEvent* event)
{
    const bool popupResized = watched == m_popup && event->type() == QEvent::Resize;
    const bool windowMoved = watched == m_anchorWindow &&
                             (event->type() == QEvent::Move || event->type() == QEvent::Resize);
    if (popupResized || windowMoved)
        place();
    return QObject::eventFilter(watched, event);
}

} // namespace DesignSystem
