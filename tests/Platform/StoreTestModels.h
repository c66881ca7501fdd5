// Small models that exercise every stored type and relationship kind of the store.
// `FolderV1` and `ItemV1` are the same tables as written by an earlier build of the models.
#pragma once

#include "Platform/Store/PersistentModel.h"
#include "Platform/Store/Schema.h"

#include <QDateTime>
#include <QUuid>
#include <optional>

// Folder returns lists of Item and Item points back to Folder, so one of the two has to be
// declared ahead.
class Item;

// The stable ID has no setter: it is drawn when a folder is made or filled in from a stored row.
class Folder final : public Store::PersistentModel {
public:
    static const Store::EntityDescription& entity();
    const Store::EntityDescription& entityDescription() const override { return entity(); }

    Folder() { ++madeAsNew; }
    // For a folder read from a row. Naming m_stableID here replaces its default initializer, so no
    // UUID is drawn only to be overwritten, and madeAsNew does not count the folder.
    explicit Folder(Store::RowDecoding) : m_stableID() {}
    // How many folders were made as new records, each drawing a stable ID.
    static inline int madeAsNew = 0;

    QString stableID() const { return m_stableID; }
    QString name() const { return m_name; }
    void setName(const QString& v) { assign(m_name, v); }
    QList<Item*> items() const { return relatedList<Item>(m_items); }

private:
    QString m_stableID = QUuid::createUuid().toString(QUuid::WithoutBraces);
    QString m_name;
    Store::ToManySlot m_items;
};

// Covers text, integer, real, boolean, date and bytes, with and without a value, plus relations to
// another entity and to itself. The member types have to fit what entity() declares for them.
class Item final : public Store::PersistentModel {
public:
    static const Store::EntityDescription& entity();
    const Store::EntityDescription& entityDescription() const override { return entity(); }
    // Only the creation date is handed over, so an item inserted without a due date still has
    // none.
    void stampInsertion(const QDateTime& now) override { stampUnset(now, {&m_createdAt}); }

    QString title() const { return m_title; }
    void setTitle(const QString& v) { assign(m_title, v); }
    qint64 count() const { return m_count; }
    void setCount(qint64 v) { assign(m_count, v); }
    double ratio() const { return m_ratio; }
    void setRatio(double v) { assign(m_ratio, v); }
    bool flag() const { return m_flag; }
    void setFlag(bool v) { assign(m_flag, v); }
    QDateTime createdAt() const { return m_createdAt; }
    void setCreatedAt(const QDateTime& v) { assign(m_createdAt, v); }
    std::optional<QDateTime> dueAt() const { return m_dueAt; }
    void setDueAt(const std::optional<QDateTime>& v) { assign(m_dueAt, v); }
    // Tells no note (nullopt) from an empty one, which title() does with a null string at most.
    std::optional<QString> note() const { return m_note; }
    void setNote(const std::optional<QString>& v) { assign(m_note, v); }
    QByteArray payload() const { return m_payload; }
    void setPayload(const QByteArray& v) { assign(m_payload, v); }

    Folder* folder() const { return related<Folder>(m_folder); }
    void setFolder(Folder* v) { setRelated(m_folder, v); }
    Item* parent() const { return related<Item>(m_parent); }
    void setParent(Item* v) { setRelated(m_parent, v); }
    QList<Item*> children() const { return relatedList<Item>(m_children); }

private:
    QString m_title;
    // The defaults of count and ratio are not zero, so an untouched item differs from one whose
    // fields were zeroed.
    qint64 m_count = 7;
    double m_ratio = 0.5;
    bool m_flag = false;
    QDateTime m_createdAt;
    std::optional<QDateTime> m_dueAt;
    std::optional<QString> m_note;
    QByteArray m_payload;
    // A slot does not name its target's type. The getter's related<Folder>() and the entity name
    // given in entity() have to match.
    Store::ToOneSlot m_folder;
    Store::ToOneSlot m_parent;
    Store::ToManySlot m_children;
};

// Points at an item without an inverse list on the item's side.
class Remark final : public Store::PersistentModel {
public:
    static const Store::EntityDescription& entity();
    const Store::EntityDescription& entityDescription() const override { return entity(); }

    QString text() const { return m_text; }
    void setText(const QString& v) { assign(m_text, v); }
    Item* about() const { return related<Item>(m_about); }
    void setAbout(Item* v) { setRelated(m_about, v); }

private:
    QString m_text;
    // An item cannot list the remarks about it; they are reached from this side alone.
    Store::ToOneSlot m_about;
};

// Goes with earlierTestSchema(), since its entity is named "Folder" like the current one. It has
// setters but no getters: a test writes with it and reads the file through the current models.
class FolderV1 final : public Store::PersistentModel {
public:
    static const Store::EntityDescription& entity();
    const Store::EntityDescription& entityDescription() const override { return entity(); }
    void setName(const QString& v) { assign(m_name, v); }

private:
    QString m_name;
    Store::ToManySlot m_items;
};

// Its folder is a FolderV1, so the two earlier models are used together and not mixed with the
// current ones.
class ItemV1 final : public Store::PersistentModel {
public:
    static const Store::EntityDescription& entity();
    const Store::EntityDescription& entityDescription() const override { return entity(); }
    void setTitle(const QString& v) { assign(m_title, v); }
    void setFolder(FolderV1* v) { setRelated(m_folder, v); }

private:
    QString m_title;
    Store::ToOneSlot m_folder;
};

// The schema that StoreFixture::open takes when none is given; earlierTestSchema() has to be
// passed by name. Both return the same object on each call.
const Store::Schema& currentTestSchema();
const Store::Schema& earlierTestSchema();

// The items' titles, in the order given.
inline QStringList titles(const QList<Item*>& items)
{
    QStringList result;
    for (const auto* item : items)
        result << item->title();
    return result;
}
