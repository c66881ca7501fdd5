/*
 * Exports a store filled with the demo sample and the rich records, imports the text into an empty
 * store and compares the two. The fixture prepares and saves the source, and roundTrip carries it
 * across as JSON text, so the target knows nothing but what the document says. Records are
 * compared as sorted text fingerprints built from the store's own type descriptions. The other
 * tests compare a second export with the first and check the board's columns, order and pins.
 */
#include "Commands/ProjectStructureCommands.h"
#include "Model/Bible/BibleStudyNote.h"
#include "Model/Bible/BibleVerseHighlight.h"
#include "Model/Demo/DemoDataFactory.h"
#include "Model/Projects/Project.h"
#include "Model/Projects/ProjectRepository.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TagDefinition.h"
#include "Model/Tasks/TaskChecklistItem.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/Result.h"
#include "Platform/Defaults/UserDefaults.h"
#include "RichStore.h"
#include "Sync/LocalDataActions.h"
#include "SyncTestTimes.h"

#include <gtest/gtest.h>

namespace {

// What identifies a record across stores: its stable ID, UUID or verse.
QString recordIdentity(const Store::PersistentModel& record)
{
    const Store::EntityDescription& entity = record.entityDescription();
    // The keys are tried in this order and the first one the type has is used. attributeIndex
    // gives a negative number for a missing attribute.
    for (const char* key : {"stableID", "id", "referenceID"}) {
        if (const int i = entity.attributeIndex(QLatin1String(key)); i >= 0)
            return entity.attributes[size_t(i)].value(record).toString();
    }
    // A type with none of the three keys has an empty identity.
    return {};
}

QString storedValueText(const QVariant& value)
{
    // A missing value gets its own word, so it can't pass for an empty text.
    if (value.isNull())
        return QStringLiteral("(nenhum)");
    // Converted to UTC, so the same instant held in different time zones gives the same text; the
    // milliseconds stay visible.
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime().toUTC().toString(Qt::ISODateWithMs);
    // 17 significant digits are enough to tell any two different doubles apart.
    if (value.typeId() == QMetaType::Double)
        return QString::number(value.toDouble(), 'g', 17);
    return value.toString();
}

// Every stored attribute and every to-one relationship of the record, as "name=value" lines,
// read from the store's own description of the type, so a field added later is compared too.
QString recordFingerprint(Store::PersistentModel& record)
{
    const Store::EntityDescription& entity = record.entityDescription();
    QStringList fields;
    for (const Store::AttributeDescription& attribute : entity.attributes)
        fields << attribute.name + u'=' + storedValueText(attribute.value(record));
    for (const Store::RelationshipDescription& relationship : entity.relationships) {
        // To-many sides are skipped; links are compared from the record that holds the single
        // reference.
        if (relationship.toMany)
            continue;
        // Reads the slot without loading the related record. A row id without an object means the
        // link exists but isn't loaded, shown as "?", which keeps it distinct from no link at all.
        const Store::ToOneSlot* slot = relationship.toOneSlot(record);
        const Store::PersistentModel* related = slot->object;
        fields << relationship.name + QLatin1String("->") +
                      (related ? recordIdentity(*related)
                               : QString::fromLatin1(slot->faultRowId ? "?" : "(nenhum)"));
    }
    return fields.join(u'\n');
}

// Sorted because the two stores may return their records in different orders. Equal records stay
// as separate entries, so a lost duplicate changes the size.
template <class T> QStringList recordFingerprints(Store::ModelContext& context)
{
    QStringList all;
    for (T* record : context.fetch<T>())
        all << recordFingerprint(*record);
    all.sort();
    return all;
}

// Each kind of record the local data document carries, compared record by record.
void expectSameRecords(Store::ModelContext& source, Store::ModelContext& target)
{
    // The null pointer only tells the compiler which T to use and isn't dereferenced, as a
    // lambda's template argument is awkward to name in a call.
    const auto compare = [&]<class T>(const T*, const char* kind) {
        const QStringList expected = recordFingerprints<T>(source);
        const QStringList actual = recordFingerprints<T>(target);
        EXPECT_EQ(actual.size(), expected.size()) << kind;
        // Stops at the shorter list. If a record is missing, the pairs after it are shifted, so
        // read the size failure first.
        for (qsizetype i = 0; i < std::min(actual.size(), expected.size()); ++i)
            EXPECT_EQ(actual[i].toStdString(), expected[i].toStdString()) << kind;
    };
    compare(static_cast<const Project*>(nullptr), "projetos");
    compare(static_cast<const ProjectRepository*>(nullptr), "repositórios");
    compare(static_cast<const TagDefinition*>(nullptr), "etiquetas");
    compare(static_cast<const IssueTask*>(nullptr), "tarefas");
    compare(static_cast<const TaskChecklistItem*>(nullptr), "subtarefas");
    compare(static_cast<const BibleStudyNote*>(nullptr), "notas");
    compare(static_cast<const BibleVerseHighlight*>(nullptr), "marcações");
}

QString sampleExportText(LocalDataActions& actions)
{
    // Every export uses the same transferTime, so two texts can be compared whole, export time
    // included.
    auto text = actions.exportLocalJSON(transferTime);
    EXPECT_TRUE(text.ok());
    // The failure is already recorded above; the empty text avoids reading a value that isn't
    // there.
    return text.ok() ? QString::fromUtf8(text.value()) : QString();
}

// Each test gets a new fixture object, so the source is built afresh and the target starts empty
// every time.
class SampleWorkspaceRoundTripTest : public ::testing::Test {
protected:
    SampleWorkspaceRoundTripTest()
    {
        // The sample stamps its records from the clock; whole seconds, as the document keeps.
        DemoDataFactory::makeFoundationSample(recordsCreated, Platform::ManualClock(recordsCreated))
            .insertInto(source.context());
        SyncTestSupport::fillRichStore(source, recordsCreated);
        // As the program's start leaves any store: legacy repository URLs made records.
        Store::ModelContext& context = source.context();
        // Runs after both fills, because it works on the records fetched at this moment, and
        // before the save, so its changes are stored as well.
        ProjectStructureCommands::materializeLegacyStructure(
            context.fetch<Project>(), context.fetch<ProjectRepository>(),
            context.fetch<IssueTask>(), context, recordsCreated);
        // An EXPECT is used because googletest's ASSERT macros can't be used in a constructor.
        EXPECT_TRUE(source.context().save().ok());
    }

