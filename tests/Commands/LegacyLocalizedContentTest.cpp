/*
 * Runs LegacyLocalizedContent::migrate on records holding old unaccented or "(s)" texts and checks
 * which are rewritten, which stay, and how often the store is saved. The fixture builds the
 * records, and savesOfMigration saves them before migrating, so that the saves it counts belong to
 * the migration alone. Running it a second time must find nothing left to do and save nothing. The
 * last two tests arm a failing save and call migrate directly, because savesOfMigration expects
 * success.
 */
#include "Commands/Legacy/LegacyLocalizedContent.h"
#include "Commands/Legacy/LegacySampleWorkspace.h"
#include "Model/Activity/ActivityTrackingEvent.h"
#include "Model/Notices/AppNotification.h"
#include "Model/Rules/AttributionRule.h"
#include "Model/Rules/RuleAction.h"
#include "Model/Rules/RuleTrigger.h"
#include "Model/Tasks/TaskChecklistItem.h"
#include "Platform/Core/Result.h"
#include "TestRecords.h"
#include "TestStore.h"
#include "TestTime.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

const QDateTime legacySampleMade = TestSupport::utc(2025, 11, 3, 12);

// The sample workspace as an earlier version left it.
struct LegacySample {
    // The three projects are what identifies the sample: the tests below expect no rewrite at all
    // when one of them differs. The case labels call them project A, B and C, in this order.
    Project* horavist;
    Project* integrations;
    Project* privacy;
    IssueTask* planDay;
    IssueTask* reviewSuggestions;
    IssueTask* privacyRules;
    TaskChecklistItem* reviewCalendar;
    TaskChecklistItem* actionableEmails;
    TaskChecklistItem* sensitiveDomains;
};

// Each test gets a fresh store. The helpers insert into it without saving, so a test must save,
// directly or through savesOfMigration, before it can tell the migration's changes from its own.
class LegacyLocalizedContentTest : public ::testing::Test {
protected:
    Project* sampleProject(const QString& name, const QString& detail, const QString& url = {})
    {
        // The fields start from the defaults of TestRecords, and just the ones the tests here
        // compare or vary are replaced.
        Project::Fields fields = records.projectFields(name);
        fields.detail = detail;
        fields.repositoryURL = url;
        return records.project(fields);
    }
    IssueTask* sampleTask(Project* project, const QString& title, const QString& detail,
                          const QString& tags)
    {
        IssueTask::Fields fields = records.taskFields(title, project);
        fields.detail = detail;
        fields.tagsText = tags;
        return records.task(fields);
    }
    TaskChecklistItem* checklistItem(IssueTask* task, const QString& title)
    {
        return store.insert<TaskChecklistItem>(
            TaskChecklistItem::Fields{.title = title, .task = task});
    }
    // Builds the whole sample with its old spellings. These texts are the input the migration has
    // to recognise, so correcting an accent here would make the sample look edited by the user and
    // stop the rewrite.
    LegacySample legacySample()
    {
        LegacySample s{};
        // The first project alone carries a repository address. It is part of recognising the
        // sample, as the case that points it at another repository shows.
        s.horavist = sampleProject(QStringLiteral("Horavist"),
                                   QStringLiteral("Monitoramento local de foco e atribuicao"),
                                   LegacySampleWorkspace::horavistRepositoryURL);
        s.integrations =
            sampleProject(QStringLiteral("Integracoes"),
                          QStringLiteral("Email, calendario, Discord e WhatsApp Business"));
        s.privacy = sampleProject(QStringLiteral("Privacidade"),
                                  QStringLiteral("Permissoes, sanitizacao e controles locais"));
        // Neither this title nor the empty detail and tags need accents, yet the task must still
        // be found, because its checklist item does change.
        s.planDay = sampleTask(s.horavist, QStringLiteral("Planejar tarefas do dia"), {}, {});
        s.reviewSuggestions =
            sampleTask(s.integrations, QStringLiteral("Revisar sugestoes de Gmail e calendario"),
                       {}, QStringLiteral("integracoes"));
        s.privacyRules = sampleTask(
            s.privacy, QStringLiteral("Modelar regras de privacidade por dominio"),
            QStringLiteral("Definir bloqueio total, dominio apenas e caminho sanitizado."),
            QStringLiteral("privacidade, chrome"));
        s.reviewCalendar = checklistItem(s.planDay, QStringLiteral("Revisar calendario"));
        s.actionableEmails =
            checklistItem(s.reviewSuggestions, QStringLiteral("Separar emails acionaveis"));
        s.sensitiveDomains =
            checklistItem(s.privacyRules, QStringLiteral("Listar dominios sensiveis"));
        return s;
    }
    // Source is a plain ASCII key, so Latin-1 conversion is enough. Title and body come in as
    // QString because their accents would be garbled by fromLatin1 on UTF-8 text.
    AppNotification* notice(const char* source, const QString& title, const QString& body = {})
    {
        return store.insert<AppNotification>(AppNotification::Fields{
            title, body, QString::fromLatin1(source), legacySampleMade, false});
    }
    ActivityTrackingEvent* trackingEvent(const char* kind, const QString& detail)
    {
        return store.insert<ActivityTrackingEvent>(ActivityTrackingEvent::Fields{
            legacySampleMade, QString::fromLatin1(kind), detail, legacySampleMade});
    }
    // Saves what the test set up, then migrates, counting the saves of the migration.
    int savesOfMigration()
    {
        // Saving first leaves the context without pending changes, and the spy is created after
        // it, so this save is not counted. Without it, the migration would start with unsaved
        // records, a case that has its own test at the end.
        EXPECT_TRUE(store.context().save().ok());
        QSignalSpy saves(&store.context(), &Store::ModelContext::didSave);
        // A result of nullopt means no error to report. It says nothing about whether texts were
        // changed; the number of saves tells that.
        EXPECT_EQ(LegacyLocalizedContent::migrate(store.context()), std::nullopt);
        return int(saves.count());
    }

