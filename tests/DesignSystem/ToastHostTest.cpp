#include "DesignSystem/Feedback/ToastHost.h"
#include "DesignSystem/Feedback/ToastMessage.h"

#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

using namespace DesignSystem;

TEST(ToastHostTest, OnlyTheFirstSourceWithAMessageShowsAndTheNextFollowsWithItsFullTime)
{
    QWidget screen;
    ToastMessage error;
    ToastMessage info;
    ToastHost* host = toastStack(&screen, {{"save-error", &error, AppToastTone::error, 80},
                                           {"info", &info, AppToastTone::info, 80}});
    EXPECT_EQ(host->activeSource(), std::nullopt);
    info.setMessage(QStringLiteral(""));
    EXPECT_EQ(host->activeSource(), std::nullopt);
    EXPECT_EQ(info.message(), QString()); // an empty message is left alone

    error.setMessage(QStringLiteral("Falha ao salvar"));
    info.setMessage(QStringLiteral("Salvo"));
    EXPECT_EQ(host->shownMessage(), QStringLiteral("Falha ao salvar"));
    QTest::qWait(120);
    EXPECT_EQ(error.message(), std::nullopt);
    EXPECT_EQ(host->shownMessage(), QStringLiteral("Salvo"));
    QTest::qWait(40);
    EXPECT_EQ(info.message(), QStringLiteral("Salvo"));
    QTest::qWait(80);
    EXPECT_EQ(info.message(), std::nullopt);
}

TEST(ToastHostTest, ANewTextRestartsTheTimeAndTheSameTextDoesNot)
{
    QWidget screen;
    ToastMessage message;
    toast(&screen, &message, AppToastTone::success, 100);
    message.setMessage(QStringLiteral("Primeiro"));
    QTest::qWait(60);
    message.setMessage(QStringLiteral("Segundo"));
    QTest::qWait(60);
    EXPECT_EQ(message.message(), QStringLiteral("Segundo"));
    message.setMessage(QStringLiteral("Segundo"));
    QTest::qWait(70);
    EXPECT_EQ(message.message(), std::nullopt);
}

TEST(ToastHostTest, AnEarlierSourceDisplacesTheShownOneAndTheHostClearsOnLeaving)
{
    ToastMessage first;
    ToastMessage second;
    ToastMessage third;
    {
        QWidget screen;
        ToastHost* host = toastStack(&screen, {{"a", &first, AppToastTone::error, 5000},
                                               {"b", &second, AppToastTone::info, 5000},
                                               {"c", &third, AppToastTone::info, 5000}});
        second.setMessage(QStringLiteral("Segundo"));
        third.setMessage(QStringLiteral("Terceiro"));
        first.setMessage(QStringLiteral("Primeiro"));
        EXPECT_EQ(host->shownMessage(), QStringLiteral("Primeiro"));
        EXPECT_EQ(second.message(), std::nullopt); // dropped, not queued
        EXPECT_EQ(third.message(), QStringLiteral("Terceiro"));
    }
    EXPECT_EQ(first.message(), std::nullopt);
    EXPECT_EQ(third.message(), QStringLiteral("Terceiro"));
}

TEST(ToastHostTest, AZeroDurationClearsRightAfterShowing)
{
    QWidget screen;
    ToastMessage message;
    toast(&screen, &message, AppToastTone::warning, 0);
    message.setMessage(QStringLiteral("Atenção"));
    QTest::qWait(10);
    EXPECT_EQ(message.message(), std::nullopt);
}
