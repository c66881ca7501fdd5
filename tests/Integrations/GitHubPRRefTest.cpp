/*
 * Checks which addresses become an owner, a repository and a number, and which yield nullopt. The
 * path is split at its literal slashes before the names are decoded, so a decoded name may itself
 * hold "/" or "?", and code that builds a URL from it has to encode it again.
 */
#include "Integrations/GitHub/GitHubPRRef.h"

#include <gtest/gtest.h>

namespace {

TEST(GitHubPRRefTest, ParsesPullRequestAddresses)
{
    const GitHubPRRef expected{QStringLiteral("o"), QStringLiteral("r"), 42};
    for (const QString& text : {
             QStringLiteral("  https://github.com/o/r/pull/42/files\n"),
             QStringLiteral("https://www.github.com/o/r/pull/42"),
             QStringLiteral("https://github.com/o/r/pull/42?diff=split#top"),
             QStringLiteral("http://github.com/o/r/pull/+42"),
         }) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(GitHubPRRef::fromPullRequestURL(text), expected);
    }
}

TEST(GitHubPRRefTest, RefusesWhatIsNotAPullRequestOnGitHub)
{
    // The host must match as a whole, so neither a longer suffix nor a longer prefix passes, and a
    // scheme is required. The number with twenty digits does not fit in 64 bits. Names that decode
    // to "." or ".." are refused.
    for (const QString& text : {
             QStringLiteral("https://github.com/o/r/pulls/42"),
             QStringLiteral("https://github.com/o/r/pull/4x2"),
             QStringLiteral("https://github.com/o/r/pull"),
             QStringLiteral("https://github.com/o/r/pull/99999999999999999999"),
             QStringLiteral("https://gitlab.com/o/r/pull/42"),
             QStringLiteral("https://github.com.example.net/o/r/pull/42"),
             QStringLiteral("https://notgithub.com/o/r/pull/42"),
             QStringLiteral("github.com/o/r/pull/42"),
             QStringLiteral("https://github.com/o/%2E%2E/pull/42"),
             QStringLiteral("https://github.com/%2E/r/pull/42"),
         }) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(GitHubPRRef::fromPullRequestURL(text), std::nullopt);
    }
}

TEST(GitHubPRRefTest, KeepsDecodedNamesForTheClientToEncode)
{
    const auto ref =
        GitHubPRRef::fromPullRequestURL(QStringLiteral("https://github.com/o/a%3Fb/pull/7"));
    ASSERT_TRUE(ref);
    EXPECT_EQ(ref->repo, QStringLiteral("a?b"));
}

} // namespace

namespace {

TEST(GitHubPRRefTest, AnEncodedSlashStaysInsideItsName)
{
    // In the second row the encoded "/pull/9" belongs to the repository's name, so the number is 3
    // and not 9.
    const struct {
        const char* address;
        const char* owner;
        const char* repo;
    } cases[] = {
        {"https://github.com/o%2F..%2Fuser/r/pull/3", "o/../user", "r"},
        {"https://github.com/o/r%2Fpull%2F9/pull/3", "o", "r/pull/9"},
        {"https://github.com/%6F/r/pull/3", "o", "r"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.address);
        const auto ref = GitHubPRRef::fromPullRequestURL(QString::fromLatin1(row.address));
        ASSERT_TRUE(ref);
        EXPECT_EQ(ref->owner, QString::fromLatin1(row.owner));
        EXPECT_EQ(ref->repo, QString::fromLatin1(row.repo));
        EXPECT_EQ(ref->number, 3);
    }
    for (const char* refused :
         {"https://github.com/o/r/pull%2F3", "https://github.com/o/r/%70ull/x",
          "https://github.com@evil.example/o/r/pull/3",
          "https://evil.example/github.com/o/r/pull/3", "https://github.com/o/r/%2E/3"}) {
        SCOPED_TRACE(refused);
        EXPECT_EQ(GitHubPRRef::fromPullRequestURL(QString::fromLatin1(refused)), std::nullopt);
    }
}

} // namespace