    TestSupport::TestStore store;
    TestSupport::TestRecords records{store, legacySampleMade};
};

} // namespace

TEST_F(LegacyLocalizedContentTest, theSampleWorkspaceGetsItsAccentsOnceAndSavesOnlyTheFirstTime)
{
    const LegacySample s = legacySample();
    // All projects, tasks and checklist items are rewritten in a single save, not one save for
    // each record.
    EXPECT_EQ(savesOfMigration(), 1);

    EXPECT_EQ(s.horavist->name(), QStringLiteral("Horavist"));
    EXPECT_EQ(s.horavist->detail(), QStringLiteral("Monitoramento local de foco e atribuição"));
    EXPECT_EQ(s.integrations->name(), QStringLiteral("Integrações"));
    EXPECT_EQ(s.integrations->detail(),
              QStringLiteral("E-mail, calendário, Discord e WhatsApp Business"));
    EXPECT_EQ(s.privacy->detail(), QStringLiteral("Permissões, sanitização e controles locais"));
    EXPECT_EQ(s.planDay->title(), QStringLiteral("Planejar tarefas do dia"));
    EXPECT_EQ(s.reviewSuggestions->title(),
              QStringLiteral("Revisar sugestões de Gmail e calendário"));
    EXPECT_EQ(s.reviewSuggestions->tagsText(), QStringLiteral("integrações"));
    EXPECT_EQ(s.privacyRules->title(), QStringLiteral("Modelar regras de privacidade por domínio"));
    EXPECT_EQ(s.privacyRules->detail(),
              QStringLiteral("Definir bloqueio total, domínio apenas e caminho sanitizado."));
    EXPECT_EQ(s.privacyRules->tagsText(), QStringLiteral("privacidade, chrome"));
    EXPECT_EQ(s.reviewCalendar->title(), QStringLiteral("Revisar calendário"));
    EXPECT_EQ(s.actionableEmails->title(), QStringLiteral("Separar e-mails acionáveis"));
    EXPECT_EQ(s.sensitiveDomains->title(), QStringLiteral("Listar domínios sensíveis"));

    // The rewritten texts no longer match the old ones, so a second run changes nothing and must
    // not save.
    EXPECT_EQ(savesOfMigration(), 0);
}

