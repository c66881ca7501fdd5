#include "App/MainWindow/AccountMenuContent.h"

#include "Timeline/Creation/MeetingSaveLock.h"

#include <gtest/gtest.h>

namespace {

using Kind = AccountMenuItem::Kind;
using Phase = TimelineMeetingSubmissionPhase;

TEST(AccountMenuContent, WithoutAnAccountServiceSettingsOpenAndTheAccountItemsSayWhy)
{
    const AccountMenuContent menu = AccountMenuContent::make(Phase::editing);
    EXPECT_EQ(menu.identityTitle, "Indisponível neste build");
    EXPECT_EQ(menu.identitySubtitle, "Serviço do Fórum não configurado");
    EXPECT_FALSE(menu.isSignedIn);
    ASSERT_EQ(menu.items.size(), 3);
    EXPECT_EQ(menu.items[0].kind, Kind::settings);
    EXPECT_EQ(menu.items[0].title, "Configurações");
    EXPECT_TRUE(menu.items[0].isEnabled);
    EXPECT_EQ(menu.items[1].title, "Iniciar sessão…");
    EXPECT_TRUE(menu.items[1].isEnabled);
    EXPECT_TRUE(menu.items[1].startsGroup);
    EXPECT_EQ(menu.items[2].title, "Remover identidade deste computador");
    EXPECT_FALSE(menu.items[2].isEnabled);
    EXPECT_TRUE(menu.items[2].isDestructive);
    EXPECT_EQ(menu.items[2].disabledReason, "Não há identidade salva neste computador para remover");
}

TEST(AccountMenuContent, AMeetingAttemptLocksTheAccountItemsWithItsReason)
{
    for (const Phase phase : {Phase::saving, Phase::retryable, Phase::confirmed}) {
        SCOPED_TRACE(int(phase));
        const AccountMenuContent menu = AccountMenuContent::make(phase);
        EXPECT_TRUE(menu.items[0].isEnabled) << "settings stays open";
        for (const AccountMenuItem& item : {menu.items[1], menu.items[2]}) {
            EXPECT_FALSE(item.isEnabled);
            EXPECT_EQ(item.disabledReason, MeetingSaveLock::reason(phase));
        }
    }
}

} // namespace
