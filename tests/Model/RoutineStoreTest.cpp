/*
 * Checks how the routine list is kept under one key and what callers get back from it. A read
 * fills in missing built-in routines and returns a sorted list, while the stored list keeps its
 * own order, so most tests compare both. The fixture writes and reads the raw JSON itself, which
 * lets a test plant old, damaged or unsorted data and then see exactly what RoutineStore left
 * there. Writes go through upsert, remove and resetSystemRoutines, each with its own rules for
 * built-in and user routines.
 */
#include "Model/Routines/RoutineStore.h"
#include "Model/Routines/SystemRoutineKind.h"
#include "Platform/Defaults/UserDefaults.h"
#include "RoutineJson.h"
#include "ScopedDefaultLocale.h"
#include "TempFolder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

const QString routinesKey = QLatin1String(RoutineStore::storageKey);

class RoutineStoreTest : public ::testing::Test {
protected:
    // Writes straight under the key without RoutineStore, so the list is neither completed, sorted
    // nor renamed before the call under test.
    void store(const QList<Routine>& routines)
    {
        Platform::JsonValue::Array array;
        for (const Routine& routine : routines)
            array.push_back(routine.toJson());
        defaults->setData(routinesKey, RoutineJson::written(array));
    }

    // The stored list in stored order.
    QList<Routine> stored() const
    {
        // Avoids RoutineStore::all, which sorts its result and can itself write missing defaults.
        // Absent data is parsed as null.
        const Platform::JsonValue value =
            RoutineJson::parsed(defaults->dataValue(routinesKey).value_or("null").constData());
        const Platform::JsonDecoder decoder(value);
        QList<Routine> routines;
        // Routine::fromJson brings values into range, so a test that cares about the number
        // actually stored has to look at the raw bytes.
        for (qsizetype i = 0; i < decoder.count(); ++i)
            routines.append(Routine::fromJson(decoder.element(i)));
        EXPECT_TRUE(decoder.ok());
        return routines;
    }

    static QStringList ids(const QList<Routine>& routines)
    {
        QStringList list;
        for (const Routine& routine : routines)
            list.append(routine.id);
        return list;
    }

    static QStringList names(const QList<Routine>& routines)
    {
        QStringList list;
        for (const Routine& routine : routines)
            list.append(routine.name);
        return list;
    }

    // Names are given as UTF-8 literals, and Routine::make leaves isSystem false.
    static Routine user(const char* id, const char* name)
    {
        return Routine::make({.id = id, .name = QString::fromUtf8(name)});
    }

    // The order in which built-in routines are returned, and in which missing ones are appended to
    // a stored list.
    const QStringList catalogue{
        "water",     "lunch",   "dinner", "sunlight", "snack", "physicalActivity",
        "workStart", "workEnd", "pray",   "bible"};
    std::unique_ptr<Platform::UserDefaults> defaults = Platform::UserDefaults::makeInMemory();
};

} // namespace

TEST_F(RoutineStoreTest, NoDataGivesAndStoresTheTenDefaults)
{
    const QList<Routine> routines = RoutineStore::all(*defaults);
    EXPECT_EQ(ids(routines), catalogue);
    EXPECT_EQ(routines[0], defaultRoutine(SystemRoutineKind::water));
    // The read alone has written the list; nothing was stored before it.
    EXPECT_EQ(stored(), routines);
}

TEST_F(RoutineStoreTest, MissingBuiltInRoutinesAreAppendedAndTheListSorted)
{
    store({user("Z", "zeta"), defaultRoutine(SystemRoutineKind::pray)});
    const QList<Routine> routines = RoutineStore::all(*defaults);
    EXPECT_EQ(ids(routines), catalogue + QStringList{"Z"});
    // Z and pray stay where they were, and the nine missing routines follow in catalogue order.
    // Only the returned list is sorted, with built-in routines first and Z last.
    EXPECT_EQ(ids(stored()),
              (QStringList{"Z", "pray", "water", "lunch", "dinner", "sunlight", "snack",
                           "physicalActivity", "workStart", "workEnd", "bible"}));
}

