/*
 * Makes, recolours, renames and deletes tags, and carries each change into the places that hold a
 * tag by its name: task texts, pinned tags and saved filter chips. Tags are referenced by text,
 * not by pointer, so a rename or a deletion has to rewrite those places. The commands get the
 * records to touch as lists from the caller, which the fixture fills as it inserts them. Records
 * start with one fixed time and are edited with a later one, so a stamp tells whether a command
 * wrote to them.
 */
#include "Commands/TagCommands.h"
#include "Model/Settings/AppSettings.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/SavedTaskFilter.h"
#include "Model/Tasks/TagDefinition.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/Result.h"
#include "TestRecords.h"
#include "TestStore.h"

#include <gtest/gtest.h>

using namespace IssueCommands;

namespace {

const QDateTime tagCreated = QDateTime(QDate(2026, 5, 4), QTime(14, 0), Qt::UTC);
// A record still stamped with the creation time after a command was left alone by it.
const QDateTime tagEdited = tagCreated.addDays(1);

using Chips = QList<TaskFilterChip>;

TaskFilterChip tagChip(const QString& value)
{
    return {TaskFilterParameter::tag, value};
}

// Each helper inserts a record and also appends it to the list that is later handed to the
// commands. A record inserted past the helpers would be in the store but unknown to a command that
// works on those lists.
class TagCommandsTest : public ::testing::Test {
protected:
    TagDefinition* definition(const QString& name, const QString& colorName = "green")
    {
        TagDefinition* made = records.tag(name, colorName);
        definitions << made;
        return made;
    }
    // The text goes in as typed, with hashes and letter case, because matching such spellings is
    // part of what is tested.
    IssueTask* task(const QString& tagsText)
    {
        IssueTask::Fields fields = records.taskFields();
        fields.tagsText = tagsText;
        IssueTask* made = records.task(fields);
        tasks << made;
        return made;
    }
    SavedTaskFilter* filter(const QString& chipsData)
    {
        SavedTaskFilter* made = records.savedFilter(chipsData);
        filters << made;
        return made;
    }
    // The raw text holds one pinned name per line: "casa\nurgente" pins two tags.
    AppSettings* pinned(const QString& raw) { return records.settings(raw); }

    TestSupport::TestStore store;
    // Built from the store, so it must stay declared after it: members are initialised in the
    // order of declaration.
    TestSupport::TestRecords records{store, tagCreated};
    QList<TagDefinition*> definitions;
    QList<IssueTask*> tasks;
    QList<SavedTaskFilter*> filters;
};

} // namespace

