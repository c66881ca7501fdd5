/*
 * Tests the models behind the feedback review screens: the consent sheet, the editor for one
 * candidate and the section that holds the queue. They act through a capture service that holds
 * the queue, the consent receipt and the last error, so a change made through one model shows up
 * in another. An editor also keeps its own candidate and edit buffers, and the tests hand it the
 * new candidate through setCandidate() after the service has changed. The queue lives in a
 * temporary folder, and a manual clock fixes the time.
 */
#include "Assistant/Feedback/FileVelmoFeedbackQueueStore.h"
#include "Assistant/Feedback/VelmoFeedbackCandidateEditorModel.h"
#include "Assistant/Feedback/VelmoFeedbackCaptureService.h"
#include "Assistant/Feedback/VelmoFeedbackConsentSheetModel.h"
#include "Assistant/Feedback/VelmoFeedbackConsentStore.h"
#include "Assistant/Feedback/VelmoFeedbackReviewSectionModel.h"
#include "FileContents.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/Result.h"
#include "Platform/Defaults/UserDefaults.h"
#include "TempFolder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace Assistant;
using Editor = Assistant::VelmoFeedbackCandidateEditorModel;

namespace {

// Nine in the morning of the local day, so the review reads "1 de out" in every zone.
const QDateTime reviewStart(QDate(2026, 10, 1), QTime(9, 0));

// Times are minutes after reviewStart, so the two candidates differ in age but fall on the same
// local day.
VelmoFeedbackCandidate queued(const QString& title, int minute)
{
    return VelmoFeedbackCandidate::queued(
        {title, QStringLiteral("Abrir cada resposta com um resumo curto antes dos detalhes."),
         VelmoFeedbackCategory::clarity, VelmoFeedbackDetectionMethod::explicitFeedbackFallback},
        reviewStart.addSecs(60 * minute));
}

class VelmoFeedbackReviewModelsTest : public ::testing::Test {
protected:
    // The queue is saved through a separate store before the service is built on the same folder.
    // No consent is stored, so capture starts off.
    void SetUp() override
    {
        ASSERT_TRUE(FileVelmoFeedbackQueueStore(folder()).save(
            {queued("Resumir antes de detalhar", 2), queued("Mostrar fontes verificaveis", 1)}));
        service = std::make_unique<VelmoFeedbackCaptureService>(
            *defaults, std::make_unique<FileVelmoFeedbackQueueStore>(folder()),
            [](const QString&, const QString&, Platform::CancellationToken) {
                return QtFuture::makeReadyFuture(std::optional<VelmoFeedbackDraft>());
            },
            clock);
    }
    QString folder() const { return temp.file("review"); }
    std::unique_ptr<Editor> editorFor(qsizetype index)
    {
        // at() requires a valid index. The last argument is left empty, so an authorisation given
        // through this editor carries no profile.
        return std::make_unique<Editor>(service->candidates().at(index), *service, clock,
                                        std::nullopt);
    }

