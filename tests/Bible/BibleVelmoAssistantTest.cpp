// The Bible assistant on a scripted model: the model only picks numbers, the answer and its
// citations are laid out by rule, a pick outside the evidence is refused, and every reason not
// to ask the model gives the rule-based answer with that reason.
#include "Bible/Assistant/BibleVelmoAssistant.h"
#include "Assistant/VelmoSkillControl.h"
#include "Bible/Assistant/BibleVelmoEvidenceSelectionFormatter.h"
#include "Bible/Assistant/CoreAIBibleVelmo.h"
#include "Bible/Consent/BibleAccessAcceptanceStore.h"
#include "Platform/Core/Result.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Platform/LanguageModel/GenerationRequest.h"
#include "Platform/LanguageModel/ScriptedLanguageModel.h"

#include "FutureResult.h"

#include <gtest/gtest.h>

namespace {

using BibleKit::BibleReference;
using BibleKit::BibleStudyContext;
using BibleKit::BibleStudyEvidence;
using Platform::JsonValue;

// The ID joins the kind, the verse and the first four characters of the content, so the two
// translation verses get "translation-verse16Porq" and "translation-verse17Porq" and stay
// distinct. Two pieces of one kind, verse and beginning would share an ID. The source is named
// after the kind with version 1, which the prompt test expects to read as
// "translation-verse-source@1".
BibleStudyEvidence assistantEvidence(const QString& kind, const QString& content, qint64 verse = 16)
{
    BibleKit::SourceProvenance provenance;
    provenance.sourceID = kind + QStringLiteral("-source");
    provenance.sourceVersion = QStringLiteral("1");
    return BibleStudyEvidence(kind + QString::number(verse) + content.left(4), kind, content,
                              BibleReference(QStringLiteral("JHN"), 3, verse), std::nullopt,
                              provenance);
}

// Sufficiency follows from the evidence: any piece makes the context sufficient, and an empty list
// is how the tests reach the insufficient case.
BibleStudyContext
assistantContext(QList<BibleStudyEvidence> evidence,
                 const QString& question = QStringLiteral("O que diz o versículo?"))
{
    BibleStudyContext context;
    context.question = question;
    context.evidence = std::move(evidence);
    // Reads the member and not the parameter, which has been moved from by now.
    context.isSufficient = !context.evidence.isEmpty();
    context.sourceIDs = {QStringLiteral("ebible.porbr2018")};
    context.limitations = {QStringLiteral("Sem notas gregas.")};
    return context;
}

// Two translation verses first, then one piece of each of five other kinds.
BibleStudyContext studyOfJohnThree()
{
    // The position in this list is the evidence number the tests use: 1 and 2 are the translation
    // verses, 3 the original word, 4 the cross reference, 5 the study note and 6 the lexicon
    // entry. Reordering or inserting a piece changes the expected numbers throughout the tests
    // below.
    return assistantContext({
        assistantEvidence("translation-verse", "Porque Deus amou o mundo de tal maneira", 16),
        assistantEvidence("translation-verse", "Porque Deus não enviou o seu Filho", 17),
        assistantEvidence("original-token", "οὕτως adv."),
        assistantEvidence("cross-reference", "ROM 5:8"),
        assistantEvidence("aquifer-study-note", "Deus ama o mundo inteiro."),
        assistantEvidence("lexicon-entry", "ἀγαπάω amar"),
    });
}

// Gives the reply its agreed shape, so pickedNumbers({5}) becomes {"evidenceNumbers": [5]}. An
// empty list still gives the key, with an empty array.
JsonValue pickedNumbers(const QList<int>& numbers)
{
    JsonValue::Array array;
    for (const int number : numbers)
        array.push_back(JsonValue(number));
    return JsonValue::Object{{QStringLiteral("evidenceNumbers"), JsonValue(std::move(array))}};
}

// Holds one set of defaults, one scripted model and one skill control for a test. A test changes
// these first and then asks, so the state at the moment of the call decides between the model's
// answer and the rule-based one.
class BibleVelmoAssistantTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Consent is stored up front so that a test reaches the model unless it takes something
        // away itself.
        ASSERT_TRUE(BibleAccessAcceptanceStore::accept(*defaults, QDateTime::currentDateTimeUtc()));
    }

    // Hands over the fixture's own model, control and defaults, so a reply queued or a setting
    // changed before the call is what the assistant meets.
    BibleVelmoAnalysis ask(const BibleStudyContext& context)
    {
        return resultOf(BibleVelmoAssistant::analyze(context, {{model, control}, *defaults}));
    }

    // The defaults must stay declared before the control, because members are built in this order
    // and the control's initialiser dereferences them.
    std::unique_ptr<Platform::UserDefaults> defaults = Platform::UserDefaults::makeInMemory();
    Platform::ScriptedLanguageModel model;
    // The lambda reads the model through this at each call, so a later change of availability is
    // seen without building the control again.
    Assistant::VelmoSkillControl control{*defaults, [this] { return model.isAvailable(); }};
};