    // Exports the source, imports the text into the empty target and gives the text.
    QString roundTrip()
    {
        // Source and target have separate actions and defaults, so settings kept outside the store
        // can't leak across either.
        LocalDataActions from(source.context(), *sourceDefaults);
        const QString text = sampleExportText(from);
        LocalDataActions to(target.context(), *targetDefaults);
        EXPECT_TRUE(to.importLocalJSON(text, transferTime).startsWith(u"Importação concluída"));
        return text;
    }

    // Returns the first task with the title, so titles should be unique within the store. If none
    // matches, it records a failure and returns null, which the caller must check before use.
    IssueTask* taskTitled(Store::ModelContext& context, const QString& title)
    {
        for (IssueTask* task : context.fetch<IssueTask>()) {
            if (task->title() == title)
                return task;
        }
        ADD_FAILURE() << title.toStdString();
        return nullptr;
    }

    TestSupport::TestStore source;
    TestSupport::TestStore target;
    // Kept in memory, so the tests neither read nor change the settings of the machine they run
    // on.
    std::unique_ptr<Platform::UserDefaults> sourceDefaults = Platform::UserDefaults::makeInMemory();
    std::unique_ptr<Platform::UserDefaults> targetDefaults = Platform::UserDefaults::makeInMemory();
};

} // namespace

TEST_F(SampleWorkspaceRoundTripTest, everyFieldOfEveryRecordComesBack)
{
    roundTrip();
    expectSameRecords(source.context(), target.context());
}

TEST_F(SampleWorkspaceRoundTripTest, theImportedStoreExportsTheSameDocument)
{
    const QString text = roundTrip();
    LocalDataActions to(target.context(), *targetDefaults);
    // Catches what a comparison of stored fields can't, such as a different order of records in
    // the text.
    EXPECT_EQ(sampleExportText(to), text);
}

TEST_F(SampleWorkspaceRoundTripTest, theBoardKeepsItsColumnsOrderAndPins)
{
    roundTrip();
    bool someoneLeftToDo = false;
    for (IssueTask* task : source.context().fetch<IssueTask>()) {
        const IssueTask* imported = taskTitled(target.context(), task->title());
        ASSERT_NE(imported, nullptr);
        EXPECT_EQ(imported->executionStatus(), task->executionStatus())
            << task->title().toStdString();
        EXPECT_EQ(imported->boardOrder(), task->boardOrder()) << task->title().toStdString();
        someoneLeftToDo |= task->executionStatus() != ExecutionStatus::todo;
    }
    EXPECT_TRUE(someoneLeftToDo) << "the sample has tasks beyond \"A fazer\"";
    for (Project* project : source.context().fetch<Project>()) {
        for (Project* imported : target.context().fetch<Project>()) {
            // Projects are paired by stable ID, while tasks are paired by title.
            if (imported->stableID() == project->stableID()) {
                EXPECT_EQ(imported->isPinned(), project->isPinned())
                    << project->name().toStdString();
            }
        }
    }
}
