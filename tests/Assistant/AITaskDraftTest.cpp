/*
 * Pins both sides of the exchange with the language model: the schema that tells it what to
 * generate, and fromGenerated(), which turns the answer into an AITaskDraft. The descriptions and
 * choice names are compared word for word, accents included, so a change of wording fails here. An
 * answer that does not fit gives an empty optional, not a partly filled draft.
 */
#include "Assistant/AITaskDraft.h"

#include <gtest/gtest.h>

using namespace Assistant;
using Platform::GenerationSchema;
using Platform::JsonValue;

TEST(AITaskDraft, TheSchemaDescribesSixRequiredPropertiesInOrder)
{
    const GenerationSchema& schema = AITaskDraft::generationSchema();
    ASSERT_EQ(schema.kind(), GenerationSchema::Kind::object);
    EXPECT_EQ(schema.description(),
              QStringLiteral("Uma tarefa extraida de uma frase curta em portugues do Brasil"));

    // The order of the rows matters, because the loop pairs them with the schema's properties by
    // index.
    const struct {
        const char* name;
        const char* description;
        GenerationSchema::Kind kind;
    } expected[] = {
        {"title", "Título curto e acionável no imperativo, sem '#' nem '@'",
         GenerationSchema::Kind::text},
        {"detail", "Contexto ou detalhes adicionais citados na frase, ou string vazia",
         GenerationSchema::Kind::text},
        {"priority",
         "Prioridade pedida pelo usuario, nunca deduzida da importancia que voce atribui a tarefa",
         GenerationSchema::Kind::choice},
        {"estimateMinutes", "Estimativa de esforço em minutos; 0 quando a frase não indicar",
         GenerationSchema::Kind::integer},
        {"tags", "Até 4 etiquetas de uma palavra, minúsculas, sem '#'; lista vazia quando ausentes",
         GenerationSchema::Kind::list},
        {"projectName", "Nome do projeto se citado (após '@' ou explícito), senão string vazia",
         GenerationSchema::Kind::text},
    };
    const auto& properties = schema.properties();
    // Has to stop the test on a mismatch, since the loop and the fixed indexes 2, 3 and 4 further
    // down would otherwise read past the end.
    ASSERT_EQ(properties.size(), std::size(expected));
    for (std::size_t i = 0; i < properties.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(properties[i].name, QString::fromUtf8(expected[i].name));
        EXPECT_EQ(properties[i].description, QString::fromUtf8(expected[i].description));
        EXPECT_EQ(properties[i].schema.kind(), expected[i].kind);
    }

    // The choice schema carries a description of its own, separate from the one on the priority
    // property checked in the loop.
    const GenerationSchema& priority = properties[2].schema;
    EXPECT_EQ(priority.description(),
              QStringLiteral("Prioridade explicitamente indicada; naoInformada quando ausente"));
    EXPECT_EQ(priority.choices(),
              (QStringList{"baixa", "media", "alta", "urgente", "naoInformada"}));
    // For the integer these bounds limit the value, 0 to 1440 minutes; for the list at index 4
    // they limit the number of elements, 0 to 4.
    EXPECT_EQ(properties[3].schema.minimum(), 0);
    EXPECT_EQ(properties[3].schema.maximum(), 1440);
    EXPECT_EQ(properties[4].schema.minimum(), 0);
    EXPECT_EQ(properties[4].schema.maximum(), 4);
    // Guards the dereference that follows, as element() returns a pointer.
    ASSERT_NE(properties[4].schema.element(), nullptr);
    EXPECT_EQ(properties[4].schema.element()->kind(), GenerationSchema::Kind::text);
}

TEST(AITaskDraft, ReadsOnlyAStructureThatFits)
{
    JsonValue content = JsonValue::Object{
        {"title", "Comprar pão"},
        {"detail", "na padaria"},
        {"priority", "urgente"},
        {"estimateMinutes", 15},
        {"tags", JsonValue::Array{"mercado"}},
        {"projectName", "Casa"},
    };
    const std::optional<AITaskDraft> draft = AITaskDraft::fromGenerated(content);
    ASSERT_TRUE(draft.has_value());
    EXPECT_EQ(*draft, (AITaskDraft{QStringLiteral("Comprar pão"),
                                   QStringLiteral("na padaria"),
                                   AITaskPriority::urgente,
                                   15,
                                   {QStringLiteral("mercado")},
                                   QStringLiteral("Casa")}));

    // Just one value changes in the content accepted above, so the refusal is due to the priority.
    // An unknown choice is not replaced by naoInformada; the whole draft is dropped.
    content.insert(QStringLiteral("priority"), "altissima");
    EXPECT_FALSE(AITaskDraft::fromGenerated(content).has_value());
    EXPECT_FALSE(AITaskDraft::fromGenerated(JsonValue("Comprar pão")).has_value());
}
