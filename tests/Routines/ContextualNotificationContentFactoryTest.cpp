/*
 * Checks that the content built for a missing active task passes title, body and source through as
 * given, while category, thread and silence are fixed.
 */
#include "Routines/ContextualNotificationContentFactory.h"

#include <gtest/gtest.h>

TEST(ContextualNotificationContentFactory, NoActiveTaskCarriesItsCategoryAndSourceUnchanged)
{
    // An ordinary source, a null one and one with outer spaces and accents: nothing may be
    // trimmed, replaced or dropped.
    for (const QString& sourceID :
         {QStringLiteral("menu-bar.idle"), QString(), QStringLiteral("  Fonte com espaços  ")}) {
        SCOPED_TRACE(sourceID.toStdString());
        const Platform::NotificationContent content =
            ContextualNotificationContentFactory::noActiveTask(
                QStringLiteral("Sem tarefa ativa"), QStringLiteral("Escolha uma tarefa."),
                sourceID);
        EXPECT_EQ(content.title, QStringLiteral("Sem tarefa ativa"));
        EXPECT_EQ(content.body, QStringLiteral("Escolha uma tarefa."));
        EXPECT_EQ(content.categoryIdentifier, QStringLiteral("ovvelmo.no-active-task"));
        EXPECT_EQ(content.threadIdentifier, QStringLiteral("ovvelmo.no-active-task"));
        EXPECT_EQ(content.sound, Platform::NotificationSound::None);
        const QVariantMap expected{{"ovvelmo.category", QStringLiteral("ovvelmo.no-active-task")},
                                   {"ovvelmo.source.id", sourceID}};
        EXPECT_EQ(content.userInfo, expected);
        // Even the null source must be stored as a string, so readers of the key never meet an
        // invalid variant.
        EXPECT_EQ(content.userInfo.value("ovvelmo.source.id").typeId(), QMetaType::QString);
    }
}
