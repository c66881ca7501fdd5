#include "Assistant/VelmoSkillControl.h"
#include "DesignSystem/Controls/StyledButton.h"
#include "DesignSystem/Fields/AppTaskTextField.h"
#include "Model/Projects/Project.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Platform/LanguageModel/ScriptedLanguageModel.h"
#include "Tasks/Capture/AskVelmoTaskForm.h"
#include "Tasks/Capture/AskVelmoTaskFormModel.h"
#include "TestStore.h"

#include <QDir>
#include <QTest>
#include <gtest/gtest.h>

TEST(AskVelmoTaskForm, TypingShowsTheProposalAndAddSendsIt)
{
    TestSupport::TestStore store;
    auto* project = store.insert<Project>();
    project->setName(QStringLiteral("Onboarding"));
    auto defaults = Platform::UserDefaults::makeInMemory();
    Platform::ScriptedLanguageModel model;
    model.setAvailability(Platform::LanguageModelAvailability::unavailable(
        Platform::LanguageModelUnavailableReason::frameworkUnavailable));
    Assistant::VelmoSkillControl skills(*defaults, [] { return false; });
    QList<NLTaskParsing::ParsedTask> added;
    int cancels = 0;
    const QTimeZone zone("America/Sao_Paulo");
    const QDateTime now(QDate(2026, 3, 10), QTime(9, 0), zone);
    AskVelmoTaskFormModel logic({project}, [&](const auto& task) { added << task; }, [&] { ++cancels; },
                                {skills, model, [now] { return now; }, zone});
    AskVelmoTaskForm form(logic);
    form.resize(560, 520);
    logic.start();
    form.show();

    EXPECT_TRUE(form.hint()->isVisibleTo(&form));
    EXPECT_FALSE(form.preview()->isVisibleTo(&form));
    EXPECT_FALSE(form.addButton()->isEnabled());
    EXPECT_EQ(form.addButton()->accessibleDescription(), AskVelmoTaskFormModel::addDisabledReason);

    QTest::keyClicks(form.textField(), QStringLiteral("revisar PR sexta 15h #backend @Onboarding ~2h"));
    EXPECT_TRUE(form.preview()->isVisibleTo(&form));
    EXPECT_TRUE(form.addButton()->isEnabled());
    EXPECT_EQ(logic.parsed().title, "revisar PR");
    EXPECT_EQ(logic.readOnlyPreviewRows().size(), 2);

    // A picture of the filled form, for a reviewer to look at.
    QCoreApplication::processEvents();
    const QString folder = QDir::current().filePath(QStringLiteral("capture-form"));
    QDir().mkpath(folder);
    EXPECT_TRUE(form.grab().save(folder + QStringLiteral("/filled.png")));

    QTest::mouseClick(form.addButton(), Qt::LeftButton);
    ASSERT_EQ(added.size(), 1);
    EXPECT_EQ(added.first().projectStableID, project->stableID());
    QTest::keyClick(form.textField(), Qt::Key_Return);
    EXPECT_EQ(added.size(), 2) << "Return adds too";
    QTest::mouseClick(form.backButton(), Qt::LeftButton);
    EXPECT_EQ(cancels, 1);
}
