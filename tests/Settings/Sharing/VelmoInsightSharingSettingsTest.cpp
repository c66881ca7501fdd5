/*
 * Drives the review section's sending controls as a user would and checks both what they show and
 * what the backend holds afterwards. The fixture constructor leaves one idea in the review queue,
 * authorised for the signed-in profile; a test then builds the section with show(), acts on its
 * widgets and lets waitIdle() run the request to its end. Consent goes switch, sheet, tick, accept
 * button, and sending an idea goes through a message box. The section, the capture service and the
 * sharing service work on the same objects, so one action shows in the widgets and in the member's
 * server record alike.
 */
#include "Settings/Widgets/ImprovementReview/VelmoFeedbackReviewSettingsSection.h"

#include "../ScriptedSettingsHost.h"
#include "Assistant/Feedback/FileVelmoFeedbackQueueStore.h"
#include "Assistant/Feedback/VelmoFeedbackCaptureService.h"
#include "Assistant/Feedback/VelmoFeedbackConsentStore.h"
#include "ContrastProbe.h"
#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Controls/StyledButton.h"
#include "DesignSystem/Theme/AppPalette.h"
#include "Settings/SettingsPageModel.h"
#include "Settings/Widgets/ImprovementReview/VelmoFeedbackCandidateEditor.h"
#include "Settings/Widgets/Sharing/VelmoInsightConsentSheet.h"
#include "Sharing/VelmoInsightSharing.h"
#include "SharingContractFixture.h"

#include "ScreenRenders.h"
#include "TestWait.h"
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>

using namespace Assistant;

namespace {

// The review section over the member's session, with one idea reviewed and authorised for the
// member's profile, against the contract backend.
class VelmoInsightSharingSettingsTest : public SharingContractFixture {
protected:
    // The capture consent is stored before consider() is called, and the idea has to be queued
    // before it can be authorised, because its id is read from the front of the candidate list. A
    // test therefore starts with exactly this idea and with the sending consent still missing.
    VelmoInsightSharingSettingsTest()
    {
        capture->setConsentReceipt(
            VelmoFeedbackConsentStore::accept(*captureDefaults, clock.now()).value());
        // Gives the capture service the sharing object to report to when an idea with a remote
        // copy is discarded.
        capture->setRemoteDeletions(&sharing);
        finish(capture->consider(QStringLiteral("Pode resumir?"), QStringLiteral("Claro.")));
        EXPECT_TRUE(capture->setAuthorizedForFutureTransfer(true, capture->candidates().front().id,
                                                            profile, clock.now()));
    }

    // Sizes the frame in two passes: the first lays the section out at the wanted width, the
    // second takes the height that layout asks for, so that the whole section fits without
    // scrolling. The scroll area owns the section, so a second show() deletes the earlier one
    // together with its frame and leaves its pointers dangling.
    VelmoFeedbackReviewSettingsSection* show(int width)
    {
        frame = std::make_unique<QScrollArea>();
        frame->setWidgetResizable(true);
        auto* section =
            new VelmoFeedbackReviewSettingsSection(page, *capture, &sharing, &session, &session);
        frame->setWidget(section);
        frame->resize(width, 900);
        frame->show();
        QCoreApplication::processEvents();
        frame->resize(width, section->sizeHint().height());
        QCoreApplication::processEvents();
        return section;
    }
    // Handling one event can post another, hence several turns. Button animations are then jumped
    // to their end, so that a render shows the final colours and not a frame in between.
    void settle(QWidget& widget)
    {
        for (int turn = 0; turn < 6; ++turn)
            QCoreApplication::processEvents();
        for (auto* button : widget.findChildren<DesignSystem::StyledButton*>())
            button->finishAnimations();
    }
    // Checks and saves the widget in both colour schemes, light first. The widget keeps the dark
    // palette afterwards.
    void render(QWidget& widget, const QString& name)
    {
        for (const auto scheme :
             {DesignSystem::ColorScheme::light, DesignSystem::ColorScheme::dark}) {
            widget.setPalette(DesignSystem::appPalette(scheme));
            settle(widget);
            TestSupport::expectReadable(widget, name);
            TestSupport::saveScreenRender(widget, QStringLiteral("insight-sharing-") + name,
                                          scheme);
        }
    }
    // A click on a widget returns no future to wait on, so the service's own working flag is
    // polled instead. False means that the patience ran out while it was still working.
    bool waitIdle()
    {
        return TestSupport::waitFor([this] { return !sharing.isWorking(); },
                                    TestSupport::patienceMs);
    }
    // Reads what a screen reader would be told. A widget without an accessible interface yields an
    // empty string, so the comparison fails instead of crashing.
    static QString descriptionOf(QWidget* widget)
    {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        return accessible ? accessible->text(QAccessible::Description) : QString();
    }
    // The server's own live record of the member, for checking what arrived and not just what the
    // client believes.
    ContractBackend::Member& member()
    {
        return server.accounts().memberOf(ContractBackend::Seat::member);
    }

