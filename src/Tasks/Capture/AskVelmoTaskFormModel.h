// The state and decisions of the capture form: every edit of the sentence is parsed at once
// by the rule-based parser, then refined on the device; a refinement is applied only while
// nothing has changed since (the text, a field the user edited, the skill's switch or epoch).
// The user corrects priority, schedule, deadline and project; `add()` hands the corrected
// proposal, as a draft, to the window's task creator.
#pragma once

#include "Model/Tasks/TaskDraft.h"
#include "Model/Tasks/TaskSchedule.h"
#include "NLTaskParsing/ParsedTask.h"
#include "Platform/Async/CancellationSource.h"
#include "Tasks/Capture/CaptureProjectChoice.h"
#include "Tasks/Capture/CaptureProjectOption.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QTimeZone>
#include <functional>
#include <optional>

class TaskCreator;
namespace Assistant {
class VelmoSkillControl;
}
namespace Platform {
class Clock;
class LanguageModel;
} // namespace Platform

class AskVelmoTaskFormModel : public QObject {
    Q_OBJECT
public:
    // A colour role of a menu entry, drawn by the widget with the design system's tokens.
    enum class EntryTone { plain, secondary, info, warning, danger };

    struct MenuEntry {
        QString id;
        QString title;
        QString systemImage;
        EntryTone tone = EntryTone::plain;
        bool operator==(const MenuEntry&) const = default;
    };

    struct PreviewRow {
        QString icon;
        QString text;
        bool operator==(const PreviewRow&) const = default;
    };

    struct Services {
        Assistant::VelmoSkillControl& skills;
        Platform::LanguageModel& model;
        const Platform::Clock& clock;
        QTimeZone timeZone = QTimeZone::systemTimeZone();
    };

    AskVelmoTaskFormModel(QList<CaptureProjectOption> projects, TaskCreator& creator,
                          std::function<void()> onCancel, Services services,
                          QObject* parent = nullptr);
    ~AskVelmoTaskFormModel() override;

    // The form is shown: the empty sentence is parsed once.
    void start();

    QString text() const { return m_text; }
    void setText(const QString& text);

    const NLTaskParsing::ParsedTask& parsed() const { return m_parsed; }
    NLTaskParsing::ParsedPriority priority() const { return m_priority; }
    bool hasScheduledDate() const { return m_hasScheduledDate; }
    bool hasScheduledTime() const { return m_hasScheduledTime; }
    QDateTime scheduledDate() const { return m_scheduledDate; }
    std::optional<QDateTime> dueAt() const { return m_dueAt; }
    CaptureProjectChoice projectChoice() const { return m_projectChoice; }
    int manualEditRevision() const { return m_manualEditRevision; }

    // User edits; each counts as one edit.
    void setPriority(NLTaskParsing::ParsedPriority priority);
    void selectPriorityEntry(const QString& id);
    void setProjectChoice(const CaptureProjectChoice& choice);
    void selectProjectEntry(const QString& id);
    void setHasScheduledDate(bool on);
    void setHasScheduledTime(bool on);
    void setScheduledDate(const QDateTime& date);
    bool hasDue() const { return m_dueAt.has_value(); }
    void setHasDue(bool on);
    // What the deadline picker shows: the deadline, the parsed one, or an hour from now.
    QDateTime dueValue() const;
    void setDue(const QDateTime& due);

    bool isEmptyInput() const;
    TaskSchedule schedule() const;
    // The task the form would add: the parse with the user's corrections.
    TaskDraft draft() const;
    std::optional<QString> pendingCreateName() const;
    QString projectMenuID() const;
    QList<MenuEntry> projectMenuEntries() const;
    static QList<MenuEntry> priorityMenuEntries();
    QString scheduleDestinationText() const;
    QList<PreviewRow> readOnlyPreviewRows() const;
    bool canAdd() const;
    // The status line of the capture skill.
    QString skillStatusText() const;

    void add();
    void cancel();

    static QString durationText(qint64 seconds);
    static inline const QString addDisabledReason =
        QStringLiteral("Revise os dados necessários antes de adicionar");

signals:
    // Any state the form shows changed.
    void changed();
    // `add()` made and saved the task.
    void added();

private:
    // The clock's instant in local time, as the date pickers show it.
    QDateTime now() const;
    void refreshParse();
    void applyParsed(const NLTaskParsing::ParsedTask& result);
    CaptureProjectChoice defaultProjectChoice(const NLTaskParsing::ParsedTask& result) const;
    void noteEdit();
    // The offered project of that typed name, letter case and surrounding spaces aside.
    const CaptureProjectOption* resolvedProject(const QString& name) const;

    QList<CaptureProjectOption> m_projects;
    TaskCreator& m_creator;
    std::function<void()> m_onCancel;
    Services m_services;

    QString m_text;
    NLTaskParsing::ParsedTask m_parsed;
    NLTaskParsing::ParsedPriority m_priority = NLTaskParsing::ParsedPriority::medium;
    bool m_hasScheduledDate = false;
    bool m_hasScheduledTime = false;
    QDateTime m_scheduledDate;
    std::optional<QDateTime> m_dueAt;
    CaptureProjectChoice m_projectChoice;
    int m_manualEditRevision = 0;
    Platform::CancellationSource m_run;
};
