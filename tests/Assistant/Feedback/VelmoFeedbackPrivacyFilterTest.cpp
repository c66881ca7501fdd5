/*
 * Checks the filter that decides whether a draft may become a feedback candidate. It normalises
 * whitespace, then refuses texts with a wrong length, digits, links, quotes, first-person words or
 * likely names, with a message for each kind. When the conversation is given as well, it also
 * refuses runs of words copied from it, compared without regard to case or accents. A draft that
 * passes comes back cleaned, with its category and method intact.
 */
#include "Assistant/Feedback/VelmoFeedbackPrivacyFilter.h"
#include "Platform/Core/Result.h"

#include <gtest/gtest.h>

using namespace Assistant;
namespace Filter = Assistant::VelmoFeedbackPrivacyFilter;

namespace {

// This title and the improvement below pass the checks, so a row that varies one field fails
// because of that field alone.
const QString goodTitle = QStringLiteral("Tornar respostas mais claras");
const QString goodImprovement =
    QStringLiteral("Revisar as instrucoes para priorizar respostas diretas e organizadas.");

VelmoFeedbackDraft feedbackDraft(const QString& title, const QString& improvement)
{
    return {title, improvement, VelmoFeedbackCategory::tone,
            VelmoFeedbackDetectionMethod::explicitFeedbackFallback};
}

TEST(VelmoFeedbackPrivacyFilterTest, RefusesEachKindOfIdentifiableTextWithItsOwnMessage)
{
    struct Case {
        const char* name;
        QString title;
        QString improvement;
        QString message; // empty: accepted
    };
    // Lengths are counted after trimming and collapsing whitespace: the padded "Ab cd" has 5
    // characters and passes, while the padded "Abc" has 3 and fails. COMIGO is also a capitalised
    // word inside a sentence, yet the first-person message is expected, so that refusal must take
    // precedence over the one for names. Capitals pass after a full stop or question mark but not
    // after a comma.
    const Case cases[] = {
        {"title of 4", "Abcd", goodImprovement, Filter::lengthMessage},
        {"title of 5", "Abcde", goodImprovement, {}},
        {"title of 80", QString(80, u'a'), goodImprovement, {}},
        {"title of 81", QString(81, u'a'), goodImprovement, Filter::lengthMessage},
        {"improvement of 19", goodTitle, QString(19, u'a'), Filter::lengthMessage},
        {"improvement of 600", goodTitle, QString(600, u'a'), {}},
        {"improvement of 601", goodTitle, QString(601, u'a'), Filter::lengthMessage},
        {"runs of whitespace count once", "  Ab \n\t cd  ", goodImprovement, {}},
        {"outer whitespace does not count", "   Abc   ", goodImprovement, Filter::lengthMessage},
        {"a digit", "Atualizar o app para a versao 2", goodImprovement, Filter::sensitiveMessage},
        {"another script's digit", goodTitle, goodImprovement + QString::fromUtf8(" \u0663"),
         Filter::sensitiveMessage},
        {"an at sign", goodTitle, "Responder por contato@exemplo sem demora",
         Filter::sensitiveMessage},
        {"www", goodTitle, "Indicar www.exemplo como fonte principal", Filter::sensitiveMessage},
        {"https in capitals", goodTitle, "Indicar HTTPS://exemplo como fonte",
         Filter::sensitiveMessage},
        {"a straight quote", goodTitle, "Evitar repetir \"isto\" nas respostas",
         Filter::sensitiveMessage},
        {"a curly quote", goodTitle, QString::fromUtf8("Evitar repetir \u201Cisto\u201D sempre"),
         Filter::sensitiveMessage},
        {"an apostrophe", goodTitle, "Evitar o termo d'agua nas respostas",
         Filter::sensitiveMessage},
        {"first person in the title", "Revisar minha resposta", goodImprovement,
         Filter::firstPersonMessage},
        {"first person in capitals", goodTitle, "Responder COMIGO de forma mais clara",
         Filter::firstPersonMessage},
        {"plural forms pass", goodTitle, "Revisar nossos fluxos e nossas telas com cuidado", {}},
        {"a word that only contains one", "Evitar meuble", goodImprovement, {}},
        {"a name inside the title", "Revisar o fluxo do Mac", goodImprovement,
         Filter::namesMessage},
        {"a capital after a comma", goodTitle, "Revisar o fluxo, Depois ajustar a tela",
         Filter::namesMessage},
        {"a capital opening a sentence", "Revisar o fluxo. Depois ajustar", goodImprovement, {}},
        {"a capital after a question mark", goodTitle, "Por que demorar? Responder logo e bem", {}},
        {"the improvement may open with one", goodTitle, "Revisar o fluxo de respostas longas", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // No source is given, which leaves the copy check out of these cases.
        auto result = Filter::validated(feedbackDraft(c.title, c.improvement), std::nullopt);
        if (c.message.isEmpty()) {
            ASSERT_TRUE(result) << result.error().errorDescription().toStdString();
        } else {
            ASSERT_FALSE(result);
            EXPECT_EQ(result.error(), VelmoFeedbackCaptureError::unsafeCandidate(c.message));
            EXPECT_EQ(result.error().errorDescription(), c.message);
        }
    }
}

TEST(VelmoFeedbackPrivacyFilterTest, NormalisesWhitespaceAndKeepsCategoryAndMethod)
{
    auto result =
        Filter::validated(feedbackDraft(QStringLiteral("  Tornar\n respostas   mais claras "),
                                        "\t" + goodImprovement + "\n"),
                          std::nullopt);
    ASSERT_TRUE(result);
    EXPECT_EQ(result.value(), feedbackDraft(goodTitle, goodImprovement));
    // Filtering an accepted draft again must change nothing, so validating twice gives the same
    // draft as validating once.
    auto again = Filter::validated(result.value(), std::nullopt);
    ASSERT_TRUE(again);
    EXPECT_EQ(again.value(), result.value());
}

// In the partial-word example, the five source words ending in "meta" match because the joined
// output continues with "metas".
TEST(VelmoFeedbackPrivacyFilterTest, RefusesFiveWordsCopiedFromTheConversationOnlyWhenGiven)
{
    const VelmoFeedbackDraft copied = feedbackDraft(
        goodTitle, QStringLiteral("Explicar a parabola do semeador com calma para iniciantes"));
    // Shares seven words in a row with the draft, from "explicar" to "calma", once case and
    // accents are folded.
    const QString source =
        QStringLiteral("Você pode explicar a PARÁBOLA do Semeador com calma?\nClaro.");
    auto refused = Filter::validated(copied, source);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().errorDescription(), Filter::copiedMessage);
    EXPECT_TRUE(Filter::validated(copied, std::nullopt));
    // Four shared words stay below the window of five.
    EXPECT_TRUE(Filter::validated(copied, QStringLiteral("explicar a parabola do")));

    // Windows match inside the joined output, across token edges too.
    EXPECT_TRUE(
        Filter::containsCopiedPassage(QStringLiteral("vamos definir as proximas metas agora"),
                                      QStringLiteral("vamos definir as proximas meta")));
    // Punctuation disappears and order is kept, since a copied passage is a run of neighbouring
    // words.
    EXPECT_EQ(Filter::normalizedTokensInOrder(QStringLiteral("Respostas mais CLARAS, por favor!")),
              QStringList({"respostas", "mais", "claras", "por", "favor"}));
}

} // namespace
