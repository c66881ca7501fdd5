// The full check of the Bible data the build ships, shared by the suites of a build tree: the
// proofs of the checks that passed and the cross-reference pack restored from its archive lie
// beside the data folder (not in it: that folder is installed), and a suite holds a turn while
// it checks, so that suites started together wait for the one reading the 350 MB whole and then
// find its proofs, instead of each reading it too.
#pragma once

#include "BibleKit/BundledData/BibleBundledCorpus.h"
#include "BibleKit/Storage/BibleValidationProofs.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <mutex>
#include <sys/file.h>
#include <unistd.h>

namespace TestSupport {

inline QString besideShippedBibleData(const QString& name)
{
    return QDir::cleanPath(QDir(BibleKit::BibleBundledCorpus::dataFolder())
                               .absoluteFilePath(QStringLiteral("../") + name));
}

inline const BibleKit::BibleValidationProofs& shippedBibleProofs()
{
    static const BibleKit::BibleValidationProofs proofs(
        besideShippedBibleData(QStringLiteral("bible-validation-proofs.json")));
    return proofs;
}

inline QString restoredShippedBiblePacks()
{
    return besideShippedBibleData(QStringLiteral("bible-restored"));
}

// One process at a time checks the shipped data. The lock is the kernel's (flock), released
// when the process ends however it ends; turns nest within a process.
class ShippedBibleCheckTurn {
public:
    ShippedBibleCheckTurn() : m_lock(mutex())
    {
        // Without a data folder nothing is checked, and nothing beside it is written.
        if (depth()++ > 0 || BibleKit::BibleBundledCorpus::dataFolder().isEmpty())
            return;
        descriptor() = ::open(
            QFile::encodeName(besideShippedBibleData(QStringLiteral("bible-validation.lock")))
                .constData(),
            O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (descriptor() >= 0) {
            while (::flock(descriptor(), LOCK_EX) != 0 && errno == EINTR) {
            }
        }
    }
    ~ShippedBibleCheckTurn()
    {
        if (--depth() == 0 && descriptor() >= 0) {
            ::close(descriptor());
            descriptor() = -1;
        }
    }
    ShippedBibleCheckTurn(const ShippedBibleCheckTurn&) = delete;
    ShippedBibleCheckTurn& operator=(const ShippedBibleCheckTurn&) = delete;

private:
    static std::recursive_mutex& mutex()
    {
        static std::recursive_mutex held;
        return held;
    }
    static int& depth()
    {
        static int turns = 0;
        return turns;
    }
    static int& descriptor()
    {
        static int lock = -1;
        return lock;
    }

    std::lock_guard<std::recursive_mutex> m_lock;
};

// A full check of a shipped file that, once passed, proves it for the suites after it.
template <class Check>
auto checkInFullAndProve(const QString& path, const QString& expectedDigest, const Check& check)
{
    const ShippedBibleCheckTurn turn;
    const BibleKit::BibleValidationProofs::Check begun =
        shippedBibleProofs().begin(path, expectedDigest);
    auto result = check();
    if (result)
        shippedBibleProofs().record(begun);
    return result;
}

} // namespace TestSupport
