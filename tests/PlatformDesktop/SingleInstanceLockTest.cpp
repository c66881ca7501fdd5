#include "Platform/Instance/SingleInstanceLock.h"
#include "ChildProcess.h"
#include "TempFolder.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <gtest/gtest.h>

#include "TestWait.h"
#include <algorithm>
#include <memory>
#include <sys/stat.h>

using namespace Platform;

using TestSupport::patienceMs;

namespace {

bool waitForFile(const QString& path)
{
    QDeadlineTimer deadline(patienceMs);
    while (!QFile::exists(path)) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(5);
    }
    return true;
}

// Child: tries the lock at arguments[0] and exits with its state (0 held, 1 another copy,
// 2 failed). With a start file it waits for that file first, so that several children try at
// the same moment; a holder then keeps the lock until the release file appears.
int probeLock(const QStringList& arguments)
{
    const QString startFile = arguments.value(1);
    const QString releaseFile = arguments.value(2);
    if (!startFile.isEmpty() && !waitForFile(startFile))
        return 3;
    SingleInstanceLock lock(arguments.value(0));
    const SingleInstanceState state = lock.acquire();
    if (state == SingleInstanceState::Held && !releaseFile.isEmpty() && !waitForFile(releaseFile))
        return 3;
    switch (state) {
    case SingleInstanceState::Held:
        return 0;
    case SingleInstanceState::AnotherCopyRunning:
        return 1;
    default:
        return 2;
    }
}
ORV_CHILD_ENTRY(probeLock, probeLock);

// Child: waits for arguments[0] to appear; it holds nothing of its own.
int waitForRelease(const QStringList& arguments)
{
    return waitForFile(arguments.value(0)) ? 0 : 3;
}
ORV_CHILD_ENTRY(waitForRelease, waitForRelease);

int runProbe(const QString& lockPath)
{
    QProcess child;
    TestSupport::startChild(child, QStringLiteral("probeLock"), {lockPath});
    EXPECT_TRUE(child.waitForFinished(patienceMs));
    return child.exitCode();
}

void touch(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

} // namespace

TEST(SingleInstanceLockTest, SecondCopyIsRefusedUntilTheFirstLetsGo)
{
    TestSupport::TempFolder folder;
    const QString path = folder.file(QStringLiteral("run/instance.lock"));
    {
        SingleInstanceLock lock(path);
        ASSERT_EQ(lock.acquire(), SingleInstanceState::Held) << lock.errorMessage().toStdString();
        EXPECT_EQ(lock.acquire(), SingleInstanceState::Held);
        EXPECT_EQ(runProbe(path), 1);

        SingleInstanceLock sameProcess(path);
        EXPECT_EQ(sameProcess.acquire(), SingleInstanceState::AnotherCopyRunning);

        struct stat info {};
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0600u);
        ASSERT_EQ(::stat(QFile::encodeName(folder.file("run")).constData(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0700u);
    }
    EXPECT_EQ(runProbe(path), 0);
    EXPECT_TRUE(QFile::exists(path));
}

TEST(SingleInstanceLockTest, CopiesStartedTogetherLetExactlyOneThrough)
{
    TestSupport::TempFolder folder;
    const QString path = folder.file(QStringLiteral("instance.lock"));
    const QString start = folder.file(QStringLiteral("start"));
    const QString release = folder.file(QStringLiteral("release"));
    constexpr int copies = 6;
    std::vector<std::unique_ptr<QProcess>> children;
    for (int i = 0; i < copies; ++i) {
        children.push_back(std::make_unique<QProcess>());
        TestSupport::startChild(*children.back(), QStringLiteral("probeLock"),
                                {path, start, release});
        ASSERT_TRUE(children.back()->waitForStarted(patienceMs));
    }
    touch(start);

    // Everyone but the holder reports; the holder waits for the release file.
    const auto refused = [&children] {
        return std::count_if(children.cbegin(), children.cend(), [](const auto& child) {
            return child->state() == QProcess::NotRunning;
        });
    };
    ASSERT_TRUE(TestSupport::waitFor([&] { return refused() >= copies - 1; }))
        << refused() << " copies reported";
    EXPECT_EQ(refused(), copies - 1);
    for (auto& child : children) {
        if (child->state() == QProcess::NotRunning) {
            EXPECT_EQ(child->exitCode(), 1);
        }
    }
    touch(release);
    int held = 0;
    for (auto& child : children) {
        ASSERT_TRUE(child->state() == QProcess::NotRunning || child->waitForFinished(patienceMs));
        held += child->exitCode() == 0 ? 1 : 0;
    }
    EXPECT_EQ(held, 1);
}

TEST(SingleInstanceLockTest, ProgramsStartedByTheHolderDoNotKeepTheLock)
{
    TestSupport::TempFolder folder;
    const QString path = folder.file(QStringLiteral("instance.lock"));
    const QString release = folder.file(QStringLiteral("release"));
    QProcess started;
    {
        SingleInstanceLock lock(path);
        ASSERT_EQ(lock.acquire(), SingleInstanceState::Held);
        TestSupport::startChild(started, QStringLiteral("waitForRelease"), {release});
        ASSERT_TRUE(started.waitForStarted(patienceMs));
    }
    EXPECT_EQ(runProbe(path), 0);
    touch(release);
    EXPECT_TRUE(started.waitForFinished(patienceMs));
}

TEST(SingleInstanceLockTest, UnusableLocationFailsWithTheReason)
{
    TestSupport::TempFolder folder;
    touch(folder.file(QStringLiteral("plain-file")));
    const struct {
        const char* name;
        QString path;
    } cases[] = {
        {"folder is a file", folder.file(QStringLiteral("plain-file/instance.lock"))},
        {"lock path is a folder", folder.path()},
        {"no path", QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SingleInstanceLock lock(c.path);
        EXPECT_EQ(lock.acquire(), SingleInstanceState::Failed);
        EXPECT_FALSE(lock.errorMessage().isEmpty());
    }
}

TEST(SingleInstanceLockTest, DefaultPathIsInTheRuntimeFolder)
{
    TestSupport::TempFolder folder;
    const QByteArray previous = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder.path()));
    EXPECT_EQ(SingleInstanceLock::defaultFilePath(),
              folder.file(QStringLiteral("orv-velmo/instance.lock")));
    if (previous.isNull())
        qunsetenv("XDG_RUNTIME_DIR");
    else
        qputenv("XDG_RUNTIME_DIR", previous);
}
