/*
 * Keeps track of what a live query has to read next. Saves that touch its model gather row ids and
 * mark it stale, a rollback demands a whole fetch, and `noteFetched` clears both after a read.
 * Rows changed since the last difference are gathered apart, because reads do not clear them.
 */
#include "Platform/Store/LiveQueryBase.h"

#include "Platform/Store/EntityDescription.h"
#include "Platform/Store/ModelContext.h"

namespace Store {

LiveQueryBase::LiveQueryBase(ModelContext& context, const EntityDescription& entity,
                             QObject* parent)
    : QObject(parent), m_context(&context), m_modelName(entity.name)
{
    connect(&context, &ModelContext::savedChanges, this, &LiveQueryBase::contextSaved);
    connect(&context, &ModelContext::rolledBack, this, &LiveQueryBase::contextRolledBack);
}

void LiveQueryBase::markStale()
{
    // Set before the signal, whose listeners may read the results at once.
    m_needsFullFetch = true;
    noteTouched();
}

void LiveQueryBase::noteTouched()
{
    if (m_stale)
        return;
    // Also set before the signal; further saves then stay silent until the next read.
    m_stale = true;
    emit changed();
}

void LiveQueryBase::noteFetched(bool whole)
{
    m_stale = false;
    m_needsFullFetch = false;
    m_deletedRows.clear();
    m_writtenRows.clear();
    ++m_fetchesRun;
    if (whole)
        ++m_fullFetchesRun;
}

void LiveQueryBase::noteDifferenceTaken()
{
    m_tracksDifference = true;
    m_everythingChanged = false;
    m_changedSinceTaken.clear();
}

void LiveQueryBase::noteEverythingChanged()
{
    m_everythingChanged = m_tracksDifference;
}

void LiveQueryBase::contextSaved(const SavedChanges& changes)
{
    if (!changes.touches(m_modelName))
        return;
    const ModelChanges& rows = changes.of(m_modelName);
    // A full fetch to come reads every row anyway.
    if (!m_needsFullFetch) {
        // A row can end up in both sets; `applySavedRows` does not read those deleted.
        m_deletedRows.unite(rows.deleted);
        m_writtenRows.unite(rows.inserted);
        m_writtenRows.unite(rows.changed);
    }
    // Gathered even when a full fetch is due, since that does not tell which rows changed.
    if (m_tracksDifference)
        m_changedSinceTaken.unite(rows.changed);
    noteTouched();
}

// A rollback puts back rows no save reported, and undoes edits the results may show (after an
// explicit refresh): the next read fetches everything.
void LiveQueryBase::contextRolledBack(const SavedChanges& discarded)
{
    if (!discarded.touches(m_modelName))
        return;
    if (m_tracksDifference)
        m_changedSinceTaken.unite(discarded.of(m_modelName).rowIds());
    m_deletedRows.clear();
    m_writtenRows.clear();
    markStale();
}

} // namespace Store

#include "moc_LiveQueryBase.cpp"
