// The structure a guided generation must produce, with the descriptions the model reads: an
// object of named properties in a fixed order, all required, each a text, a truth value, an
// integer, a list or a choice among fixed texts, with guides that bound them. A model that
// cannot constrain its own output is held to the structure afterwards: an answer that does not
// fit is refused.
#pragma once

#include "Platform/Json/JsonValue.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace Platform {

class GenerationSchema {
public:
    enum class Kind { text, boolean, integer, list, choice, object };
    struct Property;

    static GenerationSchema text();
    static GenerationSchema boolean();
    // Whole numbers within the bounds that are given, both included.
    static GenerationSchema integer(std::optional<qint64> minimum, std::optional<qint64> maximum);
    // Between the counts that are given, both included, of elements that fit `element`.
    static GenerationSchema list(GenerationSchema element, std::optional<qsizetype> minimumCount,
                                 std::optional<qsizetype> maximumCount);
    // Exactly one of `values`, compared exactly.
    static GenerationSchema choice(QString description, QStringList values);
    static GenerationSchema object(QString description, std::vector<Property> properties);

    Kind kind() const { return m_kind; }
    // The type's own description (a choice or an object); empty for the others.
    const QString& description() const { return m_description; }
    std::optional<qint64> minimum() const { return m_minimum; }
    std::optional<qint64> maximum() const { return m_maximum; }
    // The element of a list; nullptr for the other kinds.
    const GenerationSchema* element() const { return m_element.get(); }
    const QStringList& choices() const { return m_choices; }
    const std::vector<Property>& properties() const { return m_properties; }

    // Whether `value` fits: of the kind, within its guides, and for an object every property
    // present and fitting (members the structure does not name are ignored).
    bool accepts(const JsonValue& value) const;

private:
    explicit GenerationSchema(Kind kind);
    bool acceptsInteger(const JsonValue& value) const;
    bool acceptsList(const JsonValue& value) const;
    bool acceptsObject(const JsonValue& value) const;

    Kind m_kind;
    QString m_description;
    std::optional<qint64> m_minimum; // a value, or for a list a count
    std::optional<qint64> m_maximum;
    std::shared_ptr<const GenerationSchema> m_element;
    QStringList m_choices;
    std::vector<Property> m_properties;
};

struct GenerationSchema::Property {
    QString name;
    QString description; // what the model is told the property holds
    GenerationSchema schema;
};

// Defined once Property is complete: it builds and, on an exception, destroys the properties.
inline GenerationSchema::GenerationSchema(Kind kind) : m_kind(kind) {}

} // namespace Platform
