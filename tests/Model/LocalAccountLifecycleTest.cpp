/*
 * Checks two guards around the local account: the reset, whose generation number makes older
 * snapshots stale, and the identity migration receipt, which must hold exactly the number one. The
 * reset state is shared by the whole process, so the test finishes the reset it begins.
 */
#include "Model/Account/LocalAccountLifecycle.h"
#include "Model/Account/AppIdentityMigration.h"
#include "Platform/Core/NotificationCenter.h"
#include "Platform/Core/Result.h"

#include <QDateTime>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace LocalAccountLifecycle;

TEST(LocalAccountLifecycle, SnapshotsFromBeforeAResetAreNeverCurrentAgain)
{
    // Must exist before the reset begins, or the first notification would be missed.
    QSignalSpy posted(&Platform::NotificationCenter::defaultCenter(),
                      &Platform::NotificationCenter::posted);
    const Snapshot before = snapshot();
    EXPECT_TRUE(isCurrent(before));

    const auto lease = beginReset();
    ASSERT_TRUE(lease.has_value());
    EXPECT_TRUE(isResetting());
    EXPECT_FALSE(isCurrent(before));
    // Carries the new generation, yet isn't current while the reset runs.
    const Snapshot during = snapshot();
    EXPECT_FALSE(isCurrent(during));
    EXPECT_FALSE(beginReset().has_value()) << "a second reset is refused";
    EXPECT_EQ(snapshot(), during) << "and leaves the generation unchanged";

    // Finishing needs the lease of the running reset; one generation less is ignored.
    finishReset(ResetLease{lease->generation - 1});
    EXPECT_TRUE(isResetting()) << "an earlier lease does not finish this reset";

    finishReset(*lease);
    EXPECT_FALSE(isResetting());
    EXPECT_FALSE(isCurrent(before));
    // The generation moves when a reset begins, not when it finishes, so this snapshot becomes
    // valid at the end.
    EXPECT_TRUE(isCurrent(during));
    EXPECT_TRUE(isCurrent(snapshot()));

    // The refused second reset and the ignored lease post nothing.
    ASSERT_EQ(posted.count(), 2);
    EXPECT_EQ(posted[0][0].toString(), "OrvVelmoLocalAccountWillReset");
    EXPECT_EQ(posted[1][0].toString(), "OrvVelmoLocalAccountDidReset");
}

// No receipt, or a map without the key, is a plain false. A key with any of the wrong values below
// is an error instead, so it isn't mistaken for a migration that never ran.
TEST(AppIdentityMigration, OnlyTheNumberOneIsACompletedReceipt)
{
    using AppIdentityMigration::hasCompletedReceipt;
    const QString key = AppIdentityMigration::receiptKey;
    EXPECT_FALSE(hasCompletedReceipt(std::nullopt).value());
    EXPECT_FALSE(hasCompletedReceipt(QVariantMap{}).value());
    EXPECT_FALSE(hasCompletedReceipt(QVariantMap{{"other", 1}}).value());
    EXPECT_TRUE(hasCompletedReceipt(QVariantMap{{key, qint64(1)}}).value());
    EXPECT_TRUE(hasCompletedReceipt(QVariantMap{{key, 1.0}}).value());
    // Several of these would convert to 1, such as true and the text "1"; the type is checked as
    // well as the value.
    for (const QVariant& bad :
         {QVariant(true), QVariant(qint64(0)), QVariant(qint64(2)), QVariant(1.5),
          QVariant(QStringLiteral("1")), QVariant(QDateTime::currentDateTimeUtc()),
          QVariant(QVariantList{1})}) {
        const auto result = hasCompletedReceipt(QVariantMap{{key, bad}});
        ASSERT_FALSE(result.ok()) << bad.typeName();
        EXPECT_EQ(result.error().kind(), AppIdentityMigrationError::Kind::invalidReceipt);
        EXPECT_EQ(
            result.error().description(),
            "O registro da migração de identidade precisa ser verificado antes de abrir o app.");
    }
}
