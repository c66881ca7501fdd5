#include "Model/Common/StableID.h"

#include <QSet>
#include <gtest/gtest.h>

TEST(StableID, IsANewRandomUuidInUpperCase)
{
    QSet<QString> seen;
    for (int i = 0; i < 1000; ++i) {
        const QString id = newStableID();
        ASSERT_EQ(id.size(), 36);
        EXPECT_EQ(id, id.toUpper());
        const QUuid parsed = QUuid::fromString(id);
        EXPECT_FALSE(parsed.isNull());
        EXPECT_EQ(parsed.version(), QUuid::Random);
        EXPECT_EQ(parsed.variant(), QUuid::DCE);
        seen.insert(id);
    }
    EXPECT_EQ(seen.size(), 1000);
}
