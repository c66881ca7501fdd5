/*
 * Drives two settings sections, the skill switches and the local model diagnostics, and checks the
 * texts, buttons and signals they offer. The skill section works over a real control with a
 * scripted model, so a run started on the control shows up in the section's rows and can be
 * cancelled from there. The diagnostics section works over a model whose availability and test
 * generation come from lambdas, so the test decides what is reported and a started generation
 * stays open.
 */
#include "Assistant/AILocalDiagnosticsSectionModel.h"
#include "Assistant/VelmoSkillSettingsSectionModel.h"
#include "Platform/LanguageModel/LanguageModelSession.h"
#include "SkillOutcomeTable.h"

#include <QPromise>
#include <QSignalSpy>

using namespace Assistant;
using namespace Platform;
using Status = AILocalAvailability::Status;
using TestSupport::SkillHarness;

namespace {

using Outcome = Result<void, std::error_code>;

// Diagnostics whose availability the test sets and whose generation never ends by itself.
struct Diagnostics {
    // Stands before the model because the model's lambdas read it through this: members are built
    // in declaration order and destroyed in reverse. The captured pointer also means a copied or
    // moved Diagnostics would have lambdas that still look at the old object.
    AILocalAvailability availability{Status::available, true};
    // Kept here so that the generation stays open: destroying a QPromise that was started but not
    // finished cancels its future, and the test run would then end by itself.
    std::shared_ptr<QPromise<Outcome>> generation;
    AILocalDiagnosticsModel model{[this] { return availability; },
                                  [this](CancellationToken) {
                                      // A new promise for each generation, as a QPromise can't be
                                      // started over. Nothing calls finish() on it, so a test in
                                      // flight ends only when it is cancelled.
                                      generation = std::make_shared<QPromise<Outcome>>();
                                      generation->start();
                                      return generation->future();
                                  },
                                  [](CancellationToken) { return QFuture<void>(); }};
};

} // namespace

TEST(VelmoSkillSettingsSectionModel, AFreshInstallationListsEverySkillOn)
{
    // Availability may change only the status line. With nothing stored for a skill, its switch
    // counts as on in both passes.
    for (const bool available : {true, false}) {
        SCOPED_TRACE(available);
        SkillHarness harness;
        harness.model.setAvailability(
            available ? LanguageModelAvailability::available()
                      : LanguageModelAvailability::unavailable(
                            LanguageModelUnavailableReason::frameworkUnavailable));
        const VelmoSkillSettingsSectionModel section(harness.control);
        const auto rows = section.rows();
        // An ASSERT, because the loop below reads allVelmoSkills at each row's index and must not
        // run past its end.
        ASSERT_EQ(rows.size(), qsizetype(allVelmoSkills.size()));
        for (qsizetype i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows.at(i).skill, allVelmoSkills.at(size_t(i)));
            EXPECT_TRUE(rows.at(i).isOn);
            EXPECT_FALSE(rows.at(i).showsCancel);
            EXPECT_EQ(rows.at(i).statusLine,
                      available ? QStringLiteral("Pronta para uso")
                                : QStringLiteral("Indisponível neste computador agora"));
        }
        // The loop compares rows with the skill list alone, so these two titles pin which skills
        // stand at the ends.
        EXPECT_EQ(rows.front().title, QStringLiteral("Captura de tarefa"));
        EXPECT_EQ(rows.back().title, QStringLiteral("Visão geral de Próximas"));
    }
}

// The control already exists when the model becomes unavailable and nobody tells it. The row can
// be right only if the availability is asked for again for the section.
TEST(VelmoSkillSettingsSectionModel, OpeningChecksTheAvailabilityAgain)
{
    SkillHarness harness;
    harness.model.setAvailability(
        LanguageModelAvailability::unavailable(LanguageModelUnavailableReason::modelNotReady));
    const VelmoSkillSettingsSectionModel section(harness.control);
    EXPECT_EQ(section.row(VelmoSkill::capture).statusLine,
              QStringLiteral("Indisponível neste computador agora"));
}

