// The records tests start from, inserted into a test store. Each maker fills what makes a
// record valid and recognisable (a new stable ID, its title or name, both stamps at the time
// the makers were given) and leaves every other field at the record's own default, so a test
// sets only what it looks at. The field makers serve the tests that change a field first.
#pragma once

#include "Model/Projects/Project.h"
#include "Model/Projects/ProjectRepository.h"
#include "Model/Tasks/IssueTask.h"

#include <QDateTime>
#include <QString>
#include <optional>

class ActiveTaskSession;
class ActivitySegment;
class AppSettings;
class SavedTaskFilter;
class TagDefinition;

namespace TestSupport {

class TestStore;

class TestRecords {
public:
    TestRecords(TestStore& store, const QDateTime& stamp);

    const QDateTime& stamp() const { return m_stamp; }

    IssueTask::Fields taskFields(const QString& title = QStringLiteral("tarefa"),
                                 Project* project = nullptr,
                                 ProjectRepository* repository = nullptr) const;
    IssueTask* task(const IssueTask::Fields& fields);
    IssueTask* task(const QString& title = QStringLiteral("tarefa"), Project* project = nullptr,
                    ProjectRepository* repository = nullptr);

    // Blue, with the inheritance of repositories the record starts with.
    Project::Fields projectFields(const QString& name, Project* parent = nullptr,
                                  qint64 sortOrder = 0) const;
    Project* project(const Project::Fields& fields);
    Project* project(const QString& name, Project* parent = nullptr, qint64 sortOrder = 0);

    // Named after its address.
    ProjectRepository* repository(Project* owner, const QString& url, qint64 sortOrder = 0);

    ActivitySegment* segment(IssueTask* task, Project* project = nullptr);
    // Of no task, from `startedAt` to `endedAt` (none: still open), its duration with it.
    ActivitySegment* segment(const QDateTime& startedAt, std::optional<QDateTime> endedAt);
    // A running manual timer, made when it started.
    ActiveTaskSession* session(IssueTask* task, const QDateTime& startedAt,
                               Project* project = nullptr);
    // The settings record with these pinned tags and every other setting at its default.
    AppSettings* settings(const QString& pinnedTagsRaw = {});
    TagDefinition* tag(const QString& name, const QString& colorName);
    // A quick filter over today's list with a search text and these chips.
    SavedTaskFilter* savedFilter(const QString& chipsData);

private:
    TestStore& m_store;
    QDateTime m_stamp;
};

} // namespace TestSupport
