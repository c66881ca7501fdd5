#include "Platform/Store/LiveQueryBase.h"

#include "Platform/Store/ModelContext.h"

namespace Store {

LiveQueryBase::LiveQueryBase(ModelContext& context, QString modelName, QObject* parent)
    : QObject(parent), m_context(&context), m_modelName(std::move(modelName))
{
    connect(&context, &ModelContext::didSave, this, &LiveQueryBase::contextChanged);
    connect(&context, &ModelContext::didRollback, this, &LiveQueryBase::contextChanged);
}

void LiveQueryBase::markStale()
{
    if (m_stale)
        return;
    m_stale = true;
    emit changed();
}

void LiveQueryBase::noteFetched()
{
    m_stale = false;
    ++m_fetchesRun;
}

void LiveQueryBase::contextChanged(const QSet<QString>& changedModelNames)
{
    if (changedModelNames.contains(m_modelName))
        markStale();
}

} // namespace Store
