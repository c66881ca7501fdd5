// The real program, as its entry starts it, in a home of its own, meeting files it cannot read
// as they should be: each case ends in a window that says what happened and what to do, and
// the user goes on. A child runs the program and acts as the user would: it answers each
// notice with the button the test names (or its default one), accepts the terms on the consent
// screen and quits once the main window shows, printing what it met.
#include "App/Launch/DamagedPreferencesNotice.h"
#include "App/Launch/OrvVelmoLauncher.h"
#include "App/Launch/StoreFailureNotice.h"
#include "App/MainWindow/MainWindowState.h"
#include "App/Widgets/MainWindow.h"
#include "App/Widgets/ProcessEntry.h"
#include "ChildProcess.h"
#include "DesignSystem/Controls/AppActionButton.h"
#include "FileContents.h"
#include "Integrations/ConnectedApps/ConnectedAppsPageModel.h"
#include "Integrations/ConnectedApps/ConnectedAppsPages.h"
#include "Integrations/Widgets/ConnectedApps/ConnectedAppCardView.h"
#include "Integrations/Widgets/ConnectedApps/ConnectedAppsView.h"
#include "Platform/Core/Result.h"
#include "PrivateSessionBus.h"
#include "ScreenRenders.h"
#include "Settings/Widgets/LegalConsentView.h"
#include "Sync/LocalDataBackup.h"
#include "Sync/LocalDataDocument.h"
#include "TempFolder.h"
#include "TestWait.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTimer>
#include <gtest/gtest.h>
#include <iostream>
#include <sys/stat.h>

namespace {

// One line of the child's report, apart from what the program prints itself: newlines
// folded, so a line is one thing met.
const QString reportMark = QStringLiteral("> ");

void report(const QString& line)
{
    std::cout << QString(reportMark + line).replace(u'\n', u' ').toStdString() << std::endl;
}

template <class Widget> Widget* visibleWidget()
{
    // Not every screen has its own meta-object: the type is asked of each widget itself.
    for (QWidget* candidate : QApplication::allWidgets())
        if (auto* widget = dynamic_cast<Widget*>(candidate); widget && widget->isVisible())
            return widget;
    return nullptr;
}

// Child: the program; arguments name, in order, the button each notice is answered with ("" for
// its default one).
int runTheProgramAsTheUser(const QStringList& answers)
{
    int argc = 0;
    char** argv = TestSupport::childProgramArguments(argc);
    int answered = 0;
    return ProcessEntry::run(argc, argv, [&](QApplication& app) {
        auto* poll = new QTimer(&app);
        QObject::connect(poll, &QTimer::timeout, [&app, &answered, answers] {
            if (auto* notice = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                report(QStringLiteral("notice ") + notice->text() + u'|' +
                       notice->informativeText());
                TestSupport::saveScreenRender(*notice,
                                              QStringLiteral("start-notice-%1.png")
                                                  .arg(QString::number(qHash(notice->text()), 16)));
                const QString answer = answers.value(answered++);
                QAbstractButton* chosen = notice->defaultButton();
                if (!chosen)
                    chosen = notice->buttons().value(0);
                for (QAbstractButton* button : notice->buttons())
                    if (!answer.isEmpty() && button->text() == answer)
                        chosen = button;
                if (chosen)
                    chosen->click();
                else
                    notice->reject();
            } else if (auto* consent = visibleWidget<LegalConsentView>()) {
                report(QStringLiteral("gate"));
                consent->acceptBox()->setChecked(true);
                consent->acceptButton()->click();
            } else if (visibleWidget<MainWindow>()) {
                report(QStringLiteral("main"));
                app.quit();
            }
        });
        poll->start(20);
    });
}
ORV_PROGRAM_CHILD_ENTRY(runTheProgramAsTheUser, runTheProgramAsTheUser);

// Child: the program, past the consent screen, on "Apps conectados": once the page has read
// the keyring, prints every text of the page that names the keyring, and each card's title.
int openConnectedApps(const QStringList&)
{
    int argc = 0;
    char** argv = TestSupport::childProgramArguments(argc);
    return ProcessEntry::run(argc, argv, [&](QApplication& app) {
        auto* poll = new QTimer(&app);
        QObject::connect(poll, &QTimer::timeout, [&app, poll] {
            if (auto* consent = visibleWidget<LegalConsentView>()) {
                consent->acceptBox()->setChecked(true);
                consent->acceptButton()->click();
                return;
            }
            auto* window = visibleWidget<MainWindow>();
            if (!window)
                return;
            window->state().navigateFromSidebar(TaskFilter(ConnectedAppsPages::connectedApps));
            auto* page = visibleWidget<ConnectedAppsView>();
            if (!page || !page->retryKeyringButton())
                return;
            poll->stop();
            for (const QLabel* label : page->findChildren<QLabel*>())
                if (label->isVisible() && label->text().contains(QStringLiteral("chaveiro")))
                    report(QStringLiteral("text ") + label->text());
            for (const ConnectedAppCardView* card : page->findChildren<ConnectedAppCardView*>())
                report(QStringLiteral("card ") + card->accessibleName());
            TestSupport::saveScreenRender(*window, QStringLiteral("connected-apps-no-keyring.png"));
            app.quit();
        });
        poll->start(20);
    });
}
ORV_PROGRAM_CHILD_ENTRY(openConnectedApps, openConnectedApps);

// A home of the program's own: data, config, cache and runtime folders and a session bus.
class ProgramHome {
public:
    ProgramHome()
    {
        for (const char* folder : {"data", "config", "cache", "runtime"})
            EXPECT_TRUE(QDir().mkpath(m_home.file(QString::fromLatin1(folder))));
        ::chmod(QFile::encodeName(m_home.file(QStringLiteral("runtime"))), 0700);
    }

