/*
 * Checks the texts a rule suggestion builds from its public fields: the identifier, the name, the
 * target and the evidence, first with nothing linked and then with a task, a project and samples.
 * A second test fixes the label of each rule field.
 */
#include "Model/Rules/AttributionRuleSuggestion.h"
#include "TestRecords.h"
#include "TestStore.h"
#include "TestTime.h"

#include <gtest/gtest.h>

TEST(AttributionRuleSuggestion, DescribesItsMatchTargetAndEvidence)
{
    TestSupport::TestStore store;
    TestSupport::TestRecords records(store, TestSupport::utc(2026, 3, 4, 12));
    Project* project = records.project(QStringLiteral("Horavist"));
    IssueTask* task = records.task(QStringLiteral("Revisar PRs"), project);

    AttributionRuleSuggestion suggestion;
    suggestion.field = AttributionRuleField::domain;
    suggestion.matchText = QStringLiteral("GitHub.com");
    // The identifier joins field, match text, task and project with bars, and missing parts stay
    // empty. The match text is lowercased here, so spellings that differ only in case share an
    // identifier; the name keeps the case as given.
    EXPECT_EQ(suggestion.id(), "domain|github.com||");
    EXPECT_EQ(suggestion.name(), "Aprendida: Domínio GitHub.com");
    EXPECT_EQ(suggestion.targetDescription(), "Sem tarefa / Sem projeto");
    EXPECT_EQ(suggestion.evidenceDescription(), "Sem amostras de contexto");

    suggestion.task = task;
    suggestion.project = project;
    // Three samples go in and two come out: the description joins the first two and drops the
    // rest.
    suggestion.evidenceSamples = {QStringLiteral("github.com - PR 1"), QStringLiteral("github.com"),
                                  QStringLiteral("terceira")};
    EXPECT_EQ(suggestion.id(), "domain|github.com|" + task->stableID() + "|" + project->stableID());
    EXPECT_EQ(suggestion.targetDescription(), "Revisar PRs / Horavist");
    EXPECT_EQ(suggestion.evidenceDescription(), "github.com - PR 1 | github.com");
}

TEST(AttributionRuleSuggestion, NamesEveryFieldByItsLabel)
{
    using F = AttributionRuleField;
    // The table is written by hand, so a field added to the enum needs a row here to be checked.
    const std::pair<F, const char*> labels[] = {
        {F::appName, "App"},
        {F::bundleID, "Identificador do app"},
        {F::windowTitle, "Título da janela"},
        {F::domain, "Domínio"},
        {F::path, "Caminho/URL"},
        {F::browserProfile, "Perfil do navegador"},
        {F::timeWindow, "Horário"},
        {F::duration, "Duração (min)"},
    };
    for (const auto& [field, label] : labels)
        EXPECT_EQ(attributionRuleFieldLabel(field), QString::fromUtf8(label));
}
