/*
 * Describes a tracked segment to the store and converts between the raw texts it keeps and their
 * typed values. The schema built in entity() binds field names to members of Fields, but binds the
 * task and project to two slots of the record, so these go through setRelated and related instead
 * of m_f. Typed readers fall back to a default case on unknown text, and typed setters write
 * through the raw setters.
 */
#include "Model/Activity/ActivitySegment.h"

#include "Model/Common/RawValueEnum.h"
#include "Model/Common/StableIDSetText.h"
#include "Model/Projects/Project.h"
#include "Model/Tasks/IssueTask.h"
#include "Platform/Store/EntityBuilder.h"

namespace {

// QUuid prints lower-case hex, so the text is upper-cased to keep one stored form: an ID ending in
// 9af3 is stored ending in 9AF3. An absent ID stays absent and does not become empty text.
std::optional<QString> uuidText(const std::optional<QUuid>& id)
{
    if (!id)
        return std::nullopt;
    return id->toString(QUuid::WithoutBraces).toUpper();
}

} // namespace

QString ActivitySegment::defaultAttributionMethodRawValue()
{
    return rawValue(AttributionMethod::unassigned);
}

QString ActivitySegment::defaultReviewStatus()
{
    return rawValue(ActivityReviewStatus::pending);
}

QString ActivitySegment::defaultSourceRawValue()
{
    return rawValue(ActivitySegmentSource::auto_);
}

const Store::EntityDescription& ActivitySegment::entity()
{
    // Built on the first call and shared by later ones. The names are plain text separate from the
    // member pointers, so renaming a member does not rename what is stored.
    static const Store::EntityDescription e =
        Store::EntityBuilder<ActivitySegment>("ActivitySegment")
            .field("startedAt", &Fields::startedAt, true)
            .field("endedAt", &Fields::endedAt)
            .field("durationMilliseconds", &Fields::durationMilliseconds)
            .field("appBundleId", &Fields::appBundleId)
            .field("appName", &Fields::appName)
            .field("windowTitleSanitized", &Fields::windowTitleSanitized)
            .field("browserProfileName", &Fields::browserProfileName)
            .field("domain", &Fields::domain)
            .field("pathSanitized", &Fields::pathSanitized)
            .field("idleState", &Fields::idleState)
            .field("attributionMethodRawValue", &Fields::attributionMethodRawValue)
            .field("confidence", &Fields::confidence)
            .field("reviewStatus", &Fields::reviewStatus)
            .field("sourceRawValue", &Fields::sourceRawValue)
            .field("usageProfileID", &Fields::usageProfileID)
            .field("appliedAttributionRuleIDsRawValue", &Fields::appliedAttributionRuleIDsRawValue)
            .field("userGroupingID", &Fields::userGroupingID)
            .toOne("task", "IssueTask", &ActivitySegment::m_task)
            .toOne("project", "Project", &ActivitySegment::m_project)
            .field("createdAt", &Fields::createdAt, true)
            .field("updatedAt", &Fields::updatedAt, true)
            // The status label reads today's segments and the tracker the open ones by their end.
            .index("endedAt")
            .build();
    return e;
}

ActivitySegment::ActivitySegment(const Fields& f) : m_f(f)
{
    // The slots start empty, and task() and project() read only them, so the pointers copied into
    // m_f have to be handed over here.
    setTask(f.task);
    setProject(f.project);
}

std::optional<QUuid> ActivitySegment::usageProfileID() const
{
    if (!m_f.usageProfileID)
        return std::nullopt;
    const QUuid id = QUuid::fromString(*m_f.usageProfileID);
    // fromString gives the null UUID for malformed text, so a stored null UUID also reads as
    // absent.
    return id.isNull() ? std::nullopt : std::optional(id);
}

void ActivitySegment::setUsageProfileID(const std::optional<QUuid>& id)
{
    assign(m_f.usageProfileID, uuidText(id));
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
    return sourceOf(m_f.sourceRawValue);
}

AttributionMethod ActivitySegment::attributionMethod() const
{
    return attributionMethodOf(m_f.attributionMethodRawValue);
}

ActivitySegmentSource ActivitySegment::sourceOf(const QString& rawValue)
{
    // An unknown text such as "import" reads as auto_, so a caller cannot tell it from a stored
    // "auto".
    return fromRaw<ActivitySegmentSource>(rawValue).value_or(ActivitySegmentSource::auto_);
}

AttributionMethod ActivitySegment::attributionMethodOf(const QString& rawValue)
{
    return fromRaw<AttributionMethod>(rawValue).value_or(AttributionMethod::unassigned);
}

void ActivitySegment::setAttributionMethod(AttributionMethod method)
{
    // Only the method and the stamp change; confidence and review status keep their values and
    // must be set separately.
    setAttributionMethodRawValue(rawValue(method));
    setUpdatedAt(now());
}

ActivityReviewStatus ActivitySegment::typedReviewStatus() const
{
    // The fallback leaves the stored text as it is; it is replaced only when a status is set.
    return fromRaw<ActivityReviewStatus>(m_f.reviewStatus).value_or(ActivityReviewStatus::pending);
}

void ActivitySegment::setTypedReviewStatus(ActivityReviewStatus status)
{
    setReviewStatus(rawValue(status));
    setUpdatedAt(now());
}

QSet<QString> ActivitySegment::appliedAttributionRuleIDs() const
{
    return StableIDSetText::decode(m_f.appliedAttributionRuleIDsRawValue);
}

void ActivitySegment::setAppliedAttributionRuleIDs(const QSet<QString>& ids)
{
    // A caller that wants this change to show in updatedAt must stamp it itself.
    setAppliedAttributionRuleIDsRawValue(StableIDSetText::encode(ids));
}
