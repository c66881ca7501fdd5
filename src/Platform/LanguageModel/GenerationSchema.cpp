/*
 * Builds schema trees and checks JSON values against them. Each factory fills only the fields its
 * kind uses, and accepts() picks the check by kind, coming back to itself for list elements and
 * object properties, so a check goes as deep as the schema. It stops at the first part that does
 * not fit, and the answer does not say which.
 */
#include "Platform/LanguageModel/GenerationSchema.h"

#include <cmath>

namespace Platform {

GenerationSchema GenerationSchema::text()
{
    return GenerationSchema(Kind::text);
}

GenerationSchema GenerationSchema::boolean()
{
    return GenerationSchema(Kind::boolean);
}

GenerationSchema GenerationSchema::integer(std::optional<qint64> minimum,
                                           std::optional<qint64> maximum)
{
    GenerationSchema schema(Kind::integer);
    schema.m_minimum = minimum;
    schema.m_maximum = maximum;
    return schema;
}

GenerationSchema GenerationSchema::list(GenerationSchema element,
                                        std::optional<qsizetype> minimumCount,
                                        std::optional<qsizetype> maximumCount)
{
    GenerationSchema schema(Kind::list);
    // A schema cannot contain itself by value, hence the pointer. Copies of a list schema share
    // the element, which is const. The list check dereferences it untested, relying on this line
    // having set it.
    schema.m_element = std::make_shared<const GenerationSchema>(std::move(element));
    // Counts share the fields that hold an integer's bounds. An absent count sets no limit, while
    // a maximum of 0 accepts only an empty list.
    schema.m_minimum = minimumCount;
    schema.m_maximum = maximumCount;
    return schema;
}

GenerationSchema GenerationSchema::choice(QString description, QStringList values)
{
    GenerationSchema schema(Kind::choice);
    schema.m_description = std::move(description);
    schema.m_choices = std::move(values);
    return schema;
}

GenerationSchema GenerationSchema::object(QString description, std::vector<Property> properties)
{
    GenerationSchema schema(Kind::object);
    schema.m_description = std::move(description);
    schema.m_properties = std::move(properties);
    return schema;
}

bool GenerationSchema::accepts(const JsonValue& value) const
{
    switch (m_kind) {
    case Kind::text:
        return value.isString();
    case Kind::boolean:
        return value.isBool();
    case Kind::integer:
        return acceptsInteger(value);
    case Kind::list:
        return acceptsList(value);
    case Kind::choice:
        // The match is case-sensitive, and a choice without values accepts nothing.
        return value.isString() && m_choices.contains(value.toString());
    case Kind::object:
        return acceptsObject(value);
    }
    return false;
}

bool GenerationSchema::acceptsInteger(const JsonValue& value) const
{
    qint64 number = 0;
    if (value.type() == JsonValue::Type::Integer) {
        number = value.toInteger();
    } else if (value.type() == JsonValue::Type::Double) {
        // A whole number written with a fraction (3.0) is still the integer 3.
        const double d = value.toDouble();
        // Infinity equals its own truncation, so it needs the finite test; 3.5 fails against 3.
        // The limit lies just below 2^53 (9007199254740992), up to which a double holds every
        // whole number exactly, and it keeps the conversion below within qint64.
        if (!std::isfinite(d) || d != std::trunc(d) || std::fabs(d) > 9.0e15)
            return false;
        number = qint64(d);
    } else {
        return false;
    }
    // An absent bound always passes. With bounds 1 and 5, 5.0 arrives here as 5 and fits, while 6
    // does not.
    return (!m_minimum || number >= *m_minimum) && (!m_maximum || number <= *m_maximum);
}

bool GenerationSchema::acceptsList(const JsonValue& value) const
{
    if (!value.isArray())
        return false;
    const qsizetype count = value.size();
    // The count is settled before any element is looked at: with a maximum of 3, four elements are
    // refused whatever they hold.
    if ((m_minimum && count < *m_minimum) || (m_maximum && count > *m_maximum))
        return false;
    for (const JsonValue& element : value.toArray()) {
        if (!m_element->accepts(element))
            return false;
    }
    return true;
}

bool GenerationSchema::acceptsObject(const JsonValue& value) const
{
    if (!value.isObject())
        return false;
    // The loop follows the schema's properties, so the order of the value's members does not
    // matter. A member present but null is refused as well, since no kind accepts null. Without
    // properties, any object fits.
    for (const Property& property : m_properties) {
        const JsonValue* member = value.find(property.name);
        if (!member || !property.schema.accepts(*member))
            return false;
    }
    return true;
}

} // namespace Platform
