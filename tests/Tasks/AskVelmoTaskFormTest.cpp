/*
 * Drives the capture form as a user would, with typed keys and mouse clicks, on top of its form
 * model. The language model is set as unavailable, so proposals come from the rules alone and
 * there is no reply to wait for. Typed text goes to the form model, the form then shows the
 * proposal and enables the add button, and a recording creator collects what is sent. The other
 * tests look at the widget itself: label colours, contrast in both appearances and the height of
 * the sentence field. Two of them also save renders.
 */
#include "Tasks/Widgets/AskVelmoTaskForm.h"
#include "Assistant/VelmoSkillControl.h"
#include "ContrastProbe.h"
#include "DesignSystem/Controls/StyledButton.h"
#include "DesignSystem/Theme/AppPalette.h"
#include "DesignSystem/Tokens/SystemColor.h"
#include "Model/Projects/Project.h"
#include "Platform/Core/Clock.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Platform/LanguageModel/ScriptedLanguageModel.h"
#include "RecordingTaskCreator.h"
#include "Tasks/Capture/AskVelmoTaskFormModel.h"
#include "Tasks/Widgets/CaptureSentenceField.h"
#include "TestStore.h"

#include "ScreenRenders.h"
#include "TestTime.h"
#include <QDir>
#include <QLabel>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

using DesignSystem::ColorScheme;

using TestSupport::saoPaulo;

namespace {

// A fixed present keeps words such as sexta on the same date in each run, so saved renders don't
// change with the calendar.
const QDateTime formNow(QDate(2026, 3, 10), QTime(9, 0), saoPaulo);

// The form over a store with one project, the on-device model unavailable.
class AskVelmoTaskFormTest : public ::testing::Test {
protected:
    AskVelmoTaskFormTest()
    {
        project = store.insert<Project>();
        project->setName(QStringLiteral("Onboarding"));
        model.setAvailability(Platform::LanguageModelAvailability::unavailable(
            Platform::LanguageModelUnavailableReason::frameworkUnavailable));
    }

    // The widget works on the object returned here, so tests declare it before the form, which is
    // then destroyed first.
    std::unique_ptr<AskVelmoTaskFormModel> makeLogic()
    {
        auto logic = std::make_unique<AskVelmoTaskFormModel>(
            CaptureProjectOption::of({project}), creator, [this] { ++cancels; },
            AskVelmoTaskFormModel::Services{skills, model, formClock, saoPaulo});
        logic->start();
        return logic;
    }

    // Pending layout and update events are handled first, so that the picture shows the state the
    // test has just set up.
    static void saveRender(QWidget& widget, const QString& name)
    {
        QCoreApplication::processEvents();
        TestSupport::saveScreenRender(widget, name + QStringLiteral(".png"));
    }

    TestSupport::TestStore store;
    Project* project = nullptr;
    std::unique_ptr<Platform::UserDefaults> defaults = Platform::UserDefaults::makeInMemory();
    Platform::ScriptedLanguageModel model;
    Assistant::VelmoSkillControl skills{*defaults, [] { return false; }};
    const Platform::ManualClock formClock{formNow};
    TestSupport::RecordingTaskCreator creator;
    const QList<TaskDraft>& added = creator.drafts;
    int cancels = 0;
};

} // namespace

TEST_F(AskVelmoTaskFormTest, TypingShowsTheProposalAndAddSendsIt)
{
    const auto logic = makeLogic();
    AskVelmoTaskForm form(*logic);
    form.resize(560, 520);
    form.show();

    // Asks whether the child would show along with the form, so the answer depends on the form's
    // own hiding and showing and not on the state of the window.
    EXPECT_TRUE(form.hint()->isVisibleTo(&form));
    EXPECT_FALSE(form.preview()->isVisibleTo(&form));
    EXPECT_FALSE(form.addButton()->isEnabled());
    EXPECT_EQ(form.addButton()->accessibleDescription(), AskVelmoTaskFormModel::addDisabledReason);

    // Keys arrive one at a time, so the proposal is worked out again as the sentence grows; the
    // checks below see the last state. The two preview rows are the tag and the estimate.
    QTest::keyClicks(form.textField(),
                     QStringLiteral("revisar PR sexta 15h #backend @Onboarding ~2h"));
    EXPECT_TRUE(form.preview()->isVisibleTo(&form));
    EXPECT_TRUE(form.addButton()->isEnabled());
    EXPECT_EQ(logic->parsed().title, "revisar PR");
    EXPECT_EQ(logic->readOnlyPreviewRows().size(), 2);

    QTest::mouseClick(form.addButton(), Qt::LeftButton);
    ASSERT_EQ(added.size(), 1);
    EXPECT_EQ(added.first().projectID, project->stableID());
    // The first add didn't clear the field, so Return sends the same sentence a second time.
    QTest::keyClick(form.textField(), Qt::Key_Return);
    EXPECT_EQ(added.size(), 2) << "Return adds too";
    EXPECT_EQ(form.textField()->text(), logic->text()) << "Return breaks no line";
    QTest::mouseClick(form.backButton(), Qt::LeftButton);
    EXPECT_EQ(cancels, 1);
}