TEST_F(BibleVelmoAssistantTest, TheModelsPickIsCitedWithTheTranslationVersesFirst)
{
    // The model picks only the study note. Verses 1 and 2 in the answer are added by rule.
    model.enqueueReply(pickedNumbers({5}));
    const BibleVelmoAnalysis analysis = ask(studyOfJohnThree());
    EXPECT_TRUE(analysis.generatedOnDevice);
    EXPECT_EQ(
        analysis.text,
        QStringLiteral(
            "Comecemos pelo próprio texto e deixemos cada apoio ocupar o seu lugar. Estas são as evidências locais mais úteis para a pergunta:\n\n"
            "• Texto da tradução: Porque Deus amou o mundo de tal maneira [E1]\n"
            "• Texto da tradução: Porque Deus não enviou o seu Filho [E2]\n"
            "• Nota de estudo em português da Aquifer: Deus ama o mundo inteiro. [E5]\n\n"
            "Para meditar e aprofundar: Que aspecto dessas evidências você gostaria de aprofundar agora?"));
    QList<int> numbers;
    for (const BibleVelmoCitation& citation : analysis.citations)
        numbers << citation.number;
    // The pick {5} grows to {1, 2, 5}: both translation verses come first and the picked piece
    // keeps its own number instead of being renumbered to 3.
    EXPECT_EQ(numbers, (QList<int>{1, 2, 5}));
    // Index 2 is the third citation, number 5, whose source the helper named from its kind.
    EXPECT_EQ(analysis.citations.at(2).sourceID, QStringLiteral("aquifer-study-note-source"));
    EXPECT_EQ(analysis.limitations, QStringList{QStringLiteral("Sem notas gregas.")});

    // An assertion that stops the test, since front() on an empty list would be undefined.
    ASSERT_EQ(model.requests().size(), 1);
    const Platform::GenerationRequest& request = model.requests().front();
    EXPECT_EQ(request.instructions, CoreAIBibleVelmo::instructions());
    EXPECT_TRUE(request.includeSchemaInPrompt);
    EXPECT_EQ(request.options.maximumResponseTokens, 600);
    // Fixes how an evidence line is laid out: number, reference, kind, excerpt, then source and
    // version. The number in brackets is the one the model has to answer with.
    EXPECT_TRUE(request.prompt.startsWith(QStringLiteral(
        "Pergunta da pessoa: O que diz o versículo?\n\nEvidências permitidas:\n"
        "[E1] JHN 3:16 | translation-verse | Porque Deus amou o mundo de tal maneira | fonte=translation-verse-source@1\n")));
    // The limitations close the prompt, after the last evidence line.
    EXPECT_TRUE(request.prompt.endsWith(
        QStringLiteral("\n\nLimitações declaradas pelo recuperador:\nSem notas gregas.")));
}

