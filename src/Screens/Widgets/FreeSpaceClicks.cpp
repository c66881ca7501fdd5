/*
 * Filters the page's events: a mouse release clears the detail selection, and the event still goes
 * on to the page's own handling.
 */
#include "Screens/Widgets/FreeSpaceClicks.h"

#include "Screens/ScreenHost.h"

#include <QEvent>

void FreeSpaceClicks::watch(QObject* page, ScreenHost& host)
{
    page->installEventFilter(new FreeSpaceClicks(host, page));
}

bool FreeSpaceClicks::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease && m_host.hasDetailSelection())
        m_host.clearDetailSelection();
    return QObject::eventFilter(watched, event);
}
