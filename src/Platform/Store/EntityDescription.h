// What the store knows of one persistent model type: its stored attributes, its
// relationships with their inverses and delete rules, and how to make an empty record.
// Model classes describe themselves once with `EntityBuilder` (Platform/Store/EntityBuilder.h).
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace Store {

class PersistentModel;
class SqlStatement;
struct ToManySlot;
struct ToOneSlot;

enum class DeleteRule {
    nullify, // the related records stay; their reference is cleared
    cascade, // the related records are deleted too
};

struct AttributeDescription {
    QString name;
    const char* sqlType = "";
    // True when each record gets its own default (a new UUID, the current time), so a column
    // added by a migration is filled record by record.
    bool perRecordDefault = false;
    std::function<void(const PersistentModel&, SqlStatement&, int)> bind;
    std::function<void(PersistentModel&, const SqlStatement&, int)> read;
    std::function<QVariant(const PersistentModel&)> value;
    // For integers, booleans and instants: an integer that orders as `value` does, none where
    // `value` is null. Empty for the other types.
    std::function<std::optional<qint64>(const PersistentModel&)> orderKey;
    // Where the value lives inside a record.
    std::function<const void*(const PersistentModel&)> address;
};

struct RelationshipDescription {
    QString name;
    QString targetName;
    bool toMany = false;
    QString inverseName; // empty when the other side declares nothing
    DeleteRule deleteRule = DeleteRule::nullify;
    std::function<ToOneSlot*(PersistentModel&)> toOneSlot;
    std::function<ToManySlot*(PersistentModel&)> toManySlot;
};

class EntityDescription {
public:
    QString name;
    std::function<std::unique_ptr<PersistentModel>()> make;
    // A record about to take every value from its row: without the per-record defaults a new
    // one draws, where the model offers that.
    std::function<std::unique_ptr<PersistentModel>()> makeForRow;
    std::vector<AttributeDescription> attributes;
    std::vector<RelationshipDescription> relationships;
    // The indexes the store keeps, each the attributes it orders by in turn, for the queries
    // that select by the first: a file without one gets it when it is opened.
    QList<QStringList> indexes;

    int attributeIndex(const QString& attributeName) const;
    int relationshipIndex(const QString& relationshipName) const;
    // The relationship whose slot lives at `slot` inside `object`.
    int relationshipIndexOfSlot(PersistentModel& object, const void* slot) const;

    // The column of the attribute stored at `field` inside `object`; -1 when none is.
    int columnOfField(const PersistentModel& object, const void* field) const;
    int columnOfRelationship(int relationshipIndex) const;

private:
    // Each attribute's column and each relationship's index by the distance of its member from
    // the start of its record, the same for every record of the type; measured on the first
    // record asked about. Every change of a record asks, so the answer is a look-up.
    struct Offsets {
        std::atomic<bool> measured{false};
        std::mutex measuring;
        std::vector<qint16> columnAt;       // -1 where no attribute starts
        std::vector<qint16> relationshipAt; // -1 where no relationship's slot starts
    };
    const Offsets& offsets(const PersistentModel& object) const;
    void measureOffsets(const PersistentModel& object) const;
    std::shared_ptr<Offsets> m_offsets = std::make_shared<Offsets>();
};

} // namespace Store
