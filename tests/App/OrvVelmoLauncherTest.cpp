#include "App/Launch/OrvVelmoLauncher.h"
#include "App/Widgets/LaunchErrorAlert.h"
#include "Platform/Core/ProcessFlags.h"
#include "Platform/Instance/SingleInstanceLock.h"
#include "TempFolder.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

using OrvVelmoLauncher::Outcome;

TEST(OrvVelmoLauncher, OnlyAnotherRunningCopyStopsTheStart)
{
    TestSupport::TempFolder folder;
    const QString path = folder.file(QStringLiteral("instance.lock"));
    const ProcessFlags plain;
    ProcessFlags tests;
    tests.isRunningForTests = true;
    ProcessFlags automation;
    automation.isAutomationIsolationRequested = true;

    Platform::SingleInstanceLock first(path);
    EXPECT_EQ(OrvVelmoLauncher::decide(plain, first), Outcome::startApplication);
    Platform::SingleInstanceLock second(path);
    EXPECT_EQ(OrvVelmoLauncher::decide(plain, second), Outcome::showLaunchError);
    for (const ProcessFlags& isolated : {tests, automation}) {
        Platform::SingleInstanceLock beside(path);
        EXPECT_EQ(OrvVelmoLauncher::decide(isolated, beside), Outcome::startApplication);
    }
    Platform::SingleInstanceLock unusable(folder.file(QStringLiteral("missing/dir/instance.lock")));
    EXPECT_EQ(OrvVelmoLauncher::decide(plain, unusable), Outcome::startApplication);
}

TEST(OrvVelmoLauncher, TheLaunchErrorAlertHasItsTextsAndOneCloseButton)
{
    QString title, text;
    QStringList buttons;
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
// answer does the user see why nothing opened. The first copy starts the application.
TEST(OrvVelmoLauncher, ASecondCopyActivatesTheFirstOrExplains)
{
    TestSupport::TempFolder folder;
    const QString path = folder.file(QStringLiteral("instance.lock"));
    Platform::SingleInstanceLock first(path);
    ASSERT_EQ(first.acquire(), Platform::SingleInstanceState::Held);
    const ProcessFlags plain;
    for (const bool answers : {true, false}) {
        SCOPED_TRACE(answers);
        int activations = 0;
        QStringList shown;
        bool started = false;
        const int status =
            OrvVelmoLauncher::run(plain,
                                  {.activateRunningCopy = [&] { return ++activations, answers; },
                                   .showLaunchError = [&](const QString& text) { shown << text; },
                                   .startApplication = [&] { return started = true, 7; }},
                                  path);
        EXPECT_EQ(status, 0);
        EXPECT_EQ(activations, 1);
        EXPECT_FALSE(started);
        EXPECT_EQ(shown, answers ? QStringList{} : QStringList{OrvVelmoLauncher::anotherCopyText});
    }
}