TEST_F(RoutineStoreTest, OldBuiltInNamesAreBroughtUpToDate)
{
    Routine oldWater = defaultRoutine(SystemRoutineKind::water);
    // This is the legacy title of water, so it gives way to the current one. The name given to
    // lunch matches no legacy title and is left alone.
    oldWater.name = "Beber Agua";
    Routine ownLunch = defaultRoutine(SystemRoutineKind::lunch);
    ownLunch.name = "Meu almoço";
    Routine unmarkedPray = defaultRoutine(SystemRoutineKind::pray);
    unmarkedPray.isSystem = false;
    unmarkedPray.name = "Orar";
    store({oldWater, ownLunch, unmarkedPray});

    const QList<Routine> routines = RoutineStore::all(*defaults);
    const QList<Routine> kept = stored();
    EXPECT_EQ(kept[0].name, "Beber Água");
    EXPECT_EQ(kept[1].name, "Meu almoço");
    // An unmarked routine with a built-in id holds that id's place: no default is added.
    EXPECT_EQ(ids(kept).count("pray"), 1);
    // With isSystem off, pray sorts among the user routines, behind the nine marked ones.
    EXPECT_EQ(routines.back().id, "pray");
    // Three stored routines plus the seven whose ids were missing.
    EXPECT_EQ(kept.size(), 10);
}

TEST_F(RoutineStoreTest, UserRoutinesSortByNameIgnoringCaseInTheUsersLocale)
{
    // The order depends on the default locale, so it is fixed while the test runs. By code point,
    // Água would come last; in Portuguese its Á sorts as an a, between academia and Almoço.
    const TestSupport::ScopedDefaultLocale portuguese(
        QLocale(QLocale::Portuguese, QLocale::Brazil));
    store(
        {user("1", "banho"), user("2", "Almoço extra"), user("3", "academia"), user("4", "Água")});
    const QList<Routine> routines = RoutineStore::all(*defaults);
    // Skips the ten built-in routines, which come first.
    EXPECT_EQ(names(routines.mid(10)), (QStringList{"academia", "Água", "Almoço extra", "banho"}));
}

TEST_F(RoutineStoreTest, UpsertOfAUserRoutine)
{
    // Stores the ten defaults, so the upsert below adds an eleventh entry at the end, where back()
    // finds it.
    RoutineStore::all(*defaults);
    Routine routine = user("U", "");
    routine.name = QString(50, u'a');
    routine.startHour = 30;
    routine.isSystem = true;
    // There is no month 13, so the key is cleared on saving. The timing change dated "x" is
    // dropped for the same reason.
    routine.recurrenceStartDayKey = "2026-13-01";
    routine.timingChanges = {{"2026-01-02", 8, 0, 5}, {"x", 1, 1, 1}};
    RoutineStore::upsert(routine, *defaults);

    const Routine saved = stored().back();
    EXPECT_EQ(saved.name, QString(40, u'a'));
    // U is not a built-in id, so the flag set above does not survive.
    EXPECT_FALSE(saved.isSystem);
    EXPECT_EQ(saved.recurrenceStartDayKey, "");
    EXPECT_EQ(saved.timingChanges, (QList<RoutineTimingChange>{{"2026-01-02", 8, 0, 5}}));
    // Stored as given, clamped when read back.
    EXPECT_TRUE(defaults->dataValue(routinesKey)->contains(R"("startHour":30)"));
    EXPECT_EQ(saved.startHour, 23);

    Routine renamed = saved;
    renamed.name = "Leitura";
    RoutineStore::upsert(renamed, *defaults);
    // The id U is already in the list, so the entry is replaced and the count stays at 10 + 1.
    EXPECT_EQ(stored().size(), 11);
    EXPECT_EQ(stored().back().name, "Leitura");
}

