/*
 * Checks settings suites from their typed accessors down to the JSON file behind them: what is
 * stored, signalled, refused, and kept aside when the file is damaged. Most tests write through
 * one instance and read through a second one on the same path, because each instance holds its own
 * copy of the values. What concerns the process-wide suites or several writers runs in child
 * processes, registered below by name and started with a config home or path of their own. Those
 * children report through their exit code and stderr.
 */
#include "Platform/Defaults/UserDefaults.h"
#include "ChildProcess.h"
#include "FileContents.h"
#include "Platform/Core/Result.h"
#include "Platform/Defaults/DefaultsDocument.h"
#include "Platform/Defaults/DefaultsFile.h"
#include "TempFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPoint>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QUuid>
#include <gtest/gtest.h>

#include "TestTime.h"
#include <cmath>
#include <cstdio>
#include <limits>
#include <sys/stat.h>

using TestSupport::contentsOf;
using TestSupport::permissionsOf;
using TestSupport::writeFile;

using namespace Platform;

using TestSupport::utc;

namespace {

// The copies of a damaged "suite.json" kept beside it.
QStringList keptCopies(const QString& folder)
{
    // Lists plain files only. The test that moves folders, FIFOs and broken links aside makes a
    // wider listing of its own.
    return QDir(folder).entryList({"suite.json.damaged-*"}, QDir::Files | QDir::Hidden);
}

// Runs a child entry with its config home in `configHome`; its stderr explains a failure.
int runChild(const QString& name, const QStringList& arguments, const QString& configHome)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Set in a copy of the environment, so the child keeps the rest of it and the parent's own
    // suites stay where they are.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
    child.setProcessEnvironment(environment);
    TestSupport::startChild(child, name, arguments);
    EXPECT_TRUE(child.waitForFinished(60000));
    if (child.exitCode() != 0)
        ADD_FAILURE() << child.readAllStandardError().toStdString();
    return child.exitCode();
}

// Returns 1 for a failure so that callers can add the results up into an exit code. The text goes
// to stderr, which runChild repeats in the parent's test failure.
int check(bool fine, const char* what)
{
    if (!fine)
        std::fprintf(stderr, "failed: %s\n", what);
    return fine ? 0 : 1;
}

// Writes one suite file in a loop, each time with a different large value.
int writeInALoop(const QStringList& arguments)
{
    const auto defaults = UserDefaults::makeAtPath(arguments.at(0));
    const QString writer = arguments.at(1);
    const int count = arguments.at(2).toInt();
    for (int i = 0; i < count; ++i) {
        // The letter changes with each round (a for 0, z for 25, a again for 26), because setting
        // an equal value would write nothing. At 64 KiB a half-written file would be easy to
        // catch.
        defaults->setString(QStringLiteral("payload"), QString(64 * 1024, QChar(u'a' + i % 26)));
        // Each writer counts under its own key, so the last value, count - 1, shows whose write
        // came last.
        defaults->setInteger(QStringLiteral("counter.") + writer, i);
    }
    return 0;
}
// The name is what the parent passes to startChild to run this function in the child.
ORV_CHILD_ENTRY(defaultsWriter, writeInALoop);

// The process-wide suites under the config home of the child's environment.
int checkFileSuites(const QStringList&)
{
    const QString folder = QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).filePath("orv-velmo");
    UserDefaults& standard = UserDefaults::standard();
    UserDefaults& named = UserDefaults::suite(QStringLiteral("app.ovvelmo.notes.automation.x"));
    // The results are added rather than joined with &&, so each check runs and each failure is
    // printed.
    int failures =
        check(standard.filePath() == folder + "/standard.json", "standard file") +
        check(&UserDefaults::suite(QStringLiteral("standard")) == &standard,
              "\"standard\" is the standard suite") +
        check(&UserDefaults::suite(QStringLiteral("app.ovvelmo.notes.automation.x")) == &named,
              "a named suite is shared") +
        check(named.filePath() == folder + "/app.ovvelmo.notes.automation.x.json", "named file");
    standard.setBool(QStringLiteral("planner.autoDaily"), true);
    named.setInteger(QStringLiteral("count"), 3);
    // With these names "/../escape.json" would land outside the folder and ".hidden.json" would be
    // a hidden file. The suite still works but has no file path.
    for (const QString& refused : {QStringLiteral("../escape"), QStringLiteral(".hidden")}) {
        UserDefaults& suite = UserDefaults::suite(refused);
        suite.setBool(QStringLiteral("kept"), true);
        failures += check(suite.filePath().isEmpty() && suite.boolValue("kept") == true,
                          "a refused name is an in-memory suite");
    }
    // QDir::Hidden makes a stray ".hidden.json" show up as well. Entries come sorted by name, so
    // "app..." stands before "standard".
    const QStringList files = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    failures +=
        check(files == QStringList({"app.ovvelmo.notes.automation.x.json", "standard.json"}),
              "only the valid suites are files") +
        check(!QFile::exists(QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).filePath("escape.json")),
              "nothing escaped the folder") +
        check(UserDefaults::makeAtPath(folder + "/standard.json")->boolValue("planner.autoDaily") ==
                  true,
              "the standard suite was written");
    return failures;
}
ORV_CHILD_ENTRY(defaultsFileSuites, checkFileSuites);

