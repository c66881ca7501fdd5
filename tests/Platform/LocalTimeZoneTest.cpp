#include "Platform/Core/LocalTimeZone.h"

#include <QDateTime>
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

// Unset, TZ comes to name the system's zone file, so local times read as before; set, it stays.
TEST(LocalTimeZoneTest, KeepsTheUsersZone)
{
    const SavedTimeZoneVariable saved;
    const QDateTime instant = QDateTime::fromSecsSinceEpoch(1'780'000'000, QTimeZone::utc());
    qunsetenv("TZ");
    const QByteArray systemZone = QTimeZone::systemTimeZoneId();
    const int systemOffset = instant.toLocalTime().offsetFromUtc();

    Platform::LocalTimeZone::readOnce();
    EXPECT_EQ(qgetenv("TZ"), QByteArray(":/etc/localtime"));
    EXPECT_EQ(QTimeZone::systemTimeZoneId(), systemZone);
    EXPECT_EQ(instant.toLocalTime().offsetFromUtc(), systemOffset);

    qputenv("TZ", "America/Sao_Paulo");
    Platform::LocalTimeZone::readOnce();
    EXPECT_EQ(qgetenv("TZ"), QByteArray("America/Sao_Paulo"));
    EXPECT_EQ(QTimeZone::systemTimeZoneId(), QByteArray("America/Sao_Paulo"));
    EXPECT_EQ(instant.toLocalTime().offsetFromUtc(), -3 * 3600);
}
