/*
 * Drives TimelineMeetingRecovery windows over a shared coordinator to check which window offers an
 * attempt that got no answer, and how that attempt is settled. The fixture stores a failed
 * submission before it builds the coordinator, so a test starts with something to recover. Claims,
 * open drafts and the phase live in the coordinator; a window shows its sheet or its banner
 * according to that shared state and its own id. Outcomes are read back from the windows, the
 * coordinator and the info message of the window's state.
 */
#include "App/MainWindow/TimelineMeetingRecovery.h"
#include "App/MainWindow/MainWindowState.h"
#include "Integrations/ConnectedApps/ConnectedAppsPages.h"
#include "Platform/Core/Result.h"

#include "RecoveredMeetingDraft.h"
#include "TestStore.h"
#include "TestTime.h"
#include "TestWait.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace TestSupport;
using Button = TimelineMeetingRecovery::BannerButton;
using Phase = TimelineMeetingSubmissionPhase;

namespace {

// Two windows over one coordinator whose attempt ended without an answer.
class TimelineMeetingRecoveryTest : public ::testing::Test {
protected:
    TimelineMeetingRecoveryTest()
    {
        // The attempt is saved while the test still owns the store; the move below hands that
        // ownership to the coordinator.
        auto store = std::make_unique<TransientTimelineMeetingSubmissionStore>();
        (void)store->save({.draft = draft, .failureMessage = QStringLiteral("Sem resposta.")});
        coordinator = std::make_unique<TimelineMeetingSubmissionCoordinator>(std::move(store));
    }

    std::unique_ptr<TimelineMeetingRecovery> windowOf(const QUuid& id, MainWindowState& state)
    {
        // The window receives a raw coordinator pointer and a callback that captures the fixture,
        // so tests keep it in a local that dies before both.
        return std::make_unique<TimelineMeetingRecovery>(
            coordinator.get(), id, state,
            [this](const TimelineMeetingDraft&) {
                ++saves;
                return QtFuture::makeReadyFuture(TimelineMeetingSaveResult::saved());
            },
            [] {
                return TimelineMeetingDestinationCatalog::connected(
                    std::nullopt, {{QStringLiteral("ana@exemplo.com"), true}}, {});
            });
    }

    TestStore store;
    TimelineMeetingDraft draft = recoveredMeetingDraft(QStringLiteral("google:ana@exemplo.com"));
    std::unique_ptr<TimelineMeetingSubmissionCoordinator> coordinator;
    // Both states take the store's context on construction, so they have to be declared after the
    // store.
    MainWindowState stateA{store.context(), nullptr};
    MainWindowState stateB{store.context(), nullptr};
    QUuid idA = QUuid::createUuid();
    QUuid idB = QUuid::createUuid();
    int saves = 0;
};

} // namespace

