// What the detail column shows of an open summary, per kind, and which links it hands to the
// desktop's opener.
#include "Inbox/InboxSummaryDetailModel.h"
#include "InboxTestMessages.h"

#include <gtest/gtest.h>

namespace {

// Checks the texts, counters, rows and link decisions of the summary model without drawing a
// widget. Two builders supply Gmail and Outlook messages; the fixture turns them into a selection,
// wraps it in a model and passes an opener that records URLs instead of launching them. Tests
// compare return values and the recorded list, so a refused link must both report false and stay
// out of that list. The zone and clock are fixed, which keeps expected times and day counts
// stable.
InboxMessage summaryGmail(const QString& id, const QString& subject, const QString& from)
{
    return testGmail({id, subject, from, true, "Thu, 17 Dec 2026 09:00:00 -0300"});
}

InboxMessage summaryOutlook(const QString& id, const QString& subject, const QString& webLink)
{
    // Read and undated; the empty date is spelled out only so that the link can follow it.
    return testOutlook({id, subject, "Diego <diego@y.com>", false, {}, webLink});
}

class InboxSummaryDetailModelTest : public ::testing::Test {
protected:
    InboxSummaryDetailModel make(InboxSummaryKind kind,
                                 std::optional<Assistant::VelmoInboxDigest> digest,
                                 const QList<InboxMessage>& messages, ProcessFlags flags = {})
    {
        return InboxSummaryDetailModel(InboxSummarySelection::make(kind, digest, messages,
                                                                   {QStringLiteral("loja@x.com")},
                                                                   saoPaulo, now),
                                       {[this](const QUrl& url) {
                                            opened.push_back(url);
                                            return true;
                                        },
                                        flags, saoPaulo});
    }

    // Must stay above now, whose initializer reads it: members are initialized in declaration
    // order.
    const QTimeZone saoPaulo{"America/Sao_Paulo"};
    const QDateTime now{QDate(2026, 12, 17), QTime(12, 0), saoPaulo};
    QList<QUrl> opened;
};

TEST_F(InboxSummaryDetailModelTest, EachKindHasItsTextsAndTiles)
{
    const QList<InboxMessage> messages{summaryGmail("n", "Ofertas", "Loja <loja@x.com>"),
                                       summaryGmail("a", "Aprovar", "Ana <ana@x.com>")};
    const auto news = make(InboxSummaryKind::newsletters, std::nullopt, messages);
    EXPECT_EQ(news.title(), "Resumo de newsletters");
    EXPECT_EQ(news.systemImage(), "newspaper");
    EXPECT_EQ(news.origin(),
              (InboxSummaryDetailModel::Fact{"Origem", "Newsletters recentes da Inbox"}));
    EXPECT_EQ(news.period(), (InboxSummaryDetailModel::Fact{"Período", "Resumo diário"}));
    EXPECT_EQ(news.readingHeading(), "Notícias");
    EXPECT_EQ(news.listHeading(), "Newsletters analisadas");
    EXPECT_EQ(news.tiles(),
              (QList<InboxSummaryDetailModel::Tile>{{"1", "não lida"}, {"1", "analisada"}}));

    // The digest holds the newsletter text first and the actions text second. Its time is 1800
    // seconds before 12:00, hence 11:30 below, and the empty message list gives the three zero
    // tiles.
    const auto actions = make(InboxSummaryKind::actions,
                              Assistant::VelmoInboxDigest{"", "## Hoje", now.addSecs(-1800)}, {});
    EXPECT_EQ(actions.title(), "Agente de ações");
    EXPECT_EQ(actions.systemImage(), "sparkles");
    EXPECT_EQ(actions.origin().value, "E-mails de ação, reunião e financeiro");
    EXPECT_EQ(actions.period().label, "Gerado");
    EXPECT_EQ(actions.period().value, "17 de dez. de 2026, 11:30");
    EXPECT_EQ(actions.readingHeading(), "Orientação do Velmo");
    EXPECT_EQ(actions.listHeading(), "Itens que pedem atenção");
    EXPECT_EQ(actions.tiles(), (QList<InboxSummaryDetailModel::Tile>{
                                   {"0", "novas hoje"}, {"0", "não lidas"}, {"0", "analisadas"}}));
    EXPECT_EQ(actions.tiles().front().accessibleName(), "0 novas hoje");
    EXPECT_EQ(actions.blocks(), QList{InboxReadingBlock::heading(2, "Hoje")});
    EXPECT_TRUE(actions.rows().isEmpty());
}

TEST_F(InboxSummaryDetailModelTest, CountsAreGroupedAsTheAppsLocaleGroupsThem)
{
    // The counter is set by hand because a selection built from messages stops counting at twenty
    // per kind and could not reach a number that needs grouping.
    InboxSummarySelection selection;
    selection.metrics.unreadNewsletters = 1234;
    const InboxSummaryDetailModel model(selection, {});
    EXPECT_EQ(model.tiles().front().number, "1.234");
}

TEST_F(InboxSummaryDetailModelTest, RowsShowSubjectSenderCategoryAndTheProviderLink)
{
    // Opened while it was an action; its rules now make it personal.
    InboxMessage opened = summaryGmail("a", "", "\"Ana Lima\" <ana@x.com>");
    // The snapshot keeps this message in the actions list, while its row category is worked out
    // again from the current rules. The local variable hides the fixture's opened list here.
    opened.resolvedCategorySnapshot = EmailCategory::action;
    const QList<InboxMessage> messages{
        opened,
        summaryOutlook("m", "Reunião de planejamento", "https://outlook.office.com/mail/id/m"),
        summaryOutlook("f", "Sua fatura", "https://example.com/mail/f"),
        summaryGmail("n", "Ofertas", "Loja <loja@x.com>"),
    };
    const QList<InboxSummaryDetailModel::Row> rows =
        make(InboxSummaryKind::actions, std::nullopt, messages).rows();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].subject, "(sem assunto)");
    EXPECT_EQ(rows[0].sender, "Ana Lima");
    EXPECT_EQ(rows[0].category, EmailCategory::personal) << "the local category, not the kind's";
    // Gmail links are built from the account address and the message id; Outlook rows use the link
    // delivered with the message.
    EXPECT_EQ(rows[0].link, QUrl("https://mail.google.com/mail/u/ana@x.com/#all/a"));
    EXPECT_EQ(rows[1].category, EmailCategory::meeting);
    EXPECT_EQ(rows[1].link, QUrl("https://outlook.office.com/mail/id/m"));
    EXPECT_EQ(rows[1].accessibleName(), "Reunião de planejamento, Diego");
    EXPECT_EQ(rows[2].category, EmailCategory::finance);
    EXPECT_FALSE(rows[2].link) << "a host off the allow-list gives no link";
    EXPECT_FALSE(rows[0].disabledReason);

    // Only the first message comes from the listed newsletter sender, so one row remains. Its
    // display name is read without quotes around it.
    const auto news = make(InboxSummaryKind::newsletters, std::nullopt,
                           {summaryGmail("p", "Sem termos", "bare sender <loja@x.com>"),
                            summaryOutlook("o", "Oi", {})});
    ASSERT_EQ(news.rows().size(), 1);
    EXPECT_EQ(news.rows()[0].category, EmailCategory::newsletter);
    EXPECT_EQ(news.rows()[0].sender, "bare sender");
}

