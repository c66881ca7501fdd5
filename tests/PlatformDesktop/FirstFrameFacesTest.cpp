/*
 * Checks a kept list of font faces first as bytes, through encode and decode, then as a file,
 * through keep and read. An empty string from keep means no problem was met, not that a file was
 * written, since an empty or damaged list gives one too. Each disk test has its own temporary
 * folder, so none depends on another.
 */
#include "Platform/Desktop/FirstFrameFaces.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace Platform;

namespace {

// The second name holds backslash escapes and a Qt resource path, which must come back unaltered.
const QList<QByteArray> faces{
    "DejaVu Sans:pixelsize=12:file=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf:index=0",
    "Newsreader 24pt:pixelsize=23:file=\\:/designsystem/fonts/Newsreader\\_24pt-SemiBold.ttf:index=0",
};

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(FirstFrameFaces, ReadsBackWhatItKeptAndAnythingElseAsNone)
{
    EXPECT_EQ(FirstFrameFaces::decode(FirstFrameFaces::encode(faces)), faces);
    const QByteArray kept = FirstFrameFaces::encode(faces);
    // One past each limit; whether encode or decode turns the list away, the result must be none.
    const QByteArray tooMany =
        FirstFrameFaces::encode(QList<QByteArray>(FirstFrameFaces::maxFaces + 1, faces.first()));
    const QByteArray tooLong =
        FirstFrameFaces::encode({QByteArray(FirstFrameFaces::maxNameBytes + 1, 'a')});
    // Each edit works on a copy, so kept stays whole: a last byte cut off, a tab or carriage
    // return inside a name, an empty line after the first.
    for (const QByteArray& bytes :
         {QByteArray(), QByteArray("orv-velmo first-frame faces 2\n"), kept.chopped(1),
          QByteArray(kept).replace(":pixel", "\t:pixel"),
          QByteArray(kept).replace("Sans:", "Sans\r:"),
          QByteArray(kept).insert(kept.indexOf('\n') + 1, '\n'), tooMany, tooLong})
        EXPECT_TRUE(FirstFrameFaces::decode(bytes).isEmpty()) << bytes.left(80).toStdString();
}

TEST(FirstFrameFaces, KeepsTheFacesOwnerOnlyAndLeavesAFileThatHoldsThemAsItIs)
{
    QTemporaryDir home;
    // Neither parent folder exists yet, so keep has to make both.
    const QString path = home.filePath(QStringLiteral("cache/orv-velmo/first-frame-faces"));
    EXPECT_TRUE(FirstFrameFaces::read(path).isEmpty());
    EXPECT_EQ(FirstFrameFaces::keep(path, faces), QString());
    EXPECT_EQ(FirstFrameFaces::read(path), faces);
    struct stat kept {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &kept), 0);
    EXPECT_EQ(kept.st_mode & 0777, 0600u);

    // The same faces again: the file is not written (the same inode, not a replacement).
    EXPECT_EQ(FirstFrameFaces::keep(path, faces), QString());
    struct stat again {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &again), 0);
    EXPECT_EQ(again.st_ino, kept.st_ino);

    // Other faces replace them; none, or a damaged list, leave the file as it was.
    EXPECT_EQ(FirstFrameFaces::keep(path, {faces.last()}), QString());
    EXPECT_EQ(FirstFrameFaces::read(path), QList<QByteArray>{faces.last()});
    const QByteArray before = fileBytes(path);
    EXPECT_EQ(FirstFrameFaces::keep(path, {}), QString());
    EXPECT_EQ(FirstFrameFaces::keep(path, {"a\nb"}), QString());
    EXPECT_EQ(fileBytes(path), before);
}

TEST(FirstFrameFaces, ALinkInTheFilesPlaceIsNeitherReadNorFollowed)
{
    QTemporaryDir home;
    const QString elsewhere = home.filePath(QStringLiteral("elsewhere"));
    // The target must hold good faces, or the empty read through the link would prove nothing.
    ASSERT_EQ(FirstFrameFaces::keep(elsewhere, faces), QString());
    const QString path = home.filePath(QStringLiteral("first-frame-faces"));
    ASSERT_TRUE(QFile::link(elsewhere, path));
    EXPECT_TRUE(FirstFrameFaces::read(path).isEmpty());
    EXPECT_FALSE(FirstFrameFaces::keep(path, {faces.last()}).isEmpty());
    // Still both faces: the single one was not written through the link.
    EXPECT_EQ(FirstFrameFaces::read(elsewhere), faces);
}
