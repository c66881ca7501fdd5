#include "Model/Rules/AttributionCorrection.h"

#include "Model/Activity/ActivitySegment.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Projects/Project.h"

const Store::EntityDescription& AttributionCorrection::entity()
{
    using C = AttributionCorrection;
    static const Store::EntityDescription e =
        Store::EntityBuilder<C>("AttributionCorrection")
            .toOne("segment", "ActivitySegment", &C::m_segment)
            .toOne("previousTask", "IssueTask", &C::m_previousTask)
            .toOne("previousProject", "Project", &C::m_previousProject)
            .attribute("previousMethodRawValue", &C::m_previousMethodRawValue)
            .attribute("previousReviewStatus", &C::m_previousReviewStatus)
            .attribute("previousConfidence", &C::m_previousConfidence)
            .toOne("newTask", "IssueTask", &C::m_newTask)
            .toOne("newProject", "Project", &C::m_newProject)
            .attribute("newMethodRawValue", &C::m_newMethodRawValue)
            .attribute("newReviewStatus", &C::m_newReviewStatus)
            .attribute("newConfidence", &C::m_newConfidence)
            .attribute("reason", &C::m_reason)
            .attribute("createdAt", &C::m_createdAt, true)
            .build();
    return e;
}

AttributionCorrection::AttributionCorrection(const Fields& f)
    : m_previousMethodRawValue(rawValue(f.previousMethod)),
      m_previousReviewStatus(rawValue(f.previousReviewStatus)),
      m_previousConfidence(f.previousConfidence), m_newMethodRawValue(rawValue(f.newMethod)),
      m_newReviewStatus(rawValue(f.newReviewStatus)), m_newConfidence(f.newConfidence),
      m_reason(f.reason), m_createdAt(f.createdAt)
{
    setSegment(f.segment);
    setPreviousTask(f.previousTask);
    setPreviousProject(f.previousProject);
    setNewTask(f.newTask);
    setNewProject(f.newProject);
}

ActivitySegment* AttributionCorrection::segment() const
{
    return related<ActivitySegment>(m_segment);
}

void AttributionCorrection::setSegment(ActivitySegment* segment)
{
    setRelated(m_segment, segment);
}

IssueTask* AttributionCorrection::previousTask() const
{
    return related<IssueTask>(m_previousTask);
}

void AttributionCorrection::setPreviousTask(IssueTask* task)
{
    setRelated(m_previousTask, task);
}

Project* AttributionCorrection::previousProject() const
{
    return related<Project>(m_previousProject);
}

void AttributionCorrection::setPreviousProject(Project* project)
{
    setRelated(m_previousProject, project);
}

IssueTask* AttributionCorrection::newTask() const
{
    return related<IssueTask>(m_newTask);
}

void AttributionCorrection::setNewTask(IssueTask* task)
{
    setRelated(m_newTask, task);
}

Project* AttributionCorrection::newProject() const
{
    return related<Project>(m_newProject);
}

void AttributionCorrection::setNewProject(Project* project)
{
    setRelated(m_newProject, project);
}
