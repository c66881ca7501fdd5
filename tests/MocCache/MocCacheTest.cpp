// orv-moc-cache run with AUTOMOC's command line over the real moc (through a script that counts
// its runs), in small checkouts laid out like ours: sources, and the build inside the checkout.

#include "FileContents.h"
#include "TempFolder.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <algorithm>
#include <ctime>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>

namespace {

using TestSupport::contentsOf;
using TestSupport::writeFile;

const QByteArray widgetHeader = "#pragma once\n"
                                "#include \"Base.h\"\n"
                                "class Widget : public Base {\n"
                                "    Q_OBJECT\n"
                                "public:\n"
                                "    Q_SIGNAL void changed();\n"
                                "};\n";
const QByteArray baseHeader = "#pragma once\n"
                              "#include <QObject>\n"
                              "#define WIDGET_BASE QObject\n"
                              "class Base : public QObject {};\n";
const QByteArray predefines = "#define __cplusplus 202002L\n";

struct Tree {
    QString root;
    QString build;
    QString header(const QString& name) const { return root + "/src/" + name; }
    QString output() const { return build + "/Widget_autogen/include/moc_Widget.cpp"; }
    QString dependencies() const { return output() + ".d"; }
};

struct Finished {
    int exitCode = -1;
    QByteArray errors;
};

class MocCacheTest : public ::testing::Test {
protected:
    // The moc the program runs: the real one, logging each run, then the commands of the
    // file duringRun() names, if it is there (the script itself never changes: moc's digest
    // is part of what a result is kept under).
    void SetUp() override
    {
        const QString script = temp.file("moc.sh");
        ASSERT_TRUE(writeFile(script, "#!/bin/sh\necho run >> '" + runLog().toUtf8() + "'\n" +
                                          ORV_REAL_MOC + " \"$@\" || exit $?\n" + "if [ -f '" +
                                          duringRun().toUtf8() + "' ]; then . '" +
                                          duringRun().toUtf8() + "'; fi\n"));
        QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // A checkout at `name`, and the program set up for it as the build does: a copy beside
    // its settings. Every checkout shares the one cache and the one counted moc.
    Tree makeTree(const QString& name)
    {
        const Tree tree{temp.file(name), temp.file(name) + "/build-test"};
        QDir().mkpath(tree.root + "/src");
        QDir().mkpath(tree.build + "/Widget_autogen/include");
        QDir().mkpath(tree.build + "/tools");
        EXPECT_TRUE(writeFile(tree.header("Widget.h"), widgetHeader));
        EXPECT_TRUE(writeFile(tree.header("Base.h"), baseHeader));
        EXPECT_TRUE(writeFile(tree.build + "/moc_predefs.h", predefines));
        const QString program = tree.build + "/tools/orv-moc-cache";
        EXPECT_TRUE(QFile::copy(ORV_MOC_CACHE_PROGRAM, program));
        EXPECT_TRUE(writeFile(program + ".conf", "moc=" + temp.file("moc.sh").toUtf8() +
                                                     "\ncache=" + temp.file("cache").toUtf8() +
                                                     "\nsource=" + tree.root.toUtf8() +
                                                     "\nbuild=" + tree.build.toUtf8() + "\n"));
        return tree;
    }

    static QStringList commandLine(const Tree& tree, const QStringList& extra = {})
    {
        return QStringList{"-DQT_CORE_LIB", "-I" + tree.root + "/src", "-I" + tree.root}
               << extra << QStringList{"--include",         tree.build + "/moc_predefs.h",
                                       "--output-dep-file", "-o",
                                       tree.output(),       tree.header("Widget.h")};
    }

    static Finished run(const QString& program, const QStringList& arguments)
    {
        QProcess process;
        process.start(program, arguments);
        EXPECT_TRUE(process.waitForFinished(120000)) << program.toStdString();
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                process.readAllStandardError()};
    }

    // File times come from a clock that moves in ticks, and a run keeps nothing that a file it
    // read was stamped at or after the tick it began in (it cannot tell whether moc read that
    // file before or after the write). A test's own writes come just before its runs, so each
    // run waits for the tick they were stamped in to pass.
    static void letTheWritesTickPast(const Tree& tree)
    {
        timespec newest{};
        QDirIterator files(tree.root, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            struct stat status {};
            if (::stat(QFile::encodeName(files.next()).constData(), &status) == 0) {
                newest = std::max({newest, status.st_mtim, status.st_ctim}, earlier);
            }
        }
        const QDeadlineTimer limit(5000);
        timespec now{};
        do {
            std::this_thread::yield();
            ::clock_gettime(CLOCK_REALTIME_COARSE, &now);
        } while (!earlier(newest, now) && !limit.hasExpired());
    }

