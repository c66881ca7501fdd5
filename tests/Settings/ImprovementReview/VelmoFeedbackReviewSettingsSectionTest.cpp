/*
 * Drives the feedback review section through its real widgets, with a real capture service and a
 * queue file in a temporary folder. A test first seeds the queue if it needs ideas, then builds
 * the service, then shows the section, which reads the queue on being shown. Clicks and keys go in
 * at the widgets, and the results are checked in the labels, the service and the stored defaults.
 * Two of the tests also save renders in the light and dark schemes.
 */
#include "Settings/Widgets/ImprovementReview/VelmoFeedbackReviewSettingsSection.h"

#include "../ScriptedSettingsHost.h"
#include "Assistant/Feedback/FileVelmoFeedbackQueueStore.h"
#include "Assistant/Feedback/VelmoFeedbackCaptureService.h"
#include "Assistant/Feedback/VelmoFeedbackConsentStore.h"
#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Controls/StyledButton.h"
#include "DesignSystem/Theme/AppPalette.h"
#include "FileContents.h"
#include "Platform/Core/Clock.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Settings/SettingsPageModel.h"
#include "Settings/Widgets/ImprovementReview/VelmoFeedbackCandidateEditor.h"
#include "Settings/Widgets/ImprovementReview/VelmoFeedbackConsentSheet.h"
#include "TempFolder.h"
#include "TestRecords.h"
#include "TestTime.h"

#include "ScreenRenders.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <gtest/gtest.h>

using namespace Assistant;

namespace {

// The ideas differ by title and by the minute they were queued, which tells the older from the
// newer.
VelmoFeedbackCandidate reviewIdea(const QString& title, int minute)
{
    return VelmoFeedbackCandidate::queued(
        {title,
         QStringLiteral("Abrir cada resposta com um resumo curto antes dos detalhes, para que a "
                        "leitura fique mais leve."),
         VelmoFeedbackCategory::clarity, VelmoFeedbackDetectionMethod::explicitFeedbackFallback},
        TestSupport::utc(2026, 10, 1, 9, minute));
}

class VelmoFeedbackReviewSettingsSectionTest : public ::testing::Test {
protected:
    void makeService()
    {
        // The detector passed in answers at once with no draft, so the ideas in these tests come
        // from the seeded file and not from detection.
        service = std::make_unique<VelmoFeedbackCaptureService>(
            *defaults, std::make_unique<FileVelmoFeedbackQueueStore>(folder()),
            [](const QString&, const QString&, Platform::CancellationToken) {
                return QtFuture::makeReadyFuture(std::optional<VelmoFeedbackDraft>());
            },
            clock);
    }
    VelmoFeedbackReviewSettingsSection* show(int width = 720)
    {
        // Assigning the new frame destroys the previous one together with the section it owns, so
        // a section pointer from an earlier show() must not be used afterwards.
        frame = std::make_unique<QScrollArea>();
        frame->setWidgetResizable(true);
        auto* section = new VelmoFeedbackReviewSettingsSection(page, *service);
        frame->setWidget(section);
        frame->resize(width, 800);
        frame->show();
        QCoreApplication::processEvents();
        // As tall as the section wants once shown (showing reads the queue), as the form gives it.
        frame->resize(width, section->sizeHint().height());
        QCoreApplication::processEvents();
        return section;
    }
    QString folder() const { return temp.file("review"); }
    void seedQueue()
    {
        // The authorised idea is the older one (minute 1) and is saved second, so it is the last
        // editor in the list.
        VelmoFeedbackCandidate authorised = reviewIdea("Mostrar fontes verificaveis", 1);
        authorised.category = VelmoFeedbackCategory::evidence;
        authorised.status = VelmoFeedbackCandidateStatus::authorizedForFutureTransfer;
        // Written through a separate store on the same folder, so the section has to get the ideas
        // from disk. A failed ASSERT here leaves only this helper; the test itself goes on.
        ASSERT_TRUE(FileVelmoFeedbackQueueStore(folder()).save(
            {reviewIdea("Resumir antes de detalhar", 2), authorised}));
    }
    static void save(QWidget& widget, const QString& name, DesignSystem::ColorScheme scheme)
    {
        widget.setPalette(DesignSystem::appPalette(scheme));
        // Handling one round of events can post more, such as a new layout after the palette
        // change, so several rounds run before the picture is taken.
        for (int turn = 0; turn < 6; ++turn)
            QCoreApplication::processEvents();
        // The picture of the settled state, not of a fade under way.
        for (auto* button : widget.findChildren<DesignSystem::StyledButton*>())
            button->finishAnimations();
        TestSupport::saveScreenRender(widget, QStringLiteral("improvement-review-") + name, scheme);
    }

