#include "App/MainWindow/AfterFirstFrame.h"

#include <QList>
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
    frame.framePainted([] { return false; });
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(frame.isPainted());
    EXPECT_TRUE(frame.isDone());
    backup();
    EXPECT_EQ(runs, 1) << "afterwards a step runs at once";
}

// After the frame the kept steps take a turn each, in their order: one wrapped meanwhile waits
// behind them, and a deletion that begins between two turns drops the rest.
TEST(AfterFirstFrameTest, KeptStepsRunOnePerTurn)
{
    QList<std::function<void()>> turns;
    const auto nextTurn = [&turns] {
        ASSERT_FALSE(turns.isEmpty());
        turns.takeFirst()();
    };
    QStringList ran;
    AfterFirstFrame frame([&turns](std::function<void()> call) { turns.append(std::move(call)); });
    const auto step = [&](const char* name) {
        return frame.wrap([&ran, name] { ran << QString::fromLatin1(name); });
    };
    step("read")();
    step("backup")();
    frame.wrap([&] {
        ran << QStringLiteral("tags");
        step("inner")();
    })();

    frame.framePainted();
    EXPECT_EQ(ran, QStringList{"read"}) << "the first step has its turn alone";
    EXPECT_FALSE(frame.isDone());
    step("meanwhile")();
    nextTurn();
    EXPECT_EQ(ran, (QStringList{"read", "backup"}));
    nextTurn();
    EXPECT_EQ(ran, (QStringList{"read", "backup", "tags"}));
    nextTurn();
    nextTurn();
    EXPECT_EQ(ran, (QStringList{"read", "backup", "tags", "meanwhile", "inner"}));
    EXPECT_TRUE(frame.isDone());
    EXPECT_TRUE(turns.isEmpty());
    step("late")();
    EXPECT_EQ(ran.last(), QStringLiteral("late")) << "once all ran, a step runs at once";

    bool deleting = false;
    ran.clear();
    AfterFirstFrame dropped(
        [&turns](std::function<void()> call) { turns.append(std::move(call)); });
    for (const char* name : {"read", "backup", "tags"})
        dropped.wrap([&ran, name] { ran << QString::fromLatin1(name); })();
    dropped.framePainted([&deleting] { return !deleting; });
    deleting = true;
    nextTurn();
    EXPECT_EQ(ran, QStringList{"read"});
    EXPECT_TRUE(dropped.isDone());
    EXPECT_TRUE(turns.isEmpty()) << "what was left is dropped";
}

// A step that holds the ones after it: they wait, turn after turn, until it says it is done,
// and saying so twice starts nothing twice; one wrapped after the frame runs at once, and is
// told to go on.
TEST(AfterFirstFrameTest, AHoldingStepKeepsTheRestUntilItIsDone)
{
    QList<std::function<void()>> turns;
    QStringList ran;
    AfterFirstFrame frame([&turns](std::function<void()> call) { turns.append(std::move(call)); });
    std::function<void()> done;
    frame.wrapHolding([&](std::function<void()> whenDone) {
        ran << QStringLiteral("read");
        done = std::move(whenDone);
    })();
    frame.wrap([&ran] { ran << QStringLiteral("tags"); })();

    frame.framePainted();
    EXPECT_EQ(ran, QStringList{"read"});
    EXPECT_TRUE(turns.isEmpty()) << "nothing else has a turn while the read goes on";
    frame.wrap([&ran] { ran << QStringLiteral("meanwhile"); })();
    EXPECT_FALSE(frame.isDone());

    ASSERT_TRUE(done);
    done();
    done();
    ASSERT_EQ(turns.size(), 1);
    turns.takeFirst()();
    ASSERT_EQ(turns.size(), 1);
    turns.takeFirst()();
    EXPECT_EQ(ran, (QStringList{"read", "tags", "meanwhile"}));
    EXPECT_TRUE(frame.isDone());
    EXPECT_TRUE(turns.isEmpty());

    bool toldToGoOn = false;
    frame.wrapHolding([&](const std::function<void()>& whenDone) {
        toldToGoOn = true;
        whenDone();
    })();
    EXPECT_TRUE(toldToGoOn);
    EXPECT_FALSE(frame.wrapHolding({})) << "an absent step stays absent";
}