    static bool earlier(const timespec& a, const timespec& b)
    {
        return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
    }

    static Finished runCache(const Tree& tree, const QStringList& extra = {})
    {
        letTheWritesTickPast(tree);
        return run(tree.build + "/tools/orv-moc-cache", commandLine(tree, extra));
    }

    // The program's output and dependency file are what moc itself writes there.
    static void expectWhatMocWrites(const Tree& tree)
    {
        const QByteArray output = contentsOf(tree.output());
        const QByteArray dependencies = contentsOf(tree.dependencies());
        QFile::remove(tree.output());
        QFile::remove(tree.dependencies());
        ASSERT_EQ(run(ORV_REAL_MOC, commandLine(tree)).exitCode, 0);
        EXPECT_FALSE(contentsOf(tree.output()).isEmpty());
        EXPECT_EQ(output, contentsOf(tree.output()));
        EXPECT_EQ(dependencies, contentsOf(tree.dependencies()));
    }

    static void removeOutputs(const Tree& tree)
    {
        QFile::remove(tree.output());
        QFile::remove(tree.dependencies());
    }

    QString runLog() const { return temp.file("moc-runs.log"); }
    QString duringRun() const { return temp.file("during-moc-run.sh"); }
    qsizetype mocRuns() const { return contentsOf(runLog()).count('\n'); }

    // Runs the cache again over a tree without outputs: moc has run `runs` times in all since
    // the test began, and the outputs are what moc itself writes.
    void rerun(const Tree& tree, qsizetype runs) const
    {
        removeOutputs(tree);
        ASSERT_EQ(runCache(tree).exitCode, 0);
        EXPECT_EQ(mocRuns(), runs);
        expectWhatMocWrites(tree);
    }

