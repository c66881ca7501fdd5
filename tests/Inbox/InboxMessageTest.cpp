// The inbox message made from Gmail and Outlook summaries: local categories, sort dates, links,
// identity and the category a sender in the newsletter set or a snapshot gives.
#include "Inbox/InboxMessage.h"

#include <QUrlQuery>
#include <gtest/gtest.h>

namespace {

GmailMessageSummary gmailSummary(const QString& from, const QString& subject,
                                 const QString& snippet = {}, const QStringList& labels = {})
{
    GmailMessageSummary summary;
    summary.id = "m1";
    summary.from = from;
    summary.subject = subject;
    summary.snippet = snippet;
    summary.labelIds = labels;
    return summary;
}

TEST(InboxMessageCategory, FirstMatchingRuleDecides)
{
    const struct {
        const char* name;
        GmailMessageSummary summary;
        EmailCategory category;
    } cases[] = {
        {"lower-case updates label", gmailSummary("a@x.com", "fatura", {}, {"category_updates"}),
         EmailCategory::newsletter},
        {"promotions before social",
         gmailSummary("a@x.com", "oi", {}, {"CATEGORY_SOCIAL", "CATEGORY_PROMOTIONS"}),
         EmailCategory::newsletter},
        {"forums", gmailSummary("a@x.com", "fatura", {}, {"CATEGORY_FORUMS"}),
         EmailCategory::personal},
        {"noreply invoice", gmailSummary("Banco <noreply@banco.com>", "Sua fatura chegou"),
         EmailCategory::finance},
        {"noreply code", gmailSummary("Banco <noreply@banco.com>", "Seu código de acesso"),
         EmailCategory::system},
        {"reunião first word", gmailSummary("Ana", "Reunião amanhã"), EmailCategory::meeting},
        {"meet not inside meeting", gmailSummary("Ana", "meeting notes"), EmailCategory::other},
        {"pix at the very end", gmailSummary("Ana <ana@x.com>", "oi", "pague por pix"),
         EmailCategory::finance},
        {"pix not inside pixel", gmailSummary("Ana <ana@x.com>", "pixel art"),
         EmailCategory::personal},
        {"payment before meeting", gmailSummary("Ana", "payment for the zoom call"),
         EmailCategory::finance},
        {"action term", gmailSummary("Ana", "Favor aprovar"), EmailCategory::action},
        {"newsletter term", gmailSummary("Ana", "Boletim semanal"), EmailCategory::newsletter},
        {"no-reply in address", gmailSummary("<no-reply@x.com>", "Olá"), EmailCategory::system},
        {"name without address", gmailSummary("Ana Lima", "Olá"), EmailCategory::other},
        {"two-word term", gmailSummary("Ana", "Segue a nota fiscal"), EmailCategory::finance},
        {"two-word term inside a word", gmailSummary("Ana", "anota fiscalmente"),
         EmailCategory::other},
        {"term glued to a letter beyond the basic plane",
         gmailSummary("Ana", QStringLiteral("pix\U0001D400")), EmailCategory::other},
        {"term after an emoji", gmailSummary("Ana", QStringLiteral("\U0001F600pix")),
         EmailCategory::finance},
        {"empty sender", gmailSummary("", ""), EmailCategory::other},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(InboxMessage(c.summary, "me@x.com").localCategory(), c.category);
    }
}

TEST(InboxMessageCategory, SnapshotThenNewsletterSendersThenLocalRules)
{
    const QSet<QString> senders{"banco@x.com"};
    const InboxMessage invoice(gmailSummary("Banco <Banco@X.com>", "fatura"), "me@x.com");
    EXPECT_EQ(invoice.localCategory(), EmailCategory::finance);
    EXPECT_EQ(invoice.resolvedCategory(senders), EmailCategory::newsletter);
    EXPECT_EQ(invoice.resolvedCategory({}), EmailCategory::finance);

    const InboxMessage frozen = invoice.snapshottingResolvedCategory({});
    EXPECT_EQ(frozen.resolvedCategory(senders), EmailCategory::finance);
    EXPECT_EQ(frozen.snapshottingResolvedCategory(senders).resolvedCategorySnapshot,
              EmailCategory::finance);
}

TEST(InboxMessageIdentity, ProviderAccountAndIdOnly)
{
    GmailMessageSummary summary = gmailSummary("a@x.com", "oi");
    const InboxMessage read(summary, "me@x.com");
    summary.unread = true;
    const InboxMessage unread(summary, "me@x.com");
    EXPECT_EQ(read.id(), "google:me@x.com:m1");
    EXPECT_EQ(read, unread);
    EXPECT_EQ(qHash(read), qHash(unread));
    EXPECT_NE(read, InboxMessage(summary, "other@x.com"));
    EXPECT_TRUE(read.canReply());
    EXPECT_TRUE(read.canModify());
}

TEST(InboxMessageDates, HeaderAndInternetDateForms)
{
    const QDateTime expected(QDate(2024, 3, 5), QTime(12, 30), Qt::UTC);
    const struct {
        const char* text;
        bool parses;
    } gmailDates[] = {
        {"Tue, 5 Mar 2024 09:30:00 -0300", true},
        {"5 Mar 2024 09:30:00 -0300", true},
        {"  Tue, 05 Mar 2024 09:30:00 -0300\t", true},
        {"Tue, 5 Mar 2024 12:30:00 +0000 (UTC)", true},
        {"Tue, 5 Mar 2024 09:30:00 -0300 (BRT)", true},
        {"Tue, 5 Mar 2024 09:30 -0300", true},
        {"Tue, 5 Mar 2024 12:30:00 GMT", true},
        {"Tue, 5 Mar 2024 07:30:00 EST", true},
        {"Tue, 5 Mar 24 09:30:00 -0300", true},
        {"5 Mar 2024 05:30 PDT", true},
        {"Tue,  5 Mar 2024 12:30:00 UT", true},
        {"Tue, 31 Feb 2024 09:30:00 -0300", false},
        {"ontem", false},
        {"", false},
    };
    for (const auto& c : gmailDates) {
        SCOPED_TRACE(c.text);
        GmailMessageSummary summary = gmailSummary("a@x.com", "oi");
        summary.date = c.text;
        const auto sortDate = InboxMessage(summary, "me@x.com").sortDate;
        ASSERT_EQ(sortDate.has_value(), c.parses);
        if (c.parses) {
            EXPECT_EQ(*sortDate, expected);
        }
    }
    const struct {
        const char* text;
        bool parses;
    } outlookDates[] = {
        {"2024-03-05T12:30:00Z", true},
        {"2024-03-05T09:30:00-03:00", true},
        {"2024-03-05T12:30:00.000Z", true},
        {" 2024-03-05T12:30:00Z", false},
        {"", false},
    };
    for (const auto& c : outlookDates) {
        SCOPED_TRACE(c.text);
        OutlookMessageSummary summary;
        summary.id = "o1";
        summary.date = c.text;
        const auto sortDate = InboxMessage(summary, "me@x.com").sortDate;
        ASSERT_EQ(sortDate.has_value(), c.parses);
        if (c.parses) {
            EXPECT_EQ(*sortDate, expected);
        }
    }
}

TEST(InboxMessageLinks, GmailOpensTheMessagesOwnAccount)
{
    const InboxMessage message(gmailSummary("Ana <ana@x.com>", "Planejamento", "Vamos falar"),
                               "eu+trabalho@x.com");
    ASSERT_TRUE(message.webURL);
    EXPECT_EQ(message.webURL->toString(),
              "https://mail.google.com/mail/u/eu+trabalho@x.com/#all/m1");
    const InboxMessage unknownAccount(gmailSummary("a@x.com", "oi"), "");
    EXPECT_EQ(unknownAccount.webURL->toString(), "https://mail.google.com/mail/u/0/#all/m1");

    ASSERT_TRUE(message.calendarDraftURL);
    const QUrlQuery query(*message.calendarDraftURL);
    EXPECT_EQ(message.calendarDraftURL->host(), "calendar.google.com");
    EXPECT_EQ(message.calendarDraftURL->path(), "/calendar/render");
    EXPECT_EQ(query.queryItemValue("action"), "TEMPLATE");
    EXPECT_EQ(query.queryItemValue("text", QUrl::FullyDecoded), "Planejamento");
    EXPECT_EQ(query.queryItemValue("details", QUrl::FullyDecoded),
              "Criado a partir da Inbox do Orv-Velmo.\n\nDe: Ana <ana@x.com>\n\nVamos falar\n\n"
              "https://mail.google.com/mail/u/eu+trabalho@x.com/#all/m1");
    EXPECT_EQ(query.queryItemValue("sf"), "true");
    EXPECT_EQ(query.queryItemValue("output"), "xml");

    const QUrlQuery empty(*InboxMessage(gmailSummary("a@x.com", ""), "me@x.com").calendarDraftURL);
    EXPECT_EQ(empty.queryItemValue("text", QUrl::FullyDecoded), "Reunião a partir de e-mail");
}

TEST(InboxMessageLinks, OutlookLinkOnlyOnItsWebHosts)
{
    const struct {
        const char* link;
        bool accepted;
    } cases[] = {
        {"https://outlook.office.com/mail/id/1", true},
        {"https://OUTLOOK.LIVE.COM/owa/?ItemID=1", true},
        {"https://outlook.office365.com/owa/?ItemID=1", true},
        {"http://outlook.office.com/mail/id/1", false},
        {"https://outlook.office.com.evil.example/mail", false},
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        OutlookMessageSummary summary;
        summary.id = "o1";
        summary.webLink = c.link;
        const InboxMessage message(summary, "me@x.com");
        EXPECT_EQ(message.webURL.has_value(), c.accepted);
        EXPECT_FALSE(message.calendarDraftURL);
        EXPECT_FALSE(message.canReply());
        EXPECT_TRUE(message.canModify());
    }
}

} // namespace