TEST(VelmoSkillSettingsSectionModel, SwitchesRunsAndCancelShowAtOnce)
{
    SkillHarness harness;
    VelmoSkillSettingsSectionModel section(harness.control);
    QSignalSpy changes(&section, &VelmoSkillSettingsSectionModel::changed);

    section.setEnabled(VelmoSkill::inboxDigest, false);
    EXPECT_EQ(section.row(VelmoSkill::inboxDigest).statusLine, QStringLiteral("Desligada"));
    EXPECT_FALSE(section.row(VelmoSkill::inboxDigest).isOn);
    // The switch is written to the store under the skill's own key, so the choice isn't held by
    // the section alone.
    EXPECT_EQ(harness.defaults->boolValue(key(VelmoSkill::inboxDigest)), false);
    section.setEnabled(VelmoSkill::inboxDigest, true);
    EXPECT_EQ(section.row(VelmoSkill::inboxDigest).statusLine, QStringLiteral("Pronta para uso"));
    EXPECT_GT(changes.count(), 0);

    // The model has no reply queued, so this operation stays open until its token is cancelled.
    // Passing the token on to the session is what lets the cancel below reach the request.
    const VelmoSkillOperation<QString> waits = [&](CancellationToken token) {
        return LanguageModelSession(harness.model, QStringLiteral("x"))
            .respond(QStringLiteral("y"), GenerationOptions{}, std::move(token))
            .then([](const Result<QString, LanguageModelError>&) {
                return VelmoSkillResult<QString>(std::nullopt);
            });
    };
    // Run without a time limit, so that the cancel alone can end it and a slow machine can't turn
    // the outcome into a timeout.
    const auto run = harness.control.run<QString>(VelmoSkill::taskComments, std::nullopt,
                                                  TestSupport::noLimit, waits);
    // Read straight after run() returns, with no wait between: the running state has to be set
    // before the call comes back.
    EXPECT_EQ(section.row(VelmoSkill::taskComments).statusLine, QStringLiteral("Executando"));
    EXPECT_TRUE(section.row(VelmoSkill::taskComments).showsCancel);
    section.cancel(VelmoSkill::taskComments);
    ASSERT_TRUE(TestSupport::waitUntilFinished(run));
    EXPECT_EQ(run.result(), std::nullopt);
    EXPECT_EQ(section.row(VelmoSkill::taskComments).statusLine,
              QStringLiteral("Cancelada; resultado descartado"));
    EXPECT_FALSE(section.row(VelmoSkill::taskComments).showsCancel);
}