TEST_F(BibleVelmoAssistantTest, APickOutsideTheEvidenceOrOfTheWrongCountIsRefused)
{
    // The context has six pieces numbered from 1, so 0 and 7 are the nearest values outside on
    // either side. The seven numbers are all in range, and repeats alone are accepted further
    // down, so there it is the count that refuses. The last case holds the text "3" where an array
    // belongs, which is not converted.
    const struct {
        const char* name;
        JsonValue answer;
    } refused[] = {
        {"seven numbers", pickedNumbers({1, 2, 3, 4, 5, 6, 1})},
        {"no number", pickedNumbers({})},
        {"the number 0", pickedNumbers({0})},
        {"a number past the evidence", pickedNumbers({7})},
        {"no numbers at all",
         JsonValue::Object{{QStringLiteral("evidenceNumbers"), JsonValue(QStringLiteral("3"))}}},
    };
    for (const auto& c : refused) {
        // One reply is queued for each round, matching the one ask that follows.
        model.enqueueReply(c.answer);
        const BibleVelmoAnalysis analysis = ask(studyOfJohnThree());
        EXPECT_FALSE(analysis.generatedOnDevice) << c.name;
        EXPECT_TRUE(analysis.text.contains(QStringLiteral(
            "Nota técnica: Falha: resposta inválida Por isso, este resumo foi montado diretamente dos registros recuperados.")))
            << c.name << analysis.text.toStdString();
        // The reason is given twice, inside the text as a technical note and as the last
        // limitation, after those the context brought.
        EXPECT_EQ(analysis.limitations.back(), QStringLiteral("Falha: resposta inválida"))
            << c.name;
    }
    // Repeated numbers are accepted and cited once.
    model.enqueueReply(pickedNumbers({3, 3, 1}));
    // From {3, 3, 1} the distinct picks are 3 and 1. With translation verse 2 added by rule, the
    // citations are 1, 2 and 3.
    const BibleVelmoAnalysis repeated = ask(studyOfJohnThree());
    EXPECT_TRUE(repeated.generatedOnDevice);
    EXPECT_EQ(repeated.text.count(QStringLiteral("[E3]")), 1);
    EXPECT_EQ(repeated.citations.size(), 3);
}

TEST_F(BibleVelmoAssistantTest, WithoutTheConsentOrTheSkillTheModelIsNeverAsked)
{
    // Removing the receipt undoes what SetUp stored, while the skill, the evidence and the model
    // stay in order, so consent is the one condition that fails.
    defaults->remove(BibleAccessAcceptanceStore::receiptKey);
    const BibleVelmoAnalysis withoutConsent = ask(studyOfJohnThree());
    EXPECT_EQ(withoutConsent.limitations.back(), BibleVelmoAssistant::consentMissingReason);
    // Consent is put back so that the next case fails on the skill alone. Each case below likewise
    // restores what it changed before the next one starts.
    ASSERT_TRUE(BibleAccessAcceptanceStore::accept(*defaults, QDateTime::currentDateTimeUtc()));

    control.setEnabled(false, Assistant::VelmoSkill::bibleStudy);
    const BibleVelmoAnalysis switchedOff = ask(studyOfJohnThree());
    EXPECT_TRUE(switchedOff.text.contains(QStringLiteral(
        "\n\nNota técnica: Desligada Por isso, este resumo foi montado diretamente dos registros recuperados.\n\n")));
    control.setEnabled(true, Assistant::VelmoSkill::bibleStudy);

    // Consent and skill are in order again, and only the empty evidence list stands in the way.
    EXPECT_EQ(ask(assistantContext({})).limitations.back(),
              BibleVelmoAssistant::insufficientEvidenceReason);
    // This change is never undone, so it has to be the last case.
    model.setAvailability(Platform::LanguageModelAvailability::unavailable(
        Platform::LanguageModelUnavailableReason::modelNotReady));
    EXPECT_EQ(ask(studyOfJohnThree()).limitations.back(),
              BibleVelmoAssistant::modelUnavailableReason);
    // Covers all four asks at once. No reply was queued in this test either, so a request here
    // would have had nothing to answer it.
    EXPECT_TRUE(model.requests().isEmpty());

    // The rule-based answer of the general list: translation, study note, cross reference,
    // original word, in that kind order, framed by its opening and closing paragraphs.
    EXPECT_TRUE(withoutConsent.text.startsWith(QStringLiteral(
        "Vamos olhar este trecho com atenção, sem correr além do que as evidências permitem.\n\n")));
    // The closing paragraphs carry the context's limitation and its sources under a reader's name,
    // not the source ID.
    EXPECT_TRUE(withoutConsent.text.endsWith(
        QStringLiteral("\n\nLimites: Sem notas gregas.\n\nFontes estruturadas: Bíblia Livre.")));
    QList<int> numbers;
    for (const BibleVelmoCitation& citation : withoutConsent.citations)
        numbers << citation.number;
    // The citations stand in rising number although the lines follow the kind order, where the
    // study note, 5, comes before 4 and 3. The lexicon entry, 6, is not in the general list and is
    // not cited.
    EXPECT_EQ(numbers, (QList<int>{1, 2, 3, 4, 5}));
}