// Under isolation nothing reaches the config home, whichever suite is used.
int checkIsolatedSuites(const QStringList&)
{
    // Written while the standard suite is still a file, which is why standard.json is the one file
    // expected at the end.
    UserDefaults::standard().setBool(QStringLiteral("before"), true);
    QSignalSpy emptied(&UserDefaults::standard(), &UserDefaults::valueChanged);
    UserDefaults::useInMemoryStandardSuite();
    // Counted straight after the switch, so that the writes below cannot add to it. The one key
    // set before has to be signalled as changed when it disappears.
    const int emptiedKeys = int(emptied.count());
    UserDefaults& standard = UserDefaults::standard();
    standard.setBool(QStringLiteral("planner.autoDaily"), true);
    UserDefaults::suite(QStringLiteral("ovvelmo.synthetic.skill-preferences")).setInteger("n", 1);
    const QString folder = QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).filePath("orv-velmo");
    return check(standard.filePath().isEmpty(), "standard in memory") +
           check(!standard.contains("before") && emptiedKeys == 1,
                 "the earlier standard suite was emptied") +
           check(standard.boolValue("planner.autoDaily") == true, "values still work") +
           check(UserDefaults::suite("ovvelmo.synthetic.skill-preferences").filePath().isEmpty(),
                 "named suites in memory") +
           check(QDir(folder).entryList(QDir::Files) == QStringList({"standard.json"}),
                 "only the write before isolation reached the disk");
}
ORV_CHILD_ENTRY(defaultsIsolated, checkIsolatedSuites);

// One value of each type, nested ones included.
struct Sample {
    // The 250 milliseconds show that fractions of a second are stored too.
    QDateTime date = utc(2026, 9, 30, 11, 15, 2, 250);
    // qint64(1) stands beside 1.0 because plain JSON numbers would not keep them apart. The byte
    // array is given its length, since it starts with a zero byte that would otherwise end it.
    QVariantList array{true,
                       qint64(7),
                       2.5,
                       QStringLiteral("é"),
                       QByteArray("\0\1", 2),
                       date,
                       QVariantList{qint64(1), 1.0},
                       QVariantMap{{"inner", QVariantList{}}}};
    // Holds the array above, so it has to be declared after it: members are initialized in order.
    QVariantMap dictionary{
        {"count", qint64(-3)}, {"ratio", 3.0}, {"list", array}, {"empty", QVariantMap{}}};

    // Sets twelve keys, the number that the restart test expects. The names of eight of them are
    // also their type, which the test of mismatched types relies on.
    void writeTo(UserDefaults& defaults) const
    {
        defaults.setBool("bool", false);
        defaults.setInteger("integer", std::numeric_limits<qint64>::min());
        defaults.setDouble("double", 0.1);
        defaults.setDouble("whole", 3.0);
        // JSON has no number for NaN or infinity, so these two need a form of their own in the
        // file.
        defaults.setDouble("nan", std::nan(""));
        defaults.setDouble("infinity", -std::numeric_limits<double>::infinity());
        defaults.setString("string", QStringLiteral("Olá \"/\\\n"));
        defaults.setString("emptyString", QString());
        // A byte that is not UTF-8, then a zero byte, then the letter x: the data can be neither
        // stored as plain text nor cut at the zero.
        defaults.setData("data", QByteArray("\xff\0x", 3));
        defaults.setDate("date", date);
        EXPECT_TRUE(defaults.setArray("array", array));
        EXPECT_TRUE(defaults.setDictionary("dictionary", dictionary));
    }

    void expectIn(const UserDefaults& defaults) const
    {
        EXPECT_EQ(defaults.boolValue("bool"), false);
        EXPECT_EQ(defaults.integerValue("integer"), std::numeric_limits<qint64>::min());
        EXPECT_EQ(defaults.doubleValue("double"), 0.1);
        EXPECT_EQ(defaults.doubleValue("whole"), 3.0);
        // NaN differs from itself, so EXPECT_EQ could never pass. A missing key becomes 0 and
        // fails.
        EXPECT_TRUE(std::isnan(defaults.doubleValue("nan").value_or(0)));
        EXPECT_EQ(defaults.doubleValue("infinity"), -std::numeric_limits<double>::infinity());
        EXPECT_EQ(defaults.stringValue("string"), QStringLiteral("Olá \"/\\\n"));
        EXPECT_EQ(defaults.stringValue("emptyString"), QString());
        EXPECT_EQ(defaults.dataValue("data"), QByteArray("\xff\0x", 3));
        EXPECT_EQ(defaults.dateValue("date"), date);
        // A missing array turns into an empty list and a missing dictionary into an empty map,
        // which fail the comparison below instead of throwing.
        const QVariant storedArray = defaults.arrayValue("array").value_or(QVariantList());
        const QVariant storedDictionary =
            defaults.dictionaryValue("dictionary").value_or(QVariantMap());
        // QVariant's own == converts between number types and would accept 1.0 for qint64(1);
        // sameValue also compares the types at every depth.
        EXPECT_TRUE(DefaultsDocument::sameValue(storedArray, array));
        EXPECT_TRUE(DefaultsDocument::sameValue(storedDictionary, dictionary));
    }
};

} // namespace