TEST_F(RoutineStoreTest, ANameIsCutAtUserPerceivedCharacters)
{
    const QString accented = QString::fromUtf8("e\u0301"); // é as e and a combining accent
    QString name;
    // 45 characters of two UTF-16 units each make 90 units. The limit of 40 characters therefore
    // falls at unit 80; counting units instead would keep only 20 characters.
    for (int i = 0; i < 45; ++i)
        name += accented;
    RoutineStore::upsert(user("U", ""), *defaults);
    Routine routine = stored().back();
    routine.name = name;
    RoutineStore::upsert(routine, *defaults);
    EXPECT_EQ(stored().back().name, name.left(80));
}

TEST_F(RoutineStoreTest, UpsertOfAnAbsentBuiltInRoutineStartsFromItsDefault)
{
    store({user("U", "banho")});
    Routine edit = defaultRoutine(SystemRoutineKind::pray);
    edit.name = "Rezar";
    edit.durationMinutes = 90;
    edit.startHour = 6;
    // pray is not in the list, so the edit is laid over its default: the name and the 90 minutes
    // are refused, the start hour 6 is taken.
    RoutineStore::upsert(edit, *defaults);
    const QList<Routine> kept = stored();
    // An upsert into a readable list adds just the routine it was given, not the other missing
    // built-in ones.
    ASSERT_EQ(kept.size(), 2);
    EXPECT_EQ(kept[1].id, "pray");
    EXPECT_EQ(kept[1].name, "Orar");
    EXPECT_EQ(kept[1].durationMinutes, 15);
    EXPECT_EQ(kept[1].startHour, 6);
}

TEST_F(RoutineStoreTest, RemoveTakesOnlyUserRoutines)
{
    Routine unmarkedWater = defaultRoutine(SystemRoutineKind::water);
    // The id alone protects a built-in routine from removal, even when it is not marked as one.
    unmarkedWater.isSystem = false;
    store({user("U", "a"), defaultRoutine(SystemRoutineKind::lunch), user("U", "b"), user("V", "c"),
           unmarkedWater});
    const QByteArray before = *defaults->dataValue(routinesKey);
    for (const char* id : {"lunch", "water", "missing"}) {
        SCOPED_TRACE(id);
        RoutineStore::remove(id, *defaults);
        EXPECT_EQ(*defaults->dataValue(routinesKey), before);
    }
    RoutineStore::remove("U", *defaults);
    // Both entries with the id U are gone, and the rest keep their order.
    EXPECT_EQ(ids(stored()), (QStringList{"lunch", "V", "water"}));
}

TEST_F(RoutineStoreTest, UnreadableDataReadsAsTheDefaultsAndIsReplacedByTheNextWrite)
{
    // "monthly" is not a known frequency, so the only entry fails and nothing in the list can be
    // read.
    const QByteArray unreadable = R"([{"id":"water","extraDaily":"monthly"}])";
    defaults->setData(routinesKey, unreadable);
    EXPECT_EQ(ids(RoutineStore::all(*defaults)), catalogue);
    // Unlike a read with no data, this one returns the defaults without storing them, so the
    // unreadable bytes survive until a write.
    EXPECT_EQ(*defaults->dataValue(routinesKey), unreadable);

    RoutineStore::upsert(user("U", "banho"), *defaults);
    // The write started from the defaults, not from an empty list.
    EXPECT_EQ(ids(stored()), catalogue + QStringList{"U"});
}

TEST_F(RoutineStoreTest, ResetRestoresTheDefaultsAndKeepsUserRoutinesInOrder)
{
    Routine lateWater = defaultRoutine(SystemRoutineKind::water);
    lateWater.startHour = 11;
    lateWater.timingChanges = {{"2026-01-02", 8, 0, 5}};
    store({lateWater, user("B", "banho"), defaultRoutine(SystemRoutineKind::pray),
           user("A", "academia")});
    RoutineStore::resetSystemRoutines(*defaults);
    const QList<Routine> kept = stored();
    // All ten defaults go to the front, also those that were not stored. B stays ahead of A
    // because the reset does not sort by name.
    EXPECT_EQ(ids(kept), catalogue + QStringList({"B", "A"}));
    EXPECT_EQ(kept[0], defaultRoutine(SystemRoutineKind::water));
}

