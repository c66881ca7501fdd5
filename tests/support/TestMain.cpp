// Test entry: a QApplication for every suite, or a registered child entry point
// when the suite is started again as a helper process.
#include "ChildProcess.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    if (argc >= 3 && QByteArray(argv[1]) == TestSupport::childSwitch)
        return TestSupport::runChildEntry(argv[2], argc - 3, argv + 3);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
