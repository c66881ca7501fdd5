/*
 * Ties the queue's query and the open case to the model's moderation state. Showing the console or
 * changing the query while shown loads the queue, and each change of the model runs modelChanged,
 * which compares capability and phase with the copies kept from last time.
 */
#include "Forum/ForumModerationConsole.h"

ForumModerationConsole::ForumModerationConsole(ForumPresentationModel& model, QObject* parent)
    : QObject(parent), m_model(model), m_couldModerate(model.session().capabilities.canModerate),
      m_phase(model.moderationPhase())
{
    connect(&m_model, &ForumPresentationModel::changed, this,
            &ForumModerationConsole::modelChanged);
}

void ForumModerationConsole::shown()
{
    if (m_isShown)
        return;
    m_isShown = true;
    m_model.loadModeration(m_query);
}

void ForumModerationConsole::closed()
{
    // A repeated call must not reset the model again. The query survives closing, so the next
    // showing loads under the same filter.
    if (!m_isShown)
        return;
    m_isShown = false;
    m_selectedCase.reset();
    m_model.resetModeration();
    emit changed();
}

void ForumModerationConsole::setQuery(const ForumModerationQuery& query)
{
    if (query == m_query)
        return;
    m_query = query;
    emit changed();
    // While hidden the query is only stored; shown loads with it.
    if (m_isShown)
        m_model.loadModeration(m_query);
}

void ForumModerationConsole::retry()
{
    m_model.loadModeration(m_query);
}

void ForumModerationConsole::select(const ForumModerationCase& moderationCase)
{
    m_selectedCase = moderationCase;
    emit changed();
}

void ForumModerationConsole::dismissSelection()
{
    if (!m_selectedCase)
        return;
    m_selectedCase.reset();
    emit changed();
}

QFuture<bool> ForumModerationConsole::apply(const ForumModerationRequest& request)
{
    return m_model.performModeration(request, m_query);
}

void ForumModerationConsole::modelChanged()
{
    const bool canModerate = m_model.session().capabilities.canModerate;
    const ForumModerationPhase& phase = m_model.moderationPhase();
    const bool lostModeration = m_couldModerate && !canModerate;
    // Comparing with the previous phase keeps an unchanged failure from closing a sheet opened
    // after it, when the model signals some other change.
    const bool failed = phase.is(ForumModerationPhase::Kind::failure) && phase != m_phase;
    // Both copies are updated before any signal goes out, so a slot that changes the model again
    // does not meet the same transition twice.
    m_couldModerate = canModerate;
    m_phase = phase;
    if (lostModeration || failed)
        dismissSelection();
    if (lostModeration)
        emit dismissRequested();
}

#include "moc_ForumModerationConsole.cpp"
