/*
 * Drives one stored meeting attempt from the recovery sheet to the banner. The attempt goes into a
 * store that the coordinator takes over, and the recovery object reads that coordinator on behalf
 * of one window id. Claiming the presentation for the id puts the sheet up; releasing it turns the
 * same attempt into a banner, whose child widgets exist only from then on.
 */
#include "App/Widgets/MainWindowMeetingRecovery.h"
#include "App/MainWindow/MainWindowState.h"
#include "DesignSystem/Controls/AppActionButton.h"
#include "Platform/Core/Result.h"

#include "RecoveredMeetingDraft.h"
#include "TestStore.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

using namespace TestSupport;

namespace {

QStringList shownBannerTexts(const QWidget& widget)
{
    // isVisible() is false under a hidden ancestor, so a banner that is not on screen gives an
    // empty list.
    QStringList texts;
    for (const QLabel* label : widget.findChildren<QLabel*>())
        if (label->isVisible() && !label->text().isEmpty())
            texts << label->text();
    return texts;
}

} // namespace

// While the window shows the recovery sheet it has no banner to make; once it lets the sheet go
// the banner is made, over the top of the window's content, with the attempt's message and the
// button that takes it over.
TEST(MainWindowMeetingRecoveryTest, TheBannerIsMadeWhenItFirstShows)
{
    // The attempt is saved before the move into the coordinator, since the pointer is null
    // afterwards.
    auto attempts = std::make_unique<TransientTimelineMeetingSubmissionStore>();
    (void)attempts->save(
        {.draft = recoveredMeetingDraft(QStringLiteral("google:ana@exemplo.com")), .failureMessage = QStringLiteral("Sem resposta.")});
    TimelineMeetingSubmissionCoordinator coordinator(std::move(attempts));
    TestStore store;
    MainWindowState state{store.context(), nullptr};
    const QUuid window = QUuid::createUuid();
    TimelineMeetingRecovery recovery(
        &coordinator, window, state,
        [](const TimelineMeetingDraft&) {
            return QtFuture::makeReadyFuture(TimelineMeetingSaveResult::saved());
        },
        [] {
            return TimelineMeetingDestinationCatalog::connected(
                std::nullopt, {{QStringLiteral("ana@exemplo.com"), true}}, {});
        });
    // The claim comes before the banner is constructed, so the banner starts out with the sheet
    // already presented.
    coordinator.claimRecoveryPresentation(window);
    QWidget host;
    host.resize(900, 600);
    auto* banner = new MainWindowMeetingRecovery(recovery, &host);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    ASSERT_TRUE(recovery.isSheetPresented());
    EXPECT_FALSE(banner->isVisible());
    EXPECT_EQ(banner->message(), nullptr);
    EXPECT_TRUE(banner->findChildren<QWidget*>().isEmpty());

    coordinator.releaseRecoveryPresentation(window);
    ASSERT_TRUE(recovery.isBannerShown());
    EXPECT_TRUE(banner->isVisible());
    ASSERT_NE(banner->message(), nullptr);
    EXPECT_EQ(shownBannerTexts(*banner),
              (QStringList{QStringLiteral("Tentativa de reunião protegida"),
                           QStringLiteral("A janela de origem foi fechada. Retome aqui usando a "
                                          "mesma identidade protegida.")}));
    ASSERT_NE(banner->button(), nullptr);
    EXPECT_TRUE(banner->button()->isVisible());
    EXPECT_EQ(banner->button()->text(), QStringLiteral("Retomar nesta janela"));
    // The banner keeps 16 px free on both sides and 10 px above: in a 900 px host it is 900 - 32 =
    // 868 px wide.
    EXPECT_EQ(banner->geometry().topLeft(), QPoint(16, 10));
    EXPECT_EQ(banner->width(), 900 - 32);
    EXPECT_GE(banner->height(), 44);
    EXPECT_LE(banner->button()->geometry().right(), banner->width());
}