TEST(UserDefaults, TypesSurviveARestartOfTheSuite)
{
    TestSupport::TempFolder temp;
    const QString path = temp.file("suites/suite.json");
    const Sample sample;
    {
        const auto defaults = UserDefaults::makeAtPath(path);
        sample.writeTo(*defaults);
        // Read from the instance that wrote the values, then again below from a new one, so a
        // failure shows whether memory or the file lost something.
        sample.expectIn(*defaults);
    }
    const auto restarted = UserDefaults::makeAtPath(path);
    sample.expectIn(*restarted);
    EXPECT_EQ(restarted->dictionaryRepresentation().size(), 12);
    // The folder did not exist: the suite made it, open to its owner alone, as is the file.
    EXPECT_EQ(permissionsOf(temp.file("suites")), 0700u);
    EXPECT_EQ(permissionsOf(path), 0600u);
}

TEST(UserDefaults, AValueOfAnotherTypeReadsAsMissing)
{
    const auto defaults = UserDefaults::makeInMemory();
    Sample().writeTo(*defaults);
    const struct {
        const char* key;
        const char* type;
    } written[] = {{"bool", "bool"},     {"integer", "integer"},
                   {"double", "double"}, {"string", "string"},
                   {"data", "data"},     {"date", "date"},
                   {"array", "array"},   {"dictionary", "dictionary"}};
    for (const auto& w : written) {
        SCOPED_TRACE(w.key);
        const QString key = QString::fromUtf8(w.key);
        const std::string type = w.type;
        // Exactly one of the eight getters may answer for each key. "integer", for instance, has
        // no double value, although the number could be converted.
        EXPECT_EQ(defaults->boolValue(key).has_value(), type == "bool");
        EXPECT_EQ(defaults->integerValue(key).has_value(), type == "integer");
        EXPECT_EQ(defaults->doubleValue(key).has_value(), type == "double");
        EXPECT_EQ(defaults->stringValue(key).has_value(), type == "string");
        EXPECT_EQ(defaults->dataValue(key).has_value(), type == "data");
        EXPECT_EQ(defaults->dateValue(key).has_value(), type == "date");
        EXPECT_EQ(defaults->arrayValue(key).has_value(), type == "array");
        EXPECT_EQ(defaults->dictionaryValue(key).has_value(), type == "dictionary");
        EXPECT_TRUE(defaults->contains(key));
    }
    EXPECT_FALSE(defaults->contains("absent"));
    EXPECT_FALSE(defaults->boolValue("absent"));
}

TEST(UserDefaults, RefusesValuesOfOtherTypesAndChangesNothing)
{
    const auto defaults = UserDefaults::makeInMemory();
    defaults->setArray("kept", {qint64(1)});
    // The kinds refused are a plain int, a type with no stored form, an invalid value, a null
    // date, and a UUID two levels down, which only a check of the whole depth finds.
    const QVariant refused[] = {
        QVariantList{1}, // an int, not a qint64
        QVariantList{QPoint(1, 2)},
        QVariantList{QVariant()},
        QVariantList{QDateTime()},
        QVariantList{QVariantMap{{"deep", QVariantList{QUuid::createUuid()}}}},
    };
    for (const QVariant& value : refused) {
        SCOPED_TRACE(value.toList().value(0).typeName());
        EXPECT_FALSE(defaults->setArray("kept", value.toList()));
        EXPECT_FALSE(defaults->setDictionary("kept", {{"value", value}}));
        // "other" is valid by itself, but one bad value refuses the whole replacement, so neither
        // key may appear.
        EXPECT_FALSE(defaults->replaceAll({{"other", qint64(2)}, {"bad", value}}));
    }
    // A null date is not stored either. The key "date" must be missing from the contents compared
    // below.
    defaults->setDate("date", QDateTime());
    EXPECT_TRUE(DefaultsDocument::sameValue(defaults->dictionaryRepresentation(),
                                            QVariantMap{{"kept", QVariantList{qint64(1)}}}));
}

TEST(UserDefaults, ReplacesTheWholeSuiteAndSignalsEachChangedKey)
{
    TestSupport::TempFolder temp;
    const QString path = temp.file("suite.json");
    const auto defaults = UserDefaults::makeAtPath(path);
    defaults->replaceAll({{"gone", true}, {"changed", qint64(1)}, {"same", QStringLiteral("x")}});
    QSignalSpy changes(defaults.get(), &UserDefaults::valueChanged);
    // "gone" is dropped, "changed" goes from the integer 1 to the double 1.0, and "new" is added,
    // which makes three signals. "same" keeps its value and stays silent.
    ASSERT_TRUE(defaults->replaceAll(
        {{"changed", 1.0}, {"same", QStringLiteral("x")}, {"new", qint64(5)}}));
    QStringList keys;
    for (const QList<QVariant>& signal : changes)
        keys.append(signal.at(0).toString());
    // The test expects no particular order of the signals, so the keys are sorted before
    // comparing.
    keys.sort();
    EXPECT_EQ(keys, QStringList({"changed", "gone", "new"}));

    const auto restarted = UserDefaults::makeAtPath(path);
    EXPECT_TRUE(DefaultsDocument::sameValue(
        restarted->dictionaryRepresentation(),
        QVariantMap{{"changed", 1.0}, {"same", QStringLiteral("x")}, {"new", qint64(5)}}));
}

