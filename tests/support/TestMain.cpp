// Test entry: a QApplication in the app's locale for every suite, or a registered child entry
// point when the suite is started again as a helper process.
#include "ChildProcess.h"
#include "Platform/Core/AppLocale.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    if (argc >= 3 && QByteArray(argv[1]) == TestSupport::childSwitch)
        return TestSupport::runChildEntry(argc, argv);
    // Widget tests draw offscreen unless a suite asks for a real display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // What the app itself installs at start, so the suites read numbers and order as users do.
    Platform::AppLocale::install();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