TEST_F(TimelineMeetingRecoveryTest, OneWindowShowsTheSheetTheOthersTheBanner)
{
    auto windowA = windowOf(idA, stateA);
    auto windowB = windowOf(idB, stateB);
    coordinator->claimRecoveryPresentation(idA);

    struct Expectation {
        const char* step;
        bool sheetA, bannerB;
        QString messageB;
        Button buttonB;
    };
    // Window A must show exactly one of sheet and banner, so its banner is expected as the
    // negation of its sheet.
    const auto check = [&](const Expectation& e) {
        SCOPED_TRACE(e.step);
        EXPECT_EQ(windowA->isSheetPresented(), e.sheetA);
        EXPECT_EQ(windowA->isBannerShown(), !e.sheetA);
        EXPECT_EQ(windowB->isBannerShown(), e.bannerB);
        EXPECT_EQ(windowB->bannerMessage(), e.messageB);
        EXPECT_EQ(windowB->bannerButton(), e.buttonB);
    };
    check({"A holds the recovery", true, true,
           QStringLiteral("A recuperação está aberta na janela que iniciou a reunião."),
           Button::none});
    // Releasing the claim takes the sheet from A as well: A falls back to a banner, while B's
    // button goes from none to takeOver.
    coordinator->releaseRecoveryPresentation(idA);
    check({"A let it go", false, true,
           QStringLiteral("A janela de origem foi fechada. Retome aqui usando a mesma identidade "
                          "protegida."),
           Button::takeOver});
    windowB->pressBannerButton();
    EXPECT_TRUE(windowB->isSheetPresented());

    // A creation draft open in B hides the sheet B has just taken over, and the banner offers no
    // button until that draft is cleared.
    coordinator->registerOpenCreationDraft(QUuid::createUuid(), idB);
    EXPECT_FALSE(windowB->isSheetPresented());
    EXPECT_EQ(windowB->bannerMessage(),
              QStringLiteral("Conclua ou feche o bloco aberto nesta janela para retomar a reunião "
                             "protegida."));
    EXPECT_EQ(windowB->bannerButton(), Button::none);
    coordinator->clearOpenCreationDraft(idB);

    // Going off to repair the connection moves B to the connected apps page and leaves a resume
    // button there, so the attempt can still be reached.
    windowB->repairConnection();
    EXPECT_EQ(stateB.selectedFilter(), TaskFilter(ConnectedAppsPages::connectedApps));
    EXPECT_EQ(windowB->bannerMessage(),
              QStringLiteral("Revise a conexão e retome usando a mesma identidade."));
    EXPECT_EQ(windowB->bannerButton(), Button::resume);
    windowB->pressBannerButton();
    EXPECT_TRUE(windowB->isSheetPresented());
}

TEST_F(TimelineMeetingRecoveryTest, SheetActionsSettleTheAttemptAndSayHow)
{
    auto window = windowOf(idA, stateA);
    coordinator->claimRecoveryPresentation(idA);
    const auto inputs = window->sheetInputs();
    EXPECT_EQ(inputs.draft, draft);
    EXPECT_EQ(inputs.failureMessage, QStringLiteral("Sem resposta."));
    EXPECT_EQ(inputs.destinationTitle, QStringLiteral("Google Calendar"));
    EXPECT_TRUE(inputs.canRetry);
    EXPECT_FALSE(inputs.isConfirmed);

    window->retry();
    // The phase is polled although the save future is already finished, so the test does not rely
    // on the result being handled inside retry().
    ASSERT_TRUE(TestSupport::waitFor([&] { return coordinator->phase() == Phase::confirmed; }));
    EXPECT_EQ(saves, 1);
    // Confirmation alone does not end the attempt: the sheet reports it, and only acknowledge()
    // returns the phase to editing and posts the message.
    EXPECT_TRUE(window->sheetInputs().isConfirmed);
    window->acknowledge();
    EXPECT_EQ(coordinator->phase(), Phase::editing);
    EXPECT_EQ(stateA.infoMessage(), QStringLiteral("Reunião criada no calendário."));
    EXPECT_FALSE(window->isBannerShown());
    EXPECT_FALSE(window->isSheetPresented());
}

TEST_F(TimelineMeetingRecoveryTest, DestinationIsNamedForTheUser)
{
    auto window = windowOf(idA, stateA);
    // Two ids get a readable name; an apple-calendar id with nothing after its colon and the
    // microsoft id come back unchanged.
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("apple-calendar:CAL-1"), QStringLiteral("Calendário do sistema")},
        {QStringLiteral("apple-calendar:"), QStringLiteral("apple-calendar:")},
        {QStringLiteral("google:ana@exemplo.com"), QStringLiteral("Google Calendar")},
        {QStringLiteral("microsoft:caio@exemplo.com"),
         QStringLiteral("microsoft:caio@exemplo.com")},
    };
    for (const auto& [id, title] : cases)
        EXPECT_EQ(window->destinationTitle(recoveredMeetingDraft(id)), title) << id.toStdString();

    coordinator->claimRecoveryPresentation(idA);
    window->discard();
    EXPECT_EQ(
        stateA.infoMessage(),
        QStringLiteral("Tentativa de reunião descartada. Um evento remoto ainda pode existir; "
                       "confira o calendário antes de criar outro."));
    // After discarding, the resolution still carries the creationAttemptID of the stored draft,
    // which ties it to that attempt.
    EXPECT_EQ(coordinator->resolution()->creationAttemptID, draft.creationAttemptID);
}