    // Members are built in the order they are declared: host takes its settings from records, and
    // page takes host, files and pageDefaults. Keep that order when adding one.
    TestSupport::TestRecords records{store, TestSupport::utc(2026, 10, 1, 8, 0)};
    ScriptedSettingsHost host{store, records.settings()};
    ScriptedFiles files;
    std::unique_ptr<Platform::UserDefaults> pageDefaults = Platform::UserDefaults::makeInMemory();
    SettingsPageModel page{host, files, *pageDefaults, clock};
    std::unique_ptr<Platform::UserDefaults> captureDefaults =
        Platform::UserDefaults::makeInMemory();
    // The detector ignores both texts and answers at once with the same draft, so the queued idea
    // is known beforehand and no language model is needed.
    std::unique_ptr<VelmoFeedbackCaptureService> capture =
        std::make_unique<VelmoFeedbackCaptureService>(
            *captureDefaults, std::make_unique<FileVelmoFeedbackQueueStore>(folder.file("review")),
            [](const QString&, const QString&, Platform::CancellationToken) {
                return QtFuture::makeReadyFuture(std::optional<VelmoFeedbackDraft>(
                    VelmoFeedbackDraft{QStringLiteral("Resumir antes de detalhar"),
                                       QStringLiteral("Abrir cada resposta com um resumo curto "
                                                      "antes dos detalhes."),
                                       VelmoFeedbackCategory::clarity,
                                       VelmoFeedbackDetectionMethod::foundationModels}));
            },
            clock);
    std::unique_ptr<Platform::UserDefaults> receipts = Platform::UserDefaults::makeInMemory();
    std::unique_ptr<Platform::UserDefaults> deletions = Platform::UserDefaults::makeInMemory();
    // Holds on to the stores and the capture service declared above it, so it has to come after
    // them.
    VelmoInsightSharing sharing{*receipts, *deletions, clock, *capture};
    // Declared last and so destroyed first: the section inside it was handed page, capture and
    // sharing, which have to outlive it.
    std::unique_ptr<QScrollArea> frame;
};

} // namespace

TEST_F(VelmoInsightSharingSettingsTest, WithoutASettledProfileSendingIsLockedAndSaysWhy)
{
    // Signed out before the section is built, so the locked state is what it shows from the start.
    session.signOut();
    VelmoFeedbackReviewSettingsSection* section = show(1024);
    EXPECT_FALSE(section->sendingSwitch()->isEnabled());
    EXPECT_FALSE(section->sendingSwitch()->isChecked());
    EXPECT_EQ(descriptionOf(section->sendingSwitch()),
              QStringLiteral("Entre no Fórum e aguarde a operação atual"));
    EXPECT_EQ(section->sendingCaption()->text(),
              VelmoFeedbackReviewSectionModel::sendingOffCaption);
    // The idea stays listed while sending is locked; just its send button is hidden. isVisibleTo()
    // asks about visibility relative to the section, so the answer does not depend on the window
    // being on screen.
    ASSERT_EQ(section->editors().size(), 1);
    EXPECT_FALSE(section->editors().front()->sendButton()->isVisibleTo(section));
}