TEST_F(LegacyLocalizedContentTest, aSampleTheUserChangedIsLeftAlone)
{
    // Each case makes one edit to one project. The edit goes through a function because the sample
    // it applies to is built anew inside the loop.
    struct Case {
        const char* what;
        std::function<void(const LegacySample&)> change;
    };
    const std::vector<Case> cases = {
        {"project B renamed",
         [](const LegacySample& s) { s.integrations->setName(QStringLiteral("Conexões")); }},
        {"project A on another repository",
         [](const LegacySample& s) {
             s.horavist->setRepositoryURL(QStringLiteral("https://example.org/horavist"));
         }},
        {"project C with another detail",
         [](const LegacySample& s) { s.privacy->setDetail(QStringLiteral("Minhas regras")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const LegacySample s = legacySample();
        c.change(s);
        // The edit itself is saved by savesOfMigration before counting begins, so 0 means that the
        // migration wrote nothing.
        EXPECT_EQ(savesOfMigration(), 0);
        // One edited project protects the entire sample: projects the user never touched, their
        // tasks and their checklist items keep the old spelling too.
        EXPECT_EQ(s.horavist->detail(), QStringLiteral("Monitoramento local de foco e atribuicao"));
        EXPECT_EQ(s.reviewSuggestions->title(),
                  QStringLiteral("Revisar sugestoes de Gmail e calendario"));
        EXPECT_EQ(s.sensitiveDomains->title(), QStringLiteral("Listar dominios sensiveis"));
        // The store is shared by all cases, so the sample is removed and the removal saved before
        // the next one is built. Projects left over from an earlier case would otherwise sit
        // beside the new ones.
        for (Project* project : store.context().fetch<Project>())
            store.context().remove(project);
        for (IssueTask* task : store.context().fetch<IssueTask>())
            store.context().remove(task);
        ASSERT_TRUE(store.context().save().ok());
    }
}

TEST_F(LegacyLocalizedContentTest, sampleTasksAreFoundOnlyInTheirProjectAndAsTheyWereWritten)
{
    const LegacySample s = legacySample();
    // The same title outside project B, and B's task with its tags changed by the user.
    IssueTask* elsewhere =
        sampleTask(s.privacy, QStringLiteral("Revisar sugestoes de Gmail e calendario"), {},
                   QStringLiteral("integracoes"));
    // The tags belong to what a task is recognised by. With "email" in place of "integracoes" the
    // task counts as edited, although its title is still the old one.
    s.reviewSuggestions->setTagsText(QStringLiteral("email"));
    EXPECT_EQ(savesOfMigration(), 1);
    // Editing a task does not stop the rest: the projects are still recognised and renamed, and so
    // are the tasks that were left as written.
    EXPECT_EQ(s.integrations->name(), QStringLiteral("Integrações"));
    EXPECT_EQ(s.reviewSuggestions->title(),
              QStringLiteral("Revisar sugestoes de Gmail e calendario"));
    EXPECT_EQ(elsewhere->title(), QStringLiteral("Revisar sugestoes de Gmail e calendario"));
    // A checklist item is reached through its task, so an item with the old title stays as it is
    // when its task is not recognised.
    EXPECT_EQ(s.actionableEmails->title(), QStringLiteral("Separar emails acionaveis"));
    EXPECT_EQ(s.reviewCalendar->title(), QStringLiteral("Revisar calendário"));
}

TEST_F(LegacyLocalizedContentTest, learnedDomainRulesGetTheAccentedName)
{
    // This rule has the shape that gets renamed: one domain trigger whose value is the domain in
    // the name, and one action that assigns a project.
    auto* learned = store.insert<AttributionRule>(
        AttributionRule::Fields{.name = QStringLiteral("Aprendida: Dominio github.com")});
    store
        .insert<RuleTrigger>(RuleTrigger::Fields{.fieldRawValue = QStringLiteral("domain"),
                                                 .value = QStringLiteral("github.com")})
        ->setRule(learned);
    store.insert<RuleAction>(RuleAction::Fields{.project = records.project(QStringLiteral("P"))})
        ->setRule(learned);
    // The name has the same old prefix, but the rule has two triggers and no action. The prefix
    // alone must not be enough for a rename.
    auto* twoTriggers = store.insert<AttributionRule>(
        AttributionRule::Fields{.name = QStringLiteral("Aprendida: Dominio example.org")});
    for (int i = 0; i < 2; ++i)
        store
            .insert<RuleTrigger>(RuleTrigger::Fields{.fieldRawValue = QStringLiteral("domain"),
                                                     .value = QStringLiteral("example.org")})
            ->setRule(twoTriggers);

    EXPECT_EQ(savesOfMigration(), 1);
    EXPECT_EQ(learned->name(), QStringLiteral("Aprendida: Domínio github.com"));
    EXPECT_EQ(twoTriggers->name(), QStringLiteral("Aprendida: Dominio example.org"));
    EXPECT_EQ(savesOfMigration(), 0);
}

TEST_F(LegacyLocalizedContentTest, countedNoticesTakeTheSingularOrThePlural)
{
    // Source selects which texts are looked for, title and body are the stored input, and newTitle
    // and newBody are the expected result. Where old and new are equal, the notice must be left
    // alone.
    struct Case {
        const char* source;
        QString title;
        QString body;
        QString newTitle;
        QString newBody;
    };
    const QString plannerTitle = QStringLiteral("O Velmo organizou seu dia");
    // This body appears both under "calendar", where it is replaced, and under "planner", where it
    // must survive, which shows that the source decides and not the text.
    const QString oldCalendarBody =
        QStringLiteral("Reunioes viraram tarefas automaticamente (na Inbox) - revise e ajuste.");
    const std::vector<Case> cases = {
        {"calendar", QStringLiteral("Agenda criou 1 issue(s)"), oldCalendarBody,
         QStringLiteral("Reuniões e Eventos criou 1 tarefa"),
         QStringLiteral("Reuniões viraram tarefas automaticamente na Inbox — revise e ajuste.")},
        {"calendar",
         QStringLiteral("Agenda criou 3 issue(s)"),
         {},
         QStringLiteral("Reuniões e Eventos criou 3 tarefas"),
         {}},
        {"calendar",
         QStringLiteral("Agenda criou três issue(s)"),
         {},
         QStringLiteral("Agenda criou três issue(s)"),
         {}},
        {"calendar",
         QStringLiteral("Agenda criou  issue(s)"),
         {},
         QStringLiteral("Agenda criou  issue(s)"),
         {}},
        {"planner", QStringLiteral("Agenda criou 1 issue(s)"), oldCalendarBody,
         QStringLiteral("Agenda criou 1 issue(s)"), oldCalendarBody},
        {"planner", plannerTitle, QStringLiteral("2 tarefa(s) receberam horário"), plannerTitle,
         QStringLiteral("2 tarefas receberam horário")},
        {"planner", plannerTitle,
         QStringLiteral("1 tarefa(s) receberam horário, contornando reuniões e refeições."),
         plannerTitle,
         QStringLiteral("1 tarefa recebeu horário, contornando reuniões e refeições.")},
        {"planner", plannerTitle, QStringLiteral("Duas tarefa(s) receberam horário"), plannerTitle,
         QStringLiteral("Duas tarefa(s) receberam horário")},
        {"rule",
         QStringLiteral("Regras atribuíram 1 atividade(s)"),
         {},
         QStringLiteral("Regras atribuíram 1 atividade"),
         {}},
        // Stored decomposed: "i" followed by a combining acute accent.
        {"rule",
         QStringLiteral("Regras atribuíram 12 atividade(s)")
             .normalized(QString::NormalizationForm_D),
         {},
         QStringLiteral("Regras atribuíram 12 atividades"),
         {}},
        {"system",
         QStringLiteral("Regras atribuíram 1 atividade(s)"),
         {},
         QStringLiteral("Regras atribuíram 1 atividade(s)"),
         {}},
    };
    // The notices are kept in the order of the cases, so the index pairs each one with its
    // expected texts after the migration.
    std::vector<AppNotification*> notices;
    for (const Case& c : cases)
        notices.push_back(notice(c.source, c.title, c.body));
    // All cases are migrated together. Those with a word or nothing in place of the digits are
    // left as they were, while 1 takes the singular and 3 the plural; for the planner the verb
    // changes as well, from "receberam" to "recebeu".
    EXPECT_EQ(savesOfMigration(), 1);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].title.toStdString());
        // QString compares code units without normalising, so the title stored in decomposed form
        // passes only if the migration both recognises it and writes the composed spelling.
        EXPECT_EQ(notices[i]->title(), cases[i].newTitle);
        EXPECT_EQ(notices[i]->body(), cases[i].newBody);
    }
    EXPECT_EQ(savesOfMigration(), 0);
}