TEST(AILocalDiagnosticsSectionModel, WhatTheSectionShowsForEachAvailability)
{
    // An empty testReason stands for an enabled test button; otherwise it is the exact reason
    // shown on the disabled one.
    struct Case {
        const char* name;
        AILocalAvailability availability;
        QString status;
        QString language;
        std::optional<QString> testReason;
    };
    // Shared by two cases: support that is unknown (nullopt) and support that is denied (false)
    // block the test with the same words, and only the language line tells them apart.
    const QString notConfirmed =
        QStringLiteral("O sistema não confirmou suporte a Português do Brasil para este teste.");
    const QString enableIntelligence =
        QStringLiteral("Habilite o modelo local do sistema e depois atualize este diagnóstico.");
    const std::vector<Case> cases = {
        {"usable",
         {Status::available, true},
         QStringLiteral("Disponível"),
         QStringLiteral("Português do Brasil · compatível"),
         std::nullopt},
        {"Portuguese unconfirmed",
         {Status::available, std::nullopt},
         QStringLiteral("Disponível"),
         QStringLiteral("Português do Brasil · não verificado"),
         notConfirmed},
        {"no Portuguese",
         {Status::available, false},
         QStringLiteral("Disponível"),
         QStringLiteral("Português do Brasil · não compatível"),
         notConfirmed},
        {"intelligence off",
         {Status::intelligenceNotEnabled, std::nullopt},
         QStringLiteral("Modelo local não habilitado"),
         QStringLiteral("Português do Brasil · não verificado"),
         enableIntelligence},
        {"this build",
         {Status::frameworkUnavailable, std::nullopt},
         QStringLiteral("Framework indisponível neste build"),
         QStringLiteral("Português do Brasil · não verificado"),
         QStringLiteral("Este build não inclui suporte a um modelo local.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Diagnostics diagnostics;
        diagnostics.availability = c.availability;
        // The field was changed after the model was built, so the model has to read it again
        // before the section shows it.
        diagnostics.model.refreshAvailability();
        const AILocalDiagnosticsSectionModel section(diagnostics.model);
        EXPECT_EQ(section.statusValue(), c.status);
        EXPECT_EQ(section.languageValue(), c.language);
        EXPECT_EQ(section.testButton().isEnabled, !c.testReason);
        EXPECT_EQ(section.testButton().disabledReason, c.testReason);
        // An available model gets the fixed sentence even when the language blocks the test. In
        // the other states the detail repeats the reason given on the test button.
        if (c.availability.status == Status::available)
            EXPECT_EQ(section.detail(),
                      QStringLiteral("O sistema informa que o modelo local está disponível."));
        else
            EXPECT_EQ(section.detail(), c.testReason);
        EXPECT_TRUE(section.refreshButton().isEnabled);
        EXPECT_EQ(section.message(), QStringLiteral("Nenhum teste executado nesta sessão."));
    }
}

TEST(AILocalDiagnosticsSectionModel, ATestInFlightLocksRefreshAndCanBeCancelled)
{
    Diagnostics diagnostics;
    AILocalDiagnosticsSectionModel section(diagnostics.model);
    QSignalSpy spoken(&section, &AILocalDiagnosticsSectionModel::announcement);
    section.startTest();
    EXPECT_TRUE(section.isRunning());
    EXPECT_FALSE(section.refreshButton().isEnabled);
    EXPECT_EQ(section.refreshButton().disabledReason,
              QStringLiteral("Aguarde ou cancele o teste em andamento."));
    EXPECT_EQ(spoken.count(), 0) << "starting is not announced";
    section.cancelTest();
    // The promise behind the generation is still unfinished here, so the section must stop showing
    // a run at the cancel itself and not wait for the generation to end.
    EXPECT_FALSE(section.isRunning());
    EXPECT_EQ(section.message(), QStringLiteral("Teste cancelado. Nenhuma resposta foi mantida."));
    ASSERT_EQ(spoken.count(), 1);
    // The outer front() is the first recorded signal, the inner one its first argument: what is
    // spoken is the message on screen.
    EXPECT_EQ(spoken.front().front().toString(), section.message());

    // The same start and cancel as above, now with the section inactive; the count stays at the
    // one announcement already made.
    section.setSectionActive(false);
    section.startTest();
    section.cancelTest();
    EXPECT_EQ(spoken.count(), 1) << "nothing is said while the section is not shown";
}

TEST(AILocalDiagnosticsSectionModel, AChangedAvailabilityIsReported)
{
    Diagnostics diagnostics;
    AILocalDiagnosticsSectionModel section(diagnostics.model);
    QSignalSpy availability(&section, &AILocalDiagnosticsSectionModel::availabilityChanged);
    // A refresh that finds the same availability emits nothing, so a listener hears of real
    // changes only.
    section.refresh();
    EXPECT_EQ(availability.count(), 0);
    diagnostics.availability = {Status::modelNotReady, std::nullopt};
    section.refresh();
    EXPECT_EQ(availability.count(), 1);
    EXPECT_EQ(section.statusValue(), QStringLiteral("Modelo ainda não pronto"));
}
