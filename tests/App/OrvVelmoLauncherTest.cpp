/*
 * Pins down what a launch does when the lock is free, held by another copy or impossible to take.
 * The first test asks decide() for the bare outcome, the second opens the real alert and reads it,
 * and the third drives run() with callbacks that record instead of act, so no application starts.
 * The lock is the shared state: the SingleInstanceLock already holding a path settles what later
 * ones on that path get, so the order of the declarations matters.
 */
#include "App/Launch/OrvVelmoLauncher.h"
#include "App/Widgets/LaunchErrorAlert.h"
#include "Platform/Core/ProcessFlags.h"
#include "Platform/Instance/SingleInstanceLock.h"
#include "TempFolder.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>
#include <optional>

using OrvVelmoLauncher::Outcome;

TEST(OrvVelmoLauncher, OnlyAHeldLockStartsTheApplication)
{
    TestSupport::TempFolder folder;
    const QString path = folder.file(QStringLiteral("instance.lock"));
    const ProcessFlags plain;
    ProcessFlags tests;
    tests.isRunningForTests = true;
    ProcessFlags automation;
    automation.isAutomationIsolationRequested = true;

    // decide() takes the lock itself, and `first` keeps it to the end of the test. That is why the
    // same plain flags give another outcome for `second`.
    Platform::SingleInstanceLock first(path);
    EXPECT_EQ(OrvVelmoLauncher::decide(plain, first), Outcome::startApplication);
    Platform::SingleInstanceLock second(path);
    EXPECT_EQ(OrvVelmoLauncher::decide(plain, second), Outcome::showLaunchError);
    // Either flag is enough by itself to start beside the held lock, which `first` still has here.
    for (const ProcessFlags& isolated : {tests, automation}) {
        Platform::SingleInstanceLock beside(path);
        EXPECT_EQ(OrvVelmoLauncher::decide(isolated, beside), Outcome::startApplication);
    }
    // A folder in the lock file's place: nothing tells whether another copy runs.
    const QString folderInItsPlace = folder.file(QStringLiteral("a folder/instance.lock"));
    ASSERT_TRUE(QDir().mkpath(folderInItsPlace));
    Platform::SingleInstanceLock unusable(folderInItsPlace);
    EXPECT_EQ(OrvVelmoLauncher::decide(plain, unusable), Outcome::showLockFailure);
    EXPECT_TRUE(unusable.errorMessage().contains(QStringLiteral("é uma pasta")))
        << unusable.errorMessage().toStdString();
    // Test flags win over a lock that cannot be taken just as they do over a held one.
    Platform::SingleInstanceLock isolatedBeside(folderInItsPlace);
    EXPECT_EQ(OrvVelmoLauncher::decide(tests, isolatedBeside), Outcome::startApplication);
}

TEST(OrvVelmoLauncher, TheLaunchErrorAlertHasItsTextsAndOneCloseButton)
{
    QString title, text;
    QStringList buttons;
    // show() blocks in the alert's own event loop, so the reader is queued beforehand and runs
    // inside that loop. It copies the texts out before the click, because the click ends the alert
    // and lets show() return.
    QTimer::singleShot(0, [&] {
        auto* alert = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(alert, nullptr);
        title = alert->text();
        text = alert->informativeText();
        for (QAbstractButton* button : alert->buttons())
            buttons << button->text();
        alert->buttons().first()->click();
    });
    LaunchErrorAlert::show(OrvVelmoLauncher::anotherCopyText);
    EXPECT_EQ(title, "Não foi possível abrir o Orv-Velmo com segurança");
    EXPECT_EQ(text, "Outra cópia do Orv-Velmo já está aberta. Feche-a antes de iniciar esta versão "
                    "para evitar rastreamento, notificações e backups duplicados.");
    EXPECT_EQ(buttons, QStringList{"Fechar"});
}

// A second copy hands over to the running one and ends quietly; only when that copy does not
// answer does the user see why nothing opened. The first copy starts the application. With a
// lock that cannot be taken, the same: a copy that answers takes the launch, else the user is
// told why nothing opens.
TEST(OrvVelmoLauncher, ASecondCopyActivatesTheFirstOrExplains)
{
    TestSupport::TempFolder folder;
    const QString held = folder.file(QStringLiteral("instance.lock"));
    Platform::SingleInstanceLock first(held);
    ASSERT_EQ(first.acquire(), Platform::SingleInstanceState::Held);
    const QString unusable = folder.file(QStringLiteral("a folder"));
    ASSERT_TRUE(QDir().mkpath(unusable));
    const ProcessFlags plain;
    // Both kinds of refused lock are paired with a running copy that answers and one that stays
    // silent.
    const struct {
        QString path;
        bool answers;
    } cases[] = {{held, true}, {held, false}, {unusable, true}, {unusable, false}};
    for (const auto& c : cases) {
        const QString& path = c.path;
        const bool answers = c.answers;
        SCOPED_TRACE(path.toStdString() + (answers ? " answers" : " silent"));
        int activations = 0;
        std::optional<bool> lockHeld;
        QStringList shown;
        bool started = false;
        const int status =
            OrvVelmoLauncher::run(plain,
                                  {.activateRunningCopy =
                                       [&](bool copyHoldsTheLock) {
                                           lockHeld = copyHoldsTheLock;
                                           // The comma counts the call first and then returns
                                           // `answers`, which tells run() whether the launch was
                                           // taken over.
                                           return ++activations, answers;
                                       },
                                   .showLaunchError = [&](const QString& text) { shown << text; },
                                   .startApplication = [&] { return started = true, 7; }},
                                  path);
        // The recorded start would return 7, so a status of 0 is the launcher's own.
        EXPECT_EQ(status, 0);
        EXPECT_EQ(activations, 1);
        EXPECT_EQ(lockHeld, path == held) << "only a held lock says a copy runs to wait for";
        EXPECT_FALSE(started);
        // The probe is refused on the same path as run() was, so its message is the reason the
        // user should have been shown. For the held path that message is not used.
        Platform::SingleInstanceLock probe(path);
        probe.acquire();
        const QString expected = path == held
                                     ? OrvVelmoLauncher::anotherCopyText
                                     : OrvVelmoLauncher::unusableLockText(probe.errorMessage());
        EXPECT_EQ(shown, answers ? QStringList{} : QStringList{expected});
    }
}
