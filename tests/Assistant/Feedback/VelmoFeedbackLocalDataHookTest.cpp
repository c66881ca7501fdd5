/*
 * Checks what deleting the local account does to stored feedback. The hook works on the capture
 * service, whose review queue and consent receipt are to disappear, and returns an erasure value
 * whose remainder names what could not be removed. One test uses a real queue folder, the other a
 * store that refuses removal.
 */
#include "Assistant/Feedback/VelmoFeedbackLocalDataHook.h"
#include "Platform/Core/Result.h"

#include "Assistant/Feedback/FileVelmoFeedbackQueueStore.h"
#include "Assistant/Feedback/VelmoFeedbackCaptureService.h"
#include "Assistant/Feedback/VelmoFeedbackConsentStore.h"
#include "Platform/Core/Clock.h"
#include "Platform/Defaults/UserDefaults.h"
#include "TempFolder.h"

#include <QFileInfo>
#include <gtest/gtest.h>

using namespace Assistant;

namespace {

// A queue whose file cannot be removed.
class StuckQueueStore final : public VelmoFeedbackQueueStoring {
public:
    // Loading and saving succeed, so the service starts normally and removal is the single step
    // that fails.
    Result<QList<VelmoFeedbackCandidate>> load() override
    {
        return QList<VelmoFeedbackCandidate>();
    }
    Result<void> save(const QList<VelmoFeedbackCandidate>&) override { return {}; }
    Result<void> removeAll() override
    {
        return Platform::failure(VelmoFeedbackCaptureError::fileSystem(QStringLiteral("ocupado")));
    }
};

TEST(VelmoFeedbackLocalDataHookTest, DeletingTheLocalAccountEmptiesTheReviewQueueAndItsConsent)
{
    TestSupport::TempFolder temp;
    const QString folder = temp.file("review");
    const QDateTime now(QDate(2026, 10, 1), QTime(9, 0), Qt::UTC);
    // The queue is on disk before the service exists, because its candidates are expected right
    // after construction.
    ASSERT_TRUE(FileVelmoFeedbackQueueStore(folder).save({VelmoFeedbackCandidate::queued(
        {QStringLiteral("Resumir antes de detalhar"),
         QStringLiteral("Abrir cada resposta com um resumo curto antes dos detalhes."),
         VelmoFeedbackCategory::clarity, VelmoFeedbackDetectionMethod::foundationModels},
        now)}));
    auto defaults = Platform::UserDefaults::makeInMemory();
    ASSERT_TRUE(VelmoFeedbackConsentStore::accept(*defaults, now));
    const Platform::ManualClock clock(now);
    // The detector answers at once with no draft, so it adds nothing to the queue. Defaults and
    // clock are declared earlier and thus outlive the service.
    VelmoFeedbackCaptureService feedback(
        *defaults, std::make_unique<FileVelmoFeedbackQueueStore>(folder),
        [](const QString&, const QString&, Platform::CancellationToken) {
            return QtFuture::makeReadyFuture(std::optional<VelmoFeedbackDraft>());
        },
        clock);
    ASSERT_EQ(feedback.candidates().size(), 1);
    ASSERT_TRUE(feedback.isCaptureEnabled());

    VelmoFeedbackLocalDataHook hook(feedback);
    const LocalDataErasure erasure = hook.eraseLocal();
    EXPECT_TRUE(erasure.integrationsCleared);
    EXPECT_EQ(erasure.remainder, QString());
    EXPECT_TRUE(feedback.candidates().isEmpty());
    EXPECT_FALSE(feedback.isCaptureEnabled());
    // The folder itself goes, not just the queue file inside it.
    EXPECT_FALSE(QFileInfo::exists(folder));
    EXPECT_FALSE(defaults->contains(VelmoFeedbackConsentStore::receiptKey));
}

TEST(VelmoFeedbackLocalDataHookTest, AQueueThatStaysIsNamedAndTheConsentIsKept)
{
    auto defaults = Platform::UserDefaults::makeInMemory();
    const QDateTime now(QDate(2026, 10, 1), QTime(9, 0), Qt::UTC);
    ASSERT_TRUE(VelmoFeedbackConsentStore::accept(*defaults, now));
    const Platform::ManualClock clock(now);
    VelmoFeedbackCaptureService feedback(
        *defaults, std::make_unique<StuckQueueStore>(),
        [](const QString&, const QString&, Platform::CancellationToken) {
            return QtFuture::makeReadyFuture(std::optional<VelmoFeedbackDraft>());
        },
        clock);

    const LocalDataErasure erasure = VelmoFeedbackLocalDataHook(feedback).eraseLocal();
    // A stuck queue does not turn this flag off; the failure shows in the remainder.
    EXPECT_TRUE(erasure.integrationsCleared);
    // The comparison is exact, including the leading space; the store's own detail, "ocupado", is
    // left out.
    EXPECT_EQ(erasure.remainder,
              QStringLiteral(" Não foi possível remover a fila local de melhorias do Velmo."));
    // The receipt is dropped when the queue could be removed, as in the test above; here both
    // stay.
    EXPECT_TRUE(defaults->contains(VelmoFeedbackConsentStore::receiptKey));
}

} // namespace
