#include "Platform/Core/LocalTimeZone.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTimeZone>
#include <gtest/gtest.h>
#include <optional>

namespace {

// Puts TZ back as the test found it.
class SavedTimeZoneVariable {
public:
    SavedTimeZoneVariable()
    {
        if (qEnvironmentVariableIsSet("TZ"))
            m_value = qgetenv("TZ");
    }
    ~SavedTimeZoneVariable()
    {
        if (m_value)
            qputenv("TZ", *m_value);
        else
            qunsetenv("TZ");
    }

private:
    std::optional<QByteArray> m_value;
};

} // namespace

// Unset, TZ comes to name the system's zone file (by the zone's name where /etc/localtime links
// into the zone folder, the name Qt reads from the link), so local times read as before; set, it
// stays.
TEST(LocalTimeZoneTest, KeepsTheUsersZone)
{
    const SavedTimeZoneVariable saved;
    const QDateTime instant = QDateTime::fromSecsSinceEpoch(1'780'000'000, QTimeZone::utc());
    qunsetenv("TZ");
    const QByteArray systemZone = QTimeZone::systemTimeZoneId();
    const int systemOffset = instant.toLocalTime().offsetFromUtc();
    const QString systemFile = QStringLiteral("/etc/localtime");
    const bool linkedIntoTheZoneFolder =
        QFile::symLinkTarget(systemFile).startsWith(QLatin1String("/usr/share/zoneinfo/")) &&
        !qEnvironmentVariableIsSet("TZDIR");

    Platform::LocalTimeZone::readOnce();
    const QByteArray zone = qgetenv("TZ");
    if (linkedIntoTheZoneFolder)
        EXPECT_EQ(zone, ':' + systemZone);
    else
        EXPECT_EQ(zone, QByteArray(":/etc/localtime"));
    const QString namedFile = zone == ":/etc/localtime" ? systemFile
                                                        : QStringLiteral("/usr/share/zoneinfo/") +
                                                              QString::fromUtf8(zone.mid(1));
    EXPECT_EQ(QFileInfo(namedFile).canonicalFilePath(), QFileInfo(systemFile).canonicalFilePath());
    EXPECT_EQ(QTimeZone::systemTimeZoneId(), systemZone);
    EXPECT_EQ(instant.toLocalTime().offsetFromUtc(), systemOffset);

    qputenv("TZ", "America/Sao_Paulo");
    Platform::LocalTimeZone::readOnce();
    EXPECT_EQ(qgetenv("TZ"), QByteArray("America/Sao_Paulo"));
    EXPECT_EQ(QTimeZone::systemTimeZoneId(), QByteArray("America/Sao_Paulo"));
    EXPECT_EQ(instant.toLocalTime().offsetFromUtc(), -3 * 3600);
}