    TestSupport::TempFolder temp;
    std::unique_ptr<Platform::UserDefaults> defaults = Platform::UserDefaults::makeInMemory();
    Platform::ManualClock clock{reviewStart.addSecs(3600)};
    // Declared last, so it is destroyed before the defaults, clock and folder it was built on.
    std::unique_ptr<VelmoFeedbackCaptureService> service;
};

TEST_F(VelmoFeedbackReviewModelsTest, TheConsentSheetAcceptsOnlyOnceTickedAndThenEnablesCapture)
{
    // An earlier error is planted because a successful acceptance is expected to clear it.
    service->setLastError(QStringLiteral("falha anterior"));
    VelmoFeedbackConsentSheetModel sheet(*service, clock);
    EXPECT_FALSE(sheet.canAccept());
    EXPECT_FALSE(sheet.accept());
    // Unticking leads back to a refusal: the sheet goes by the present state, not by having been
    // ticked once.
    sheet.setDidReadAndAccept(true);
    sheet.setDidReadAndAccept(false);
    EXPECT_FALSE(sheet.canAccept());
    sheet.setDidReadAndAccept(true);
    ASSERT_TRUE(sheet.accept());
    EXPECT_TRUE(service->isCaptureEnabled());
    EXPECT_FALSE(service->lastError());
    EXPECT_EQ(service->consentReceipt(), VelmoFeedbackConsentStore::currentReceipt(*defaults));
    EXPECT_EQ(VelmoFeedbackConsentSheetModel::versionLine(), QStringLiteral("Versão 2026-09-30.1"));
}

TEST_F(VelmoFeedbackReviewModelsTest,
       AConsentThatCannotBeWrittenKeepsTheSheetOpenAndTheServiceAsItWas)
{
    const QString path = temp.file("defaults.json");
    auto failing = Platform::UserDefaults::makeAtPath(path);
    // Writing a value creates the file, which must exist before it can be swapped for a folder
    // that blocks later writes.
    failing->setBool("seed", true);
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QDir(temp.path()).mkdir("defaults.json"));
    VelmoFeedbackCaptureService onFailingDefaults(
        *failing, std::make_unique<FileVelmoFeedbackQueueStore>(folder()),
        [](const QString&, const QString&, Platform::CancellationToken) {
            return QtFuture::makeReadyFuture(std::optional<VelmoFeedbackDraft>());
        },
        clock);
    onFailingDefaults.setLastError(QStringLiteral("falha anterior"));
    VelmoFeedbackConsentSheetModel sheet(onFailingDefaults, clock);
    sheet.setDidReadAndAccept(true);
    EXPECT_FALSE(sheet.accept());
    // The failure belongs to the sheet, whose tick stays set for another try; the service keeps
    // its old error and still has no receipt.
    ASSERT_TRUE(sheet.saveError());
    EXPECT_TRUE(sheet.didReadAndAccept());
    EXPECT_FALSE(onFailingDefaults.consentReceipt());
    EXPECT_EQ(onFailingDefaults.lastError(), QStringLiteral("falha anterior"));
    // A new sheet starts clean.
    const VelmoFeedbackConsentSheetModel next(onFailingDefaults, clock);
    EXPECT_FALSE(next.saveError());
    EXPECT_FALSE(next.didReadAndAccept());
}

TEST_F(VelmoFeedbackReviewModelsTest, TheEditorsButtonsFollowItsBuffersAndTheConsent)
{
    auto editor = editorFor(0);
    EXPECT_EQ(editor->statusLabel(), QStringLiteral("Revisão pendente"));
    EXPECT_EQ(editor->headerSymbol(), QStringLiteral("lightbulb"));
    EXPECT_EQ(editor->saveAvailability().disabledReason,
              QStringLiteral("Edite o candidato antes de salvar"));
    EXPECT_EQ(editor->authorizeAvailability().disabledReason,
              QStringLiteral("Leia e aceite a explicação vigente antes de autorizar"));

    editor->setCategory(VelmoFeedbackCategory::tone);
    EXPECT_EQ(editor->headerTitle(), QStringLiteral("Tom pastoral"));
    EXPECT_TRUE(editor->saveAvailability().isEnabled);
    // Consent is still missing too, but the unsaved edit is the reason reported first.
    EXPECT_EQ(editor->authorizeAvailability().disabledReason,
              QStringLiteral("Salve a edição antes de autorizar"));
    editor->setCategory(VelmoFeedbackCategory::clarity);
    // Dirtiness is a comparison with the candidate, not a lasting flag: one added space sets it
    // and removing that space clears it.
    editor->setTitle(editor->title() + " ");
    EXPECT_TRUE(editor->isDirty());
    editor->setTitle(editor->title().chopped(1));
    EXPECT_FALSE(editor->isDirty());

    // The existing editor must notice a receipt that reaches the service after the editor was
    // built.
    service->setConsentReceipt(VelmoFeedbackConsentStore::accept(*defaults, clock.now()).value());
    EXPECT_TRUE(editor->authorizeAvailability().isEnabled);
    editor->setAuthorized(true);
    EXPECT_EQ(editor->message(), Editor::authorizedMessage);
    // The status label is checked after the updated candidate is passed in, as the editor holds
    // its own.
    editor->setCandidate(service->candidates().at(0));
    EXPECT_EQ(editor->statusLabel(), QStringLiteral("Autorizado neste computador"));
    EXPECT_EQ(editor->headerSymbol(), QStringLiteral("checkmark.shield"));
    // Without a forum profile the authorisation is bound to none.
    EXPECT_FALSE(service->candidates().at(0).authorizedProfileID);
    editor->setAuthorized(false);
    EXPECT_EQ(editor->message(), Editor::withdrawnMessage);
    EXPECT_TRUE(editor->detectionLine().startsWith(QStringLiteral("Detectado em 1 de out")));
    EXPECT_TRUE(editor->detectionLine().endsWith(QStringLiteral(" \u2022 regra explícita local")));
}

