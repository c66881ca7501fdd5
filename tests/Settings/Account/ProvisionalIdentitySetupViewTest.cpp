// The step that asks for the forum's public name after the consent screen, over a live session:
// a name the forum takes ends it with one exchange, a forum out of reach keeps the name and
// offers to go on locally, a blank name gets the session's words, and the screen's renders.
#include "AccountScreenFixture.h"

#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Controls/TintedLabel.h"
#include "DesignSystem/Fields/AppTaskTextField.h"
#include "Integrations/AccountSession/ProvisionalIdentitySetupModel.h"
#include "KeyboardOrder.h"
#include "Settings/Widgets/Account/ProvisionalIdentitySetupView.h"
#include "TestWait.h"
#include "WindowWait.h"

#include <QSignalSpy>

class ProvisionalIdentitySetupViewTest : public AccountScreenFixture {
protected:
    // Builds the model over the session and the view over the model, so a test that needs another
    // session must replace it before calling this. The focus is given to the view as a whole, and
    // the first test expects it to arrive in the name field. The window is made active first,
    // because no widget has focus in an inactive one.
    void open()
    {
        model = std::make_unique<ProvisionalIdentitySetupModel>(*session);
        view = std::make_unique<ProvisionalIdentitySetupView>(*model);
        view->resize(1024, 720);
        view->show();
        ASSERT_TRUE(TestSupport::waitForExposed(view.get()));
        view->activateWindow();
        view->setFocus();
        settle();
    }
    // Declared before the view, and so destroyed after it, because the view is built on a
    // reference to the model.
    std::unique_ptr<ProvisionalIdentitySetupModel> model;
    std::unique_ptr<ProvisionalIdentitySetupView> view;
};

TEST_F(ProvisionalIdentitySetupViewTest, ANameTheForumTakesEndsTheStepWithOneExchange)
{
    open();
    // The spy exists before the first key is pressed, so its count covers every completion of the
    // step.
    QSignalSpy completed(model.get(), &ProvisionalIdentitySetupModel::completed);
    EXPECT_TRUE(view->nameField()->hasFocus());
    EXPECT_FALSE(view->submitButton()->isEnabled());
    QTest::keyClicks(view->nameField(), QStringLiteral("Ana Souza"));
    EXPECT_TRUE(view->submitButton()->isEnabled());
    QTest::keyClick(view->nameField(), Qt::Key_Return);
    // A second Return while it runs sends nothing more.
    QTest::keyClick(view->nameField(), Qt::Key_Return);
    // Read at once, without a wait: the button has to change during the key press itself. After a
    // wait the exchange might already be over and the text changed again.
    EXPECT_EQ(view->submitButton()->text(), QStringLiteral("Conectando…"));
    EXPECT_FALSE(view->submitButton()->isEnabled());
    ASSERT_TRUE(
        TestSupport::waitFor([&] { return completed.size() == 1; }, TestSupport::patienceMs));
    // Return was pressed twice, yet one request arrived. The count is taken after completion, when
    // a second one would have had its chance.
    EXPECT_EQ(server.http().requestsTo("/v1/auth/provisional/complete").size(), 1);
    EXPECT_EQ(session->phase().kind(), AccountSessionPhase::Kind::signedIn);
    EXPECT_FALSE(view->messageLabel()->isVisibleTo(view.get()));
}

