// The routine editor's state, owned by the routines screen for the window's whole life so that
// an open editor and its unsaved draft are still there when the user comes back to the page:
// the routine as it was opened (or the new one, not stored yet) and the working copy the
// editor changes. Setting a value equal to the current one announces nothing. Main thread.
#pragma once

#include "Model/Routines/Routine.h"

#include <QObject>
#include <optional>

class RoutineEditorSession : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    const std::optional<Routine>& selected() const { return m_selected; }
    const std::optional<Routine>& draft() const { return m_draft; }
    void setSelected(const std::optional<Routine>& routine);
    void setDraft(const std::optional<Routine>& routine);
    // Both absent, or both present and equal field by field, is no change.
    bool hasChanges() const { return m_selected != m_draft; }
    // The draft, or the opened routine while there is no draft.
    std::optional<Routine> edited() const { return m_draft ? m_draft : m_selected; }
    void close();

signals:
    void changed();

private:
    std::optional<Routine> m_selected;
    std::optional<Routine> m_draft;
};
