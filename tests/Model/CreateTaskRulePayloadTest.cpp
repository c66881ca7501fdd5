/*
 * Pins how the text of a payload is read and written. The table puts each text through both
 * decode, which gives a payload even for a broken object, and read, which gives a value only when
 * the text is readable; the last test sends an encoded payload back through decode.
 */
#include "Model/Rules/CreateTaskRulePayload.h"

#include <gtest/gtest.h>

TEST(CreateTaskRulePayload, DecodesAnObjectKeyByKeyAndTakesPlainTextAsATitle)
{
    struct Case {
        const char* name;
        QString text;
        CreateTaskRulePayload expected;
        // False for text that opens as an object but is broken or holds a value that is not a
        // string; decode then keeps the whole text, trimmed, as the title.
        bool readable = true;
    };
    const QString partial = R"({"title":"Relatório","priorityRawValue":"Alta"})";
    const QList<Case> cases{
        {"full object, extra key ignored",
         R"( {"executionStatusRawValue":"Em progresso","title":" Revisar ","priorityRawValue":"Alta","x":1} )",
         {" Revisar ", "Alta", "Em progresso"}},
        {"plain title", "  Ligar para o cliente\n", {"Ligar para o cliente"}},
        {"missing key takes its default", partial, {"Relatório", "Alta", "A fazer"}},
        {"missing title", R"({"priorityRawValue":"Baixa"})", {"", "Baixa", "A fazer"}},
        {"value not a string",
         R"({"title":7,"priorityRawValue":"Alta","executionStatusRawValue":"A fazer"})",
         {R"({"title":7,"priorityRawValue":"Alta","executionStatusRawValue":"A fazer"})"},
         false},
        {"broken object", R"( {"title":"Relatório" )", {R"({"title":"Relatório")"}, false},
        {"JSON array is a plain title", R"(["a"])", {R"(["a"])"}},
        {"empty", "", {""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CreateTaskRulePayload decoded = CreateTaskRulePayload::decode(c.text);
        EXPECT_EQ(decoded.title, c.expected.title);
        EXPECT_EQ(decoded.priorityRawValue, c.expected.priorityRawValue);
        EXPECT_EQ(decoded.executionStatusRawValue, c.expected.executionStatusRawValue);
        EXPECT_EQ(CreateTaskRulePayload::read(c.text).has_value(), c.readable);
    }
}

TEST(CreateTaskRulePayload, EncodesACompactObjectThatDecodesToItself)
{
    // The quotes in the title must be escaped on writing, or the text would not decode to the same
    // payload.
    const CreateTaskRulePayload payload{"Preparar \"pauta\" / revisão", "Urgente", "Bloqueado"};
    const QString text = payload.encodedString();
    EXPECT_FALSE(text.contains('\n') || text.contains(": "));
    EXPECT_EQ(CreateTaskRulePayload::decode(text), payload);
}
