/*
 * Holds the schema, defaults and links of a correction, which stores a before and an after side by
 * side. Scalar values live in the Fields struct, while the five linked records live in separate
 * slots that the constructor fills from the pointers in Fields. After construction the accessors
 * work on the slots alone. The previous and new sides never influence each other here, so whoever
 * creates the record must supply both.
 */
#include "Model/Rules/AttributionCorrection.h"

#include "Model/Activity/ActivitySegment.h"
#include "Model/Common/RawValueEnum.h"
#include "Model/Projects/Project.h"
#include "Model/Tasks/IssueTask.h"
#include "Platform/Store/EntityBuilder.h"

// Together with the zero confidences in Fields, the four defaults make an unfilled side read as
// unassigned, pending and without confidence.
QString AttributionCorrection::defaultPreviousMethodRawValue()
{
    return rawValue(AttributionMethod::unassigned);
}

QString AttributionCorrection::defaultPreviousReviewStatus()
{
    return rawValue(ActivityReviewStatus::pending);
}

QString AttributionCorrection::defaultNewMethodRawValue()
{
    return rawValue(AttributionMethod::unassigned);
}

QString AttributionCorrection::defaultNewReviewStatus()
{
    return rawValue(ActivityReviewStatus::pending);
}

const Store::EntityDescription& AttributionCorrection::entity()
{
    using C = AttributionCorrection;
    // Scalars are registered as members of Fields and links as members of the class, because the
    // store works with the slots and not with the raw pointers in Fields. The links name no
    // inverse, unlike the rule's triggers and actions.
    static const Store::EntityDescription e =
        Store::EntityBuilder<C>("AttributionCorrection")
            .toOne("segment", "ActivitySegment", &C::m_segment)
            .toOne("previousTask", "IssueTask", &C::m_previousTask)
            .toOne("previousProject", "Project", &C::m_previousProject)
            .field("previousMethodRawValue", &Fields::previousMethodRawValue)
            .field("previousReviewStatus", &Fields::previousReviewStatus)
            .field("previousConfidence", &Fields::previousConfidence)
            .toOne("newTask", "IssueTask", &C::m_newTask)
            .toOne("newProject", "Project", &C::m_newProject)
            .field("newMethodRawValue", &Fields::newMethodRawValue)
            .field("newReviewStatus", &Fields::newReviewStatus)
            .field("newConfidence", &Fields::newConfidence)
            .field("reason", &Fields::reason)
            .field("createdAt", &Fields::createdAt, true)
            .build();
    return e;
}

// Copying Fields brings the scalars over but does not fill the slots, so each link is also set one
// by one. Without these calls segment() and the other accessors would not see the records that
// were passed in.
AttributionCorrection::AttributionCorrection(const Fields& f) : m_f(f)
{
    // A pointer left null in Fields is passed on as null, which is how a correction from no task
    // to some task is expressed.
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
    // Only the slot changes; the pointer copied into m_f keeps its construction value and must not
    // be read as the current link.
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
