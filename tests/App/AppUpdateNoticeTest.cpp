/*
 * Checks how a release waiting in a source becomes a stored notice. Each test passes a one-shot
 * source to the recorder through the fixture's record(), with the same fixed time, then reads the
 * notices back from the test store. As the source is emptied by the first successful take,
 * repeated calls show whether a release was taken, kept or recorded twice.
 */
#include "App/Upkeep/AppUpdateNotice.h"
#include "App/Upkeep/AppUpdateNotificationSource.h"
#include "Model/Account/LocalAccountLifecycle.h"
#include "Model/Notices/AppNotification.h"
#include "Platform/Core/Result.h"
#include "TestStore.h"
#include "TestTime.h"

#include <gtest/gtest.h>

namespace {

const QDateTime updateNoticeTime = TestSupport::utc(2026, 3, 12, 15);

// Hands out its release once, as the update service does once per version.
class OneReleaseSource : public AppUpdateNotificationSource {
public:
    explicit OneReleaseSource(std::optional<AppReleaseInfo> release) : m_release(std::move(release))
    {
    }
    std::optional<AppReleaseInfo> consumeNotificationIfNeeded() override
    {
        // The exchange leaves nullopt behind, so a second call finds nothing. A plain move would
        // leave the optional engaged, holding a moved-from release.
        return std::exchange(m_release, std::nullopt);
    }

private:
    std::optional<AppReleaseInfo> m_release;
};

class AppUpdateNoticeTest : public ::testing::Test {
protected:
    QList<AppNotification*> notices() { return store.context().fetch<AppNotification>(); }
    void record(AppUpdateNotificationSource* source)
    {
        AppUpdateNotice::recordAppUpdateNotificationIfNeeded(source, store.context(),
                                                             updateNoticeTime);
    }

    TestSupport::TestStore store;
};

} // namespace

TEST_F(AppUpdateNoticeTest, aNewerReleaseLeavesOneUnreadSystemNotice)
{
    struct Case {
        std::optional<qint64> build;
        QString title;
    } cases[] = {
        {45, QStringLiteral("Atualização disponível: Orv-Velmo 1.4.0 (build 45)")},
        {std::nullopt, QStringLiteral("Atualização disponível: Orv-Velmo 1.4.0")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title.toStdString());
        // Both cases share one store: without this removal the second pass would count two notices
        // and stop at the size check.
        for (AppNotification* old : notices())
            store.context().remove(old);
        OneReleaseSource source(AppReleaseInfo{QStringLiteral("1.4.0"), c.build});
        record(&source);
        // The source is empty by now, so this call must not add a second notice.
        record(&source);
        ASSERT_EQ(notices().size(), 1);
        const AppNotification* notice = notices().first();
        EXPECT_EQ(notice->title(), c.title);
        EXPECT_EQ(notice->body(),
                  QStringLiteral(
                      "Veja o que muda e atualize em Configurações > Atualizações do sistema."));
        EXPECT_EQ(notice->sourceRawValue(), QStringLiteral("system"));
        EXPECT_EQ(notice->createdAt(), updateNoticeTime);
        EXPECT_FALSE(notice->read());
        // The recorder saves for itself, so nothing is left pending for the caller.
        EXPECT_FALSE(store.context().hasChanges());
    }
}

TEST_F(AppUpdateNoticeTest, nothingIsRecordedWithoutAReleaseOrDuringAReset)
{
    record(nullptr);
    OneReleaseSource none(std::nullopt);
    record(&none);
    EXPECT_TRUE(notices().isEmpty());

    OneReleaseSource release(AppReleaseInfo{QStringLiteral("2.0"), std::nullopt});
    const auto lease = LocalAccountLifecycle::beginReset();
    ASSERT_TRUE(lease);
    record(&release);
    LocalAccountLifecycle::finishReset(*lease);
    EXPECT_TRUE(notices().isEmpty());
    // The same source is used again: had the call during the reset consumed the release, this one
    // would find none and the count would stay 0.
    record(&release);
    EXPECT_EQ(notices().size(), 1) << "the release was not taken while the reset ran";
}

TEST_F(AppUpdateNoticeTest, aFailedSaveKeepsTheNoticeForALaterSave)
{
    OneReleaseSource source(AppReleaseInfo{QStringLiteral("1.5.0"), 7});
    store.context().failNextSave(QStringLiteral("disco cheio"));
    record(&source);
    // The failed save does not take the notice back out of the context; it stays as a pending
    // change, which the plain save() below then writes.
    EXPECT_TRUE(store.context().hasChanges());
    ASSERT_TRUE(store.context().save().ok());
    EXPECT_EQ(notices().size(), 1);
}
