#include "App/MainWindow/AfterFirstFrame.h"

#include <QStringList>
#include <gtest/gtest.h>

// Steps that come before the frame wait for it, in their order; after it they run at once, also
// once the object that wrapped them is gone.
TEST(AfterFirstFrameTest, StepsWaitForTheFrameInTheirOrder)
{
    QStringList ran;
    std::function<void()> outliving;
    {
        AfterFirstFrame frame;
        const auto step = [&](const char* name) {
            return frame.wrap([&ran, name] { ran << QString::fromLatin1(name); });
        };
        const std::function<void()> backup = step("backup");
        const std::function<void()> tags = step("tags");
        EXPECT_FALSE(frame.wrap({})) << "an absent step stays absent";

        tags();
        backup();
        EXPECT_TRUE(ran.isEmpty());
        EXPECT_FALSE(frame.isPainted());

        frame.framePainted();
        EXPECT_EQ(ran, (QStringList{"tags", "backup"}));
        frame.framePainted();
        EXPECT_EQ(ran.size(), 2) << "a second paint runs nothing again";

        tags();
        EXPECT_EQ(ran.last(), QStringLiteral("tags"));
        EXPECT_EQ(ran.size(), 3);
        outliving = step("late");
    }
    outliving();
    EXPECT_EQ(ran.size(), 4) << "wrapped after the frame, it runs at once";
}

// A deletion of the local data that began before the frame drops what waited for it.
TEST(AfterFirstFrameTest, StepsKeptDuringADeletionAreDropped)
{
    int runs = 0;
    AfterFirstFrame frame;
    const std::function<void()> backup = frame.wrap([&runs] { ++runs; });
    backup();
    frame.framePainted(false);
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(frame.isPainted());
    backup();
    EXPECT_EQ(runs, 1) << "afterwards a step runs at once";
}
