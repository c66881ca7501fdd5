/*
 * Stores the opened routine and its draft separately, so closing can emit changed() twice, the
 * first time while the draft is still set.
 */
#include "Routines/RoutineEditorSession.h"

void RoutineEditorSession::setSelected(const std::optional<Routine>& routine)
{
    if (m_selected == routine)
        return;
    m_selected = routine;
    emit changed();
}

void RoutineEditorSession::setDraft(const std::optional<Routine>& routine)
{
    if (m_draft == routine)
        return;
    m_draft = routine;
    emit changed();
}

void RoutineEditorSession::close()
{
    setSelected(std::nullopt);
    setDraft(std::nullopt);
}

#include "moc_RoutineEditorSession.cpp"