TEST(UserDefaults, SignalsOnlyRealChanges)
{
    TestSupport::TempFolder temp;
    const auto defaults = UserDefaults::makeAtPath(temp.file("suite.json"));
    QSignalSpy changes(defaults.get(), &UserDefaults::valueChanged);
    // The steps run in this order on one suite, and each depends on what the last one left: the
    // double 1.0 is a change because "k" holds the integer 1, and the second removal is silent
    // because the first took the key away.
    const struct {
        const char* step;
        std::function<void()> action;
        int expectedSignals;
    } steps[] = {
        {"new key", [&] { defaults->setInteger("k", 1); }, 1},
        {"same value", [&] { defaults->setInteger("k", 1); }, 0},
        {"same number as another type", [&] { defaults->setDouble("k", 1.0); }, 1},
        {"same nested value",
         [&] {
             // Both sets happen within the step, which expects one signal: the first adds the key
             // and the second finds an equal list.
             defaults->setArray("a", {qint64(1)});
             defaults->setArray("a", {qint64(1)});
         },
         1},
        {"nested type change", [&] { defaults->setArray("a", {1.0}); }, 1},
        {"NaN again",
         [&] {
             // NaN == NaN is false, so a plain comparison would signal and write again on each
             // set. Here two NaNs count as the same value.
             defaults->setDouble("n", std::nan(""));
             defaults->setDouble("n", std::nan(""));
         },
         1},
        {"remove", [&] { defaults->remove("k"); }, 1},
        {"remove a missing key", [&] { defaults->remove("k"); }, 0},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.step);
        changes.clear();
        // Compared around each step, so that a step without a signal also has to leave the file's
        // bytes alone.
        const QByteArray before = contentsOf(defaults->filePath());
        s.action();
        EXPECT_EQ(changes.count(), s.expectedSignals);
        EXPECT_EQ(contentsOf(defaults->filePath()) != before, s.expectedSignals > 0)
            << "written only on a change";
    }
}

TEST(UserDefaults, ABatchWritesItsChangesOnceAtItsEnd)
{
    TestSupport::TempFolder folder;
    const QString path = folder.file("suite.json");
    auto defaults = UserDefaults::makeAtPath(path);
    defaults->setString("before", "x");
    const QByteArray written = contentsOf(path);
    QSignalSpy changes(defaults.get(), &UserDefaults::valueChanged);
    defaults->batch([&] {
        defaults->setInteger("a", 1);
        // A batch inside a batch: its end must not write, which the comparison of the file two
        // lines below checks.
        defaults->batch([&] { defaults->setString("b", "dois"); });
        // Values set in a batch can be read at once, although the file does not have them yet.
        EXPECT_EQ(defaults->integerValue("a"), 1);
        EXPECT_EQ(contentsOf(path), written) << "nothing is written before the batch ends";
    });
    // One signal for each key, "a" and "b", however the batches are nested.
    EXPECT_EQ(changes.count(), 2);
    auto reread = UserDefaults::makeAtPath(path);
    EXPECT_EQ(reread->integerValue("a"), 1);
    EXPECT_EQ(reread->stringValue("b"), QStringLiteral("dois"));
}

TEST(UserDefaults, AWritesTemporaryFileThatAKillLeftIsRemovedWhenTheSuiteOpens)
{
    // Each name that must stay misses the pattern in one way: seven characters after the dot, or
    // five, a hyphen, a letter outside ASCII, another character for the dot, a capital S,
    // something in front, or a second dot. "Qw12Er" fits the pattern but is fresh, so it may
    // belong to a write still going on.
    struct Case {
        const char* name;
        bool stale;
        bool removed;
    };
    // Only the name of a write's temporary, with six ASCII letters or digits, left long ago.
    const Case cases[] = {
        {"suite.json.aB3xY9", true, true},       {"suite.json.000000", true, true},
        {"suite.json.Qw12Er", false, false},     {"suite.json.notes1x", true, false},
        {"suite.json.ab3xy", true, false},       {"suite.json.aB3x-9", true, false},
        {"suite.json.aB3x\u00e99", true, false}, {"suite.jsonXaB3xY9", true, false},
        {"Suite.json.aB3xY9", true, false},      {"xsuite.json.aB3xY9", true, false},
        {"suite.json..aB3xY9", true, false},
    };
    TestSupport::TempFolder folder;
    const QDateTime longAgo = QDateTime::currentDateTimeUtc().addDays(-1);
    // setFileTime works only on an open file, hence the ReadWrite open. It returns false when
    // either step fails, which stops the test.
    const auto age = [&](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadWrite) &&
               file.setFileTime(longAgo, QFileDevice::FileModificationTime);
    };
    for (const Case& each : cases) {
        const QString path = folder.file(QString::fromUtf8(each.name));
        ASSERT_TRUE(writeFile(path, "{"));
        if (each.stale)
            ASSERT_TRUE(age(path));
    }
    // Links and folders under a temporary's name are never removed, nor what a link points to.
    TestSupport::TempFolder elsewhere;
    const QString target = elsewhere.file("target.json");
    ASSERT_TRUE(writeFile(target, "{"));
    // The target is old, so a check that looked through the link at its age would take the link
    // for a leftover.
    ASSERT_TRUE(age(target));
    const QString link = folder.file("suite.json.Link01");
    ASSERT_TRUE(QFile::link(target, link));
    // "Dir001" and "Link01" have six letters and digits like a real temporary, so the name alone
    // would allow their removal.
    const QString subfolder = folder.file("suite.json.Dir001");
    ASSERT_TRUE(QDir().mkdir(subfolder));

    // Opening the suite does the clearing; suite.json itself does not exist here and nothing is
    // written to it.
    auto defaults = UserDefaults::makeAtPath(folder.file("suite.json"));
    for (const Case& each : cases)
        EXPECT_EQ(QFile::exists(folder.file(QString::fromUtf8(each.name))), !each.removed)
            << each.name;
    // isSymLink looks at the link itself, and the next line at what it points to, so both have to
    // be still there.
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_TRUE(QFile::exists(target));
    EXPECT_TRUE(QFileInfo(subfolder).isDir());
}