TEST(BibleVelmoRulesTest, TheQuestionsSubjectChoosesTheKindList)
{
    const BibleStudyContext context = studyOfJohnThree();
    // Each call works on its own copy and changes the question alone, so a difference between two
    // results can come only from the question.
    auto asking = [&context](const char* question) {
        BibleStudyContext asked = context;
        asked.question = QString::fromUtf8(question);
        return BibleVelmoAssistant::deterministicEvidenceNumbers(asked);
    };
    // The general list takes one piece of a kind here: verse 16 stands for the translation and
    // number 2 is absent.
    EXPECT_EQ(asking("Qual o sentido?"), (QList<int>{1, 5, 4, 3}));
    // The capitals show that the subject is found regardless of case. The original word and the
    // lexicon entry now come before the translation.
    EXPECT_EQ(asking("E no GREGO?"), (QList<int>{3, 6, 1}));
    // When a question names both a parallel and the Greek, the cross reference leads, and the two
    // word pieces, 3 and 6, close the list.
    EXPECT_EQ(asking("Há um paralelo no grego?"), (QList<int>{4, 1, 5, 3, 6}));
    // The expected value is the word list {3, 6, 1} and not the general {1, 5, 4, 3}.
    EXPECT_EQ(asking("Qual o problema?"), asking("E no grego?"));
}

TEST(BibleVelmoRulesTest, ExcerptsHoldNoMarkerAndAreCutToTheirKindsLimit)
{
    // Evidence text may itself contain something that looks like a citation. The excerpt trims the
    // ends, joins each run of white space into one space and widens the brackets, so "[E9]" from
    // the content cannot be taken for a marker of the answer.
    const BibleStudyEvidence faked =
        assistantEvidence("aquifer-study-note", "  Veja\n\t[E9]  aqui ");
    EXPECT_EQ(BibleVelmoEvidenceSelectionFormatter::excerpt(faked),
              QStringLiteral("Veja ［E9］ aqui"));
    // Exactly 800 characters pass whole for a translation verse. With one more, the first 800 are
    // kept and an ellipsis is added, which makes 801.
    const QString whole(800, u'a');
    EXPECT_EQ(BibleVelmoEvidenceSelectionFormatter::excerpt(
                  assistantEvidence("translation-verse", whole)),
              whole);
    EXPECT_EQ(BibleVelmoEvidenceSelectionFormatter::excerpt(
                  assistantEvidence("translation-verse", whole + u'b')),
              whole + QChar(0x2026));
    EXPECT_EQ(BibleVelmoEvidenceSelectionFormatter::excerpt(
                  assistantEvidence("witness", QString(601, u'w')))
                  .size(),
              601);
    // A translation note's declared resource is an internal code, not for the reader.
    EXPECT_EQ(BibleVelmoEvidenceSelectionFormatter::excerpt(assistantEvidence(
                  "unfoldingword-translation-note",
                  "Recurso de apoio declarado: rc://*/ta/man/translate/translate-unknown "
                  "Traduza a palavra como a língua do leitor a diria.")),
              QStringLiteral("Traduza a palavra como a língua do leitor a diria."));
}

TEST(BibleVelmoRulesTest, WithoutALineTheAnswerSummarisesWhatWasFound)
{
    // Both pieces hold only white space, so the evidence list is not empty and yet there is no
    // excerpt to quote. That is the case that leads to the summary instead of a list of lines.
    BibleStudyContext context = assistantContext(
        {assistantEvidence("witness", "   "), assistantEvidence("cross-reference-verse", "\n")});
    // The helper fills in a limitation and a source. Without clearing them the exact text below
    // would not match, and the reason would not be the only limitation.
    context.limitations.clear();
    context.sourceIDs.clear();
    // Calls the rule-based answer directly with its reason, so no model, consent or skill takes
    // part.
    const BibleVelmoAnalysis analysis =
        BibleVelmoAssistant::deterministicAnalysis(context, QStringLiteral("Desligada"));
    // The counts go by kind and not by text: the blank witness is the "1 nota ou testemunho",
    // while the cross-reference-verse piece adds to none of the six counts.
    EXPECT_EQ(
        analysis.text,
        QStringLiteral(
            "Contexto verificável preparado para . Foram recuperados 0 textos de tradução, 0 tokens do original, 0 verbetes lexicais, 0 recursos acadêmicos, 0 passagens relacionadas e 1 nota ou testemunho.\n\n"
            "Desligada O Orv-Velmo preservou as evidências e não completou lacunas com uma resposta inventada."));
    // Citations follow the quoted lines, so two pieces of evidence without a line give none.
    EXPECT_TRUE(analysis.citations.isEmpty());
    EXPECT_EQ(analysis.limitations, QStringList{QStringLiteral("Desligada")});
}

} // namespace
