// The local bulletin of the loaded messages: counts per resolved category and up to five lines
// for each of action, meeting, finance and newsletter.
#include "Inbox/InboxBriefing.h"
#include "InboxTestMessages.h"

#include <gtest/gtest.h>

namespace {

// Builds messages whose subject puts them in the action category. The last field is true for odd
// numbers, and those lines start with "*" in the bulletin while the even ones start with "-"; with
// a count of 7 the marks alternate from "*" on the first.
QList<InboxMessage> actions(int count)
{
    QList<InboxMessage> messages;
    for (int i = 1; i <= count; ++i)
        messages.push_back(testGmail({QString::number(i), QStringLiteral("Aprovar %1").arg(i),
                                      "Ana <ana@x.com>", i % 2 == 1}));
    return messages;
}

TEST(InboxBriefing, WritesTheBulletinOfTheLoadedMessages)
{
    // Mail from this address counts as a newsletter unless the message already carries a category
    // snapshot.
    const QSet<QString> senders{QStringLiteral("loja@x.com")};
    // The expected texts are compared whole, so blank lines and the missing final line break
    // matter too. Categories without messages get no count line. The count covers all messages
    // while a section stops at five, so seven actions give "Ação: 7" and five lines. An empty
    // subject is replaced by "(sem assunto)", but one of three spaces is kept as it is. The
    // snapshot row freezes its category against an empty sender set, so it stays "Pessoal"
    // although the sender is listed.
    const struct {
        const char* name;
        QList<InboxMessage> messages;
        QString text;
    } cases[] = {
        {"no message", {}, "Boletim da Inbox\n\nTotal: 0 e-mails"},
        {"one message is still e-mails",
         {testGmail({"p", "Fotos", "Marina <marina@x.com>"})},
         "Boletim da Inbox\n\nTotal: 1 e-mails\n- Pessoal: 1"},
        {"seven actions list five", actions(7),
         "Boletim da Inbox\n\nTotal: 7 e-mails\n- Ação: 7\n\nAção agora\n"
         "* [Gmail] Aprovar 1 - Ana\n- [Gmail] Aprovar 2 - Ana\n* [Gmail] Aprovar 3 - Ana\n"
         "- [Gmail] Aprovar 4 - Ana\n* [Gmail] Aprovar 5 - Ana"},
        {"sections in their order, counts in the categories' order",
         {testGmail({"n", "Promoção", "Loja <loja@x.com>", true}),
          testOutlook({"f", "Sua fatura", "banco@y.com"}),
          testGmail({"s", "Seu código", "noreply@x.com"}),
          testOutlook({"m", "Convite", "Diego Prado"}),
          testGmail({"a", "Revisar", "\"'Ana d'Ávila'\" <ana@x.com>"})},
         "Boletim da Inbox\n\nTotal: 5 e-mails\n- Ação: 1\n- Reunião: 1\n- Financeiro: 1\n"
         "- Newsletter: 1\n- Sistema: 1\n\nAção agora\n- [Gmail] Revisar - Ana d'Ávila\n\n"
         "Reuniões\n- [Outlook] Convite - Diego Prado\n\nFinanceiro\n"
         "- [Outlook] Sua fatura - banco@y.com\n\nLeitura\n* [Gmail] Promoção - Loja"},
        {"a snapshot wins over the senders",
         {testGmail({"k", "Promoção", "Loja <loja@x.com>"}).snapshottingResolvedCategory({})},
         "Boletim da Inbox\n\nTotal: 1 e-mails\n- Pessoal: 1"},
        {"subjects: empty and blank",
         {testGmail({"e", "", "Loja <loja@x.com>"}), testGmail({"b", "   ", "loja@x.com"})},
         "Boletim da Inbox\n\nTotal: 2 e-mails\n- Newsletter: 2\n\nLeitura\n"
         "- [Gmail] (sem assunto) - Loja\n- [Gmail]     - loja@x.com"},
        {"only uncounted categories end after the counts",
         {testGmail({"s", "Alerta de segurança", "noreply@x.com"}),
          testOutlook({"o", "Oi", "Sem endereço"})},
         "Boletim da Inbox\n\nTotal: 2 e-mails\n- Sistema: 1\n- Outros: 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The extra parentheses keep the macro from splitting its arguments at the comma inside
        // the braces.
        EXPECT_EQ((InboxBriefing{c.messages, senders}.briefingText()), c.text);
    }
}

TEST(InboxBriefing, ASectionOfACategoryWithoutMessagesAddsNothing)
{
    // Starting with a line already present shows that neither a title nor a separating blank line
    // is added, and that what was there stays.
    QStringList lines{QStringLiteral("antes")};
    // Both messages are actions, so the meeting section finds none.
    InboxBriefing{actions(2), {}}.appendSection(QStringLiteral("Reuniões"), EmailCategory::meeting,
                                                lines);
    EXPECT_EQ(lines, QStringList{QStringLiteral("antes")});
}

} // namespace
