/*
 * Runs a service's change in a fixed order: refuse, save what is pending, change, save. A gate
 * made with a lease counts as the reset's own for as long as that lease is held.
 */
#include "Commands/ServiceWriteGate.h"

#include "Platform/Store/ModelContext.h"

#include <QtGlobal>

ServiceWriteGate::ServiceWriteGate(Store::ModelContext& context, Report report)
    : m_context(context), m_report(std::move(report))
{
}

ServiceWriteGate::ServiceWriteGate(Store::ModelContext& context,
                                   LocalAccountLifecycle::ResetLease lease)
    : m_context(context), m_lease(lease)
{
}

bool ServiceWriteGate::holdsTheReset() const
{
    return m_lease && LocalAccountLifecycle::isHeldBy(*m_lease);
}

void ServiceWriteGate::reportFailure(const QString& message)
{
    if (m_report)
        m_report(message);
    else
        qWarning("%s", qPrintable(message));
}

std::optional<QString> ServiceWriteGate::write(const QString& failureText, const Change& change)
{
    if (std::optional<QString> refused = refusal())
        return refused;
    // Earlier pending changes are saved first, so the rollback below undoes only `change`. If that
    // save fails, `change` never runs.
    if (m_context.hasChanges()) {
        if (std::optional<QString> failure = commit())
            return failureText + *failure;
    }
    change(m_context);
    if (std::optional<QString> failure = commit()) {
        m_context.rollback();
        return failureText + *failure;
    }
    return std::nullopt;
}
