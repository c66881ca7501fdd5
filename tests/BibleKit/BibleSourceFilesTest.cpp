// The corpus builder over a copy of the datasets in which one source file was changed behind its
// folder's SHA256SUMS list (or one was added beside it): the build stops before importing
// anything, naming the file, and writes no database.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

QString datasets()
{
    return QDir(QStringLiteral(ORV_BIBLE_DATA_DIR)).absolutePath();
}

// A folder's files copied under `to`, writable, subfolders and all.
bool copyFolder(const QString& from, const QString& to)
{
    if (!QDir().mkpath(to))
        return false;
    for (const QFileInfo& entry :
         QDir(from).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        const QString destination = QDir(to).filePath(entry.fileName());
        if (entry.isDir() ? !copyFolder(entry.filePath(), destination)
                          : !QFile::copy(entry.filePath(), destination) ||
                                !QFile::setPermissions(destination, QFileDevice::ReadOwner |
                                                                        QFileDevice::WriteOwner))
            return false;
    }
    return true;
}

// Every dataset folder linked into `root`, but `copied`, which is copied whole so that a test
// may change it.
bool stageDatasets(const QString& root, const QStringList& copied)
{
    for (const QString& name : QDir(datasets()).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString source = QDir(datasets()).filePath(name);
        const QString target = QDir(root).filePath(name);
        if (!(copied.contains(name) ? copyFolder(source, target) : QFile::link(source, target)))
            return false;
    }
    return true;
}

bool replaceInFile(const QString& path, const QByteArray& from, const QByteArray& to)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray data = file.readAll();
    file.close();
    if (!data.contains(from))
        return false;
    data.replace(data.indexOf(from), from.size(), to);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(data) == data.size();
}

struct BuildRun {
    int exitCode = -1;
    QString errors;
    bool wroteCorpus = false;
};

BuildRun runBuilder(const QString& data, const QTemporaryDir& work)
{
    const QDir out(work.path());
    QProcess builder;
    builder.start(
        QDir(QStringLiteral(ORV_BIBLE_CORPUS_BUILDER)).absolutePath(),
        {data, out.filePath(QStringLiteral("bible")), out.filePath(QStringLiteral("downloads")),
         out.filePath(QStringLiteral("pins.h.in")), out.filePath(QStringLiteral("pins.h"))});
    // No deadline: a loaded machine is slow, and the builder ends on its own.
    builder.waitForFinished(-1);
    return {builder.exitStatus() == QProcess::NormalExit ? builder.exitCode() : -1,
            QString::fromUtf8(builder.readAllStandardError()),
            QFile::exists(out.filePath(QStringLiteral("bible/velmo-bible.sqlite")))};
}

TEST(BibleSourceFilesTest, AChangedOrUnlistedSourceFileStopsTheBuildWithItsName)
{
    if (!QDir(datasets()).exists())
        GTEST_SKIP() << "no Bible datasets beside this checkout";
    struct Case {
        const char* name;
        // Changes the staged copy; false when it could not.
        std::function<bool(const QDir&)> change;
        QString named;
    };
    const Case cases[] = {
        {"Genesis 1:1 rewritten",
         [](const QDir& data) {
             return replaceInFile(
                 data.filePath(QStringLiteral("biblia-livre-usfm/derived-2025.1.0/usfm/gen.usfm")),
                 "criou Deus", "criou ADULTERADO Deus");
         },
         QStringLiteral("biblia-livre-usfm/derived-2025.1.0/usfm/gen.usfm")},
        {"the corrected Mark rewritten",
         [](const QDir& data) {
             return replaceInFile(
                 data.filePath(QStringLiteral("biblia-livre-corrections/mar.usfm")), "Porém",
                 "ADULTERADO");
         },
         QStringLiteral("biblia-livre-corrections/mar.usfm")},
        {"a book no list names put among the corrections",
         [](const QDir& data) {
             return QFile::copy(
                 data.filePath(QStringLiteral("biblia-livre-usfm/derived-2025.1.0/usfm/luc.usfm")),
                 data.filePath(QStringLiteral("biblia-livre-corrections/luc.usfm")));
         },
         QStringLiteral("biblia-livre-corrections/luc.usfm")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QTemporaryDir work;
        ASSERT_TRUE(work.isValid());
        const QString data = QDir(work.path()).filePath(QStringLiteral("datasets"));
        ASSERT_TRUE(QDir().mkpath(data));
        ASSERT_TRUE(stageDatasets(data, {QStringLiteral("biblia-livre-usfm"),
                                         QStringLiteral("biblia-livre-corrections")}));
        ASSERT_TRUE(c.change(QDir(data)));
        const BuildRun run = runBuilder(data, work);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.errors.contains(c.named)) << run.errors.toStdString();
        EXPECT_FALSE(run.wroteCorpus);
    }
}

} // namespace