TEST_F(TagCommandsTest, MakeNormalisesAndRefusesEmptyLongOrTakenNames)
{
    // The store stamps a tag when it is inserted, so its clock has to show the time that the
    // checks at the end of the loop expect.
    const Platform::ManualClock clock(tagEdited);
    store.context().setClock(clock);
    definition("Casa");
    struct Case {
        QString typed;
        QString made; // empty: refused
    };
    // Outer white space and leading hashes go first, then the rest must be new and have 1 to 20
    // characters. Characters are counted as a reader sees them: 21 emoji are refused as 21, though
    // they take 42 code units. "CASA" collides with "Casa" because letter case is ignored, but
    // "Cása" is a different name because accents count.
    const QList<Case> cases{
        {" \n #urgente\t", "urgente"},
        {"##  dois", "dois"},
        {" ### ", ""},
        {QString("a").repeated(20), QString("a").repeated(20)},
        {QString("a").repeated(21), ""},
        // 20 letters with a combining accent each: 40 code units, 20 characters.
        {QString::fromUtf8("e\xCC\x81").repeated(20), QString::fromUtf8("e\xCC\x81").repeated(20)},
        {QString::fromUtf8("\xF0\x9F\x91\x8D").repeated(21), ""},
        {"CASA", ""},
        {QString::fromUtf8("Cása"), QString::fromUtf8("Cása")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        // The result is owned by the caller and belongs to no context yet. `definitions` keeps
        // only "Casa" through the loop, so the cases do not take names from each other.
        auto made = makeTag(c.typed, "teal", definitions);
        ASSERT_EQ(made != nullptr, !c.made.isEmpty());
        if (!made)
            continue;
        EXPECT_EQ(made->name(), c.made);
        EXPECT_EQ(made->colorName(), "teal");
        // The length of a UUID written with hyphens and without braces.
        EXPECT_EQ(made->stableID().size(), 36);
        EXPECT_EQ(made->modelContext(), nullptr);
        // The move empties `made`, so from here the tag is reached through the pointer that insert
        // returns.
        const TagDefinition* inserted = store.context().insert(std::move(made));
        EXPECT_EQ(inserted->createdAt(), tagEdited) << "stamped as it joins the store";
        EXPECT_EQ(inserted->createdAt(), inserted->updatedAt());
    }
}

TEST_F(TagCommandsTest, ColoursOutsideThePaletteBecomeBlue)
{
    TagDefinition* tag = definition("casa");
    // Palette names are matched by exact case: "Pink" falls back to blue just like an unknown or
    // empty name.
    const QList<std::pair<QString, QString>> cases{
        {"pink", "pink"}, {"Pink", "blue"}, {"ciano", "blue"}, {"", "blue"}};
    for (const auto& [requested, stored] : cases) {
        SCOPED_TRACE(requested.toStdString());
        EXPECT_EQ(makeTag("nova", requested, definitions)->colorName(), stored);
        // The tag is in `definitions` under this same name; its own entry does not count as taken,
        // or a change of colour alone would be refused.
        ASSERT_TRUE(updateTag(*tag, "casa", requested, definitions, {}, nullptr, {}, tagEdited));
        EXPECT_EQ(tag->colorName(), stored);
    }
}

TEST_F(TagCommandsTest, EnsureDefinesEveryTaskTagOnce)
{
    TagDefinition* home = definition("Casa");
    // Longer than the 20 characters a typed name may have.
    const QString longTag = QString("x").repeated(30);
    // "casa" is covered by the definition "Casa", so this task adds only "Urgente". The next one
    // spells it "#urgente", which matches, and adds only the long tag.
    task("Urgente, casa");
    task("#urgente, " + longTag);
    task("");

    const QList<TagDefinition*> all = ensureTagDefinitions(definitions, tasks, store.context());
    ASSERT_EQ(all.size(), 3);
    EXPECT_EQ(all[0], home) << "the store's definitions first";
    EXPECT_EQ(all[1]->name(), "Urgente") << "one definition for both letter cases";
    EXPECT_EQ(all[2]->name(), longTag) << "no length limit for carried tags";
    EXPECT_EQ(all[1]->colorName(), "blue");
    EXPECT_EQ(store.context().fetch<TagDefinition>().size(), 3);

    // An empty list from the caller still finds the three definitions, since the store is read
    // too; without that each tag would be defined again.
    const QList<TagDefinition*> again = ensureTagDefinitions({}, tasks, store.context());
    EXPECT_EQ(again.size(), 3);
    EXPECT_EQ(store.context().fetch<TagDefinition>().size(), 3);
}

TEST_F(TagCommandsTest, EnsureWorksOnTheCallersListWhenTheStoreCannotBeRead)
{
    TagDefinition known(newStableID(), "urgente", "red", tagCreated,
                        tagCreated); // not in the store
    task("urgente, casa");
    // With the store unreadable, the caller's list is all there is to compare with. "urgente" is
    // found there, and only "casa" is inserted.
    store.context().failNextFetch(QStringLiteral("disk error"));
    const QList<TagDefinition*> all = ensureTagDefinitions({&known}, tasks, store.context());
    ASSERT_EQ(all.size(), 2);
    EXPECT_EQ(all[0], &known);
    EXPECT_EQ(all[1]->name(), "casa");
    EXPECT_EQ(store.context().fetch<TagDefinition>().size(), 1);
}

TEST_F(TagCommandsTest, RecolouringTouchesNothingButTheTag)
{
    TagDefinition* tag = definition("urgente");
    IssueTask* carrying = task("urgente");
    AppSettings* settings = pinned("urgente");
    SavedTaskFilter* saved = filter(TaskFilterChip::encode({tagChip("urgente")}));

    // The typed name normalises to the current one, so there is no rename to carry over and only
    // the tag itself is stamped.
    ASSERT_TRUE(
        updateTag(*tag, " #urgente ", "red", definitions, tasks, settings, filters, tagEdited));
    EXPECT_EQ(tag->colorName(), "red");
    EXPECT_EQ(tag->updatedAt(), tagEdited);
    EXPECT_EQ(carrying->updatedAt(), tagCreated);
    EXPECT_EQ(settings->updatedAt(), tagCreated);
    EXPECT_EQ(saved->updatedAt(), tagCreated);
}

TEST_F(TagCommandsTest, RenameCarriesTheNameIntoEveryReference)
{
    // The settings record stamps itself on the store's clock.
    store.fixtureClock().set(tagEdited);
    TagDefinition* tag = definition("urgente");
    definition("casa");
    // Carries the tag with a hash and another letter case; the rename has to find it and write the
    // new spelling without the hash, in the same position.
    IssueTask* carrying = task("casa, #Urgente, trabalho");
    IssueTask* other = task("casa");
    AppSettings* settings = pinned("casa\nurgente");
    // The project chip has the tag's name as its value but is of another kind, so it must come
    // through unchanged.
    SavedTaskFilter* saved = filter(TaskFilterChip::encode(
        {{TaskFilterParameter::project, "urgente"}, tagChip("URGENTE"), tagChip("casa")}));
    SavedTaskFilter* untouched = filter(TaskFilterChip::encode({tagChip("casa")}));

    // Changes only the letter case. This is still a rename, and the tag's own old name does not
    // make the new one taken.
    ASSERT_TRUE(
        updateTag(*tag, "Urgente", "blue", definitions, tasks, settings, filters, tagEdited));
    EXPECT_EQ(tag->name(), "Urgente");
    EXPECT_EQ(carrying->tagsText(), "casa, Urgente, trabalho");
    EXPECT_EQ(carrying->updatedAt(), tagEdited);
    EXPECT_EQ(other->updatedAt(), tagCreated);
    EXPECT_EQ(settings->pinnedTags(), (QStringList{"casa", "Urgente"}));
    EXPECT_EQ(settings->updatedAt(), tagEdited);
    EXPECT_EQ(
        TaskFilterChip::decode(saved->chipsData()),
        (Chips{{TaskFilterParameter::project, "urgente"}, tagChip("Urgente"), tagChip("casa")}));
    EXPECT_EQ(saved->updatedAt(), tagEdited);
    EXPECT_EQ(untouched->updatedAt(), tagCreated);
}

TEST_F(TagCommandsTest, RenameOntoACarriedNameKeepsItsFirstOccurrence)
{
    // Only "velho" is defined; "novo" exists merely in the task texts, so the new name is not
    // taken and the rename goes ahead.
    TagDefinition* tag = definition("velho");
    IssueTask* before = task("novo, velho, outro");
    IssueTask* after = task("velho, outro, NOVO");
    ASSERT_TRUE(updateTag(*tag, "Novo", "blue", definitions, tasks, nullptr, {}, tagEdited));
    // "velho" turns into a second "Novo" after the existing "novo", so the later one goes and the
    // first keeps its spelling. In the other task the renamed tag comes first and "NOVO" is
    // dropped.
    EXPECT_EQ(before->tagsText(), "novo, outro");
    EXPECT_EQ(after->tagsText(), "Novo, outro");
}

TEST_F(TagCommandsTest, RefusedRenamesWriteNothing)
{
    TagDefinition* tag = definition("velho", "green");
    definition("Casa");
    IssueTask* carrying = task("velho");
    AppSettings* settings = pinned("velho");
    SavedTaskFilter* saved = filter(TaskFilterChip::encode({tagChip("velho")}));
    const QString chipsBefore = saved->chipsData();

    // One name for each refusal: nothing left after normalising, held by another tag, and 21
    // characters. The colour "red" is valid, yet it must not be applied when the name is refused.
    for (const QString& name : {QString(" # "), QString("casa"), QString("n").repeated(21)}) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_FALSE(
            updateTag(*tag, name, "red", definitions, tasks, settings, filters, tagEdited));
        EXPECT_EQ(tag->name(), "velho");
        EXPECT_EQ(tag->colorName(), "green");
        EXPECT_EQ(tag->updatedAt(), tagCreated);
        EXPECT_EQ(carrying->tagsText(), "velho");
        EXPECT_EQ(carrying->updatedAt(), tagCreated);
        EXPECT_EQ(settings->pinnedTagsRaw(), "velho");
        EXPECT_EQ(saved->chipsData(), chipsBefore);
    }
}