    QString file(const QString& name) const { return m_home.file(name); }
    QString preferences() const { return file(QStringLiteral("config/orv-velmo/standard.json")); }

    struct Run {
        int status = -1;
        QStringList lines;
        QString errors;
        QStringList notices() const { return lines.filter(QRegularExpression("^notice ")); }
    };

    // Runs the program to its end in the child `entry`; `answers` as the child takes them.
    Run run(const QStringList& answers = {},
            const QString& entry = QStringLiteral("runTheProgramAsTheUser"))
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("XCTestConfigurationFilePath"));
        environment.remove(QStringLiteral("DISPLAY"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_bus.address());
        environment.insert(QStringLiteral("HOME"), m_home.path());
        for (const auto& [variable, folder] :
             {std::pair{"XDG_DATA_HOME", "data"}, std::pair{"XDG_CONFIG_HOME", "config"},
              std::pair{"XDG_CACHE_HOME", "cache"}, std::pair{"XDG_RUNTIME_DIR", "runtime"}})
            environment.insert(QString::fromLatin1(variable), file(QString::fromLatin1(folder)));
        QProcess child;
        child.setProcessEnvironment(environment);
        TestSupport::startChild(child, entry, answers);
        const bool ended = child.waitForFinished(60'000);
        if (!ended)
            child.kill();
        child.waitForFinished();
        Run run;
        run.status = ended ? child.exitCode() : -1;
        for (const QString& line : QString::fromUtf8(child.readAllStandardOutput()).split(u'\n'))
            if (line.startsWith(reportMark))
                run.lines << line.mid(reportMark.size());
        run.errors = QString::fromUtf8(child.readAllStandardError());
        EXPECT_TRUE(ended) << "the program did not end: " << run.lines.join(u'\n').toStdString();
        return run;
    }

private:
    TestSupport::TempFolder m_home;
    TestSupport::PrivateSessionBus m_bus;
};

std::string shownOf(const ProgramHome::Run& run)
{
    return (run.lines.join(u'\n') + u'\n' + run.errors).toStdString();
}

} // namespace

