/*
 * Events enter through send, wait in one first-in, first-out list and leave through onEvent, at
 * once or in a scheduled drain. The update depth, the draining flag and the active flag gate every
 * drain, and a unique id tells which scheduled drain is still current.
 */
#include "DesignSystem/Fields/AppTaskFieldEventRelay.h"

#include <QCoreApplication>
#include <QPointer>
#include <QScopedValueRollback>

namespace DesignSystem {

AppTaskFieldEventRelay::AppTaskFieldEventRelay(Schedule schedule, QObject* parent)
    : QObject(parent), m_schedule(std::move(schedule))
{
    if (!m_schedule) {
        m_schedule = [](WorkItem item) {
            QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(item),
                                      Qt::QueuedConnection);
        };
    }
}

void AppTaskFieldEventRelay::send(const Event& event)
{
    if (!m_isActive)
        return;
    m_pending.append(event);
    if (m_updateDepth == 0)
        drainPendingEvents();
}

void AppTaskFieldEventRelay::endUpdate()
{
    // An unmatched end is ignored, which keeps the depth from going below zero.
    if (m_updateDepth == 0)
        return;
    if (--m_updateDepth == 0)
        schedulePendingEvents();
}

// A send from inside onEvent appends and returns; the drain further up delivers it next.
void AppTaskFieldEventRelay::drainPendingEvents()
{
    if (!m_isActive || m_updateDepth != 0 || m_isDraining)
        return;
    m_scheduledGeneration.reset();
    const QScopedValueRollback draining(m_isDraining, true);
    // The conditions are checked again for each event because onEvent may begin an update or
    // invalidate the relay; events left by an update wait for its end.
    while (m_isActive && m_updateDepth == 0 && !m_pending.isEmpty()) {
        const Event event = m_pending.takeFirst();
        if (onEvent)
            onEvent(event);
    }
}

// At most one drain is scheduled at a time; one that finds another drain ran first does nothing.
void AppTaskFieldEventRelay::schedulePendingEvents()
{
    if (!m_isActive || m_pending.isEmpty() || m_scheduledGeneration)
        return;
    const QUuid generation = QUuid::createUuid();
    m_scheduledGeneration = generation;
    QPointer<AppTaskFieldEventRelay> relay(this);
    m_schedule([relay, generation] {
        if (!relay || !relay->m_isActive || relay->m_scheduledGeneration != generation)
            return;
        // Cleared before draining, so if an update is open by now and the drain returns early, the
        // end of that update can schedule another.
        relay->m_scheduledGeneration.reset();
        relay->drainPendingEvents();
    });
}

void AppTaskFieldEventRelay::invalidate()
{
    m_isActive = false;
    m_scheduledGeneration.reset();
    m_pending.clear();
    onEvent = nullptr;
}

} // namespace DesignSystem