TEST_F(TagCommandsTest, ALongNameMayOnlyShrink)
{
    struct Case {
        int currentLength;
        QString newName;
        bool accepted;
    };
    // A name already over 20 characters may become shorter while staying over the limit (25 to
    // 21), or stay as it is. Another name of equal or greater length is refused. From 12
    // characters the normal limit holds: 20 passes and 21 does not.
    const QList<Case> cases{
        {25, QString("b").repeated(24), true},  {25, QString("b").repeated(21), true},
        {25, QString("b").repeated(25), false}, {25, QString("b").repeated(26), false},
        {25, QString("a").repeated(25), true},  {12, QString("b").repeated(21), false},
        {12, QString("b").repeated(20), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 -> %2").arg(c.currentLength).arg(c.newName).toStdString());
        // The tag is in no store, and it is the only entry in the list, so length alone decides.
        TagDefinition tag(newStableID(), QString("a").repeated(c.currentLength), "blue", tagCreated,
                          tagCreated);
        EXPECT_EQ(updateTag(tag, c.newName, "blue", {&tag}, {}, nullptr, {}, tagEdited),
                  c.accepted);
    }
}

TEST_F(TagCommandsTest, DeleteRemovesTheNameEverywhere)
{
    TagDefinition* tag = definition("urgente");
    IssueTask* carrying = task("casa, #URGENTE, trabalho");
    IssueTask* other = task("casa");
    AppSettings* settings = pinned("urgente\ncasa");
    SavedTaskFilter* onlyChip = filter(TaskFilterChip::encode({tagChip("Urgente")}));
    SavedTaskFilter* mixed = filter(TaskFilterChip::encode({tagChip("casa"), tagChip("urgente")}));
    SavedTaskFilter* unrelated = filter(TaskFilterChip::encode({tagChip("casa")}));
    // The first entry names the tag, but the second has neither parameter nor value, so the text
    // as a whole does not decode into chips.
    SavedTaskFilter* unreadable = filter(R"([{"parameter":"tag","value":"urgente"},{"x":1}])");

    deleteTag(*tag, tasks, settings, filters, store.context(), tagEdited);
    EXPECT_TRUE(store.context().fetch<TagDefinition>().isEmpty());
    EXPECT_EQ(carrying->tagsText(), "casa, trabalho");
    EXPECT_EQ(carrying->updatedAt(), tagEdited);
    EXPECT_EQ(other->updatedAt(), tagCreated);
    EXPECT_EQ(settings->pinnedTags(), QStringList{"casa"});
    // A filter that loses its only chip stays, with an empty chip list and its name, base filter
    // and search text intact.
    EXPECT_EQ(TaskFilterChip::decode(onlyChip->chipsData()), Chips{});
    EXPECT_EQ(onlyChip->updatedAt(), tagEdited);
    EXPECT_EQ(onlyChip->name(), "Filtro");
    EXPECT_EQ(onlyChip->baseFilterID(), "today");
    EXPECT_EQ(onlyChip->searchText(), "busca");
    EXPECT_EQ(TaskFilterChip::decode(mixed->chipsData()), Chips{tagChip("casa")});
    EXPECT_EQ(mixed->updatedAt(), tagEdited);
    EXPECT_EQ(unrelated->updatedAt(), tagCreated);
    EXPECT_EQ(unreadable->updatedAt(), tagCreated) << "an unreadable chip text is never rewritten";
    EXPECT_TRUE(store.context().save().ok());
}

TEST(TagChips, ReplacingAndRemovingMatchOnlyTagChipsOfTheSameName)
{
    // Letter case is ignored, but the hash and the accent are not: "#casa" and "cása" do not match
    // here, unlike task texts, where "#Urgente" counts as "urgente".
    const Chips chips{tagChip("Casa"),  {TaskFilterParameter::project, "casa"}, tagChip("casa"),
                      tagChip("#casa"), tagChip(QString::fromUtf8("cása")),     tagChip("Lar")};
    // Replacing does not merge duplicates: two chips become "Lar" beside the one already there,
    // and all three stay in place.
    EXPECT_EQ(replacingTag("CASA", "Lar", chips), (Chips{tagChip("Lar"),
                                                         {TaskFilterParameter::project, "casa"},
                                                         tagChip("Lar"),
                                                         tagChip("#casa"),
                                                         tagChip(QString::fromUtf8("cása")),
                                                         tagChip("Lar")}));
    EXPECT_EQ(removingTag("CASA", chips), (Chips{{TaskFilterParameter::project, "casa"},
                                                 tagChip("#casa"),
                                                 tagChip(QString::fromUtf8("cása")),
                                                 tagChip("Lar")}));
    EXPECT_EQ(removingTag("casa", {}), Chips{});
}