    TestSupport::TempFolder temp;
};

TEST_F(MocCacheTest, ASecondRunTakesWhatTheFirstKeptWithoutMoc)
{
    const Tree tree = makeTree("main");
    ASSERT_EQ(runCache(tree).exitCode, 0);
    EXPECT_EQ(mocRuns(), 1);
    rerun(tree, 1);
}

TEST_F(MocCacheTest, ACloneElsewhereFindsItWithItsOwnPaths)
{
    const Tree first = makeTree("first/main");
    const Tree clone = makeTree("clone/main");
    ASSERT_EQ(runCache(first).exitCode, 0);
    ASSERT_EQ(runCache(clone).exitCode, 0);
    EXPECT_EQ(mocRuns(), 1);
    const QByteArray dependencies = contentsOf(clone.dependencies());
    EXPECT_TRUE(dependencies.contains(clone.header("Base.h").toUtf8()));
    EXPECT_FALSE(dependencies.contains(first.root.toUtf8()));
    expectWhatMocWrites(clone);
}

TEST_F(MocCacheTest, AChangeToAnyFileMocReadRunsMocAgain)
{
    const Tree tree = makeTree("main");
    ASSERT_EQ(runCache(tree).exitCode, 0);
    const struct {
        QString file;
        QByteArray change;
    } changes[] = {
        {tree.header("Widget.h"), "\n// changed\n"},
        {tree.header("Base.h"), "#define WIDGET_CHANGED 1\n"},
        {tree.build + "/moc_predefs.h", "#define __GNUC__ 12\n"},
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(change.file.toStdString());
        const QByteArray original = contentsOf(change.file);
        const qsizetype runs = mocRuns();
        ASSERT_TRUE(writeFile(change.file, original + change.change));
        rerun(tree, runs + 1);
        // The same content again, at another time: the first run's result.
        ASSERT_TRUE(writeFile(change.file, original));
        rerun(tree, runs + 1);
    }
}

TEST_F(MocCacheTest, ARunWhileAFileItReadChangedIsNotKept)
{
    const Tree tree = makeTree("main");
    ASSERT_TRUE(writeFile(duringRun(), "echo '#define EDITED_DURING_THE_BUILD 1' >> '" +
                                           tree.header("Base.h").toUtf8() + "'\n"));
    ASSERT_EQ(runCache(tree).exitCode, 0);
    QFile::remove(duringRun());
    rerun(tree, 2);
    removeOutputs(tree);
    ASSERT_EQ(runCache(tree).exitCode, 0);
    EXPECT_EQ(mocRuns(), 2);
}

TEST_F(MocCacheTest, MocsErrorsFailTheRunAndItsNotesComeBackWithTheResult)
{
    const Tree tree = makeTree("main");
    ASSERT_TRUE(writeFile(
        tree.header("Widget.h"),
        "class Widget : public QObject {\n    Q_OBJECT\n    Q_PROPERTY(int x READ)\n};\n"));
    for (int attempt = 1; attempt <= 2; ++attempt) {
        const Finished failed = runCache(tree);
        EXPECT_EQ(failed.exitCode, 1);
        EXPECT_TRUE(failed.errors.contains(tree.header("Widget.h").toUtf8() + ":3:1: error"))
            << failed.errors.toStdString();
        EXPECT_EQ(mocRuns(), attempt);
    }
    // No class for moc: it says so and writes an empty output, which is kept with its note.
    ASSERT_TRUE(writeFile(tree.header("Widget.h"), "class Widget {};\n"));
    const QByteArray note =
        tree.header("Widget.h").toUtf8() + ":0:1: note: No relevant classes found";
    const Tree clone = makeTree("clone");
    ASSERT_TRUE(writeFile(clone.header("Widget.h"), "class Widget {};\n"));
    EXPECT_TRUE(runCache(tree).errors.contains(note));
    const Finished again = runCache(clone);
    EXPECT_EQ(again.exitCode, 0);
    EXPECT_TRUE(again.errors.contains(clone.header("Widget.h").toUtf8() + ":0:1: note"))
        << again.errors.toStdString();
    EXPECT_EQ(mocRuns(), 3);
}

TEST_F(MocCacheTest, CommandLinesItCannotKeepRunMocEachTime)
{
    const Tree tree = makeTree("main");
    ASSERT_TRUE(writeFile(temp.file("arguments"), "-DQT_GUI_LIB\n"));
    const QStringList cases[] = {
        {"--output-json"},
        {"@" + temp.file("arguments")},
    };
    qsizetype runs = 0;
    for (const QStringList& extra : cases) {
        SCOPED_TRACE(extra.join(' ').toStdString());
        for (int attempt = 0; attempt < 2; ++attempt) {
            removeOutputs(tree);
            ASSERT_EQ(runCache(tree, extra).exitCode, 0);
            EXPECT_EQ(mocRuns(), ++runs);
            EXPECT_FALSE(contentsOf(tree.output()).isEmpty());
        }
    }
    // Without a dependency file the cache cannot know what moc read.
    QStringList noDependencies = commandLine(tree);
    noDependencies.removeAll("--output-dep-file");
    for (int attempt = 0; attempt < 2; ++attempt) {
        ASSERT_EQ(run(tree.build + "/tools/orv-moc-cache", noDependencies).exitCode, 0);
        EXPECT_EQ(mocRuns(), ++runs);
    }
}

TEST_F(MocCacheTest, ADamagedCacheIsReadAsNoneAndMended)
{
    const Tree tree = makeTree("main");
    ASSERT_EQ(runCache(tree).exitCode, 0);
    for (const QString folder : {"results", "manifests"}) {
        SCOPED_TRACE(folder.toStdString());
        QDirIterator stored(temp.file("cache/" + folder), QDir::Files,
                            QDirIterator::Subdirectories);
        ASSERT_TRUE(stored.hasNext());
        while (stored.hasNext()) {
            const QString file = stored.next();
            QByteArray bytes = contentsOf(file);
            bytes[bytes.size() / 2] = bytes[bytes.size() / 2] ^ 0x20;
            ASSERT_TRUE(writeFile(file, bytes));
        }
        const qsizetype runs = mocRuns();
        rerun(tree, runs + 1);
        rerun(tree, runs + 1);
    }
}

TEST_F(MocCacheTest, ACacheNothingCanBeWrittenInRunsMocAndKeepsNothing)
{
    const Tree tree = makeTree("main");
    const QString cache = temp.file("cache");
    // Its folders lead into /proc, where no one, root included, can make a file.
    const QStringList cases[] = {{"tmp"}, {"results", "manifests"}};
    qsizetype runs = 0;
    for (const QStringList& folders : cases) {
        SCOPED_TRACE(folders.join(' ').toStdString());
        ASSERT_TRUE(QDir().mkpath(cache));
        for (const QString& folder : folders) {
            ASSERT_TRUE(QFile::link("/proc", cache + "/" + folder));
        }
        for (int attempt = 0; attempt < 2; ++attempt) {
            removeOutputs(tree);
            const Finished finished = runCache(tree);
            EXPECT_EQ(finished.exitCode, 0) << finished.errors.toStdString();
            EXPECT_EQ(mocRuns(), ++runs);
            expectWhatMocWrites(tree);
        }
        for (const QString& folder : folders) {
            ASSERT_TRUE(QFile::remove(cache + "/" + folder));
        }
        ASSERT_TRUE(QDir(cache).removeRecursively());
    }
}

} // namespace