TEST_F(AskVelmoTaskFormTest, TheConventionsHintIsInTheSecondaryStyleInBothAppearances)
{
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        const bool dark = scheme == ColorScheme::dark;
        SCOPED_TRACE(dark ? "dark" : "light");
        // A new model and form for each appearance, so the dark pass starts empty again and the
        // hint is there to be checked.
        const auto logic = makeLogic();
        AskVelmoTaskForm form(*logic);
        form.setPalette(DesignSystem::appPalette(scheme));
        // Makes the form paint its own background from the palette, so the render shows the labels
        // on the colour that belongs to the scheme.
        form.setAutoFillBackground(true);
        form.resize(560, 360);
        form.show();

        // Rendering paints the labels, which is when they take their colour.
        saveRender(form, dark ? QStringLiteral("capture-form-empty-dark")
                              : QStringLiteral("capture-form-empty-light"));
        const QList<QLabel*> labels = form.hint()->findChildren<QLabel*>();
        ASSERT_EQ(labels.size(), 2);
        EXPECT_EQ(labels[0]->text(), QStringLiteral("Convenções"));
        for (const QLabel* label : labels) {
            SCOPED_TRACE(label->text().toStdString());
            EXPECT_EQ(label->palette().color(QPalette::WindowText),
                      DesignSystem::SystemColor::secondaryLabel().resolve(scheme));
        }

        // Typed only after the hint has been checked, since text brings up the proposal.
        QTest::keyClicks(form.textField(),
                         QStringLiteral("revisar PR sexta 15h #backend @Onboarding ~2h"));
        saveRender(form, dark ? QStringLiteral("capture-form-filled-dark")
                              : QStringLiteral("capture-form-filled-light"));
    }
}

TEST_F(AskVelmoTaskFormTest, TextsAndCheckBoxesOfTheProposalMeetTheMinimumContrast)
{
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        SCOPED_TRACE(scheme == ColorScheme::dark ? "dark" : "light");
        const auto logic = makeLogic();
        AskVelmoTaskForm form(*logic);
        form.setPalette(DesignSystem::appPalette(scheme));
        form.setAutoFillBackground(true);
        form.resize(560, 520);
        form.show();
        // The day and the time switch on the schedule, so there are more controls for the walk to
        // check than in an empty form.
        QTest::keyClicks(form.textField(), QStringLiteral("revisar PR sexta 15h #backend"));
        QCoreApplication::processEvents();
        const TestSupport::ContrastWalk walk = TestSupport::lowContrast(&form);
        // Without this check a walk that met no check boxes would have no findings either and
        // would pass.
        EXPECT_GT(walk.checkBoxes, 0);
        EXPECT_TRUE(walk.findings.isEmpty()) << walk.findings.join(QLatin1Char('\n')).toStdString();
    }
}

TEST_F(AskVelmoTaskFormTest, TheSentenceFieldGrowsFromTwoToFourLinesThenScrolls)
{
    const QString sentence =
        QStringLiteral("revisar o contrato de aluguel com a imobiliária antes da reunião ");
    struct Case {
        const char* name;
        int sentences;
        int lines;
        bool scrolls;
    };
    // The middle number is the lines shown, held between 2 and 4: no text still gives two, and
    // twelve sentences give four and a scroll bar.
    const Case cases[] = {
        {"empty", 0, 2, false},          {"one short sentence", 1, 2, false},
        {"three lines", 3, 3, false},    {"four lines", 4, 4, false},
        {"a long capture", 12, 4, true},
    };
    const auto logic = makeLogic();
    AskVelmoTaskForm form(*logic);
    form.resize(560, 520);
    form.show();
    CaptureSentenceField* field = form.textField();
    const int lineSpacing = field->fontMetrics().lineSpacing();
    // Each sentence fills a line of this width and a bit, so n sentences wrap to n lines.
    field->setFixedWidth(field->fontMetrics().horizontalAdvance(sentence) + 60);
    // Taken while the field is empty and used as the base for the rest. Three lines must be one
    // line spacing taller than this and four lines two.
    const int twoLines = field->height();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each sentence ends in a space for joining; trimming removes the last one so that it
        // can't affect the wrapping.
        field->setText(sentence.repeated(c.sentences).trimmed());
        QCoreApplication::processEvents();
        EXPECT_EQ(field->visibleLines(), c.lines);
        // The exact check below is relative to the empty field. This one makes sure that the
        // height is enough for the lines in the first place.
        EXPECT_GE(field->height(), c.lines * lineSpacing);
        EXPECT_EQ(field->height(), twoLines + (c.lines - 2) * lineSpacing) << "a line at a time";
        // Lines the field is tall enough for never scroll.
        EXPECT_EQ(field->verticalScrollBar()->maximum() > 0, c.scrolls);
    }
    // The last case left a text longer than the field, so moving to its end makes the render show
    // the scrolled state.
    field->moveCursor(QTextCursor::End);
    saveRender(form, QStringLiteral("capture-form-long-sentence"));
}