TEST_F(ProvisionalIdentitySetupViewTest, AForumOutOfReachKeepsTheNameAndTheKeyboardGoesOnLocally)
{
    // Port 1 of this machine stands for a forum out of reach, so the test fails to connect without
    // depending on a network. The session is replaced before open, which hands it to the model.
    session = makeSession(QUrl(QStringLiteral("http://127.0.0.1:1")));
    open();
    QSignalSpy completed(model.get(), &ProvisionalIdentitySetupModel::completed);
    QTest::keyClicks(view->nameField(), QStringLiteral("Ana"));
    QTest::keyClick(view->nameField(), Qt::Key_Return);
    ASSERT_TRUE(
        TestSupport::waitFor([&] { return model->canContinueLocally(); }, TestSupport::patienceMs));
    settle();
    EXPECT_EQ(view->messageLabel()->text(), ProvisionalIdentitySetupModel::keptLocallyWarning);
    // The name itself was not refused, so the field is not marked as wrong. A blank name, in the
    // next test, does mark it.
    EXPECT_FALSE(model->isFieldInvalid());
    EXPECT_TRUE(session->isUsingProvisionalIdentity());
    DesignSystem::AppActionButton* local = view->continueLocallyButton();
    ASSERT_TRUE(local->isVisible());
    // At most 6 Tabs are sent, so a button that cannot be reached fails the assertion below
    // instead of looping for ever.
    for (int tab = 0; tab < 6 && !local->hasFocus(); ++tab)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_TRUE(local->hasFocus()) << "Tab never reached the local button";
    QTest::keyClick(local, Qt::Key_Space);
    // The single completion comes from the local button. Had the failed exchange also ended the
    // step, the count would be 2.
    EXPECT_EQ(completed.size(), 1);
}

TEST_F(ProvisionalIdentitySetupViewTest, ABlankNameGetsTheSessionsWordsAndMarksTheField)
{
    open();
    // Three spaces are text to the field but blank as a name, so the button stays disabled. Return
    // still submits, which is how the message is obtained.
    QTest::keyClicks(view->nameField(), QStringLiteral("   "));
    EXPECT_FALSE(view->submitButton()->isEnabled());
    QTest::keyClick(view->nameField(), Qt::Key_Return);
    ASSERT_TRUE(TestSupport::waitFor([&] { return model->message().has_value(); },
                                     TestSupport::patienceMs));
    EXPECT_EQ(*model->message(), QStringLiteral("Digite um nome entre 1 e 60 caracteres."));
    EXPECT_TRUE(model->isFieldInvalid());
    // Going on locally is offered for a name that was kept. Here there is none, and the name is
    // refused before any request is made.
    EXPECT_FALSE(view->continueLocallyButton()->isVisibleTo(view.get()));
    EXPECT_TRUE(server.http().requestsTo("/v1/auth/provisional/complete").isEmpty());
}

TEST_F(ProvisionalIdentitySetupViewTest, RendersInBothAppearancesAtBothWidthsForScreenReaders)
{
    // An unreachable forum lets one test show both states: the form before it is sent and the
    // offer to go on locally after it.
    session = makeSession(QUrl(QStringLiteral("http://127.0.0.1:1")));
    open();
    QTest::keyClicks(view->nameField(), QStringLiteral("Ana"));
    for (const int width : {1024, 1920}) {
        // The height follows the width: 1024 goes with 720 and 1920 with 1080.
        view->resize(width, width > 1024 ? 1080 : 720);
        for (const auto scheme :
             {DesignSystem::ColorScheme::light, DesignSystem::ColorScheme::dark})
            render(view.get(), QStringLiteral("provisional-identity"), scheme);
    }
    QTest::keyClick(view->nameField(), Qt::Key_Return);
    ASSERT_TRUE(
        TestSupport::waitFor([&] { return model->canContinueLocally(); }, TestSupport::patienceMs));
    // The loop left the view at 1920 by 1080, so it is brought back to the smaller size before the
    // second state is drawn.
    view->resize(1024, 720);
    for (const auto scheme : {DesignSystem::ColorScheme::light, DesignSystem::ColorScheme::dark})
        render(view.get(), QStringLiteral("provisional-identity-kept-here"), scheme);
    // Read in this state because the button for going on locally is hidden until the name has been
    // kept here.
    const QStringList names = KeyboardOrder::readNames(view.get());
    for (const QString& name :
         {QStringLiteral("Como devemos chamar você?"), QStringLiteral("Nome público"),
          QStringLiteral("Salvar e continuar"), QStringLiteral("Continuar só neste computador")})
        EXPECT_TRUE(names.contains(name))
            << name.toStdString() << " in " << names.join(" | ").toStdString();
}
