// The summaries' counters and selections over the loaded messages, and the task detail texts
// made from a message.
#include "Inbox/EmailTaskDetail.h"
#include "Inbox/InboxSummarySelection.h"

#include <QTimeZone>
#include <gtest/gtest.h>

namespace {

// Pins down how loaded messages become counters, references and digest text, and how one message
// becomes the text of a task. A single builder makes the messages, so subject, sender, date and
// read state decide the results. Days are judged against this fixed zone and clock, which every
// metrics and selection call receives explicitly.
const QTimeZone saoPaulo("America/Sao_Paulo");
const QDateTime now(QDate(2024, 3, 5), QTime(15, 0), saoPaulo);

InboxMessage message(const QString& id, const QString& subject, bool unread,
                     const QString& date = {}, const QString& from = "Ana <ana@x.com>")
{
    GmailMessageSummary summary;
    summary.id = id;
    summary.from = from;
    summary.subject = subject;
    summary.unread = unread;
    summary.date = date;
    return InboxMessage(summary, "me@x.com");
}

TEST(InboxSummaryMetrics, OnlyTheFirstTwentyOfEachKindCount)
{
    // The four actions dated today are numbers 22 to 25, past the cap of twenty, so the last
    // counter, today's actions, is 0 although they were loaded.
    QList<InboxMessage> messages;
    for (int i = 1; i <= 25; ++i)
        messages.push_back(message(QString::number(i), "aprovar", true,
                                   i > 21 ? "Tue, 5 Mar 2024 10:00:00 -0300" : ""));
    for (int i = 1; i <= 30; ++i)
        messages.push_back(message("n" + QString::number(i), "boletim", true));
    const InboxSummaryMetrics metrics = InboxSummaryMetrics::of(messages, {}, saoPaulo, now);
    EXPECT_EQ(metrics, (InboxSummaryMetrics{20, 20, 20, 20, 0}));
    EXPECT_EQ(InboxSummaryMetrics::of({}, {}, saoPaulo, now), InboxSummaryMetrics{});
}

TEST(InboxSummaryMetrics, TodayIsTheCalendarDayInTheGivenZone)
{
    // The first two fall at 03:30 and 02:59 UTC on the same UTC day, so only a comparison in the
    // given zone separates them.
    const QList<InboxMessage> messages{
        message("today", "aprovar", false, "Tue, 5 Mar 2024 00:30:00 -0300"),
        message("yesterday", "aprovar", false, "Mon, 4 Mar 2024 23:59:00 -0300"),
        message("undated", "aprovar", true),
        message("newsletter sender", "aprovar", true, "Tue, 5 Mar 2024 10:00:00 -0300",
                "Loja <loja@x.com>"),
    };
    const InboxSummaryMetrics metrics =
        InboxSummaryMetrics::of(messages, {"loja@x.com"}, saoPaulo, now);
    // The first two counters are for newsletters; the others are analysed, unread and today's
    // actions. The sender rule takes the fourth message out of the actions despite its subject.
    EXPECT_EQ(metrics, (InboxSummaryMetrics{1, 1, 3, 1, 1}));
}

TEST(InboxSummarySelection, TakesTheDigestTextOfItsKindAndItsReferences)
{
    const QList<InboxMessage> messages{
        message("a", "aprovar", true),
        message("n", "aprovar", true).snapshottingResolvedCategory({}),
        message("s", "fatura", false, {}, "Loja <loja@x.com>"),
    };
    const Assistant::VelmoInboxDigest digest{"notícias", "ações", now};
    const auto actions = InboxSummarySelection::make(InboxSummaryKind::actions, digest, messages,
                                                     {"loja@x.com"}, saoPaulo, now);
    EXPECT_EQ(actions.id(), "actions");
    EXPECT_EQ(actions.markdown, "ações");
    EXPECT_EQ(actions.generatedAt, now);
    EXPECT_EQ(actions.references.size(), 2);
    EXPECT_EQ(actions.metrics.actionsAnalyzed, actions.references.size());

    const auto news = InboxSummarySelection::make(InboxSummaryKind::newsletters, std::nullopt,
                                                  messages, {"loja@x.com"}, saoPaulo, now);
    EXPECT_EQ(news.id(), "newsletters");
    EXPECT_TRUE(news.markdown.isEmpty());
    EXPECT_FALSE(news.generatedAt);
    ASSERT_EQ(news.references.size(), 1);
    EXPECT_EQ(news.references.first().providerMessageID, "s");
    // Raw values are case-sensitive: the id is "actions", so "Actions" gives no kind.
    EXPECT_EQ(InboxSummaryKinds::fromRawValue("Actions"), std::nullopt);
}

TEST(EmailTaskDetail, DetailIsTheSenderLineAndTheTextWhenNotBlank)
{
    // Blank text drops the separating empty line as well, other text keeps its leading spaces, and
    // an empty sender still leaves the label.
    const struct {
        const char* from;
        const char* text;
        const char* detail;
    } cases[] = {
        {"Ana <ana@x.com>", "Segue o boleto", "De: Ana <ana@x.com>\n\nSegue o boleto"},
        {"Ana <ana@x.com>", " \n\t", "De: Ana <ana@x.com>"},
        {"", "", "De: "},
        {"Ana", "  recuado", "De: Ana\n\n  recuado"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.detail);
        InboxMessage source = message("1", "oi", false, {}, c.from);
        EXPECT_EQ(EmailTaskDetail::detail(source, c.text), c.detail);
        source.snippet = c.text;
        EXPECT_EQ(EmailTaskDetail::initialDetail(source), c.detail);
    }
}

} // namespace
