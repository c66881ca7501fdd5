/*
 * Carries records through export, import and file storage, and checks that the exported text is
 * the same at the end as at the start. Records live in a store's context and routines with their
 * answers in user defaults, so LocalDataActions is given both and a full copy needs both filled.
 * Comparing whole texts works because each export uses the same fixed exportedAt.
 */
#include "Model/Routines/RoutineResponseStore.h"
#include "Model/Routines/RoutineStore.h"
#include "Platform/Core/Result.h"
#include "Platform/Defaults/UserDefaults.h"
#include "RichStore.h"
#include "Sync/LocalDataActions.h"
#include "Sync/LocalDataJson.h"
#include "SyncTestTimes.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

namespace {

// Written into each export, so it must be the same for texts that are to be compared.
const QDateTime exportedAt = recordsCreated.addDays(10);

// A user routine and one answered occurrence, with dates, accents and "/".
void fillRoutines(Platform::UserDefaults& defaults)
{
    const SyncTestSupport::AnsweredRoutine walk = SyncTestSupport::answeredRoutine(recordsCreated);
    // The routine and its answer go to user defaults, not to the store, and therefore need no
    // context save.
    RoutineStore::upsert(walk.routine, defaults);
    RoutineResponseStore::save(RoutineResponseArchive{{walk.answer}}, defaults);
}

QString exportedText(LocalDataActions& actions)
{
    auto text = actions.exportLocalJSON(exportedAt);
    EXPECT_TRUE(text.ok());
    return text.ok() ? QString::fromUtf8(text.value()) : QString();
}

} // namespace

TEST(LocalDataRoundTripTest, aRichStoreComesBackWholeInAnEmptyStore)
{
    TestSupport::TestStore source;
    auto sourceDefaults = Platform::UserDefaults::makeInMemory();
    SyncTestSupport::fillRichStore(source, recordsCreated);
    fillRoutines(*sourceDefaults);
    ASSERT_TRUE(source.context().save().ok());
    LocalDataActions from(source.context(), *sourceDefaults);
    const QString text = exportedText(from);
    EXPECT_EQ(exportedText(from), text) << "two encodings give the same bytes";
    EXPECT_TRUE(text.contains(QStringLiteral(R"("completedAt" : "2026-03-07T09:16:40Z")")));
    EXPECT_TRUE(text.contains(QStringLiteral(R"("name" : "Caminhada \/ alongamento")")));
    // Case is ignored so that a key with the word in its middle, such as one ending in Comment, is
    // caught as well.
    EXPECT_FALSE(text.contains(QLatin1String("comment"), Qt::CaseInsensitive));
    const auto document = LocalDataTransfer::decodeJSON(text);
    ASSERT_TRUE(document.ok()) << document.error().message.toStdString();
    // Eleven is the one routine added above plus ten that a fresh defaults already has. The import
    // message below agrees: 1 created, 10 already there.
    EXPECT_EQ(document->routines->size(), 11);
    EXPECT_EQ(document->routineResponses->records.size(), 1);

    TestSupport::TestStore target;
    auto targetDefaults = Platform::UserDefaults::makeInMemory();
    LocalDataActions to(target.context(), *targetDefaults);
    // The import runs at day 20 while the export is dated day 10. If the import time found its way
    // into any exported field, the final comparison would fail.
    EXPECT_EQ(to.importLocalJSON(text, recordsCreated.addDays(20)),
              QStringLiteral("Importação concluída: 2 projetos, 1 repositório, 1 etiqueta, 2 "
                             "tarefas, 2 subtarefas, 1 nota e 1 marcação bíblica criadas. "
                             "Ignorados: 0. Rotinas: 1 criada, 10 já existiam; 1 registro de "
                             "histórico recuperado."));
    EXPECT_FALSE(target.context().hasChanges()) << "the import is saved";

    // The counts in the message do not show that fields and links survived; this comparison covers
    // everything the export holds.
    EXPECT_EQ(exportedText(to), text);
}

// A task with every link and one with none encode alike whether made in memory or read back
// from the file, where the links that are set are kept out of line.
TEST(LocalDataRoundTripTest, aRichStoreReadBackFromItsFileEncodesAsWhenItWasMade)
{
    // Declared before the store so that it is destroyed after it, when the store no longer uses
    // the file.
    TestSupport::TempFolder folder;
    TestSupport::TestStore store(folder.file(QStringLiteral("default.store")));
    auto defaults = Platform::UserDefaults::makeInMemory();
    SyncTestSupport::fillRichStore(store, recordsCreated);
    ASSERT_TRUE(store.context().save().ok());
    QString made;
    {
        // The block ends these actions before reopen, so they do not outlive the context they were
        // given.
        LocalDataActions inMemory(store.context(), *defaults);
        made = exportedText(inMemory);
    }
    // These two checks make sure that both a filled and an empty branch name are in the text, so
    // the comparison after reopening covers both.
    EXPECT_TRUE(made.contains(QStringLiteral(R"("branchName" : "feature\/ação")")));
    EXPECT_TRUE(made.contains(QStringLiteral(R"("branchName" : "")")));

    store.reopen();
    // The context is asked for again after reopen, and new actions are built on it.
    LocalDataActions read(store.context(), *defaults);
    EXPECT_EQ(exportedText(read), made);
}
