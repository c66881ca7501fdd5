// The quick-create popover's state: what it creates (a task or an automation rule), how a
// task is made (the short manual form or the assistant's capture form), and the manual form's
// values, kept while the user switches between them. It never writes the store: the task creator
// answers whether it made the task, and only then does the popover close. Its task shows in
// today's list only when planned for today's date.
#pragma once

#include "DesignSystem/Rules/TaskMenuEntry.h"
#include "Model/Tasks/TaskPriority.h"
#include "Model/Tasks/TaskSchedule.h"
#include "Model/Tasks/TaskScheduleChoice.h"

#include <QDateTime>
#include <QObject>
#include <QTimeZone>

class Project;
class TaskCreator;
namespace Platform {
class Clock;
}

class NewTaskPopoverModel final : public QObject {
    Q_OBJECT
public:
    enum class ItemKind { task, automation };
    enum class TaskMode { manual, askVelmo };

    static inline const QString todayHelp =
        QStringLiteral("Esta data faz a tarefa aparecer em Hoje.");
    static inline const QString undatedHelp =
        QStringLiteral("Sem data, a tarefa aparece em Próximas, na seção Sem data definida.");
    static inline const QString upcomingHelp =
        QStringLiteral("Esta data faz a tarefa aparecer em Próximas.");
    static inline const QString missingTitleReason =
        QStringLiteral("Informe um título para criar a tarefa");

    static QString title(ItemKind kind);

    struct Services {
        const Platform::Clock& clock;
        QTimeZone timeZone = QTimeZone::systemTimeZone();
    };

    NewTaskPopoverModel(const QList<Project*>& projects, TaskMode initialMode,
                        TaskCreator& taskCreator, Services services, QObject* parent = nullptr);

    ItemKind itemKind() const { return m_itemKind; }
    // To "Automação" drops the title's focus; back to "Tarefa" shows the manual form, focused.
    void setItemKind(ItemKind kind);
    TaskMode taskMode() const { return m_taskMode; }
    // "Pedir Velmo" (drops the title's focus) and the capture form's "Voltar".
    void askVelmo();
    void showManualForm() { setTaskMode(TaskMode::manual); }

    QString taskTitle() const { return m_title; }
    void setTaskTitle(const QString& title);
    QString detail() const { return m_detail; }
    void setDetail(const QString& detail) { m_detail = detail; }
    TaskPriority priority() const { return m_priority; }
    void setPriority(TaskPriority priority);
    QString projectID() const { return m_projectID; }
    // "Sem projeto", then the projects in the given order with their coloured folder, as they
    // were when the popover opened: a project deleted since is found missing at submit.
    const QList<DesignSystem::AppTaskMenuEntry>& projectEntries() const { return m_projectEntries; }
    // The empty id or a project's; any other id changes nothing.
    void selectProject(const QString& id);
    bool hasScheduledDate() const { return m_scheduleChoice.hasDate(); }
    void setHasScheduledDate(bool on);
    bool hasScheduledTime() const { return m_scheduleChoice.hasTime(); }
    void setHasScheduledTime(bool on);
    QDateTime scheduledDate() const { return m_scheduledDate; }
    void setScheduledDate(const QDateTime& date);
    bool hasDueDate() const { return m_hasDueDate; }
    void setHasDueDate(bool on);
    QDateTime dueAt() const { return m_dueAt; }
    void setDueAt(const QDateTime& date);
    // The first instant of today: the deadline picker offers nothing earlier.
    QDateTime earliestDueAt() const;
    bool isTitleFocused() const { return m_isTitleFocused; }
    void setTitleFocused(bool focused);

    TaskSchedule schedule() const;
    QString scheduleHelpText() const;
    bool canSubmit() const { return !m_title.trimmed().isEmpty(); }
    // Builds the request and hands it over; closes when the window made the task.
    void submit();

signals:
    void changed();
    // Something was created: the popover closes.
    void finished();

private:
    void setTaskMode(TaskMode mode);

    QList<DesignSystem::AppTaskMenuEntry> m_projectEntries;
    TaskCreator& m_taskCreator;
    Services m_services;
    ItemKind m_itemKind = ItemKind::task;
    TaskMode m_taskMode;
    QString m_title;
    QString m_detail;
    TaskPriority m_priority = TaskPriority::medium;
    QString m_projectID;
    TaskScheduleChoice m_scheduleChoice{true};
    QDateTime m_scheduledDate;
    bool m_hasDueDate = false;
    QDateTime m_dueAt;
    bool m_isTitleFocused = false;
};
