// What a screen sees of the window that hosts it: the screen context its page models read and
// write the store through (live queries, the clock, the shared queries, the write gate), the
// sidebar destination, the detail selection and the search and chips every task screen shares.
// Screens and their actions are handed a host instead of the window's own state, so they live
// in their areas and the window stays generic. `changed` follows every change of the window's
// state but the search and chips, which `searchChanged` announces alone, so a keystroke
// refilters one list instead of redrawing the window.
#pragma once

#include "Model/Tasks/TaskFilter.h"
#include "Model/Tasks/TaskFilterChip.h"
#include "Screens/DetailSelection.h"

#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class ActivitySegment;
class AttributionRule;
class IssueTask;
class Project;
class TagDefinition;
class ScreenContext;
class WorkspaceQueries;
class WriteGate;

class ScreenHost : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual ScreenContext& screenContext() const = 0;
    virtual WriteGate& writeGate() const = 0;
    virtual WorkspaceQueries& queries() const = 0;

    // The sidebar destination; none reads as Today.
    virtual const std::optional<TaskFilter>& selectedFilter() const = 0;
    virtual void setSelectedFilter(const std::optional<TaskFilter>& filter) = 0;
    // A destination taken from elsewhere: shown with the detail column emptied, even when it is
    // the one shown.
    virtual void showClaimedFilter(const TaskFilter& filter) = 0;

    virtual const DetailSelection& detailSelection() const = 0;
    virtual void selectDetail(const DetailSelection::Item& item) = 0;
    virtual void clearDetail(const DetailKind& kind) = 0;
    virtual void clearDetailSelection() = 0;

    virtual const QString& taskSearchText() const = 0;
    virtual void setTaskSearchText(const QString& text) = 0;
    virtual const QList<TaskFilterChip>& activeChips() const = 0;
    virtual void setActiveChips(const QList<TaskFilterChip>& chips) = 0;
    virtual const std::optional<QString>& selectedQuickFilterName() const = 0;
    virtual void setSelectedQuickFilterName(const std::optional<QString>& name) = 0;

    // Why a global action waits, while a meeting drawn on the timeline is being saved.
    virtual std::optional<QString> meetingLockReason() const = 0;
    // This window deletes the local data; everything in it is disabled meanwhile.
    virtual bool localAccountResetInProgress() const = 0;

    // Runs `changes` and announces them once, as one change of the window.
    virtual void batch(const std::function<void()>& changes) = 0;
    // Runs `work` once the current event-loop turn is over, if the window is still there.
    virtual void later(std::function<void()> work) = 0;

    // The typed face of the detail selection; a null record clears its kind.
    IssueTask* selectedTask() const;
    Project* selectedProject() const;
    TagDefinition* selectedTag() const;
    ActivitySegment* selectedActivitySegment() const;
    std::optional<QString> selectedActivityAppIdentity() const;
    AttributionRule* selectedRule() const;
    bool isCreatingProject() const;
    bool isCreatingTag() const;
    bool hasDetailSelection() const { return !detailSelection().isEmpty(); }
    // The kind the detail column shows; none when nothing is selected.
    DetailKind detailContent() const { return detailSelection().shown(); }
    void setSelectedTask(IssueTask* task);
    void setSelectedProject(Project* project);
    void setSelectedTag(TagDefinition* tag);
    void setSelectedActivitySegment(ActivitySegment* segment);
    void setSelectedActivityAppIdentity(const std::optional<QString>& identity);
    void setSelectedRule(AttributionRule* rule);
    void setCreatingProject(bool creating);
    void setCreatingTag(bool creating);

signals:
    void changed();
    void searchChanged();

private:
    void selectRecord(const DetailKind& kind, Store::PersistentModel* record);
};
