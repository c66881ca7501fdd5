#include "Platform/Store/EntityBuilder.h"
#include "Platform/Store/Schema.h"

#include <gtest/gtest.h>

namespace {

// A model whose names each case picks: they become the store's table and column names.
class Named final : public Store::PersistentModel {
public:
    static Store::EntityDescription describe(const char* model, const char* attribute)
    {
        return Store::EntityBuilder<Named>(model).attribute(attribute, &Named::m_text).build();
    }
    const Store::EntityDescription& entityDescription() const override
    {
        static const Store::EntityDescription e = describe("Named", "text");
        return e;
    }

private:
    QString m_text;
};

} // namespace

TEST(SchemaIdentifier, ModelAndAttributeNamesAreAsciiIdentifiers)
{
    struct Case {
        const char* model;
        const char* attribute;
        bool valid;
    };
    const Case cases[] = {
        {"Item", "title", true},        {"Item2", "createdAt", true}, {"I", "x9", true},
        {"2Item", "title", false},      {"", "title", false},         {"Item", "", false},
        {"Item", "created_at", false},  {"Item", "title\n", false},   {"It em", "title", false},
        {"Item", "t\u00edtulo", false}, {"Item", "9title", false},
    };
    for (const Case& each : cases) {
        const Store::EntityDescription entity = Named::describe(each.model, each.attribute);
        const Store::Schema schema({&entity}, QStringLiteral("1"));
        EXPECT_EQ(schema.validationError().isEmpty(), each.valid)
            << each.model << "." << each.attribute << ": "
            << schema.validationError().toStdString();
    }
}
