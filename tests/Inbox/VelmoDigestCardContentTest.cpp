// The assistant board's two cards as plain values: which counters each shows, the status line
// chosen by the generating flag, the model's availability and the digest's texts, the open
// summary's stronger border, and the numbers grouped on screen but not for screen readers.
#include "Inbox/VelmoDigestCardContent.h"
#include "DesignSystem/Tokens/BrandAccent.h"
#include "DesignSystem/Tokens/BrandColor.h"

#include <gtest/gtest.h>

namespace {

using Assistant::VelmoInboxDigest;
using Status = VelmoDigestCardContent::Status;

// The five counts are all different, so a card that reads the wrong field fails the label checks
// below: 5 and 12 belong to the newsletter card, 2 and 3 to the actions card, and 7 must turn up
// in neither label.
const InboxSummaryMetrics someMetrics{/*newslettersAnalyzed=*/12, /*unreadNewsletters=*/5,
                                      /*actionsAnalyzed=*/7, /*unreadActions=*/3,
                                      /*actionsToday=*/2};

TEST(VelmoDigestCardContent, TheNewsletterCardComesFirstWithItsOwnCounters)
{
    // The binding relies on the order of the returned cards, newsletters first and actions second.
    // The arguments after the metrics are the digest, the generating flag, the model's
    // availability and the open summary; here there is no digest and nothing is open.
    const auto [news, actions] =
        VelmoDigestCardContent::board(someMetrics, std::nullopt, false, true, std::nullopt);
    EXPECT_EQ(news.kind, InboxSummaryKind::newsletters);
    EXPECT_EQ(news.title(), QStringLiteral("Resumo de newsletters"));
    EXPECT_EQ(news.systemImage(), QStringLiteral("newspaper"));
    EXPECT_EQ(news.tint, DesignSystem::BrandColor::dawn());
    // The newsletter card takes its title colour from the accent text colour and not from its own
    // tint, while the actions card below uses one colour for both.
    EXPECT_EQ(news.titleColor, DesignSystem::BrandAccent::text());
    // The label puts the unread count before the analysed one, so 5 comes ahead of 12 although the
    // metrics list them the other way round.
    EXPECT_EQ(news.accessibilityLabel(),
              QStringLiteral("Resumo de newsletters, 5 não lidas, 12 analisadas"));
    EXPECT_EQ(actions.kind, InboxSummaryKind::actions);
    EXPECT_EQ(actions.systemImage(), QStringLiteral("sparkles"));
    EXPECT_EQ(actions.tint, DesignSystem::BrandColor::glory());
    EXPECT_EQ(actions.titleColor, DesignSystem::BrandColor::glory());
    // The analysed actions are not shown anywhere on the board.
    EXPECT_EQ(actions.accessibilityLabel(),
              QStringLiteral("Agente de ações, 2 novas hoje, 3 não lidas"));
    EXPECT_EQ(VelmoDigestCardContent::accessibilityHint,
              QStringLiteral("Abre o conteúdo completo no painel de detalhes"));
}

// Three inputs compete for one status: a running generation wins over a missing model, a missing
// model wins over any digest, and only then does each card look at its own text.
TEST(VelmoDigestCardContent, TheStatusLineFollowsGenerationModelAndDigestInThatOrder)
{
    // The first text of a digest belongs to the newsletter card and the second to the actions
    // card, which is why a digest with only the second makes just the actions card ready.
    const VelmoInboxDigest bothTexts{QStringLiteral("- Versão 2"), QStringLiteral("Dia calmo."),
                                     std::nullopt};
    const VelmoInboxDigest onlyTheWord{QString(), QStringLiteral("Dia calmo."), std::nullopt};
    // A single space still counts as a text, so the newsletter card is ready; only the empty
    // second string gives noNewText. Trimming the text before the test would break this case.
    const VelmoInboxDigest blankNews{QStringLiteral(" "), QString(), std::nullopt};
    const struct {
        const char* name;
        std::optional<VelmoInboxDigest> digest;
        bool isGenerating;
        bool available;
        Status news;
        Status actions;
    } cases[] = {
        {"no digest", std::nullopt, false, true, Status::noNewText, Status::noNewText},
        {"only the word", onlyTheWord, false, true, Status::noNewText, Status::ready},
        {"blank news is a text", blankNews, false, true, Status::ready, Status::noNewText},
        {"generating with an older digest", bothTexts, true, true, Status::generating,
         Status::generating},
        {"generating without the model", std::nullopt, true, false, Status::generating,
         Status::generating},
        {"model unavailable with an older digest", bothTexts, false, false, Status::unavailable,
         Status::unavailable},
    };
    // Both cards of one board are checked in each case, since they share the generating and
    // availability flags but may differ in their texts.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto [news, actions] = VelmoDigestCardContent::board(
            someMetrics, c.digest, c.isGenerating, c.available, std::nullopt);
        EXPECT_EQ(news.status(), c.news);
        EXPECT_EQ(actions.status(), c.actions);
    }

    const struct {
        Status status;
        const char* text;
        std::optional<QString> symbol;
    } lines[] = {
        {Status::generating, "Atualizando resumo", std::nullopt},
        {Status::ready, "Pronto para leitura", QStringLiteral("checkmark.circle.fill")},
        {Status::noNewText, "Sem texto novo; referências disponíveis", QStringLiteral("tray")},
        {Status::unavailable, "IA indisponível; números locais atualizados",
         QStringLiteral("info.circle")},
    };
    for (const auto& line : lines) {
        // The card is built by hand, without a board, from the three flags that status() reads.
        // For noNewText this gives not generating, available and no digest; for unavailable only
        // the availability changes.
        VelmoDigestCardContent card;
        card.isGenerating = line.status == Status::generating;
        card.available = line.status != Status::unavailable;
        card.hasDigest = line.status == Status::ready;
        // A wrong status stops the test here, so a failure in the flags is not reported as a wrong
        // text or symbol.
        ASSERT_EQ(card.status(), line.status);
        EXPECT_EQ(card.statusText(), QString::fromUtf8(line.text));
        EXPECT_EQ(card.statusSymbol(), line.symbol);
    }
}

