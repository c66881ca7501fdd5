#include "Platform/Notifications/NotificationScheduleFile.h"
#include "NotificationTestSupport.h"
#include "Platform/Core/Result.h"

#include <gtest/gtest.h>

using namespace Platform;

namespace {

NotificationScheduleDocument sample()
{
    const QDateTime added = QDateTime::fromSecsSinceEpoch(1767600000);
    return {
        {
            {TestSupport::taskRequest(QStringLiteral("a"),
                                      NotificationTrigger::timeInterval(90.5, true)),
             added, added.addMSecs(90500)},
            {TestSupport::taskRequest(
                 QStringLiteral("b"),
                 NotificationTrigger::calendar({std::nullopt, std::nullopt, 7, 8, 30}, true)),
             added, added.addDays(3)},
        },
        {{TestSupport::taskRequest(QStringLiteral("c")), added.addSecs(-60), 4294967295u,
          QStringLiteral(":1.42")}},
    };
}

} // namespace

TEST(NotificationScheduleFileTest, ReadsBackWhatItWrote)
{
    const auto decoded =
        NotificationScheduleFile::decode(NotificationScheduleFile::encode(sample()));
    ASSERT_TRUE(decoded.ok()) << decoded.error().message.toStdString();
    EXPECT_EQ(decoded.value(), sample());
}

TEST(NotificationScheduleFileTest, ADocumentWithoutShownNotificationsReadsAsNoneShown)
{
    QByteArray document = NotificationScheduleFile::encode({sample().pending, {}});
    const qsizetype shown = document.indexOf("\"shown\"");
    ASSERT_GE(shown, 0);
    document.remove(shown, document.indexOf(']', shown) - shown + 2);
    const auto decoded = NotificationScheduleFile::decode(document);
    ASSERT_TRUE(decoded.ok()) << decoded.error().message.toStdString() << document.toStdString();
    EXPECT_EQ(decoded.value().pending, sample().pending);
    EXPECT_TRUE(decoded.value().shown.isEmpty());
}

TEST(NotificationScheduleFileTest, RefusesDocumentsThatDoNotFitNamingWhere)
{
    const QByteArray good = NotificationScheduleFile::encode(sample());
    const struct {
        const char* name;
        QByteArray from;
        QByteArray to;
        const char* where;
    } cases[] = {
        {"another version", "\"version\" : 1", "\"version\" : 2", "version"},
        {"unknown sound", "\"sound\" : \"default\"", "\"sound\" : \"loud\"", "requests[0].sound"},
        {"user info of another type", "\"ovvelmo.task.id\" : \"T-1\"", "\"ovvelmo.task.id\" : true",
         "requests[0].userInfo.ovvelmo.task.id"},
        {"minute out of range", "\"minute\" : 30", "\"minute\" : 99", "requests[1].trigger"},
        {"unknown trigger", "\"timeInterval\"", "\"weekly\"", "requests[0].trigger"},
        {"notification id out of range", "\"notificationID\" : 4294967295",
         "\"notificationID\" : 4294967296", "shown[0].notificationID"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray document = good;
        ASSERT_TRUE(document.contains(c.from)) << document.toStdString();
        document.replace(c.from, c.to);
        const auto decoded = NotificationScheduleFile::decode(document);
        ASSERT_FALSE(decoded.ok());
        EXPECT_TRUE(decoded.error().message.contains(QLatin1String(c.where)))
            << decoded.error().message.toStdString();
    }
}