TEST_F(VelmoFeedbackReviewModelsTest, SavingReportsInTheRowAndTheBuffersFollowOnlyWhenClean)
{
    auto editor = editorFor(0);
    // The word "minha" trips the first-person check; the refused text stays in the buffer for
    // correction.
    editor->setTitle(QStringLiteral("Revisar minha resposta"));
    editor->save();
    EXPECT_EQ(editor->message(),
              QStringLiteral("Generalize a ideia sem referencias pessoais em primeira pessoa."));
    EXPECT_TRUE(editor->isDirty());

    // Typed with outer spaces: stored trimmed, so the row stays dirty against the new value.
    editor->setTitle(QStringLiteral(" Resumir com calma "));
    editor->save();
    EXPECT_EQ(editor->message(), Editor::savedMessage);
    // A dirty row keeps its buffers when a new candidate arrives; overwriting them would lose
    // typed text.
    editor->setCandidate(service->candidates().at(0));
    EXPECT_EQ(editor->title(), QStringLiteral(" Resumir com calma "));
    EXPECT_TRUE(editor->isDirty());

    // A clean row takes a change made elsewhere.
    auto other = editorFor(1);
    // The change bypasses the editor, whose buffers still match the old candidate.
    ASSERT_TRUE(service->update(other->candidate().id, QStringLiteral("Citar fontes sempre"),
                                other->suggestedImprovement(), VelmoFeedbackCategory::evidence,
                                clock.now()));
    other->setCandidate(service->candidates().at(1));
    EXPECT_EQ(other->title(), QStringLiteral("Citar fontes sempre"));
    EXPECT_EQ(other->headerTitle(), QStringLiteral("Evidencias"));
    EXPECT_FALSE(other->isDirty());

    // Discarding through the service first leaves the editor with an id the queue no longer has.
    ASSERT_TRUE(service->discard(other->candidate().id));
    other->discard();
    EXPECT_EQ(other->message(), QStringLiteral("O candidato não existe mais na fila local."));
}

TEST_F(VelmoFeedbackReviewModelsTest, TheSectionShowsTheConsentTheQueueAndItsFailure)
{
    VelmoFeedbackReviewSectionModel section(*service);
    EXPECT_FALSE(section.isCaptureOn());
    EXPECT_EQ(section.captureCaption(), VelmoFeedbackReviewSectionModel::captureOffCaption);
    EXPECT_EQ(section.queueCount(), QStringLiteral("2"));

    // True means that consent has to be obtained first; capture stays off until the sheet is
    // accepted. Turning it off below needs no sheet, returns false and takes effect at once.
    EXPECT_TRUE(section.requestCapture(true));
    EXPECT_FALSE(section.isCaptureOn());
    VelmoFeedbackConsentSheetModel sheet(*service, clock);
    sheet.setDidReadAndAccept(true);
    ASSERT_TRUE(sheet.accept());
    EXPECT_TRUE(section.isCaptureOn());
    EXPECT_EQ(section.captureConsentVersion(), QStringLiteral("2026-09-30.1"));
    EXPECT_TRUE(section.captureCaption().startsWith(
        QStringLiteral("A análise acontece neste computador.")));

    EXPECT_FALSE(section.requestCapture(false));
    EXPECT_FALSE(section.isCaptureOn());
    EXPECT_FALSE(defaults->contains(VelmoFeedbackConsentStore::receiptKey));
    // Withdrawing consent deletes the receipt but leaves the candidates in the queue.
    EXPECT_EQ(section.queueCount(), QStringLiteral("2"));

    // A bare array is valid JSON but not a valid queue file. It is written without the service
    // knowing, so queueShown() must read the disk again to notice.
    ASSERT_TRUE(TestSupport::writeFile(folder() + "/queue.json", "[]"));
    section.queueShown();
    ASSERT_TRUE(section.queueFailure());
    EXPECT_TRUE(
        section.queueFailureAccessibleName().startsWith(QStringLiteral("Falha na fila local: ")));
    // A missing file counts as an empty queue, not as a failure, so the earlier error clears on
    // the next reload.
    ASSERT_TRUE(QFile::remove(folder() + "/queue.json"));
    section.queueShown();
    EXPECT_FALSE(section.queueFailure());
    EXPECT_TRUE(section.isQueueEmpty());
}

} // namespace