// A preferences file the program wrote, damaged as disks, editors and scripts damage it: the
// start says that it could not be read and where it was kept, and the user goes on past the
// consent screen; the next start is an ordinary one.
TEST(StartNotices, ADamagedPreferencesFileIsSaidKeptAsideAndTheUserGoesOn)
{
    const struct {
        const char* what;
        std::function<bool(const QString& path)> damage;
    } cases[] = {
        {"cut short",
         [](const QString& path) {
             const QByteArray bytes = TestSupport::contentsOf(path);
             return TestSupport::writeFile(path, bytes.left(bytes.size() / 2));
         }},
        {"empty", [](const QString& path) { return TestSupport::writeFile(path, QByteArray()); }},
        {"of the wrong types",
         [](const QString& path) {
             return TestSupport::writeFile(path, R"({"values":[true],"version":"1"})");
         }},
        {"random bytes",
         [](const QString& path) {
             QByteArray bytes(4096, '\0');
             QRandomGenerator generator(104);
             for (char& byte : bytes)
                 byte = char(generator.bounded(256));
             return TestSupport::writeFile(path, bytes);
         }},
        {"a 200,000-deep array",
         [](const QString& path) {
             return TestSupport::writeFile(path, R"({"values":{"x":)" + QByteArray(200'000, '[') +
                                                     QByteArray(200'000, ']') +
                                                     R"(},"version":1})");
         }},
        {"above 16 MiB",
         [](const QString& path) {
             QByteArray bytes = TestSupport::contentsOf(path);
             bytes.append(QByteArray(16 * 1024 * 1024, ' '));
             return TestSupport::writeFile(path, bytes);
         }},
        {"a folder",
         [](const QString& path) { return QFile::remove(path) && QDir().mkpath(path); }},
        {"a FIFO",
         [](const QString& path) {
             return QFile::remove(path) && ::mkfifo(QFile::encodeName(path), 0600) == 0;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramHome home;
        const ProgramHome::Run first = home.run();
        ASSERT_EQ(first.status, 0) << shownOf(first);
        ASSERT_TRUE(first.notices().isEmpty()) << shownOf(first);
        ASSERT_TRUE(c.damage(home.preferences()));

        const ProgramHome::Run damaged = home.run();
        EXPECT_EQ(damaged.status, 0) << shownOf(damaged);
        ASSERT_EQ(damaged.notices().size(), 1) << shownOf(damaged);
        const QString notice = damaged.notices().front();
        EXPECT_TRUE(notice.startsWith(QStringLiteral("notice ") + DamagedPreferencesNotice::title))
            << notice.toStdString();
        const QStringList kept = QDir(home.file(QStringLiteral("config/orv-velmo")))
                                     .entryList({QStringLiteral("standard.json.damaged-*")},
                                                QDir::AllEntries | QDir::System);
        ASSERT_EQ(kept.size(), 1);
        EXPECT_TRUE(notice.contains(home.file(QStringLiteral("config/orv-velmo/")) + kept.front()))
            << "the notice names where the file is kept: " << notice.toStdString();
        EXPECT_EQ(damaged.lines.filter(QStringLiteral("gate")).size(), 1) << shownOf(damaged);
        EXPECT_EQ(damaged.lines.last(), QStringLiteral("main")) << shownOf(damaged);

        const ProgramHome::Run next = home.run();
        EXPECT_EQ(next.lines, QStringList{QStringLiteral("main")}) << shownOf(next);
    }
}

// The instance lock cannot be taken (a folder in its place): no copy answers on the bus, so
// the start refuses, saying why and what to do, before any window or store is made.
TEST(StartNotices, AnUnusableInstanceLockRefusesTheStartAndSaysWhy)
{
    ProgramHome home;
    ASSERT_TRUE(QDir().mkpath(home.file(QStringLiteral("runtime/orv-velmo/instance.lock"))));
    const ProgramHome::Run refused = home.run();
    EXPECT_EQ(refused.status, 0) << shownOf(refused);
    ASSERT_EQ(refused.lines.size(), 1) << shownOf(refused);
    EXPECT_EQ(refused.lines.front(),
              QStringLiteral("notice ") + OrvVelmoLauncher::launchErrorTitle + u'|' +
                  OrvVelmoLauncher::unusableLockText(
                      QStringLiteral(
                          "Não foi possível abrir o arquivo de trava %1: o caminho é uma pasta")
                          .arg(home.file(QStringLiteral("runtime/orv-velmo/instance.lock")))));
    EXPECT_FALSE(QFileInfo::exists(home.file(QStringLiteral("data/Ov Velmo Beta/default.store"))));
}

// A store that cannot be opened: the dialog says what happened, names the newest backup and
// the way back; "Guardar à parte e começar de novo" keeps the damaged store whole beside and
// opens the main window on an empty one. "Fechar" leaves everything as it was.
TEST(StartNotices, AStoreThatCannotBeOpenedIsSetAsideOnlyWhenTheUserChooses)
{
    ProgramHome home;
    ASSERT_EQ(home.run().status, 0);
    const QString store = home.file(QStringLiteral("data/Ov Velmo Beta/default.store"));
    ASSERT_TRUE(QFileInfo::exists(store));
    const QByteArray damaged("not a database, somebody's tasks");
    for (const QString& file : {store, store + "-wal", store + "-shm"})
        QFile::remove(file);
    ASSERT_TRUE(TestSupport::writeFile(store, damaged));
    const QString backups = home.file(QStringLiteral("data/Ov Velmo Beta/Backups"));
    ASSERT_TRUE(LocalDataBackup::writeBackup(LocalDataDocument(),
                                             QDateTime(QDate(2026, 12, 29), QTime(8, 0)), backups)
                    .ok());

    const ProgramHome::Run closed = home.run({StoreFailureNotice::closeTitle});
    EXPECT_EQ(closed.status, 1) << shownOf(closed);
    ASSERT_EQ(closed.lines.size(), 1) << shownOf(closed);
    const QString notice = closed.lines.front();
    EXPECT_TRUE(notice.startsWith(QStringLiteral("notice ") + StoreFailureNotice::title))
        << notice.toStdString();
    for (const QString& named :
         {store, QStringLiteral("orv-velmo-auto-20261229-080000.json"), backups,
          StoreFailureNotice::startAfreshTitle, QStringLiteral("Restaurar de um backup…")})
        EXPECT_TRUE(notice.contains(named))
            << named.toStdString() << " in " << notice.toStdString();
    EXPECT_EQ(TestSupport::contentsOf(store), damaged);

    const ProgramHome::Run afresh = home.run({StoreFailureNotice::startAfreshTitle});
    EXPECT_EQ(afresh.status, 0) << shownOf(afresh);
    EXPECT_EQ(afresh.lines.size(), 2) << shownOf(afresh);
    EXPECT_EQ(afresh.lines.last(), QStringLiteral("main")) << shownOf(afresh);
    const QStringList kept = QDir(QFileInfo(store).absolutePath())
                                 .entryList({QStringLiteral("default.store.damaged-*")});
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(TestSupport::contentsOf(QFileInfo(store).absolutePath() + u'/' + kept.front()),
              damaged);
}

// A session bus without any keyring (a bare window manager): "Apps conectados" says that no
// keyring answers, with the way to try again, and no longer claims the tokens are kept in one.
TEST(StartNotices, WithoutAKeyringOnTheBusConnectedAppsSaysSo)
{
    ProgramHome home;
    const ProgramHome::Run run = home.run({}, QStringLiteral("openConnectedApps"));
    EXPECT_EQ(run.status, 0) << shownOf(run);
    EXPECT_TRUE(run.lines.contains(QStringLiteral("text ") +
                                   ConnectedAppsPageModel::keyringUnavailableText))
        << shownOf(run);
    EXPECT_TRUE(run.lines.filter(QStringLiteral("Os tokens ficam no chaveiro")).isEmpty())
        << shownOf(run);
}
