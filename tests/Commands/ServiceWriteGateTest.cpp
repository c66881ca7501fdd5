#include "Commands/ServiceWriteGate.h"
#include "Model/Account/LocalAccountLifecycle.h"
#include "Model/Tasks/IssueTask.h"
#include "TempFolder.h"
#include "TestStore.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

const QString failedText = QStringLiteral("Não foi possível salvar o serviço: ");

class ServiceWriteGateTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        if (lease)
            LocalAccountLifecycle::finishReset(*lease);
    }

    static WriteGate::Change adding(const QString& title)
    {
        return [title](Store::ModelContext& context) {
            context.insert(std::make_unique<IssueTask>(IssueTask::Fields{.title = title}));
        };
    }
    QStringList storedTitles()
    {
        QStringList titles;
        for (const IssueTask* task : store.reopen().fetch<IssueTask>())
            titles << task->title();
        titles.sort();
        return titles;
    }

    TestSupport::TempFolder folder;
    TestSupport::TestStore store{folder.file(QStringLiteral("store.sqlite"))};
    QStringList reported;
    ServiceWriteGate gate{store.context(), [this](const QString& text) { reported << text; }};
    std::optional<LocalAccountLifecycle::ResetLease> lease;
};

} // namespace

// A service's write lands on disk with what was pending before it; a failed one answers why,
// takes back its own change alone and reports nothing else.
TEST_F(ServiceWriteGateTest, AWriteLandsAndAFailedOneLeavesTheStoreAsItWas)
{
    adding(QStringLiteral("Pendente"))(store.context());
    EXPECT_EQ(gate.write(failedText, adding(QStringLiteral("Do serviço"))), std::nullopt);
    EXPECT_FALSE(store.context().hasChanges());
    EXPECT_EQ(storedTitles(),
              (QStringList{QStringLiteral("Do serviço"), QStringLiteral("Pendente")}));

    ServiceWriteGate reopened(store.context());
    adding(QStringLiteral("Pendente de outro"))(store.context());
    ASSERT_TRUE(store.context().save().ok());
    store.context().failNextSave(QStringLiteral("disco cheio"));
    EXPECT_EQ(reopened.write(failedText, adding(QStringLiteral("Perdida"))),
              failedText + QStringLiteral("disco cheio"));
    EXPECT_FALSE(store.context().hasChanges()) << "nothing of the failed write is left to save";
    EXPECT_EQ(storedTitles().size(), 3);
    EXPECT_FALSE(storedTitles().contains(QStringLiteral("Perdida")));
    EXPECT_TRUE(reported.isEmpty());
}

// When what was pending cannot be saved, the service's change never runs and the pending
// changes wait for the store's automatic save.
TEST_F(ServiceWriteGateTest, PendingChangesThatCannotBeSavedStopTheWriteAndStay)
{
    adding(QStringLiteral("Pendente"))(store.context());
    store.context().failNextSave(QStringLiteral("disco cheio"));
    bool ran = false;
    EXPECT_EQ(gate.write(failedText, [&](Store::ModelContext&) { ran = true; }),
              failedText + QStringLiteral("disco cheio"));
    EXPECT_FALSE(ran);
    EXPECT_TRUE(store.context().hasChanges());
    ASSERT_TRUE(store.context().save().ok());
    EXPECT_EQ(storedTitles(), QStringList{QStringLiteral("Pendente")});
}

// While the local data are deleted every kind of write of a service is refused with the
// deletion's reason, and a change never runs; the deletion's own gate writes.
TEST_F(ServiceWriteGateTest, ADeletionRefusesEveryWriteButItsOwn)
{
    lease = LocalAccountLifecycle::beginReset();
    ASSERT_TRUE(lease);
    bool ran = false;
    const WriteGate::Change marking = [&](Store::ModelContext&) { ran = true; };

    EXPECT_EQ(gate.refusal(), LocalAccountLifecycle::resetInProgressMessage);
    EXPECT_EQ(gate.write(failedText, marking), LocalAccountLifecycle::resetInProgressMessage);
    EXPECT_FALSE(gate.run(failedText, marking));
    EXPECT_FALSE(gate.runAlone(failedText, marking));
    EXPECT_FALSE(gate.stage(marking));
    EXPECT_FALSE(gate.run([&] { ran = true; }));
    EXPECT_FALSE(ran);

    adding(QStringLiteral("Amostra durante a exclusão"))(store.context());
    EXPECT_FALSE(gate.save(failedText)) << "what a service left pending is taken back";
    EXPECT_FALSE(store.context().hasChanges());
    EXPECT_TRUE(reported.isEmpty()) << "a refusal is no failure of the store";

    ServiceWriteGate deletion(store.context(), *lease);
    EXPECT_EQ(deletion.refusal(), std::nullopt);
    EXPECT_EQ(deletion.write(failedText, adding(QStringLiteral("Registro da exclusão"))),
              std::nullopt);
    LocalAccountLifecycle::finishReset(*lease);
    EXPECT_EQ(storedTitles(), QStringList{QStringLiteral("Registro da exclusão")});

    // A lease of a reset that ended holds nothing in the next one.
    const auto earlier = *lease;
    lease = LocalAccountLifecycle::beginReset();
    ASSERT_TRUE(lease);
    EXPECT_EQ(ServiceWriteGate(store.context(), earlier).refusal(),
              LocalAccountLifecycle::resetInProgressMessage);
}

// run() keeps the window's meaning for a service: a failed save goes to the service's report
// under its text and the change stays pending for the automatic save.
TEST_F(ServiceWriteGateTest, AFailedRunIsReportedAndKeptForTheAutomaticSave)
{
    store.context().failNextSave(QStringLiteral("disco cheio"));
    EXPECT_FALSE(gate.run(failedText, adding(QStringLiteral("Aviso"))));
    EXPECT_EQ(reported, QStringList{failedText + QStringLiteral("disco cheio")});
    EXPECT_TRUE(store.context().hasChanges());
    ASSERT_TRUE(store.context().save().ok());
    EXPECT_EQ(storedTitles(), QStringList{QStringLiteral("Aviso")});
}