TEST(UserDefaults, ReloadPicksUpAnotherWriter)
{
    TestSupport::TempFolder temp;
    const QString path = temp.file("suite.json");
    const auto reader = UserDefaults::makeAtPath(path);
    reader->setString("stays", "x");
    reader->setBool("goes", true);
    const auto writer = UserDefaults::makeAtPath(path);
    // The writer opened the file after the reader's two writes, so it holds both keys, and each of
    // its own changes goes to the file without the reader noticing.
    writer->remove("goes");
    writer->setInteger("arrives", 2);
    EXPECT_EQ(reader->boolValue("goes"), true) << "each instance keeps its own copy";

    QSignalSpy changes(reader.get(), &UserDefaults::valueChanged);
    reader->reload();
    // One signal for the key that went and one for the key that came. "stays" is equal in both
    // copies and gives none.
    EXPECT_EQ(changes.count(), 2);
    EXPECT_FALSE(reader->contains("goes"));
    EXPECT_EQ(reader->integerValue("arrives"), 2);
    EXPECT_EQ(reader->stringValue("stays"), QStringLiteral("x"));
}

TEST(UserDefaults, InMemorySuitesNeverTouchTheDisk)
{
    TestSupport::TempFolder temp;
    // The variable belongs to the whole test process, so it is put back for the tests that follow,
    // or unset again when it had no value.
    const QByteArray previousHome = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(temp.path()));
    {
        const auto defaults = UserDefaults::makeInMemory();
        Sample().writeTo(*defaults);
        defaults->replaceAll({{"a", true}});
        // There is no file to read, so a reload has to leave the values as they are and not empty
        // the suite.
        defaults->reload();
        EXPECT_EQ(defaults->boolValue("a"), true);
        EXPECT_TRUE(defaults->filePath().isEmpty());
    }
    if (previousHome.isEmpty())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", previousHome);
    // Has to come before the child runs, because the child writes standard.json under this same
    // folder.
    EXPECT_TRUE(QDir(temp.path()).isEmpty());
    EXPECT_EQ(runChild("defaultsIsolated", {}, temp.path()), 0);
}

TEST(UserDefaults, AnUnreadableDocumentReadsAsEmptyAndIsKeptBesideBeforeTheFirstWrite)
{
    TestSupport::TempFolder temp;
    // Nothing is left to read in any of these: the text is cut off or not UTF-8, the version is
    // missing or not 1, "values" is a list, or its single entry has no tag, two tags, or a date
    // written as text.
    const QByteArray unreadable[] = {
        "{\"values\":{\"a\":{\"integer\":1}},\"vers",
        R"({"values":{"a":5},"version":1})",
        R"({"values":{"a":{"integer":1,"double":1}},"version":1})",
        R"({"values":{"a":{"date":"2026-09-30T11:15:02Z"}},"version":1})",
        R"({"values":{"a":{"integer":1}},"version":2})",
        R"({"values":{}})",
        R"({"values":[],"version":1})",
        "\xff\xfe",
    };
    int index = 0;
    for (const QByteArray& bytes : unreadable) {
        SCOPED_TRACE(bytes.toStdString());
        // A folder for each case, so that the kept copies counted below are those of this case.
        const QString folder = temp.file(QString::number(index++));
        const QString path = folder + "/suite.json";
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_TRUE(writeFile(path, bytes));
        const auto defaults = UserDefaults::makeAtPath(path);
        EXPECT_TRUE(defaults->dictionaryRepresentation().isEmpty());
        EXPECT_FALSE(defaults->readProblem().isEmpty());
        // A reload reads the damaged file a second time and must neither repair it nor set a copy
        // aside.
        defaults->reload();
        EXPECT_EQ(contentsOf(path), bytes) << "left as it was";
        EXPECT_TRUE(keptCopies(folder).isEmpty()) << "nothing kept before a write";
        // The first write does two things: it keeps the damaged bytes under another name, then
        // puts a readable document in their place.
        defaults->setBool("fresh", true);
        EXPECT_TRUE(DefaultsDocument::read(contentsOf(path)).problems.isEmpty());
        EXPECT_EQ(UserDefaults::makeAtPath(path)->dictionaryRepresentation().keys(),
                  QStringList({"fresh"}));
        const QStringList kept = keptCopies(folder);
        ASSERT_EQ(kept.size(), 1);
        EXPECT_EQ(contentsOf(folder + "/" + kept.front()), bytes);
        // The copy may hold the same settings as the suite, so it gets the same owner-only access.
        EXPECT_EQ(permissionsOf(folder + "/" + kept.front()), 0600u);
    }
}

