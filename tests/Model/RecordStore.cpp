#include "RecordStore.h"

#include "Model/ActiveTaskSession.h"
#include "Model/ActivityAppUsageAggregate.h"
#include "Model/ActivitySegment.h"
#include "Model/ActivityTrackingEvent.h"
#include "Model/AppNotification.h"
#include "Model/AttributionCorrection.h"
#include "Model/AttributionRule.h"
#include "Model/BibleStudyNote.h"
#include "Model/BibleVerseHighlight.h"
#include "Model/IssueEventLog.h"
#include "Model/IssueTask.h"
#include "Model/Project.h"
#include "Model/ProjectRepository.h"
#include "Model/RuleAction.h"
#include "Model/RuleExecutionEvent.h"
#include "Model/RuleTrigger.h"
#include "Model/TaskChecklistItem.h"
#include "Model/TaskComment.h"
#include "Model/WellnessCheckIn.h"

const Store::Schema& RecordStore::schema()
{
    static const Store::Schema s(
        {&Project::entity(), &IssueTask::entity(), &ActivitySegment::entity(),
         &TaskChecklistItem::entity(), &ActiveTaskSession::entity(), &AttributionRule::entity(),
         &RuleTrigger::entity(), &RuleAction::entity(), &AttributionCorrection::entity(),
         &WellnessCheckIn::entity(), &ActivityTrackingEvent::entity(), &IssueEventLog::entity(),
         &TaskComment::entity(), &AppNotification::entity(), &BibleStudyNote::entity(),
         &BibleVerseHighlight::entity(), &ActivityAppUsageAggregate::entity(),
         &RuleExecutionEvent::entity(), &ProjectRepository::entity()},
        QStringLiteral("test"));
    return s;
}

Store::ModelContext& RecordStore::context()
{
    if (!m_container) {
        auto opened = Store::ModelContainer::open(schema(), {filePath()});
        EXPECT_TRUE(opened.ok()) << opened.error().description().toStdString();
        m_container = std::move(opened).value();
        m_container->mainContext().setAutosaveEnabled(false);
    }
    return m_container->mainContext();
}

Store::ModelContext& RecordStore::reopen()
{
    m_container.reset();
    return context();
}

std::vector<QVariant> RecordStore::attributeValues(const Store::PersistentModel& record)
{
    std::vector<QVariant> values;
    for (const auto& attribute : record.entityDescription().attributes)
        values.push_back(attribute.value(record));
    return values;
}

void RecordStore::expectEveryAttributeDiffers(const Store::PersistentModel& record,
                                              const Store::PersistentModel& fresh)
{
    for (const auto& attribute : record.entityDescription().attributes)
        EXPECT_NE(attribute.value(record), attribute.value(fresh))
            << attribute.name.toStdString()
            << " keeps its default, so its round trip shows nothing";
}

void RecordStore::expectAttributeValues(const Store::PersistentModel& record,
                                        const std::vector<QVariant>& expected)
{
    const auto& attributes = record.entityDescription().attributes;
    ASSERT_EQ(attributes.size(), expected.size());
    for (std::size_t i = 0; i < attributes.size(); ++i)
        EXPECT_EQ(attributes[i].value(record), expected[i]) << attributes[i].name.toStdString();
}
