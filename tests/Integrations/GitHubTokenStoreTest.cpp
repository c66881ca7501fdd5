/*
 * Reads the GitHub token from an in-memory keychain: nothing without an item, and the stored text
 * with one.
 */
#include "Integrations/GitHub/GitHubTokenStore.h"
#include "Platform/Core/Result.h"
#include "Platform/Keychain/InMemoryKeychain.h"

#include <gtest/gtest.h>

namespace {

TEST(GitHubTokenStoreTest, ReadsTheTokenOfItsOwnItem)
{
    Platform::InMemoryKeychain keychain;
    EXPECT_EQ(GitHubTokenStore::token(keychain), std::nullopt);
    // Literal names pin the item, so renaming it breaks this test.
    ASSERT_TRUE(keychain
                    .write(QStringLiteral("com.ovvelmo.github.tessera-beta"), QStringLiteral("pat"),
                           "ghp_secret")
                    .ok());
    EXPECT_EQ(GitHubTokenStore::token(keychain), QStringLiteral("ghp_secret"));
    // Bytes that are not UTF-8 give no token.
    ASSERT_TRUE(
        keychain.write(GitHubTokenStore::service(), GitHubTokenStore::account, "\xff\xfe").ok());
    EXPECT_EQ(GitHubTokenStore::token(keychain), std::nullopt);
}

} // namespace
