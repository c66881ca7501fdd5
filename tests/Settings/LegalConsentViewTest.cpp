/*
 * Drives the consent screen as a user would, by mouse, by keyboard and through what a screen
 * reader is told. Each test calls show on a store of its choice, which builds the model over that
 * store and the view over the model. Ticking the box enables the button, and pressing the button
 * makes the model save a receipt and signal acceptance, or show an error when the save fails. The
 * documents open in a sheet over the screen, which is closed and deleted before the next one
 * opens.
 */
#include "Settings/Widgets/LegalConsentView.h"

#include "ContrastProbe.h"
#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Theme/AppPalette.h"
#include "KeyboardOrder.h"
#include "Platform/Core/Clock.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Settings/LegalAcceptanceStore.h"
#include "Settings/LegalConsentModel.h"
#include "Settings/Widgets/LegalDocumentSheet.h"
#include "TempFolder.h"

#include "ScreenRenders.h"
#include "UnnamedFocusStops.h"
#include "WindowWait.h"
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTest>
#include <QTextBrowser>
#include <QTimeZone>
#include <gtest/gtest.h>

namespace {

// Members are destroyed in reverse order, so the view goes before the model it was built on, and
// the model before the fixture's store and clock. Keep them declared in this order.
class LegalConsentViewTest : public ::testing::Test {
protected:
    void show(Platform::UserDefaults& store)
    {
        model = std::make_unique<LegalConsentModel>(store, clock);
        view = std::make_unique<LegalConsentView>(*model);
        view->resize(1024, 720);
        view->show();
        view->activateWindow();
        // The window has to be on screen before it is given the focus. A failed assertion here
        // leaves this helper and not the test that called it.
        ASSERT_TRUE(TestSupport::waitForExposed(view.get()));
        view->setFocus();
        QCoreApplication::processEvents();
    }
    void render()
    {
        TestSupport::renderScreens(*view, QStringLiteral("legal-consent"),
                                   {.beforeGrab = [this](const auto& pass) {
                                       // Passes wider than 1024 get a height of 1080 and the
                                       // others 720, so a pass at exactly 1024 is 720 high.
                                       view->resize(pass.width, pass.width > 1024 ? 1080 : 720);
                                       // Several turns, because handling a resize can post further
                                       // layout and paint events that one turn may leave for the
                                       // next.
                                       for (int turn = 0; turn < 8; ++turn)
                                           QCoreApplication::processEvents();
                                   }});
    }
    const Platform::ManualClock clock{QDateTime(QDate(2026, 10, 2), QTime(9, 0), QTimeZone::utc())};
    std::unique_ptr<Platform::UserDefaults> defaults = Platform::UserDefaults::makeInMemory();
    std::unique_ptr<LegalConsentModel> model;
    std::unique_ptr<LegalConsentView> view;
};

} // namespace

// The button waits for the box, says why while it waits, and accepting stores a current receipt.
TEST_F(LegalConsentViewTest, TheButtonWaitsForTheBoxAndAcceptingStoresACurrentReceipt)
{
    show(*defaults);
    int accepted = 0;
    // The model exists once show has run, so the signal can be connected no earlier than this.
    QObject::connect(model.get(), &LegalConsentModel::accepted, [&accepted] { ++accepted; });
    DesignSystem::AppActionButton* button = view->acceptButton();
    const QString reason = QStringLiteral("Leia e aceite os termos para continuar");
    // The third step goes back to the first state, which shows that the button follows the box
    // both ways and does not stay enabled once it has been ticked.
    const struct {
        const char* name;
        bool ticked;
        bool enabled;
        QString description;
    } steps[] = {
        {"at first", false, false, reason},
        {"ticked", true, true, QStringLiteral("Continua no modo local")},
        {"unticked again", false, false, reason},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        // A call to setChecked emits toggled but not clicked, so the button has to react to the
        // state of the box and not to a click on it.
        view->acceptBox()->setChecked(step.ticked);
        EXPECT_EQ(button->isEnabled(), step.enabled);
        EXPECT_EQ(button->accessibleDescription(), step.description);
        EXPECT_EQ(model->disabledReason().has_value(), !step.enabled);
        // The click is made in the steps where the button is disabled and must do nothing, so the
        // count stays at 0 through all three steps.
        if (!step.enabled)
            QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(accepted, 0);
    }
    // Ticking the box alone stores nothing; the receipt waits for the button.
    EXPECT_FALSE(LegalAcceptanceStore::isCurrent(*defaults));

    // By keyboard: the box takes the focus first, Space ticks it, Tab reaches the button.
    view->acceptBox()->setFocus();
    QTest::keyClick(view->acceptBox(), Qt::Key_Space);
    EXPECT_TRUE(view->acceptBox()->isChecked());
    // The focus is placed by a call here. It works because the box is ticked by now; a disabled
    // button would not take the focus and Space would not press it.
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Space);
    EXPECT_EQ(accepted, 1);
    EXPECT_TRUE(LegalAcceptanceStore::isCurrent(*defaults));
    EXPECT_TRUE(view->saveErrorLabel()->isHidden());
}