TEST(VelmoDigestCardContent, OnlyTheOpenSummarysCardHasTheStrongBorder)
{
    // The third value is an empty optional, the board with no summary open.
    for (const std::optional<InboxSummaryKind> open :
         {std::optional(InboxSummaryKind::actions), std::optional(InboxSummaryKind::newsletters),
          std::optional<InboxSummaryKind>()}) {
        const auto cards =
            VelmoDigestCardContent::board(someMetrics, std::nullopt, false, true, open);
        for (const VelmoDigestCardContent& card : cards) {
            SCOPED_TRACE(InboxSummaryKinds::rawValue(card.kind).toStdString());
            // An empty optional never equals a kind, so with nothing open both cards are expected
            // to have the weak border, 0.18 and 0.5.
            const bool strong = open == card.kind;
            EXPECT_EQ(card.isSelected, strong);
            EXPECT_EQ(card.borderOpacity(), strong ? 1.0 : 0.18);
            EXPECT_EQ(card.borderWidth(), strong ? 1.5 : 0.5);
        }
    }
}

TEST(VelmoDigestCardContent, CountersAreGroupedOnScreenButNotInTheAccessibilityLabel)
{
    InboxSummaryMetrics large;
    large.unreadNewsletters = 1234;
    large.newslettersAnalyzed = 20;
    // The card is copied out of the temporary that board returns; a reference to its element would
    // dangle after this statement.
    const VelmoDigestCardContent news =
        VelmoDigestCardContent::board(large, std::nullopt, false, true, std::nullopt)[0];
    // The locale is passed in, so the result does not depend on the machine's settings: the same
    // 1234 gets a dot in Brazilian Portuguese and a comma in American English.
    EXPECT_EQ(
        VelmoDigestCardContent::formatted(news.primaryValue, QLocale(QStringLiteral("pt_BR"))),
        QStringLiteral("1.234"));
    EXPECT_EQ(
        VelmoDigestCardContent::formatted(news.primaryValue, QLocale(QStringLiteral("en_US"))),
        QStringLiteral("1,234"));
    // The label keeps the plain digits, 1234, so it must not be built from the output of
    // formatted.
    EXPECT_EQ(news.accessibilityLabel(),
              QStringLiteral("Resumo de newsletters, 1234 não lidas, 20 analisadas"));
}

} // namespace
