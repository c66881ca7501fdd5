#include "App/Widgets/ApplicationStart.h"
#include "FileContents.h"
#include "TempFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <csignal>
#include <gtest/gtest.h>

namespace {

const QByteArray damagedBytes("not a database, somebody's tasks");

// The store file, written with bytes no store can open.
QString writeDamagedStore(const TestSupport::TempFolder& home)
{
    const QString folder = home.file(QStringLiteral("Ov Velmo Beta"));
    EXPECT_TRUE(QDir().mkpath(folder));
    const QString store = folder + QStringLiteral("/default.store");
    EXPECT_TRUE(TestSupport::writeFile(store, damagedBytes));
    return store;
}

// The real program as the user runs it, with its data and runtime folders in `home`.
void startAsTheUserWould(QProcess& program, const TestSupport::TempFolder& home)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("XCTestConfigurationFilePath"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.path());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(ORV_APP_BINARY), {});
    ASSERT_TRUE(program.waitForStarted());
}

// Standard error up to and including the store failure's report, or all of it that came
// before the program went quiet.
QByteArray readUntilTheStoreReport(QProcess& program)
{
    program.setReadChannel(QProcess::StandardError);
    const QByteArray prefix(ApplicationStart::storeFailurePrefix);
    QByteArray error;
    while (!error.contains(prefix) && program.waitForReadyRead(15'000))
        error += program.readAllStandardError();
    return error;
}

} // namespace

// The real program, given a store it cannot open: it says so and leaves the file as it was.
TEST(ApplicationStart, AStoreThatCannotBeOpenedIsReportedAndLeftUntouched)
{
    TestSupport::TempFolder home;
    const QString store = writeDamagedStore(home);

    QProcess program;
    startAsTheUserWould(program, home);
    if (::testing::Test::HasFatalFailure())
        return;

    QByteArray error = readUntilTheStoreReport(program);
    error += program.readAllStandardError();
    program.kill(); // the report's dialog waits for a person
    program.waitForFinished();

    EXPECT_TRUE(QString::fromUtf8(error).contains(
        QString::fromUtf8(ApplicationStart::storeFailurePrefix) +
        QStringLiteral("O banco local existente não pôde ser aberto sem ser substituído: ")))
        << error.toStdString();
    EXPECT_EQ(TestSupport::contentsOf(store), damagedBytes);
}

// The real program, ended by the session (logout, shutdown): it quits as when the user quits.
TEST(ApplicationStart, ATerminatedProgramQuitsAsTheUserWouldHave)
{
    TestSupport::TempFolder home;
    QProcess program;
    startAsTheUserWould(program, home);
    if (::testing::Test::HasFatalFailure())
        return;
    // The store is made after the program listens for the signal.
    const QString store = home.file(QStringLiteral("Ov Velmo Beta/default.store"));
    for (int wait = 0; wait < 300 && !QFileInfo::exists(store); ++wait)
        QThread::msleep(50);
    ASSERT_TRUE(QFileInfo::exists(store)) << program.readAllStandardError().toStdString();

    ::kill(pid_t(program.processId()), SIGTERM);
    ASSERT_TRUE(program.waitForFinished(20'000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
}

// The real program, ended by the session while the store failure's dialog waits for a person:
// it ends at once and leaves the store as it was.
TEST(ApplicationStart, ATerminationEndsTheProgramWhileTheStoreFailureIsShown)
{
    TestSupport::TempFolder home;
    const QString store = writeDamagedStore(home);

    QProcess program;
    startAsTheUserWould(program, home);
    if (::testing::Test::HasFatalFailure())
        return;

    // The report reaches standard error just before its dialog comes up.
    const QByteArray error = readUntilTheStoreReport(program);
    ASSERT_TRUE(error.contains(ApplicationStart::storeFailurePrefix)) << error.toStdString();

    ::kill(pid_t(program.processId()), SIGTERM);
    const bool ended = program.waitForFinished(20'000);
    if (!ended)
        program.kill();
    program.waitForFinished();
    ASSERT_TRUE(ended) << "the dialog kept the program running";
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 1);
    EXPECT_EQ(TestSupport::contentsOf(store), damagedBytes);
}
