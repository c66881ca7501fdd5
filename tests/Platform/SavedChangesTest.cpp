#include "StoreFixture.h"

#include <QSignalSpy>

using Store::Condition;
using Store::FetchDescriptor;
using Store::ModelContext;
using Store::SavedChanges;

class SavedChangesTest : public StoreFixture {
protected:
    Item* item(ModelContext& context, const QString& title, Folder* folder = nullptr)
    {
        auto made = std::make_unique<Item>();
        made->setTitle(title);
        made->setFolder(folder);
        return context.insert(std::move(made));
    }
    Folder* folder(ModelContext& context, const QString& name)
    {
        auto made = std::make_unique<Folder>();
        made->setName(name);
        return context.insert(std::move(made));
    }
    Remark* remark(ModelContext& context, const QString& text, Item* about)
    {
        auto made = std::make_unique<Remark>();
        made->setText(text);
        made->setAbout(about);
        return context.insert(std::move(made));
    }
    template <class T> T* stored(ModelContext& context, const char* key, const QString& value)
    {
        const QList<T*> found =
            context.fetch(FetchDescriptor<T>{{Condition::is(QString::fromLatin1(key), value)}});
        EXPECT_EQ(found.size(), 1) << key << " = " << value.toStdString();
        return found.value(0);
    }
    Item* storedItem(ModelContext& context, const QString& title)
    {
        return stored<Item>(context, "title", title);
    }
};

TEST_F(SavedChangesTest, OneSaveReportsEveryRowItWroteByModel)
{
    Folder* folderWithItems = folder(context(), QStringLiteral("pasta"));
    const qint64 folderId = folderWithItems->rowId();
    const qint64 inFolderA = item(context(), QStringLiteral("a"), folderWithItems)->rowId();
    const qint64 inFolderB = item(context(), QStringLiteral("b"), folderWithItems)->rowId();
    Item* parent = item(context(), QStringLiteral("parent"));
    Item* child = item(context(), QStringLiteral("child"));
    child->setParent(parent);
    Item* noted = item(context(), QStringLiteral("noted"));
    const qint64 loadedRemark = remark(context(), QStringLiteral("lida"), noted)->rowId();
    const qint64 unloadedRemark = remark(context(), QStringLiteral("não lida"), noted)->rowId();
    item(context(), QStringLiteral("edited"));
    item(context(), QStringLiteral("edited, then removed"));
    saveOrFail();
    const qint64 parentId = parent->rowId(), childId = child->rowId(), notedId = noted->rowId();

    // From the file, so that the delete rules meet records that are not loaded.
    ModelContext& reread = reopen();
    QSignalSpy saved(&reread, &ModelContext::savedChanges);
    QSignalSpy names(&reread, &ModelContext::didSave);
    stored<Remark>(reread, "text", QStringLiteral("lida"));
    Item* edited = storedItem(reread, QStringLiteral("edited"));
    const qint64 editedId = edited->rowId();
    edited->setCount(99);
    Item* editedThenRemoved = storedItem(reread, QStringLiteral("edited, then removed"));
    const qint64 editedThenRemovedId = editedThenRemoved->rowId();
    editedThenRemoved->setCount(1);
    reread.remove(editedThenRemoved);
    const qint64 insertedId = item(reread, QStringLiteral("new"))->rowId();
    reread.remove(item(reread, QStringLiteral("inserted, then removed")));
    reread.remove(reread.object<Folder>(folderId));              // cascades to a and b
    reread.remove(storedItem(reread, QStringLiteral("parent"))); // nullifies child.parent
    reread.remove(storedItem(reread, QStringLiteral("noted")));  // clears both remarks

    reread.failNextSave(QStringLiteral("disk full"));
    ASSERT_FALSE(reread.save().ok());
    EXPECT_EQ(saved.count(), 0) << "a failed save reports nothing";
    ASSERT_TRUE(reread.save().ok());

    ASSERT_EQ(saved.count(), 1);
    const auto changes = saved.first().first().value<SavedChanges>();
    EXPECT_EQ(changes.of<Item>().inserted, QSet<qint64>{insertedId});
    EXPECT_EQ(changes.of<Item>().deleted,
              (QSet<qint64>{inFolderA, inFolderB, parentId, notedId, editedThenRemovedId}));
    EXPECT_EQ(changes.of<Item>().changed, (QSet<qint64>{editedId, childId}))
        << "a nullified reference is a change of the record that held it";
    EXPECT_EQ(changes.of<Folder>().deleted, QSet<qint64>{folderId});
    EXPECT_TRUE(changes.of<Folder>().changed.isEmpty()) << "a to-many list is no stored value";
    EXPECT_EQ(changes.of<Remark>().changed, (QSet<qint64>{loadedRemark, unloadedRemark}))
        << "cleared in memory and by the file alike";
    EXPECT_EQ(changes.modelNames(), (QSet<QString>{"Item", "Folder", "Remark"}));
    ASSERT_EQ(names.count(), 1);
    EXPECT_EQ(names.first().first().value<QSet<QString>>(), changes.modelNames());

    ModelContext& after = reopen();
    EXPECT_EQ(after.object<Remark>(unloadedRemark)->about(), nullptr);
    EXPECT_EQ(after.object<Item>(childId)->parent(), nullptr);
}

TEST_F(SavedChangesTest, ARollbackReportsThePendingChangesItDiscarded)
{
    Item* kept = item(context(), QStringLiteral("kept"));
    Item* doomed = item(context(), QStringLiteral("doomed"));
    saveOrFail();
    QSignalSpy discarded(&context(), &ModelContext::rolledBack);
    QSignalSpy names(&context(), &ModelContext::didRollback);

    context().rollback();
    EXPECT_EQ(discarded.count(), 0) << "nothing was pending";

    kept->setTitle(QStringLiteral("renamed"));
    context().remove(doomed);
    const qint64 newId = item(context(), QStringLiteral("new"))->rowId();
    context().rollback();
    ASSERT_EQ(discarded.count(), 1);
    const auto changes = discarded.first().first().value<SavedChanges>();
    EXPECT_EQ(changes.of<Item>().inserted, QSet<qint64>{newId});
    EXPECT_EQ(changes.of<Item>().deleted, QSet<qint64>{doomed->rowId()});
    EXPECT_EQ(changes.of<Item>().changed, QSet<qint64>{kept->rowId()});
    ASSERT_EQ(names.count(), 1);
    EXPECT_EQ(names.first().first().value<QSet<QString>>(), QSet<QString>{"Item"});
}
