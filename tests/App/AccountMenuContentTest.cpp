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
    EXPECT_EQ(menu.items[2].disabledReason,
              "Não há identidade salva neste computador para remover");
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

TEST(AccountMenuContent, TheOwnersDirectoryShowsToTheConfirmedOwnerAndOpensWhileFresh)
{
    const struct {
        AccountMenuOwnerDirectory directory;
        bool listed;
        bool enabled;
    } cases[] = {
        {{false, false}, false, false}, {{true, false}, true, false}, {{true, true}, true, true}};
    for (const auto& testCase : cases) {
        const AccountMenuContent menu =
            AccountMenuContent::make(Phase::editing, testCase.directory);
        const bool listed = menu.items.size() == 4 && menu.items[1].kind == Kind::ownerDirectory;
        ASSERT_EQ(listed, testCase.listed);
        if (!listed)
            continue;
        EXPECT_EQ(menu.items[1].title, "Administração");
        EXPECT_EQ(menu.items[1].symbol, "lock.shield");
        EXPECT_EQ(menu.items[1].isEnabled, testCase.enabled);
        EXPECT_EQ(menu.items[1].disabledReason,
                  testCase.enabled ? QString() : QStringLiteral("Conferindo acesso no servidor"));
        EXPECT_TRUE(menu.items[2].startsGroup) << "the directory sits with the settings";
    }
}

} // namespace
