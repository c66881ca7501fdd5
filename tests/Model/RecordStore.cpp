/*
 * Opens one store file per test on demand, closes and reopens it, and compares records attribute
 * by attribute through their entity descriptions. The container is made at the first use of the
 * context and dropped by a reopen, so a record pointer taken earlier is no longer valid
 * afterwards. Values are captured before the reopen and matched by position with those read back.
 * A separate SQLite connection can query the same file without going through the store.
 */
#include "RecordStore.h"

#include "Model/Activity/ActiveTaskSession.h"
#include "Model/Activity/ActivityAppUsageAggregate.h"
#include "Model/Activity/ActivitySegment.h"
#include "Model/Activity/ActivityTrackingEvent.h"
#include "Model/Bible/BibleStudyNote.h"
#include "Model/Bible/BibleVerseHighlight.h"
#include "Model/Notices/AppNotification.h"
#include "Model/Projects/Project.h"
#include "Model/Projects/ProjectRepository.h"
#include "Model/Routines/WellnessCheckIn.h"
#include "Model/Rules/AttributionCorrection.h"
#include "Model/Rules/AttributionRule.h"
#include "Model/Rules/RuleAction.h"
#include "Model/Rules/RuleExecutionEvent.h"
#include "Model/Rules/RuleTrigger.h"
#include "Model/Tasks/IssueEventLog.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TaskChecklistItem.h"
#include "Model/Tasks/TaskComment.h"

#include <QStringList>
#include <sqlite3.h>

const Store::Schema& RecordStore::schema()
{
    // The schema is built at the first call and then shared by all tests of the process. A model
    // absent from this list has no place in the store file.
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
    // The container opens only when there is none, so repeated calls return the same context with
    // its unsaved changes. Autosave is off so that the file changes only when a test saves.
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
    // The old container goes first, so the file is closed before it is opened again and the new
    // context has to read its records from disk. Unsaved changes aren't carried over.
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
    // A value equal to the default would come back equal even if its column were never written, so
    // such a record can't prove a round trip.
    for (const auto& attribute : record.entityDescription().attributes)
        EXPECT_NE(attribute.value(record), attribute.value(fresh))
            << attribute.name.toStdString()
            << " keeps its default, so its round trip shows nothing";
}

void RecordStore::expectAttributeValues(const Store::PersistentModel& record,
                                        const std::vector<QVariant>& expected)
{
    const auto& attributes = record.entityDescription().attributes;
    // The values are paired by index, in the order the entity lists its attributes. This assertion
    // returns from the helper before a shorter list could be read past its end.
    ASSERT_EQ(attributes.size(), expected.size());
    for (std::size_t i = 0; i < attributes.size(); ++i)
        EXPECT_EQ(attributes[i].value(record), expected[i]) << attributes[i].name.toStdString();
}

QString sqlAnswers(const QString& file, const QString& sql)
{
    sqlite3* db = nullptr;
    // SQLite may hand back a handle even when opening fails, so it is closed on this path too;
    // closing a null handle does nothing.
    if (sqlite3_open(file.toUtf8().constData(), &db) != SQLITE_OK) {
        sqlite3_close(db);
        return QStringLiteral("(not opened)");
    }
    QStringList answers;
    sqlite3_stmt* statement = nullptr;
    // With no tail pointer, only the first statement in the text runs. SQL that doesn't compile
    // gives SQLite's message as the answer, so a test's comparison shows the cause.
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &statement, nullptr) == SQLITE_OK) {
        while (sqlite3_step(statement) == SQLITE_ROW) {
            QStringList columns;
            // Rows (1, a) and (2, b) give "1 a; 2 b". A NULL column becomes an empty string but
            // keeps its separators.
            for (int c = 0; c < sqlite3_column_count(statement); ++c)
                columns << QString::fromUtf8(
                    reinterpret_cast<const char*>(sqlite3_column_text(statement, c)));
            answers << columns.join(QLatin1Char(' '));
        }
    } else {
        answers << QString::fromUtf8(sqlite3_errmsg(db));
    }
    // The statement is finalized before the close, because sqlite3_close refuses a connection with
    // open statements. Finalizing the null statement left by a failed compile is harmless.
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return answers.join(QStringLiteral("; "));
}
