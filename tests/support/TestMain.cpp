// Test entry: a QApplication in the app's locale for every suite, or a registered child entry
// point when the suite is started again as a helper process.
#include "ChildProcess.h"
#include "Platform/Core/AppLocale.h"
#include "ScreenReaderCases.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// A suite started by hand runs as CTest runs it (cmake/SuiteTests.cmake), so that it behaves
// as in CI: isolated as a process under test (no links opened, no notifications, network
// clients off), in its own folder (the build's relative paths count from there), and on the
// Qt platform its CMakeLists.txt names (offscreen unless it asks for the X server).
void runAsUnderCTest()
{
    if (!qEnvironmentVariableIsSet("XCTestConfigurationFilePath"))
        qputenv("XCTestConfigurationFilePath", "ctest");
    const QString executable = QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
    QDir::setCurrent(QFileInfo(executable).absolutePath());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        QFile platform(executable + QStringLiteral("_platform.txt"));
        const QByteArray named =
            platform.open(QIODevice::ReadOnly) ? platform.readAll().trimmed() : QByteArray();
        qputenv("QT_QPA_PLATFORM", named.isEmpty() ? QByteArray("offscreen") : named);
    }
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc >= 3 && QByteArray(argv[1]) == TestSupport::childSwitch)
        return TestSupport::runChildEntry(argc, argv);
    runAsUnderCTest();
    QApplication app(argc, argv);
    // What the app itself installs at start, so the suites read numbers and order as users do.
    Platform::AppLocale::install();
    // A caret that blinks on a real timer would make two pictures of one screen differ.
    QApplication::setCursorFlashTime(0);
    // Where the platform has no accessibility bridge (offscreen), one that reads like a screen
    // reader, so that the windows answer its questions as they do for that user.
    TestSupport::readAsAScreenReaderWhereAccessibilityIsOn(TestSupport::failTheRunningCase);
    ::testing::InitGoogleTest(&argc, argv);
    const int failed = RUN_ALL_TESTS();
    return failed != 0 || TestSupport::screenReaderMetSomethingOutsideACase() ? 1 : 0;
}
