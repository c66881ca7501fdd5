// Where a damaged file is set aside: beside itself, under a name that no earlier set-aside holds,
// for the file and the companions kept with it, within the file system's name limit.
#include "Platform/Files/SetAsidePath.h"

#include "FileContents.h"
#include "TempFolder.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// Qt::UTC keeps the expected stamp 20261230T120005Z the same in every time zone, and the 5 seconds
// show that each field is padded to two digits.
const QDateTime noon(QDate(2026, 12, 30), QTime(12, 0, 5), Qt::UTC);

TEST(SetAsidePathTest, TakesNoNameAnEarlierSetAsideOrItsCompanionsHold)
{
    TestSupport::TempFolder folder;
    const QString store = folder.file(QStringLiteral("default.store"));
    const QString first = store + QStringLiteral(".damaged-20261230T120005Z");
    const struct {
        const char* name;
        QStringList taken;
        QStringList companions;
        QString expected;
    } cases[] = {
        {"free", {}, {}, first},
        {"the name is taken", {first}, {}, first + QStringLiteral("-2")},
        {"a companion's name is taken",
         {first + QStringLiteral("-wal")},
         {QStringLiteral("-wal"), QStringLiteral("-shm")},
         first + QStringLiteral("-2")},
        {"two are taken", {first, first + QStringLiteral("-2")}, {}, first + QStringLiteral("-3")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const QString& taken : c.taken)
            ASSERT_TRUE(TestSupport::writeFile(taken, "kept"));
        // In the third case only the "-wal" name exists and the plain name is free, yet "-2" is
        // expected: a name counts as free only when its companions' names are free too.
        EXPECT_EQ(Platform::SetAsidePath::unusedBeside(store, noon, c.companions), c.expected);
        // The cases share one folder, so a name left here would still be taken in the next case.
        for (const QString& taken : c.taken)
            QFile::remove(taken);
    }
}

TEST(SetAsidePathTest, ALinkThatLeadsNowhereStillTakesItsName)
{
    TestSupport::TempFolder folder;
    const QString store = folder.file(QStringLiteral("default.store"));
    const QString first = store + QStringLiteral(".damaged-20261230T120005Z");
    // The target "gone" is never created. QFile::exists follows links and would call this name
    // free, so the link itself has to be noticed.
    ASSERT_TRUE(QFile::link(folder.file(QStringLiteral("gone")), first));
    EXPECT_EQ(Platform::SetAsidePath::unusedBeside(store, noon), first + QStringLiteral("-2"));
}

TEST(SetAsidePathTest, ALongNameIsShortenedToFitWithItsCompanions)
{
    TestSupport::TempFolder folder;
    // 250 bytes fit in a name, but the 25 of ".damaged-20261230T120005Z" and the 4 of "-wal" would
    // make 279, past the limit of 255.
    const QString path = folder.file(QString(250, u'a'));
    const QString kept = Platform::SetAsidePath::unusedBeside(path, noon, {QStringLiteral("-wal")});
    const QString name = QFileInfo(kept).fileName();
    EXPECT_TRUE(name.endsWith(QStringLiteral(".damaged-20261230T120005Z")));
    // The 7 bytes leave room for the dot and six characters that QSaveFile adds to its temporary's
    // name.
    EXPECT_LE(QFile::encodeName(name + QStringLiteral("-wal")).size() + 7, 255);
    EXPECT_EQ(QFileInfo(kept).absolutePath(), QFileInfo(path).absolutePath());
}

} // namespace
