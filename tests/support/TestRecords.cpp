/*
 * Builds model records with plausible defaults and inserts them into the test's store, handing
 * back the inserted object. Tasks and projects go through a Fields value first, so a test can take
 * the defaults, alter a few and insert the result. Most records carry the one stamp given at
 * construction, which keeps their times predictable. No method here calls save.
 */
#include "TestRecords.h"

#include "Model/Activity/ActiveTaskSession.h"
#include "Model/Activity/ActivitySegment.h"
#include "Model/Common/StableID.h"
#include "Model/Settings/AppSettings.h"
#include "Model/Tasks/SavedTaskFilter.h"
#include "Model/Tasks/TagDefinition.h"
#include "TestStore.h"

namespace TestSupport {

TestRecords::TestRecords(TestStore& store, const QDateTime& stamp) : m_store(store), m_stamp(stamp)
{
}

IssueTask::Fields TestRecords::taskFields(const QString& title, Project* project,
                                          ProjectRepository* repository) const
{
    IssueTask::Fields fields;
    fields.title = title;
    fields.project = project;
    fields.repository = repository;
    fields.createdAt = m_stamp;
    fields.updatedAt = m_stamp;
    return fields;
}

IssueTask* TestRecords::task(const IssueTask::Fields& fields)
{
    return m_store.insert<IssueTask>(fields);
}

IssueTask* TestRecords::task(const QString& title, Project* project, ProjectRepository* repository)
{
    return task(taskFields(title, project, repository));
}

// Each call draws a new stable ID. Inserting the same returned Fields twice would give two
// projects one ID, so call this again for each project.
Project::Fields TestRecords::projectFields(const QString& name, Project* parent,
                                           qint64 sortOrder) const
{
    Project::Fields fields;
    fields.stableID = newStableID();
    fields.name = name;
    fields.colorName = QStringLiteral("blue");
    fields.parent = parent;
    fields.sortOrder = sortOrder;
    fields.createdAt = m_stamp;
    fields.updatedAt = m_stamp;
    return fields;
}

Project* TestRecords::project(const Project::Fields& fields)
{
    return m_store.insert<Project>(fields);
}

Project* TestRecords::project(const QString& name, Project* parent, qint64 sortOrder)
{
    return project(projectFields(name, parent, sortOrder));
}

ProjectRepository* TestRecords::repository(Project* owner, const QString& url, qint64 sortOrder)
{
    // The fields are filled by position: the url goes in twice, and the stamp serves as both
    // creation and update time.
    return m_store.insert<ProjectRepository>(
        ProjectRepository::Fields{newStableID(), url, url, sortOrder, owner, m_stamp, m_stamp});
}

// Leaves the end and the duration at their defaults. The project is taken as passed, not looked up
// from the task.
ActivitySegment* TestRecords::segment(IssueTask* task, Project* project)
{
    ActivitySegment::Fields fields;
    fields.startedAt = m_stamp;
    fields.task = task;
    fields.project = project;
    fields.createdAt = m_stamp;
    fields.updatedAt = m_stamp;
    return m_store.insert<ActivitySegment>(fields);
}

ActivitySegment* TestRecords::segment(const QDateTime& startedAt, std::optional<QDateTime> endedAt)
{
    // The creation and update times keep their Fields defaults here; the stamp is not used.
    ActivitySegment::Fields fields;
    fields.startedAt = startedAt;
    fields.endedAt = endedAt;
    // The duration follows from the two times: 09:00:00 to 09:01:30 gives 90000. Without an end it
    // keeps its default, and an end before the start gives a negative number.
    if (endedAt)
        fields.durationMilliseconds = startedAt.msecsTo(*endedAt);
    return m_store.insert<ActivitySegment>(fields);
}

ActiveTaskSession* TestRecords::session(IssueTask* task, const QDateTime& startedAt,
                                        Project* project)
{
    // The start also stands for the two times after the project, so a session is dated by its own
    // start and not by the stamp.
    return m_store.insert<ActiveTaskSession>(startedAt, task, project, startedAt, startedAt);
}

AppSettings* TestRecords::settings(const QString& pinnedTagsRaw)
{
    AppSettings::Fields fields;
    fields.pinnedTagsRaw = pinnedTagsRaw;
    fields.createdAt = m_stamp;
    fields.updatedAt = m_stamp;
    return m_store.insert<AppSettings>(fields);
}

TagDefinition* TestRecords::tag(const QString& name, const QString& colorName)
{
    return m_store.insert<TagDefinition>(newStableID(), name, colorName, m_stamp, m_stamp);
}

// The chips text is stored exactly as given, so a test can pass malformed data too.
SavedTaskFilter* TestRecords::savedFilter(const QString& chipsData)
{
    auto* filter = m_store.insert<SavedTaskFilter>();
    filter->setName(QStringLiteral("Filtro"));
    filter->setBaseFilterID(QStringLiteral("today"));
    filter->setSearchText(QStringLiteral("busca"));
    filter->setChipsData(chipsData);
    filter->setCreatedAt(m_stamp);
    filter->setUpdatedAt(m_stamp);
    return filter;
}

} // namespace TestSupport