TEST_F(LegacyLocalizedContentTest, crashRecoveryEntriesCountTheirSegments)
{
    // Noun and participle both follow the count: 1 gives "segmento fechado" and 4 gives "segmentos
    // fechados".
    ActivityTrackingEvent* one = trackingEvent(
        "crashRecovery", QStringLiteral("1 segmento(s) fechado(s) no ultimo heartbeat"));
    ActivityTrackingEvent* four = trackingEvent(
        "crashRecovery", QStringLiteral("4 segmento(s) fechado(s) no ultimo heartbeat"));
    // Same text under another kind. Only the kind tells this entry from the one above, so it must
    // stay unchanged.
    ActivityTrackingEvent* idle =
        trackingEvent("idle", QStringLiteral("4 segmento(s) fechado(s) no ultimo heartbeat"));
    EXPECT_EQ(savesOfMigration(), 1);
    EXPECT_EQ(one->detail(), QStringLiteral("1 segmento fechado na última amostragem"));
    EXPECT_EQ(four->detail(), QStringLiteral("4 segmentos fechados na última amostragem"));
    EXPECT_EQ(idle->detail(), QStringLiteral("4 segmento(s) fechado(s) no ultimo heartbeat"));
    EXPECT_EQ(savesOfMigration(), 0);
}