// A receipt that cannot be saved is said in the screen, which stays as it was.
TEST_F(LegalConsentViewTest, ASaveThatFailsIsSaidAndTheScreenStays)
{
    TestSupport::TempFolder folder;
    QFile blocker(folder.file(QStringLiteral("blocked")));
    // The file "blocked" stands where the store's folder would have to be, so
    // "blocked/standard.json" cannot be created.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    auto unwritable = Platform::UserDefaults::makeAtPath(folder.file("blocked/standard.json"));
    show(*unwritable);
    int accepted = 0;
    QObject::connect(model.get(), &LegalConsentModel::accepted, [&accepted] { ++accepted; });
    view->acceptBox()->setChecked(true);
    QTest::mouseClick(view->acceptButton(), Qt::LeftButton);
    // The signal must stay silent when nothing was saved, or a listener would go on as if the
    // terms had been accepted.
    EXPECT_EQ(accepted, 0);
    QLabel* error = view->saveErrorLabel();
    // isHidden reads the label's own flag, so the answer does not depend on whether its window is
    // on screen.
    EXPECT_FALSE(error->isHidden());
    EXPECT_TRUE(error->text().startsWith(QStringLiteral("O aceite não pôde ser salvo: ")));
    EXPECT_EQ(error->accessibleName(),
              QStringLiteral("Falha ao salvar o aceite: ") + error->text());
    EXPECT_TRUE(view->acceptBox()->isChecked());
    // With the box still ticked and the button enabled, the user can try again at once.
    EXPECT_TRUE(view->acceptButton()->isEnabled());
}

// Each document opens in the sheet; Escape and "Fechar" close it and leave the box as it was.
TEST_F(LegalConsentViewTest, EachDocumentOpensInTheSheetAndClosingLeavesTheBox)
{
    show(*defaults);
    view->acceptBox()->setChecked(true);
    const struct {
        const char* title;
        bool byEscape;
    } documents[] = {
        {"Termos de Uso", true},
        {"Política de Privacidade", false},
        {"Fontes e licenças", true},
    };
    for (const auto& document : documents) {
        SCOPED_TRACE(document.title);
        DesignSystem::AppActionButton* link = nullptr;
        // The links are found by their visible text, so a renamed button stops the test at the
        // assertion below.
        for (auto* button : view->findChildren<DesignSystem::AppActionButton*>())
            if (button->text() == QString::fromUtf8(document.title))
                link = button;
        ASSERT_NE(link, nullptr);
        QTest::mouseClick(link, Qt::LeftButton);
        LegalDocumentSheet* sheet = view->presentedSheet();
        // The sheet is expected as soon as the click returns, so it must open without an event
        // loop of its own; a blocking dialog would hold the test inside the click.
        ASSERT_NE(sheet, nullptr);
        ASSERT_TRUE(TestSupport::waitForExposed(sheet));
        EXPECT_EQ(sheet->windowTitle(), QString::fromUtf8(document.title));
        EXPECT_FALSE(sheet->textView()->toPlainText().isEmpty());
        if (document.byEscape) {
            QTest::keyClick(sheet, Qt::Key_Escape);
        } else {
            for (auto* button : sheet->findChildren<DesignSystem::AppActionButton*>())
                if (button->text() == QStringLiteral("Fechar"))
                    QTest::mouseClick(button, Qt::LeftButton);
        }
        // A deleteLater waits for an event loop that the test does not run, so the pending
        // deletions are delivered by hand. Without this the closed sheet could still be there for
        // the next check.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(view->presentedSheet(), nullptr);
        EXPECT_TRUE(view->acceptBox()->isChecked());
    }
}

// The screen names every place Tab stops at; each document's sheet takes the keyboard, keeps Tab
// inside and names its stops.
TEST_F(LegalConsentViewTest, TheScreenAndItsDocumentsNameEveryTabStop)
{
    show(*defaults);
    QApplication::setActiveWindow(view.get());
    QStringList faults = TestSupport::keyboardFaultsOfPlace(view.get(), view.get());
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
    for (const char* title : {"Termos de Uso", "Política de Privacidade", "Fontes e licenças"}) {
        SCOPED_TRACE(title);
        for (auto* button : view->findChildren<DesignSystem::AppActionButton*>())
            if (button->text() == QString::fromUtf8(title))
                QTest::mouseClick(button, Qt::LeftButton);
        faults = TestSupport::keyboardFaultsOfOpened(view->presentedSheet());
        EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
        // The guard lets a sheet that did not open be reported as a failure instead of crashing on
        // the key press.
        if (view->presentedSheet())
            QTest::keyClick(view->presentedSheet(), Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The screen hands the keyboard to its box, and a screen reader hears the box alone as focused,
// not the screen's heading.
TEST_F(LegalConsentViewTest, TheFocusedBoxIsWhatAScreenReaderHears)
{
    show(*defaults);
    QApplication::setActiveWindow(view.get());
    // A widget has the focus in Qt's sense while its window is active, so the checks below would
    // mean nothing before this.
    ASSERT_TRUE(QTest::qWaitForWindowActive(view.get()));
    // The focus is given to the screen as a whole and has to land on the box.
    view->setFocus();
    ASSERT_TRUE(view->acceptBox()->hasFocus());
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(view->acceptBox())->state().focused);
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(view.get())->state().focused)
        << "the screen, named \"Antes de começar\", claims the keyboard too";
}

// Light and dark at both widths, every text readable, and what a screen reader is offered.
TEST_F(LegalConsentViewTest, RendersInBothAppearancesAndOffersItsControlsToScreenReaders)
{
    show(*defaults);
    // The names and the width of the box are read after the render passes have resized the view.
    render();
    const QStringList names = KeyboardOrder::readNames(view.get());
    for (const QString& name :
         {QStringLiteral("Antes de começar"), QStringLiteral("Termos de Uso"),
          QStringLiteral("Política de Privacidade"), QStringLiteral("Fontes e licenças"),
          QStringLiteral(
              "Li e aceito os Termos de Uso e declaro que li a Política de Privacidade."),
          QStringLiteral("Aceitar e continuar")})
        EXPECT_TRUE(names.contains(name))
            << name.toStdString() << " in " << names.join(" | ").toStdString();
    // The box is whole: its text is never cut.
    QCheckBox* box = view->acceptBox();
    // The size hint is the width the whole label needs, and a narrower box would clip it.
    EXPECT_GE(box->width(), box->sizeHint().width());
}
