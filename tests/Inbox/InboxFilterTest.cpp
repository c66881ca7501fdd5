// The inbox's visible messages for a category, the unread-only switch and a search text.
#include "Inbox/InboxFilter.h"

#include "InboxMessageIds.h"

#include <gtest/gtest.h>

namespace {

// The account is the one that received the message, not its sender. It has a default because only
// one row of the test needs a different one.
InboxMessage inboxMessage(const char* id, const char* from, const char* subject,
                          const char* snippet, bool unread, const char* account = "me@x.com")
{
    GmailMessageSummary summary;
    summary.id = id;
    summary.from = from;
    summary.subject = subject;
    summary.snippet = snippet;
    summary.unread = unread;
    return InboxMessage(summary, account);
}

TEST(InboxFilter, CategoryUnreadAndQueryTogether)
{
    // The fourth message has a sender without an address, and the fifth has one with two "@"
    // signs.
    const QList<InboxMessage> messages{
        inboxMessage("1", "Ana <ana@x.com>", "Reunião de equipe", "amanhã às 10", true),
        inboxMessage("2", "Banco <banco@x.com>", "Sua fatura", "boleto vence hoje", false),
        inboxMessage("3", "Loja <loja@x.com>", "Ofertas", "pague com PIX", true, "work@y.com"),
        inboxMessage("4", "Sem endereço", "fatura", "", true),
        inboxMessage("5", "Dois <a@b@c>", "oi", "", true),
    };
    // The malformed address is listed on purpose: the fifth message must still not count as a
    // newsletter.
    const QSet<QString> senders{"loja@x.com", "a@b@c"};
    // The search ignores case and accents, so "REUNIAO" finds "Reunião". Only the ends of the
    // query are trimmed: two spaces between "boleto" and "vence" match nothing. "fatura boleto"
    // finds message 2 because its subject ends where its snippet begins, with a single space
    // between them. Filters combine, so finance gives 2 and 4, and unread only then leaves 4.
    const struct {
        const char* name;
        std::optional<EmailCategory> category;
        bool unreadOnly;
        const char* query;
        QStringList ids;
    } cases[] = {
        {"nothing active", std::nullopt, false, " \n ", {"1", "2", "3", "4", "5"}},
        {"accents and case", std::nullopt, false, "REUNIAO", {"1"}},
        {"pix in any case", std::nullopt, false, "pix", {"3"}},
        {"inner spaces count", std::nullopt, false, "boleto  vence", {}},
        {"trimmed query", std::nullopt, false, "  boleto vence ", {"2"}},
        {"across subject and snippet", std::nullopt, false, "fatura boleto", {"2"}},
        {"receiving account", std::nullopt, false, "work@y.com", {"3"}},
        {"labels and dates unsearched", std::nullopt, false, "INBOX", {}},
        {"sender in the set", EmailCategory::newsletter, false, "", {"3"}},
        {"invalid sender keeps local rules", EmailCategory::finance, false, "", {"2", "4"}},
        {"unread only", std::nullopt, true, "", {"1", "3", "4", "5"}},
        {"all three", EmailCategory::finance, true, "fatura", {"4"}},
        {"no such category", EmailCategory::system, false, "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Comparing the ids in sequence also checks that filtering keeps the order of the list.
        EXPECT_EQ(idsOf(InboxFilter::apply(messages, c.category, c.unreadOnly, c.query, senders)),
                  c.ids);
    }
    EXPECT_TRUE(InboxFilter::apply({}, std::nullopt, false, "", senders).isEmpty());
}

TEST(InboxFilter, SnapshotWinsOverTheSenderSet)
{
    // The category is frozen against an empty sender set, so the subject "fatura" makes it
    // finance.
    const InboxMessage frozen = inboxMessage("1", "Banco <banco@x.com>", "fatura", "", false)
                                    .snapshottingResolvedCategory({});
    // The sender is listed only after the freeze; without the snapshot this would turn the message
    // into a newsletter, and both checks below would fail.
    const QSet<QString> senders{"banco@x.com"};
    EXPECT_EQ(InboxFilter::apply({frozen}, EmailCategory::finance, false, "", senders).size(), 1);
    EXPECT_TRUE(
        InboxFilter::apply({frozen}, EmailCategory::newsletter, false, "", senders).isEmpty());
}

} // namespace