TEST_F(VelmoInsightSharingSettingsTest, AReviewedIdeaIsSentFromTheSectionAfterItsOwnConsent)
{
    VelmoFeedbackReviewSettingsSection* section = show(1024);
    ASSERT_TRUE(section->sendingSwitch()->isEnabled());
    ASSERT_EQ(section->editors().size(), 1);
    VelmoFeedbackCandidateEditor* editor = section->editors().front();
    EXPECT_FALSE(editor->sendButton()->isVisibleTo(section)) << "not before the consent";

    // The keyboard turns the switch on: it stays off and the sheet takes the focus.
    frame->activateWindow();
    // Keyboard focus needs an active window, and the check on focusWidget() below depends on it.
    section->sendingSwitch()->setFocus();
    QTest::keyClick(section->sendingSwitch(), Qt::Key_Space);
    QCoreApplication::processEvents();
    EXPECT_FALSE(section->sendingSwitch()->isChecked());
    VelmoInsightConsentSheet* sheet = section->insightConsentSheet();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(QApplication::focusWidget(), sheet->acceptance());
    EXPECT_FALSE(sheet->acceptButton()->isEnabled());
    EXPECT_EQ(descriptionOf(sheet->acceptButton()),
              QStringLiteral("Leia e aceite a explicação antes de ativar"));
    render(*sheet, QStringLiteral("consent-sheet"));
    // Ticking the box is a local step: it unlocks the accept button, and the request log is still
    // empty after it.
    QTest::keyClick(sheet->acceptance(), Qt::Key_Space);
    EXPECT_TRUE(sheet->acceptButton()->isEnabled());
    EXPECT_TRUE(server.requests().isEmpty());

    sheet->acceptButton()->click();
    EXPECT_TRUE(waitIdle());
    // The service can be idle before the section has handled the news, so the event loop gets a
    // turn before the widgets are read.
    QCoreApplication::processEvents();
    EXPECT_FALSE(section->insightConsentSheet()) << "closed once sending is on";
    EXPECT_TRUE(member().insightConsent);
    EXPECT_TRUE(section->sendingSwitch()->isChecked());
    EXPECT_TRUE(section->sendingConsentRow()->isVisibleTo(section));
    EXPECT_EQ(section->sendingMessage()->text(), VelmoInsightSharing::enabledText);

    // The row offers the send, which asks first.
    ASSERT_TRUE(editor->sendButton()->isVisibleTo(section));
    // The consent row and the send button are visible now, so the height is taken again before
    // rendering, and once more for the wide frame.
    frame->resize(1024, section->sizeHint().height());
    render(*frame, QStringLiteral("section-on"));
    frame->resize(1920, section->sizeHint().height());
    render(*frame, QStringLiteral("section-on"));
    editor->sendButton()->click();
    QMessageBox* box = editor->confirmation();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->text(), VelmoFeedbackCandidateEditorModel::sendQuestion);
    // The button is found by its title because the box holds others too and their order differs
    // between platforms.
    QAbstractButton* confirm = nullptr;
    for (QAbstractButton* button : box->buttons())
        if (button->text() == VelmoFeedbackCandidateEditorModel::sendTitle)
            confirm = button;
    ASSERT_TRUE(confirm);
    confirm->click();
    EXPECT_TRUE(waitIdle());
    QCoreApplication::processEvents();
    EXPECT_EQ(section->sendingMessage()->text(), VelmoInsightSharing::sentText);
    EXPECT_EQ(member().insights.size(), 1);
    ASSERT_EQ(section->editors().size(), 1);
    // Fetched again instead of reusing the pointer from before the send, so the test does not rely
    // on the section keeping the same row widgets.
    editor = section->editors().front();
    EXPECT_EQ(editor->model().statusLabel(), QStringLiteral("Enviado privadamente"));
    EXPECT_FALSE(editor->sendButton()->isVisibleTo(section));

    // Off at once, without a confirmation; the remote ideas go with the revocation.
    section->sendingSwitch()->click();
    EXPECT_TRUE(waitIdle());
    QCoreApplication::processEvents();
    EXPECT_FALSE(section->sendingSwitch()->isChecked());
    EXPECT_FALSE(section->sendingConsentRow()->isVisibleTo(section));
    EXPECT_EQ(section->sendingMessage()->text(), VelmoInsightSharing::disabledText);
    EXPECT_FALSE(member().insightConsent);
    EXPECT_TRUE(member().insights.isEmpty());
}

TEST_F(VelmoInsightSharingSettingsTest, AnAcceptanceWithoutConnectionKeepsTheSheetOpenAndTicked)
{
    VelmoFeedbackReviewSettingsSection* section = show(1024);
    section->sendingSwitch()->click();
    VelmoInsightConsentSheet* sheet = section->insightConsentSheet();
    ASSERT_TRUE(sheet);
    // Accepting needs an answer from /v1/me, so a 503 there makes the whole acceptance fail. The
    // sheet is already open when the reply is scripted.
    server.http().replyTo("GET", "/v1/me", {503, R"({"code":"unavailable"})"});
    sheet->acceptance()->setChecked(true);
    sheet->acceptButton()->click();
    EXPECT_TRUE(waitIdle());
    QCoreApplication::processEvents();
    // Compares pointers: it has to be the same sheet, not one closed and opened anew, which is
    // also why the tick survives for another try.
    ASSERT_EQ(section->insightConsentSheet(), sheet);
    EXPECT_TRUE(sheet->acceptance()->isChecked());
    EXPECT_TRUE(sheet->messageLabel()->isVisibleTo(sheet));
    EXPECT_TRUE(sheet->messageLabel()->text().startsWith(VelmoInsightSharing::enableFailedPrefix));
    EXPECT_FALSE(section->sendingSwitch()->isChecked());
    render(*sheet, QStringLiteral("consent-sheet-failed"));
}