TEST_F(LegacyLocalizedContentTest, aFailedSaveUndoesEveryRewriteAndSaysSo)
{
    const LegacySample s = legacySample();
    AppNotification* counted = notice("rule", QStringLiteral("Regras atribuíram 2 atividade(s)"));
    // Everything is saved before the failure is armed. The armed failure therefore hits the save
    // that follows the rewrite, not one that stores the setup.
    ASSERT_TRUE(store.context().save().ok());

    store.context().failNextSave(QStringLiteral("disco cheio"));
    EXPECT_EQ(LegacyLocalizedContent::migrate(store.context()),
              QStringLiteral("Não foi possível concluir a migração de textos locais: disco cheio"));
    // No pending change may remain, or a later save of something else would write the
    // half-reported migration. The old texts below confirm that the objects in memory went back as
    // well.
    EXPECT_FALSE(store.context().hasChanges());
    EXPECT_EQ(s.integrations->name(), QStringLiteral("Integracoes"));
    EXPECT_EQ(counted->title(), QStringLiteral("Regras atribuíram 2 atividade(s)"));

    // The failure was armed for one save only, so the same context can migrate now, and the
    // rollback left the old texts there to be recognised again.
    EXPECT_EQ(savesOfMigration(), 1) << "tried again at the next appearance";
    EXPECT_EQ(s.integrations->name(), QStringLiteral("Integrações"));
}

TEST_F(LegacyLocalizedContentTest, changesPendingBeforeTheRewriteAreNeverRolledBack)
{
    const LegacySample s = legacySample();
    ASSERT_TRUE(store.context().save().ok());
    // This task stays unsaved on purpose, so the migration starts with a change that is not its
    // own.
    IssueTask* unsaved = records.task(QStringLiteral("Ainda não salva"));

    store.context().failNextSave(QStringLiteral("disco cheio"));
    // The armed failure is spent on saving the pending task, before any text is rewritten. There
    // is nothing to undo then, so unlike in the test above no message is returned, and a rollback
    // here would lose the user's task.
    EXPECT_EQ(LegacyLocalizedContent::migrate(store.context()), std::nullopt);
    EXPECT_TRUE(store.context().hasChanges()) << "the pending task waits for the autosave";
    EXPECT_FALSE(unsaved->isDeleted());
    EXPECT_EQ(s.integrations->name(), QStringLiteral("Integracoes"));

    // The failure is used up, so this call stores the pending task and then does the rewrite,
    // leaving nothing unsaved.
    EXPECT_EQ(LegacyLocalizedContent::migrate(store.context()), std::nullopt);
    EXPECT_FALSE(store.context().hasChanges());
    EXPECT_EQ(s.integrations->name(), QStringLiteral("Integrações"));
    // The three tasks of the sample and the one that was pending.
    EXPECT_EQ(store.context().fetch<IssueTask>().size(), 4);
}
