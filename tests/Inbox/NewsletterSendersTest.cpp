// Sender texts reduced to one address, and the stored set of newsletter senders in a real
// defaults file.
#include "Inbox/NewsletterSenderIdentity.h"
#include "Inbox/NewsletterSenderStore.h"
#include "Platform/Defaults/UserDefaults.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

namespace {

// The last bracketed part wins over bare text and over earlier brackets, and a missing closing
// bracket still yields its address. A text with no address gives an empty optional, which value_or
// turns into the empty string used in the table.
TEST(NewsletterSenderIdentity, ReducesSenderTextsToOneAddress)
{
    const struct {
        const char* text;
        const char* address; // empty: none
    } cases[] = {
        {"Ana Lima <Ana.Lima@Exemplo.com>", "ana.lima@exemplo.com"},
        {"<ana.lima@exemplo.com>", "ana.lima@exemplo.com"},
        {"  ana.lima@EXEMPLO.COM  ", "ana.lima@exemplo.com"},
        {"\"Lima, Ana\" <ana.lima@exemplo.com>", "ana.lima@exemplo.com"},
        {"bare@a.com <bracketed@b.com>", "bracketed@b.com"},
        {"<first@a.com> <last@b.com>", "last@b.com"},
        {"<Equipe Exemplo>", ""},
        {"<a@b@c.com>", "a@b"},
        {"Ana <ana@exemplo.com", "ana@exemplo.com"},
        {"<ana @exemplo.com>", ""},
        {"<ana x@exemplo.com>", "x@exemplo.com"},
        {"", ""},
        {"   ", ""},
        {"Equipe Exemplo", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto address = NewsletterSenderIdentity::normalizedAddress(QString::fromUtf8(c.text));
        EXPECT_EQ(address.value_or(QString()), QString::fromUtf8(c.address));
    }
}

class NewsletterSenderStoreTest : public ::testing::Test {
protected:
    TestSupport::TempFolder folder;
    // Must stay below folder: its initializer asks the folder for a path, and members are
    // destroyed in reverse, so the defaults go before the folder does.
    std::unique_ptr<Platform::UserDefaults> defaults =
        Platform::UserDefaults::makeAtPath(folder.file("standard.json"));
    // The store's own key, so that a test can put raw values where the store will read them.
    QString key = QString::fromLatin1(NewsletterSenderStore::key);
};

TEST_F(NewsletterSenderStoreTest, AssignsOnceAndKeepsTheArraySorted)
{
    // Only the first and last calls add something. The second is the same address once lowercased,
    // and the third holds no address at all.
    EXPECT_TRUE(NewsletterSenderStore::assign("Zeta <zeta@news.com>", *defaults));
    EXPECT_FALSE(NewsletterSenderStore::assign("ZETA@NEWS.COM", *defaults));
    EXPECT_FALSE(NewsletterSenderStore::assign("Sem endereço", *defaults));
    EXPECT_TRUE(NewsletterSenderStore::assign("alpha@news.com", *defaults));

    // A second object on the same path shows what reached the file. Zeta was assigned first yet
    // comes second, so the order is by address and not by time.
    const auto reread = Platform::UserDefaults::makeAtPath(defaults->filePath());
    EXPECT_EQ(reread->arrayValue(key), (QVariantList{"alpha@news.com", "zeta@news.com"}));
    EXPECT_EQ(NewsletterSenderStore::all(*reread),
              (QSet<QString>{"alpha@news.com", "zeta@news.com"}));
}

TEST_F(NewsletterSenderStoreTest, NormalisesOldEntriesAndIgnoresOtherValues)
{
    // Written past assign, so the entries arrive unnormalised. The first two reduce to the same
    // address and count once.
    ASSERT_TRUE(defaults->setArray(
        key, {"Boletim <Boletim@News.com>", "BOLETIM@news.com", "other@news.com"}));
    EXPECT_EQ(NewsletterSenderStore::all(*defaults),
              (QSet<QString>{"boletim@news.com", "other@news.com"}));

    // One number among the entries makes the whole array count as nothing, even the valid address
    // beside it.
    ASSERT_TRUE(defaults->setArray(key, {"a@news.com", qint64(3)}));
    EXPECT_TRUE(NewsletterSenderStore::all(*defaults).isEmpty());
    // A bare string under the key isn't taken for a list of one.
    defaults->setString(key, "a@news.com");
    EXPECT_TRUE(NewsletterSenderStore::all(*defaults).isEmpty());
}

} // namespace
