#include "Model/Activity/ActivitySegment.h"

#include "Model/Tasks/IssueTask.h"
#include "Model/Projects/Project.h"
#include "Model/Common/StableIDSetText.h"

namespace {

std::optional<QString> uuidText(const std::optional<QUuid>& id)
{
    if (!id)
        return std::nullopt;
    return id->toString(QUuid::WithoutBraces).toUpper();
}

} // namespace

const Store::EntityDescription& ActivitySegment::entity()
{
    static const Store::EntityDescription e =
        Store::EntityBuilder<ActivitySegment>("ActivitySegment")
            .attribute("startedAt", &ActivitySegment::m_startedAt, true)
            .attribute("endedAt", &ActivitySegment::m_endedAt)
            .attribute("durationMilliseconds", &ActivitySegment::m_durationMilliseconds)
            .attribute("appBundleId", &ActivitySegment::m_appBundleId)
            .attribute("appName", &ActivitySegment::m_appName)
            .attribute("windowTitleSanitized", &ActivitySegment::m_windowTitleSanitized)
            .attribute("browserProfileName", &ActivitySegment::m_browserProfileName)
            .attribute("domain", &ActivitySegment::m_domain)
            .attribute("pathSanitized", &ActivitySegment::m_pathSanitized)
            .attribute("idleState", &ActivitySegment::m_idleState)
            .attribute("attributionMethodRawValue", &ActivitySegment::m_attributionMethodRawValue)
            .attribute("confidence", &ActivitySegment::m_confidence)
            .attribute("reviewStatus", &ActivitySegment::m_reviewStatus)
            .attribute("sourceRawValue", &ActivitySegment::m_sourceRawValue)
            .attribute("usageProfileID", &ActivitySegment::m_usageProfileID)
            .attribute("appliedAttributionRuleIDsRawValue",
                       &ActivitySegment::m_appliedAttributionRuleIDsRawValue)
            .attribute("userGroupingID", &ActivitySegment::m_userGroupingID)
            .toOne("task", "IssueTask", &ActivitySegment::m_task)
            .toOne("project", "Project", &ActivitySegment::m_project)
            .attribute("createdAt", &ActivitySegment::m_createdAt, true)
            .attribute("updatedAt", &ActivitySegment::m_updatedAt, true)
            .build();
    return e;
}

ActivitySegment::ActivitySegment(const Fields& f)
    : m_startedAt(f.startedAt), m_endedAt(f.endedAt),
      m_durationMilliseconds(f.durationMilliseconds), m_appBundleId(f.appBundleId),
      m_appName(f.appName), m_windowTitleSanitized(f.windowTitleSanitized),
      m_browserProfileName(f.browserProfileName), m_domain(f.domain),
      m_pathSanitized(f.pathSanitized), m_idleState(f.idleState),
      m_attributionMethodRawValue(rawValue(f.attributionMethod)), m_confidence(f.confidence),
      m_reviewStatus(rawValue(f.reviewStatus)), m_sourceRawValue(rawValue(f.source)),
      m_usageProfileID(uuidText(f.usageProfileID)),
      m_appliedAttributionRuleIDsRawValue(StableIDSetText::encode(f.appliedAttributionRuleIDs)),
      m_userGroupingID(f.userGroupingID), m_createdAt(f.createdAt), m_updatedAt(f.updatedAt)
{
    setTask(f.task);
    setProject(f.project);
}

std::optional<QUuid> ActivitySegment::usageProfileID() const
{
    if (!m_usageProfileID)
        return std::nullopt;
    const QUuid id = QUuid::fromString(*m_usageProfileID);
    return id.isNull() ? std::nullopt : std::optional(id);
}

void ActivitySegment::setUsageProfileID(const std::optional<QUuid>& id)
{
    assign(m_usageProfileID, uuidText(id));
}

IssueTask* ActivitySegment::task() const
{
    return related<IssueTask>(m_task);
}

void ActivitySegment::setTask(IssueTask* task)
{
    setRelated(m_task, task);
}

Project* ActivitySegment::project() const
{
    return related<Project>(m_project);
}

void ActivitySegment::setProject(Project* project)
{
    setRelated(m_project, project);
}

ActivitySegmentSource ActivitySegment::source() const
{
    return fromRaw<ActivitySegmentSource>(m_sourceRawValue).value_or(ActivitySegmentSource::auto_);
}

AttributionMethod ActivitySegment::attributionMethod() const
{
    return fromRaw<AttributionMethod>(m_attributionMethodRawValue)
        .value_or(AttributionMethod::unassigned);
}

void ActivitySegment::setAttributionMethod(AttributionMethod method)
{
    setAttributionMethodRawValue(rawValue(method));
    setUpdatedAt(QDateTime::currentDateTimeUtc());
}

ActivityReviewStatus ActivitySegment::typedReviewStatus() const
{
    return fromRaw<ActivityReviewStatus>(m_reviewStatus).value_or(ActivityReviewStatus::pending);
}

void ActivitySegment::setTypedReviewStatus(ActivityReviewStatus status)
{
    setReviewStatus(rawValue(status));
    setUpdatedAt(QDateTime::currentDateTimeUtc());
}

QSet<QString> ActivitySegment::appliedAttributionRuleIDs() const
{
    return StableIDSetText::decode(m_appliedAttributionRuleIDsRawValue);
}

void ActivitySegment::setAppliedAttributionRuleIDs(const QSet<QString>& ids)
{
    setAppliedAttributionRuleIDsRawValue(StableIDSetText::encode(ids));
}
