/*
 * Keeps the page's list of routines and the open questions about discarding and deleting, while
 * the editor's state lives in the session passed in. Saving and deleting go through the gate; when
 * it refuses, the list, the session and the notifications stay as they were. An accepted write
 * reloads the list, closes the editor after a save or when its routine was the one removed, and
 * replans the notifications.
 */
#include "Routines/RoutinesPageModel.h"

#include "Commands/WriteGate.h"
#include "Model/Common/RawValueEnum.h"
#include "Model/Routines/ExtraDailyFrequency.h"
#include "Model/Routines/RoutineStore.h"
#include "Model/Routines/SystemRoutineKind.h"
#include "Model/Tasks/TaskCalendar.h"
#include "Platform/Core/Clock.h"

#include <algorithm>
#include <utility>

RoutinesPageModel::RoutinesPageModel(RoutineEditorSession& session,
                                     Platform::UserDefaults& defaults, WriteGate& gate,
                                     const Platform::Clock& clock,
                                     std::function<void(const QList<Routine>&)> synchronizeRoutines,
                                     QObject* parent)
    : QObject(parent), m_session(session), m_defaults(defaults), m_gate(gate), m_clock(clock),
      m_synchronizeRoutines(std::move(synchronizeRoutines))
{
    // Passes the editor's changes on as the page's own, which is why requestEdit can set the
    // session and return without emitting.
    connect(&m_session, &RoutineEditorSession::changed, this, &RoutinesPageModel::changed);
}

bool RoutinesPageModel::isSystemRoutine(const Routine& routine)
{
    return routine.isSystem || fromRaw<SystemRoutineKind>(routine.id).has_value();
}

QString RoutinesPageModel::summary(const Routine& routine, const QDateTime& now,
                                   const TaskCalendar& calendar)
{
    const RoutineTiming timing = routine.timing(calendar.day(now));
    // The leading :: is needed because the class's own static title hides the free title
    // functions.
    QStringList parts{::title(routine.extraDaily)};
    // In a sentence the interval reads "de 1 em 1 h".
    if (routine.intraDaily != IntraDailyFrequency::once)
        parts.append(QStringLiteral("de ") + ::title(routine.intraDaily));
    // The casts match %02d, which reads an int; 9 and 5 give "09:05".
    parts.append(QString::asprintf("%02d:%02d", int(timing.startHour), int(timing.startMinute)));
    parts.append(QString::number(timing.durationMinutes) + QStringLiteral(" min"));
    if (!routine.isEnabled)
        parts.append(QStringLiteral("Desligada"));
    return parts.join(QStringLiteral(" · "));
}

QString RoutinesPageModel::summary(const Routine& routine) const
{
    return summary(routine, m_clock.now(), TaskCalendar::current());
}

void RoutinesPageModel::appear()
{
    reload();
}

void RoutinesPageModel::reload()
{
    m_routines = RoutineStore::all(m_defaults);
    emit changed();
}

void RoutinesPageModel::requestEdit(const std::optional<Routine>& routine)
{
    const std::optional<Routine>& selected = m_session.selected();
    // An absent routine asks to close the editor, so with nothing open there is nothing to do.
    if (!routine && !selected)
        return;
    // Asking for the routine that is already open keeps its draft instead of starting over.
    if (routine && selected && routine->id == selected->id)
        return;
    if (m_session.hasChanges()) {
        // The pending edit may itself be absent, meaning close, so a separate flag records that
        // the question is open.
        m_pendingEdit = routine;
        m_confirmsDiscard = true;
        emit changed();
        return;
    }
    // Both get the same value, so hasChanges() is false once the editor is open.
    m_session.setSelected(routine);
    m_session.setDraft(routine);
}

QString RoutinesPageModel::editorTitle() const
{
    // A new routine is recognised by its id missing from the loaded list; with no editor open the
    // edit title is returned.
    const std::optional<Routine>& opened = m_session.selected();
    const bool stored = opened && std::any_of(m_routines.cbegin(), m_routines.cend(),
                                              [&](const Routine& r) { return r.id == opened->id; });
    return opened && !stored ? newRoutineName : editRoutineTitle;
}

void RoutinesPageModel::discardChanges()
{
    // An absent pending edit closes the editor. The session's signals go out while the question is
    // still marked open, so changed() is emitted again after the flag is cleared.
    m_session.setSelected(m_pendingEdit);
    m_session.setDraft(m_pendingEdit);
    m_pendingEdit.reset();
    m_confirmsDiscard = false;
    emit changed();
}

void RoutinesPageModel::continueEditing()
{
    m_pendingEdit.reset();
    m_confirmsDiscard = false;
    emit changed();
}

void RoutinesPageModel::save(const Routine& routine)
{
    // A refused save leaves the editor open with its draft intact.
    if (!m_gate.run([&] { RoutineStore::upsert(routine, m_defaults); }))
        return;
    reload();
    // The routine must not be read after this, since the reference may point into the session that
    // is being cleared.
    m_session.close();
    synchronizeNotifications();
}

void RoutinesPageModel::requestDeletion(const Routine& routine)
{
    m_pendingDeletion = routine;
    emit changed();
}

QString RoutinesPageModel::deletionMessage() const
{
    return QStringLiteral("A rotina “") +
           (m_pendingDeletion ? m_pendingDeletion->name : QString()) +
           QStringLiteral("” será removida.");
}

void RoutinesPageModel::confirmDeletion()
{
    // requestDeletion accepts any routine, so the rule that built-in ones stay is enforced here.
    if (!m_pendingDeletion || isSystemRoutine(*m_pendingDeletion))
        return;
    // Takes the id and clears the question in one step, before the gate can refuse.
    const QString id = std::exchange(m_pendingDeletion, std::nullopt)->id;
    // Refused: the question goes and the routine stays, as the gate has said.
    if (!m_gate.run([&] { RoutineStore::remove(id, m_defaults); }))
        return emit changed();
    // An editor open on another routine keeps its draft.
    if (m_session.selected() && m_session.selected()->id == id)
        m_session.close();
    reload();
    synchronizeNotifications();
}

void RoutinesPageModel::dismissDeletion()
{
    if (!m_pendingDeletion)
        return;
    m_pendingDeletion.reset();
    emit changed();
}

void RoutinesPageModel::setShowingHistory(bool showing)
{
    if (m_showingHistory == showing)
        return;
    m_showingHistory = showing;
    emit changed();
}

void RoutinesPageModel::synchronizeNotifications()
{
    // Passes the list as stored at this moment, not the page's copy.
    if (m_synchronizeRoutines)
        m_synchronizeRoutines(RoutineStore::all(m_defaults));
}

void RoutinesPageModel::setRitualsSwitchedOn(bool on)
{
    if (on == m_ritualsSwitchedOn)
        return;
    // Only affects what holdsRoutineNotifications() reports; nothing is replanned here.
    m_ritualsSwitchedOn = on;
    emit changed();
}

bool RoutinesPageModel::holdsRoutineNotifications() const
{
    // Looks at the loaded list, so it is false until the first reload. A routine that is switched
    // off or does not ask to notify does not count.
    return !m_ritualsSwitchedOn &&
           std::any_of(m_routines.begin(), m_routines.end(),
                       [](const Routine& routine) { return routine.isEnabled && routine.notify; });
}

void RoutinesPageModel::setNotificationSettingsOpener(std::function<void()> open)
{
    m_openNotificationSettings = std::move(open);
}

void RoutinesPageModel::openNotificationSettings() const
{
    if (m_openNotificationSettings)
        m_openNotificationSettings();
}

#include "moc_RoutinesPageModel.cpp"
