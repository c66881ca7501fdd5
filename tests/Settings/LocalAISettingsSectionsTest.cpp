/*
 * Shows the two local AI sections of the settings page, the skill switches and the diagnostics
 * test, in one frame over a scripted language model. Both sections depend on the same model: the
 * skills through a control that asks whether it is available, the diagnostics through a model
 * object of their own. One test makes the model unavailable before the sections are built; the
 * other keeps a skill and a diagnostic run open, checks the cancel buttons and then cancels both.
 */
#include "Assistant/AILocalDiagnosticsModel.h"
#include "Assistant/VelmoSkillControl.h"
#include "ContrastProbe.h"
#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Theme/AppPalette.h"
#include "Platform/Core/Clock.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Platform/LanguageModel/LanguageModelSession.h"
#include "Platform/LanguageModel/ScriptedLanguageModel.h"
#include "ScriptedSettingsHost.h"
#include "Settings/SettingsPageModel.h"
#include "Settings/Widgets/AILocalDiagnosticsSection.h"
#include "Settings/Widgets/VelmoSkillSettingsSection.h"
#include "TestRecords.h"
#include "TestTime.h"
#include "TestWait.h"

#include "ScreenRenders.h"
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QScrollArea>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace Assistant;
using namespace Platform;
using DesignSystem::ColorScheme;

namespace {

// The order of the members matters. The page is built from the host, files, defaults and clock
// above it, and the control's callback uses the language model declared before it. The frame comes
// after all of these and so is destroyed first, taking the two sections with it.
class LocalAISettingsSectionsTest : public ::testing::Test {
protected:
    void show()
    {
        frame = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(frame.get());
        layout->setContentsMargins(20, 20, 20, 20);
        layout->setSpacing(20);
        // Created without a parent; adding them to the layout makes them children of the frame,
        // which then deletes them. The raw pointers are for access and do not own anything.
        skills = new VelmoSkillSettingsSection(page, control);
        diagnostics =
            new AILocalDiagnosticsSection(page, std::make_unique<AILocalDiagnosticsModel>(model));
        layout->addWidget(skills);
        layout->addWidget(diagnostics);
        layout->addStretch(1);
        frame->resize(720, 1400);
        frame->show();
        QCoreApplication::processEvents();
    }
    void save(const QString& name)
    {
        // Renders at the frame's own width, 720 as set in show, in place of the default widths.
        TestSupport::renderScreens(*frame, QStringLiteral("local-ai-sections-") + name,
                                   {.beforeGrab =
                                        [](const auto&) {
                                            for (int turn = 0; turn < 8; ++turn)
                                                QCoreApplication::processEvents();
                                        },
                                    .widths = {frame->width()}});
    }

    TestSupport::TestStore store;
    TestSupport::TestRecords records{store, TestSupport::utc(2026, 3, 2, 12, 0)};
    ScriptedSettingsHost host{store, records.settings()};
    ScriptedFiles files;
    std::unique_ptr<UserDefaults> defaults = UserDefaults::makeInMemory();
    ManualClock clock{TestSupport::utc(2026, 3, 3, 8, 15)};
    SettingsPageModel page{host, files, *defaults, clock};
    ScriptedLanguageModel model;
    // Availability is asked for through a callback and not copied in, so a change made after the
    // fixture is built still reaches the control.
    VelmoSkillControl control{*defaults, [this] { return model.isAvailable(); }};
    std::unique_ptr<QWidget> frame;
    VelmoSkillSettingsSection* skills = nullptr;
    AILocalDiagnosticsSection* diagnostics = nullptr;
};

} // namespace

TEST_F(LocalAISettingsSectionsTest, WithoutAModelEverySkillAndTheTestReadUnavailable)
{
    // Set before show, so the sections already find the model unavailable when they are built.
    model.setAvailability(LanguageModelAvailability::unavailable(
        LanguageModelUnavailableReason::frameworkUnavailable));
    show();
    for (const VelmoSkill skill : allVelmoSkills) {
        // The switch shows what the user chose and the label what is possible now, so a skill
        // stays switched on while it reads as unavailable.
        EXPECT_TRUE(skills->switchFor(skill)->isChecked());
        EXPECT_EQ(skills->statusFor(skill)->text(),
                  QStringLiteral("Indisponível neste computador agora"));
        EXPECT_FALSE(skills->cancelFor(skill)->isVisibleTo(frame.get()));
    }
    EXPECT_FALSE(diagnostics->testButton()->isEnabled());
    EXPECT_EQ(diagnostics->resultLabel()->text(),
              QStringLiteral("Nenhum teste executado nesta sessão."));
    EXPECT_EQ(diagnostics->resultLabel()->objectName(),
              QStringLiteral("ai-local-diagnostic-result"));
    save(QStringLiteral("unavailable"));
}

TEST_F(LocalAISettingsSectionsTest, RunsShowTheirCancelButtonsAndSwitchesActAtOnce)
{
    show();
    // Switches start on, so one click turns this skill off, and the choice must be in the defaults
    // at once without a separate save.
    skills->switchFor(VelmoSkill::meetingTask)->click();
    EXPECT_EQ(skills->statusFor(VelmoSkill::meetingTask)->text(), QStringLiteral("Desligada"));
    EXPECT_EQ(defaults->boolValue(key(VelmoSkill::meetingTask)), false);

    // The operation asks the model and waits; no reply is scripted in this test, so it stays open
    // until its token is cancelled. Whatever comes back is dropped and the result is empty.
    const VelmoSkillOperation<QString> waits = [this](CancellationToken token) {
        return LanguageModelSession(model, QStringLiteral("x"))
            .respond(QStringLiteral("y"), GenerationOptions{}, std::move(token))
            .then([](const Result<QString, LanguageModelError>&) {
                return VelmoSkillResult<QString>(std::nullopt);
            });
    };
    const auto run =
        control.run<QString>(VelmoSkill::inboxDigest, std::nullopt, TestSupport::noLimit, waits);
    // Starts the second run while the skill is still waiting, so the screen has to show both as
    // running and each with its own cancel button.
    diagnostics->testButton()->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(skills->statusFor(VelmoSkill::inboxDigest)->text(), QStringLiteral("Executando"));
    EXPECT_TRUE(skills->cancelFor(VelmoSkill::inboxDigest)->isVisibleTo(frame.get()));
    EXPECT_TRUE(diagnostics->cancelButton()->isVisibleTo(frame.get()));
    // The cancel button stands in for the test button during a run, so a second test cannot be
    // started over the first.
    EXPECT_FALSE(diagnostics->testButton()->isVisibleTo(frame.get()));
    EXPECT_FALSE(diagnostics->refreshButton()->isEnabled());
    save(QStringLiteral("running"));

    skills->cancelFor(VelmoSkill::inboxDigest)->click();
    diagnostics->cancelButton()->click();
    // Cancelling takes effect through the run's future, so the labels are read after it has
    // finished; sooner, the skill could still read as running.
    ASSERT_TRUE(TestSupport::waitUntilFinished(run));
    EXPECT_EQ(skills->statusFor(VelmoSkill::inboxDigest)->text(),
              QStringLiteral("Cancelada; resultado descartado"));
    EXPECT_EQ(diagnostics->resultLabel()->text(),
              QStringLiteral("Teste cancelado. Nenhuma resposta foi mantida."));
    EXPECT_TRUE(diagnostics->testButton()->isVisibleTo(frame.get()));
}