    TestSupport::TempFolder temp;
    TestSupport::TestStore store;
    TestSupport::TestRecords records{store, TestSupport::utc(2026, 10, 1, 8, 0)};
    ScriptedSettingsHost host{store, records.settings()};
    ScriptedFiles files;
    std::unique_ptr<Platform::UserDefaults> defaults = Platform::UserDefaults::makeInMemory();
    Platform::ManualClock clock{TestSupport::utc(2026, 10, 1, 12, 0)};
    SettingsPageModel page{host, files, *defaults, clock};
    std::unique_ptr<VelmoFeedbackCaptureService> service;
    // Declared last so that it is destroyed first: the section holds on to the page and the
    // service, which in turn use the defaults and the clock above.
    std::unique_ptr<QScrollArea> frame;
};

TEST_F(VelmoFeedbackReviewSettingsSectionTest, DetectionIsSwitchedOnOnlyThroughTheConsentSheet)
{
    makeService();
    VelmoFeedbackReviewSettingsSection* section = show();
    EXPECT_EQ(section->queueCountLabel()->text(), QStringLiteral("0"));
    EXPECT_FALSE(section->sendingSwitch()->isEnabled());
    EXPECT_EQ(section->sendingSwitch()->accessibleDescription(),
              QStringLiteral("Entre no Fórum e aguarde a operação atual"));

    // The click alone must not switch detection on: the switch stays off while the sheet asks for
    // consent.
    section->captureSwitch()->click();
    EXPECT_FALSE(section->captureSwitch()->isChecked());
    ASSERT_TRUE(section->consentSheet());
    VelmoFeedbackConsentSheet* sheet = section->consentSheet();
    EXPECT_FALSE(sheet->acceptButton()->isEnabled());
    // Leaving the sheet with Escape counts as no consent, so no receipt may be stored.
    QTest::keyClick(sheet, Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_FALSE(defaults->contains(VelmoFeedbackConsentStore::receiptKey));
    EXPECT_FALSE(section->captureSwitch()->isChecked());

    section->captureSwitch()->click();
    // Asked for again because the earlier pointer belongs to the sheet that was closed.
    sheet = section->consentSheet();
    ASSERT_TRUE(sheet);
    sheet->acceptance()->click();
    EXPECT_TRUE(sheet->acceptButton()->isEnabled());
    // The box is clicked three times in all (on, off, on): the accept button must follow it both
    // ways, and the odd count leaves it ticked for the real acceptance.
    sheet->acceptance()->click();
    EXPECT_FALSE(sheet->acceptButton()->isEnabled());
    sheet->acceptance()->click();
    sheet->acceptButton()->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(service->isCaptureEnabled());
    EXPECT_TRUE(section->captureSwitch()->isChecked());

    // Switching off needs no sheet; it takes effect at once and removes the stored receipt, so
    // consent does not outlive it.
    section->captureSwitch()->click();
    EXPECT_FALSE(service->isCaptureEnabled());
    EXPECT_FALSE(defaults->contains(VelmoFeedbackConsentStore::receiptKey));
}

TEST_F(VelmoFeedbackReviewSettingsSectionTest, TheQueueListsOneEditorPerIdeaAndDropsADiscardedOne)
{
    seedQueue();
    makeService();
    VelmoFeedbackReviewSettingsSection* section = show();
    ASSERT_EQ(section->editors().size(), 2);
    EXPECT_EQ(section->queueCountLabel()->text(), QStringLiteral("2"));
    // This pointer is used again after the save below, so the test also relies on a save keeping
    // the row's editor in place.
    VelmoFeedbackCandidateEditor* newest = section->editors().front();
    EXPECT_EQ(newest->titleField()->text(), QStringLiteral("Resumir antes de detalhar"));
    EXPECT_FALSE(newest->saveButton()->isEnabled());
    EXPECT_TRUE(section->editors().back()->withdrawButton()->isVisible());

    // The keys land at the end of the title, giving the text with " agora" that the service must
    // hold after the save.
    QTest::keyClicks(newest->titleField(), " agora");
    EXPECT_TRUE(newest->saveButton()->isEnabled());
    newest->saveButton()->click();
    EXPECT_EQ(
        newest->messageLabel()->text(),
        QStringLiteral("Edição salva. Autorize novamente se quiser preparar o envio futuro."));
    EXPECT_EQ(service->candidates().front().title,
              QStringLiteral("Resumir antes de detalhar agora"));

    newest->discardButton()->click();
    ASSERT_TRUE(newest->confirmation());
    // The button is found by its Portuguese label, so a change to that wording makes the ASSERT
    // below fail.
    QAbstractButton* confirm = nullptr;
    for (QAbstractButton* button : newest->confirmation()->buttons())
        if (button->text() == QStringLiteral("Descartar"))
            confirm = button;
    ASSERT_TRUE(confirm);
    confirm->click();
    QCoreApplication::processEvents();
    // No event loop is running, so processEvents() leaves objects marked with deleteLater() alive;
    // their deletion is sent by hand. From here on newest may be gone, and the checks go through
    // the section.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(section->editors().size(), 1);
    EXPECT_EQ(section->queueCountLabel()->text(), QStringLiteral("1"));
}

TEST_F(VelmoFeedbackReviewSettingsSectionTest, AnUnreadableQueueShowsItsFailureEachTimeItIsShown)
{
    makeService();
    VelmoFeedbackReviewSettingsSection* section = show();
    // A queue folder that holds no file yet is an empty queue, not a failure.
    EXPECT_FALSE(section->queueFailureLabel()->isVisibleTo(section));
    QDir().mkpath(folder());
    // Valid JSON, but a bare array is not a form the store accepts, so this tests the queue's
    // shape and not just its syntax.
    ASSERT_TRUE(TestSupport::writeFile(folder() + "/queue.json", "[]"));
    section = show();
    EXPECT_TRUE(section->queueFailureLabel()->isVisibleTo(section));
    EXPECT_TRUE(section->queueFailureLabel()->accessibleName().startsWith(
        QStringLiteral("Falha na fila local: ")));
    for (const auto scheme : {DesignSystem::ColorScheme::light, DesignSystem::ColorScheme::dark})
        save(*frame, "section-failure", scheme);
}

TEST_F(VelmoFeedbackReviewSettingsSectionTest, RendersTheSectionTheSheetAndTheEditorLightAndDark)
{
    seedQueue();
    // Stored before the service is built, so the service has a receipt to find from the start.
    defaults->setData(VelmoFeedbackConsentStore::receiptKey,
                      VelmoFeedbackConsentStore::accept(*defaults, clock.now()).value().encoded());
    makeService();
    for (const auto scheme : {DesignSystem::ColorScheme::light, DesignSystem::ColorScheme::dark}) {
        VelmoFeedbackReviewSettingsSection* section = show();
        save(*frame, "section", scheme);
        section->editors().front()->titleField()->setText("Revisar minha resposta");
        // QLineEdit does not emit textEdited for setText(), so a real key press follows to make
        // the change count as typing.
        QTest::keyClick(section->editors().front()->titleField(), Qt::Key_A);
        section->editors().front()->saveButton()->click();
        save(*section->editors().front(), "editor", scheme);

        VelmoFeedbackConsentSheet sheet(*service, clock);
        // Drawn at its smallest allowed size, where text that does not fit would show first.
        sheet.resize(VelmoFeedbackConsentSheet::minimumSheetWidth,
                     VelmoFeedbackConsentSheet::minimumSheetHeight);
        sheet.show();
        save(sheet, "consent-sheet", scheme);
        sheet.close();
    }
}

TEST_F(VelmoFeedbackReviewSettingsSectionTest, EveryControlIsReachableByKeyboardAndNamed)
{
    seedQueue();
    makeService();
    VelmoFeedbackReviewSettingsSection* section = show();
    int controls = 0;
    for (QWidget* widget : section->findChildren<QWidget*>()) {
        const bool isControl =
            qobject_cast<QAbstractButton*>(widget) || qobject_cast<QLineEdit*>(widget) ||
            qobject_cast<QComboBox*>(widget) || qobject_cast<QPlainTextEdit*>(widget);
        // Hidden controls are skipped because a row shows only the buttons that suit its idea's
        // state.
        if (!isControl || !widget->isVisibleTo(section))
            continue;
        ++controls;
        SCOPED_TRACE(widget->metaObject()->className());
        EXPECT_TRUE(widget->focusPolicy() & Qt::TabFocus);
        const auto* button = qobject_cast<QAbstractButton*>(widget);
        // A button may be named by its own text; a field or picker has none to fall back on and
        // needs an accessible name.
        EXPECT_FALSE(widget->accessibleName().isEmpty() && (!button || button->text().isEmpty()));
    }
    // Two switches, and per row the title, the text, the picker and three buttons.
    EXPECT_EQ(controls, 2 + 2 * 6);
}

} // namespace