TEST(UserDefaults, DamageLosesOnlyWhatCannotBeReadAndTheOriginalIsKept)
{
    // Replaces what `pattern` finds in the document by `damaged`.
    const auto replacing = [](const char* pattern, const char* damaged) {
        // Captures both pointers by value, since the returned function runs long after this call
        // has ended. They point to string literals, which last.
        return [pattern, damaged](QByteArray bytes) {
            return QString::fromUtf8(bytes)
                .replace(QRegularExpression(QString::fromUtf8(pattern)), QString::fromUtf8(damaged))
                .toUtf8();
        };
    };
    const auto replacingVictim = [&](const char* damaged) {
        // The pattern allows spaces and line breaks between the tokens, so it does not depend on
        // how the document is laid out.
        return replacing(R"(\{\s*"string"\s*:\s*"victim"\s*\})", damaged);
    };
    // In sorted order, as the keys of a map come back. "victim" is last, so leaving out the last
    // entry gives the keys that survive its damage.
    const QStringList eight = {"array",      "bool",   "data",    "date",
                               "dictionary", "double", "integer", "victim"};
    const QStringList allButVictim = QStringList(eight.begin(), eight.end() - 1);
    // Most cases damage "victim" alone and the other seven keys stay readable. 9223372036854775808
    // is one more than the largest int64. A bad value deep inside costs the whole top-level value.
    // Bytes after the document cost nothing but are still a problem to report. For the repeated
    // key an integer of 99 is put ahead of the stored -3, and the first one wins. Half a document
    // is not JSON, so nothing is read.
    const struct {
        const char* what;
        std::function<QByteArray(QByteArray)> damage;
        QStringList read;
        qint64 integer; // the value "integer" reads as, when read
    } cases[] = {
        {"an integer written as a string", replacingVictim(R"({"integer": "5"})"), allButVictim,
         -3},
        {"an unknown tag", replacingVictim(R"({"decimal": 5})"), allButVictim, -3},
        {"an integer past int64", replacingVictim(R"({"integer": 9223372036854775808})"),
         allButVictim, -3},
        {"bad Base64", replacingVictim(R"({"data": "not*base64"})"), allButVictim, -3},
        {"a date out of range", replacingVictim(R"({"date": 1e300})"), allButVictim, -3},
        {"a value without its tag", replacingVictim("5"), allButVictim, -3},
        {"a bad value deep inside", replacingVictim(R"({"array": [{"bool": 1}]})"), allButVictim,
         -3},
        {"bytes after the document", [](QByteArray bytes) { return bytes + "}\ngarbage"; }, eight,
         -3},
        {"a repeated key, whose first value is kept",
         replacing(R"("values"\s*:\s*\{)", R"("values": {"integer": {"integer": 99},)"), eight, 99},
        {"a document cut short",
         [](QByteArray bytes) { return bytes.left(bytes.size() / 2); },
         {},
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestSupport::TempFolder temp;
        const QString path = temp.file("suite.json");
        {
            const auto writer = UserDefaults::makeAtPath(path);
            writer->setArray("array", {qint64(1), QStringLiteral("dois")});
            writer->setBool("bool", true);
            writer->setData("data", QByteArray("\0\xff", 2));
            writer->setDate("date", utc(2026, 9, 30, 11, 15, 2));
            writer->setDictionary("dictionary", {{"inner", 2.5}});
            writer->setDouble("double", 0.5);
            writer->setInteger("integer", -3);
            writer->setString("victim", "victim");
        }
        const QByteArray damaged = c.damage(contentsOf(path));
        // Catches a pattern that matched nothing: the case would otherwise go on with an undamaged
        // file.
        ASSERT_NE(damaged, contentsOf(path));
        ASSERT_TRUE(writeFile(path, damaged));

        const auto defaults = UserDefaults::makeAtPath(path);
        EXPECT_EQ(defaults->dictionaryRepresentation().keys(), c.read);
        EXPECT_FALSE(defaults->readProblem().isEmpty());
        if (c.read.contains("integer")) {
            EXPECT_EQ(defaults->integerValue("integer"), c.integer);
        }
        // Seven keys mean that "victim" was lost, and the problem has to name it by its path in
        // the document. The other cases read eight keys or none.
        if (c.read.size() == allButVictim.size()) {
            EXPECT_TRUE(defaults->readProblem().contains("values.victim"))
                << defaults->readProblem().toStdString();
        }
        // Two writes, of which only the first finds a damaged file. A second copy would show in
        // the count below.
        defaults->setInteger("ninth", 9);
        defaults->setInteger("tenth", 10);

        const auto restarted = UserDefaults::makeAtPath(path);
        QStringList expected = c.read + QStringList({"ninth", "tenth"});
        expected.sort();
        EXPECT_EQ(restarted->dictionaryRepresentation().keys(), expected);
        // In the case cut short the date is gone and both sides are a null date; in the others its
        // value must have come through the rewrite unchanged.
        EXPECT_EQ(restarted->dateValue("date").value_or(QDateTime()),
                  c.read.contains("date") ? utc(2026, 9, 30, 11, 15, 2) : QDateTime());
        // The first write replaced the whole document, so no trace of the damage is left in it.
        EXPECT_TRUE(restarted->readProblem().isEmpty());
        const QStringList kept = keptCopies(temp.path());
        ASSERT_EQ(kept.size(), 1) << "kept once, before the first write";
        EXPECT_EQ(contentsOf(temp.file(kept.front())), damaged);
    }
}

TEST(UserDefaults, TheKeptCopyOfALongSuiteNameStillFitsAFileName)
{
    TestSupport::TempFolder temp;
    // The name has 235 bytes. A suffix of 25, such as ".damaged-" with a time stamp, would make
    // 260, over the 255 a name may have, so the copy's name has to be cut.
    const QString name = QString(230, QLatin1Char('a')) + ".json";
    ASSERT_TRUE(writeFile(temp.file(name), "{damaged"));
    const auto defaults = UserDefaults::makeAtPath(temp.file(name));
    QSignalSpy failures(defaults.get(), &UserDefaults::writeFailed);
    defaults->setBool("fresh", true);
    // The message is evaluated only when the assertion fails, so reading the first failure never
    // touches an empty list.
    ASSERT_EQ(failures.count(), 0) << failures.at(0).at(0).toString().toStdString();
    const QStringList kept = QDir(temp.path()).entryList({"*.damaged-*"}, QDir::Files);
    ASSERT_EQ(kept.size(), 1);
    // 248 and the 7 bytes of a dot and six characters make exactly 255.
    EXPECT_LE(QFile::encodeName(kept.front()).size(), 248) << "room for QSaveFile's temporary";
    EXPECT_EQ(contentsOf(temp.file(kept.front())), "{damaged");
}

// What cannot be read at all (too large, a folder, a FIFO that no writer opens, a link) is
// never waited on, reads as an empty suite, and is moved aside whole by the first write or
// at once on `keepDamagedFile`, so the suite can be written again.
TEST(UserDefaults, WhatCannotBeReadIsMovedAsideWholeAndTheSuiteWritesAgain)
{
    // `said` is a word the problem text must contain, or null for the one case that has to read
    // normally. `keepAtOnce` picks between setting the file aside by hand and leaving that to the
    // first write.
    const struct {
        const char* what;
        std::function<bool(const QString& path)> plant;
        const char* said;
        bool keepAtOnce;
    } cases[] = {
        {"at the limit",
         [](const QString& path) {
             QByteArray bytes = R"({"values":{"kept":{"bool":true}},"version":1})";
             // Spaces after a JSON document change nothing in it, so this case and the next differ
             // by one byte of size alone: at the limit it reads, one byte above it does not.
             bytes.append(QByteArray(DefaultsFile::maximumBytes - bytes.size(), ' '));
             return writeFile(path, bytes);
         },
         nullptr, false},
        {"above the limit",
         [](const QString& path) {
             QByteArray bytes = R"({"values":{"kept":{"bool":true}},"version":1})";
             bytes.append(QByteArray(DefaultsFile::maximumBytes + 1 - bytes.size(), ' '));
             return writeFile(path, bytes);
         },
         "16 MiB", false},
        {"a folder",
         [](const QString& path) {
             // The file inside shows later that the folder was moved with its contents.
             return QDir().mkpath(path) && writeFile(path + "/inside", "kept");
         },
         "pasta", true},
        {"a FIFO", [](const QString& path) { return ::mkfifo(QFile::encodeName(path), 0600) == 0; },
         "FIFO", false},
        {"a link", [](const QString& path) { return QFile::link(path + ".elsewhere", path); },
         "link", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestSupport::TempFolder temp;
        const QString path = temp.file("suite.json");
        ASSERT_TRUE(c.plant(path));
        const QFileInfo planted(path);
        // Only plain files have a size worth comparing; -1 stands for the folder, the FIFO and the
        // broken link. It is read now, before anything moves.
        const qint64 plantedSize = planted.isFile() ? planted.size() : -1;

        const auto defaults = UserDefaults::makeAtPath(path);
        QSignalSpy failures(defaults.get(), &UserDefaults::writeFailed);
        if (!c.said) {
            EXPECT_EQ(defaults->boolValue("kept"), true);
            EXPECT_TRUE(defaults->readProblem().isEmpty());
            // Nothing is damaged in this case, so nothing is set aside and the rest of the loop
            // does not apply.
            continue;
        }
        EXPECT_TRUE(defaults->dictionaryRepresentation().isEmpty());
        EXPECT_TRUE(defaults->readProblem().contains(c.said))
            << defaults->readProblem().toStdString();
        QString kept;
        if (c.keepAtOnce) {
            const auto set = defaults->keepDamagedFile();
            ASSERT_TRUE(set.ok()) << set.error().toStdString();
            kept = set.value();
            // exists() follows links and is false for a broken one even while the link is there,
            // so the link is asked about as well.
            EXPECT_FALSE(QFileInfo::exists(path) || QFileInfo(path).isSymLink());
        }
        // Where nothing was set aside by hand, this write does it. Where it was, the write finds
        // the path free.
        defaults->setBool("new", true);
        EXPECT_EQ(failures.count(), 0);
        EXPECT_EQ(UserDefaults::makeAtPath(path)->dictionaryRepresentation().keys(),
                  QStringList({"new"}));
        // QDir::System is needed to list FIFOs and links that lead nowhere; AllEntries alone
        // leaves them out.
        const QStringList aside =
            QDir(temp.path()).entryList({"suite.json.damaged-*"}, QDir::AllEntries | QDir::System);
        // Exactly one, so the write after keepDamagedFile() did not set anything aside a second
        // time.
        ASSERT_EQ(aside.size(), 1);
        if (c.keepAtOnce)
            EXPECT_EQ(temp.file(aside.front()), kept);
        const QFileInfo moved(temp.file(aside.front()));
        EXPECT_EQ(moved.isFile() ? moved.size() : -1, plantedSize) << "moved whole";
        if (moved.isDir()) {
            EXPECT_EQ(contentsOf(moved.filePath() + "/inside"), "kept");
        }
    }
}

TEST(UserDefaults, AFailedWriteKeepsTheValueAndReportsIt)
{
    TestSupport::TempFolder temp;
    // A plain file where the parent folder should be makes the write fail for any user, even one
    // whom permissions would not stop.
    ASSERT_TRUE(writeFile(temp.file("blocker"), "a file where the folder should be"));
    const auto defaults = UserDefaults::makeAtPath(temp.file("blocker/suite.json"));
    QSignalSpy failures(defaults.get(), &UserDefaults::writeFailed);
    QSignalSpy changes(defaults.get(), &UserDefaults::valueChanged);
    defaults->setInteger("kept", 4);
    ASSERT_EQ(failures.count(), 1);
    // The message has to name the path, so that a reader can tell which file could not be written.
    EXPECT_TRUE(failures.at(0).at(0).toString().contains("blocker"));
    // A failed write takes nothing back: the value stays in memory and its change is signalled as
    // usual.
    EXPECT_EQ(defaults->integerValue("kept"), 4);
    EXPECT_EQ(changes.count(), 1);
}

TEST(UserDefaults, SuiteNamesThatCouldLeaveTheFolderAreRefused)
{
    // 250 letters and ".json" make 255 bytes, the longest file name allowed; 251 make 256. The
    // name with a zero byte is given its length of 8, or it would end at "nul" and be valid.
    const struct {
        QString name;
        bool valid;
    } cases[] = {
        {"standard", true},
        {"app.ovvelmo.notes.automation.6F1E2D3C-4B5A-4978-8695-A4B3C2D1E0F9", true},
        {"OrvVelmo.InsightDeletionReceipts", true},
        {"espaço e acentos", true},
        {QString(250, 'a'), true},
        {QString(251, 'a'), false},
        {"", false},
        {".", false},
        {"..", false},
        {".hidden", false},
        {"../escape", false},
        {"a/b", false},
        {"/absolute", false},
        {"a\\b", false},
        {QStringLiteral("line\nbreak"), false},
        {QString::fromUtf8("nul\0byte", 8), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_EQ(UserDefaults::isValidSuiteName(c.name), c.valid);
    }
    TestSupport::TempFolder temp;
    // The exit code is the number of failed checks in the child, so 0 means that all of them held.
    EXPECT_EQ(runChild("defaultsFileSuites", {}, temp.path()), 0);
    // The child's suites made this folder under the config home, closed to other users.
    EXPECT_EQ(permissionsOf(temp.file("orv-velmo")), 0700u);
}

TEST(UserDefaults, ConcurrentWritersNeverLeaveAHalfWrittenFile)
{
    TestSupport::TempFolder temp;
    const QString path = temp.file("suite.json");
    // Separate processes, since two writers that share a file in real use share no lock or memory.
    // Each makes 150 rounds of two writes.
    QProcess writers[2];
    TestSupport::startChild(writers[0], "defaultsWriter", {path, "a", "150"});
    TestSupport::startChild(writers[1], "defaultsWriter", {path, "b", "150"});
    int reads = 0;
    const auto running = [&] {
        return writers[0].state() != QProcess::NotRunning ||
               writers[1].state() != QProcess::NotRunning;
    };
    while (running()) {
        const QByteArray bytes = contentsOf(path);
        // An empty result is passed over because the first writer may not have made the file yet.
        if (!bytes.isEmpty()) {
            ++reads;
            const auto document = DefaultsDocument::read(bytes);
            // Each read falls at a random point of the writers' work. A file replaced in one step
            // reads as a whole document every time; one written in place would sometimes be cut
            // short.
            ASSERT_TRUE(document.problems.isEmpty())
                << "read " << reads << ": " << document.problems.join(u'\n').toStdString();
        }
        // These waits also let QProcess notice that a child has ended. No event loop runs here, so
        // without them state() would stay at Running and the loop would not end.
        writers[0].waitForFinished(1);
        writers[1].waitForFinished(1);
    }
    for (QProcess& writer : writers) {
        EXPECT_EQ(writer.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(writer.exitCode(), 0) << writer.readAllStandardError().toStdString();
    }
    // Makes sure the files were read while the writers were at work; with too few reads the loop
    // above would show nothing.
    EXPECT_GT(reads, 10);
    const auto final = UserDefaults::makeAtPath(path);
    // Each writer holds its own copy and replaces the whole file, so one may overwrite the other's
    // counter with an older value or none. Whoever wrote last has left its own at 149, the last of
    // 150 rounds from 0.
    EXPECT_TRUE(final->integerValue("counter.a") == 149 || final->integerValue("counter.b") == 149);
}