TEST_F(InboxSummaryDetailModelTest, TextLinksOpenOnlyWhenAllowedAndNeverIsolated)
{
    const QList<InboxMessage> messages{summaryGmail("a", "Aprovar", "Ana <ana@x.com>")};
    const auto open = make(InboxSummaryKind::actions, std::nullopt, messages);
    // Plain http and a relative address are refused before the opener is called, as the list of
    // three recorded URLs shows.
    EXPECT_TRUE(open.openLink(QUrl("https://exemplo.com/a")));
    EXPECT_TRUE(open.openLink(QUrl("mailto:ana@exemplo.com")));
    EXPECT_FALSE(open.openLink(QUrl("http://exemplo.com/a")));
    EXPECT_FALSE(open.openLink(QUrl("/relativo")));
    EXPECT_TRUE(open.openMessage(open.rows().front()));
    EXPECT_EQ(opened, (QList<QUrl>{QUrl("https://exemplo.com/a"), QUrl("mailto:ana@exemplo.com"),
                                   QUrl("https://mail.google.com/mail/u/ana@x.com/#all/a")}));

    opened.clear();
    // Each entry turns on a single flag, which shows that any one of the three is enough to
    // isolate.
    for (const ProcessFlags flags :
         {ProcessFlags{true, false, false}, ProcessFlags{false, true, false},
          ProcessFlags{false, false, true}}) {
        const auto isolated = make(InboxSummaryKind::actions, std::nullopt, messages, flags);
        EXPECT_FALSE(isolated.openLink(QUrl("https://exemplo.com/a")));
        const InboxSummaryDetailModel::Row row = isolated.rows().front();
        EXPECT_EQ(row.disabledReason,
                  "Automação: a Inbox fica isolada de contas pessoais, navegador e rede.");
        EXPECT_FALSE(isolated.openMessage(row));
    }
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(InboxSummaryDetailModelTest, AMessageWithoutAProviderLinkOpensNothing)
{
    // The rows test accepts this host over https; with http the message gets no link. The disabled
    // reason stays empty too, because a missing link and isolation are separate states.
    const auto model = make(InboxSummaryKind::actions, std::nullopt,
                            {summaryOutlook("f", "Sua fatura", "http://outlook.office.com/f")});
    ASSERT_EQ(model.rows().size(), 1);
    EXPECT_FALSE(model.rows().front().link);
    EXPECT_FALSE(model.rows().front().disabledReason);
    EXPECT_FALSE(model.openMessage(model.rows().front()));
    EXPECT_TRUE(opened.isEmpty());
}

} // namespace
