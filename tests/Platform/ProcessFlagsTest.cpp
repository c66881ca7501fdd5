#include "Platform/Core/ProcessFlags.h"
#include "ChildProcess.h"

#include <QProcess>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

QString flagsText(const ProcessFlags& flags)
{
    return QStringLiteral("%1%2%3")
        .arg(int(flags.isRunningForPreviews))
        .arg(int(flags.isRunningForTests))
        .arg(int(flags.isAutomationIsolationRequested));
}

int printCurrentFlags(const QStringList&)
{
    std::printf("%s", qPrintable(flagsText(ProcessFlags::current())));
    return 0;
}
ORV_CHILD_ENTRY(processFlags, printCurrentFlags);

QProcessEnvironment environmentWith(const QList<std::pair<QString, QString>>& variables)
{
    QProcessEnvironment environment;
    for (const auto& [name, value] : variables)
        environment.insert(name, value);
    return environment;
}

const QString previews = QStringLiteral("XCODE_RUNNING_FOR_PREVIEWS");
const QString tests = QStringLiteral("XCTestConfigurationFilePath");
const QString skipLegal = QStringLiteral("--ui-testing-skip-legal");

} // namespace

TEST(ProcessFlags, FollowTheExactVariablesAndArgument)
{
    struct Case {
        const char* name;
        QList<std::pair<QString, QString>> environment;
        QStringList arguments;
        const char* expected; // previews, tests, automation
    };
    const QList<Case> cases{
        {"nothing", {{QStringLiteral("PATH"), QStringLiteral("/bin")}}, {"app"}, "000"},
        {"previews", {{previews, QStringLiteral("1")}}, {"app"}, "100"},
        {"previews 0", {{previews, QStringLiteral("0")}}, {}, "000"},
        {"previews true", {{previews, QStringLiteral("true")}}, {}, "000"},
        {"previews 1 and a space", {{previews, QStringLiteral("1 ")}}, {}, "000"},
        {"tests with an empty value", {{tests, QString()}}, {}, "010"},
        {"tests with a path", {{tests, QStringLiteral("/tmp/x.xctestconfiguration")}}, {}, "010"},
        {"automation", {}, {"app", "--other", skipLegal}, "001"},
        {"automation with more characters", {}, {"app", skipLegal + "=1"}, "000"},
        {"automation in another case", {}, {"app", skipLegal.toUpper()}, "000"},
        {"automation inside an argument", {}, {"app", "x" + skipLegal}, "000"},
        {"all three", {{previews, QStringLiteral("1")}, {tests, QString()}}, {skipLegal}, "111"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ProcessFlags flags =
            ProcessFlags::evaluate(environmentWith(c.environment), c.arguments);
        EXPECT_EQ(flagsText(flags), QString::fromLatin1(c.expected));
        EXPECT_EQ(flags.isIsolated(), QString::fromLatin1(c.expected) != QLatin1String("000"));
    }
}

TEST(ProcessFlags, AreReadFromTheProcessAsItWasStarted)
{
    struct Case {
        const char* name;
        QList<std::pair<QString, QString>> environment;
        QStringList arguments;
        const char* expected;
    };
    const QList<Case> cases{
        {"previews and automation", {{previews, QStringLiteral("1")}}, {skipLegal}, "101"},
        {"tests only", {{tests, QString()}}, {skipLegal + "x"}, "010"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(tests);
        environment.remove(previews);
        for (const auto& [name, value] : c.environment)
            environment.insert(name, value);
        QProcess child;
        child.setProcessEnvironment(environment);
        TestSupport::startChild(child, QStringLiteral("processFlags"), c.arguments);
        ASSERT_TRUE(child.waitForFinished(60000));
        EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardError().toStdString();
        EXPECT_EQ(QString::fromLatin1(child.readAllStandardOutput()),
                  QString::fromLatin1(c.expected));
    }
}