TEST_F(RoutineStoreTest, TheListIsOneCompactArray)
{
    // An empty list counts as data, so the upsert does not bring in the defaults and the array
    // holds one routine.
    store({});
    RoutineStore::upsert(user("U", "a/b"), *defaults);
    // The slash is escaped, and an empty start day, an empty timing history and unset active
    // weekdays leave no key behind.
    EXPECT_EQ(*defaults->dataValue(routinesKey),
              R"([{"id":"U","name":"a\/b","isSystem":false,"isEnabled":true,"startHour":9,)"
              R"("startMinute":0,"durationMinutes":15,"isSpiritual":false,"extraDaily":"everyDay",)"
              R"("weekday":2,"dayOfMonth":1,"month":1,"monthDay":1,"intraDaily":"once",)"
              R"("notify":true}])");
}

TEST_F(RoutineStoreTest, ARoutineThatDoesNotReadLeavesTheOthersAndIsKeptBesideOnce)
{
    const TestSupport::TempFolder folder;
    defaults = Platform::UserDefaults::makeAtPath(folder.file(QStringLiteral("standard.json")));
    // X fails on its frequency and sits between readable routines, so those on both sides must
    // survive it.
    Platform::JsonValue::Array array{
        user("A", "academia").toJson(), RoutineJson::parsed(R"({"id":"X","extraDaily":"monthly"})"),
        defaultRoutine(SystemRoutineKind::lunch).toJson(), user("B", "banho").toJson()};
    const QByteArray damaged = RoutineJson::written(array);
    defaults->setData(routinesKey, damaged);
    const auto keptCopies = [&] {
        return QDir(folder.path())
            .entryList({QStringLiteral("standard.json.routines.v1.damaged-*")}, QDir::Files);
    };

    EXPECT_EQ(ids(RoutineStore::all(*defaults)), catalogue + QStringList({"A", "B"}));
    EXPECT_EQ(*defaults->dataValue(routinesKey), damaged) << "a read writes nothing";
    EXPECT_TRUE(keptCopies().isEmpty());

    // The first write makes the copy. It keeps the readable routines in place, appends the nine
    // missing built-in ones and puts C last, 13 in all.
    RoutineStore::upsert(user("C", "corrida"), *defaults);
    EXPECT_EQ(ids(stored()),
              (QStringList{"A", "lunch", "B", "water", "dinner", "sunlight", "snack",
                           "physicalActivity", "workStart", "workEnd", "pray", "bible", "C"}));
    const QStringList copies = keptCopies();
    ASSERT_EQ(copies.size(), 1);
    QFile copy(folder.file(copies.front()));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), damaged);
    // The copy holds the user's own data, so group and others may not read it.
    EXPECT_FALSE(copy.permissions().testAnyFlags(QFileDevice::ReadGroup | QFileDevice::ReadOther));

    RoutineStore::remove("C", *defaults);
    EXPECT_EQ(keptCopies().size(), 1) << "the clean list is not kept again";
}

TEST_F(RoutineStoreTest, TheLegacyKeyIsReadOnceAndMoved)
{
    const QString legacyKey = QLatin1String(RoutineStore::legacyStorageKey);
    Platform::JsonValue::Array array{user("A", "academia").toJson()};
    defaults->setData(legacyKey, RoutineJson::written(array));

    EXPECT_EQ(ids(RoutineStore::all(*defaults)), catalogue + QStringList({"A"}));
    EXPECT_FALSE(defaults->contains(legacyKey));
    // The moved list keeps academia in front, and the missing defaults are appended behind it
    // under the current key.
    EXPECT_EQ(ids(stored()), QStringList({"A"}) + catalogue);

    // A legacy list written later by an older version is not read over the current one.
    defaults->setData(legacyKey, RoutineJson::written(Platform::JsonValue::Array{}));
    // Had the empty legacy list been read, academia would be gone.
    EXPECT_EQ(ids(RoutineStore::all(*defaults)), catalogue + QStringList({"A"}));
}
