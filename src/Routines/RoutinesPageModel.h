// The routines page: every routine in the store's order, the one way to open, switch or close
// the editor (asking before unsaved changes are dropped), saving and deleting through the
// routine store under the window's write gate (refused, saying why, while the local data are
// deleted), and the history sheet. After each save and delete, and at no other time, the
// routine notifications are replanned through `synchronizeRoutines`, which the window leaves
// empty in an isolated process (and which obeys the "Rituais locais" switch).
//
// The routines notify only while the "Rituais locais" switch is on: the window tells the page
// the switch's state, and the page says when it keeps a routine from notifying, with the way to
// the switch.
//
// A routine counts as a built-in one when its flag says so or its id is a built-in kind's; such
// a routine cannot be deleted.
#pragma once

#include "Model/Routines/Routine.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Routines/RoutineEditorSession.h"

#include <QObject>
#include <functional>

namespace Platform {
class Clock;
}

class TaskCalendar;
class WriteGate;

class RoutinesPageModel : public QObject {
    Q_OBJECT
public:
    static inline const QString title = QStringLiteral("Rotinas");
    static inline const QString status = QStringLiteral("Hábitos e blocos do dia.");
    static inline const QString newRoutineName = QStringLiteral("Nova rotina");
    static inline const QString editRoutineTitle = QStringLiteral("Editar rotina");
    static inline const QString discardTitle = QStringLiteral("Descartar alterações?");
    static inline const QString discardMessage =
        QStringLiteral("As alterações não salvas desta rotina serão descartadas.");
    static inline const QString discardConfirmTitle = QStringLiteral("Descartar alterações");
    static inline const QString discardCancelTitle = QStringLiteral("Continuar editando");
    static inline const QString deletionTitle = QStringLiteral("Excluir rotina?");
    static inline const QString systemDeletionReason =
        QStringLiteral("Não é possível excluir rotinas do sistema.");
    static inline const QString ritualsOffNotice =
        QStringLiteral("As rotinas não notificam enquanto “Rituais locais” estiver desligado "
                       "em Configurações › Notificações & Rotinas.");
    static inline const QString ritualsOffEditorNote =
        QStringLiteral("Esta rotina não notifica enquanto “Rituais locais” estiver desligado.");
    static inline const QString openNotificationSettingsTitle =
        QStringLiteral("Abrir configurações de notificações");
    static inline const QString openNotificationSettingsHint =
        QStringLiteral("Abre Notificações & Rotinas, onde fica “Rituais locais”");

    RoutinesPageModel(RoutineEditorSession& session, Platform::UserDefaults& defaults,
                      WriteGate& gate, const Platform::Clock& clock,
                      std::function<void(const QList<Routine>&)> synchronizeRoutines,
                      QObject* parent = nullptr);

    static bool isSystemRoutine(const Routine& routine);
    // "Todo dia · 09:00 · 15 min": the recurrence, the repetition unless once a day, today's
    // start and length, and "Desligada" for a routine switched off.
    static QString summary(const Routine& routine, const QDateTime& now,
                           const TaskCalendar& calendar);
    QString summary(const Routine& routine) const;

    RoutineEditorSession& session() const { return m_session; }
    Platform::UserDefaults& defaults() const { return m_defaults; }
    const Platform::Clock& clock() const { return m_clock; }
    const QList<Routine>& routines() const { return m_routines; }
    // Reads the stored list again: when the page comes on screen.
    void appear();

    void requestEdit(const std::optional<Routine>& routine);
    void beginNewRoutine() { requestEdit(Routine::newUserRoutine(newRoutineName)); }
    // The editor's title: "Nova rotina" for a routine not stored yet, else "Editar rotina".
    QString editorTitle() const;
    bool confirmsDiscard() const { return m_confirmsDiscard; }
    void discardChanges();
    void continueEditing();

    // Stores it (whatever it is), reloads, closes the editor and replans.
    void save(const Routine& routine);

    const std::optional<Routine>& pendingDeletion() const { return m_pendingDeletion; }
    void requestDeletion(const Routine& routine);
    // "A rotina “…” será removida."
    QString deletionMessage() const;
    void confirmDeletion();
    void dismissDeletion();

    bool showingHistory() const { return m_showingHistory; }
    void setShowingHistory(bool showing);

    bool ritualsSwitchedOn() const { return m_ritualsSwitchedOn; }
    void setRitualsSwitchedOn(bool on);
    // A switched-on routine asks to notify and the switch keeps it from doing so.
    bool holdsRoutineNotifications() const;
    // The window's notification settings, where the switch is; none goes nowhere.
    void setNotificationSettingsOpener(std::function<void()> open);
    void openNotificationSettings() const;

signals:
    void changed();

private:
    void reload();
    void synchronizeNotifications();

    RoutineEditorSession& m_session;
    Platform::UserDefaults& m_defaults;
    WriteGate& m_gate;
    const Platform::Clock& m_clock;
    std::function<void(const QList<Routine>&)> m_synchronizeRoutines;
    QList<Routine> m_routines;
    std::optional<Routine> m_pendingEdit;
    bool m_confirmsDiscard = false;
    std::optional<Routine> m_pendingDeletion;
    bool m_showingHistory = false;
    bool m_ritualsSwitchedOn = true;
    std::function<void()> m_openNotificationSettings;
};
