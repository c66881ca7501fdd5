/*
 * Checks three steps of handling an installer download: turning an address into a plain file name,
 * choosing a free path for it in a folder, and hashing the file's bytes. The name step works on a
 * QUrl without touching the disk. The path step looks at what the folder already holds, so its
 * test writes files between calls to change the answer. The hash step is compared with
 * QCryptographicHash run over the same bytes in memory.
 */
#include "Settings/Update/InstallerFile.h"
#include "Platform/Core/Result.h"

#include "FileContents.h"
#include "TempFolder.h"

#include <QCryptographicHash>
#include <QDir>
#include <gtest/gtest.h>

namespace {

TEST(InstallerFileTest, ReducesTheAddressToAPlainNameInsideTheFolder)
{
    // The address is percent-decoded before its last part is taken: "..%2F..%2F.bashrc.deb"
    // becomes "../../.bashrc.deb", then ".bashrc.deb", and losing the leading dot leaves
    // "bashrc.deb". When no stem is left, as in "...deb", the name falls back to "Orv-Velmo" with
    // the extension kept.
    const std::pair<const char*, const char*> cases[] = {
        {"https://h/releases/Orv-Velmo-1.4.0.deb", "Orv-Velmo-1.4.0.deb"},
        {"https://h/a/..%2F..%2F.bashrc.deb", "bashrc.deb"},
        {"https://h/a/%2e%2e%2fetc%2fpasswd.deb", "passwd.deb"},
        {"https://h/a/x%5C..%5Cevil.AppImage", "evil.AppImage"},
        {"https://h/a/...deb", "Orv-Velmo.deb"},
        {"https://h/a/.AppImage", "Orv-Velmo.AppImage"},
        {"https://h/a/.Orv-Velmo.AppImage", "Orv-Velmo.AppImage"},
        {"https://h/a/Orv%E2%80%8B-Velmo%E2%80%AEbed.AppImage", "Orv-Velmobed.AppImage"},
        {"https://h/a/%0Anova%09linha.deb", "novalinha.deb"},
        {"https://h/", "Orv-Velmo.deb"},
    };
    for (const auto& [url, name] : cases) {
        SCOPED_TRACE(url);
        EXPECT_EQ(InstallerFile::safeFileName(QUrl(QString::fromLatin1(url))),
                  QString::fromLatin1(name));
    }
    // 404 bytes go in, so the cut has to come out of the stem for the extension to survive.
    const QString longName = InstallerFile::safeFileName(
        QUrl(QStringLiteral("https://h/") + QString(400, 'a') + ".deb"));
    EXPECT_LE(longName.toUtf8().size(), 240);
    EXPECT_TRUE(longName.endsWith(QStringLiteral(".deb")));
}

TEST(InstallerFileTest, TakesTheFirstFreeNumberedNameAndKeepsTheExtensionsCase)
{
    TestSupport::TempFolder folder;
    const QString downloads = folder.file("Downloads");
    const auto first = InstallerFile::destination(downloads, QStringLiteral("App-1.4.0.deb"));
    ASSERT_TRUE(first.ok());
    EXPECT_EQ(first.value(), QDir(downloads).filePath("App-1.4.0.deb"));
    EXPECT_TRUE(QDir(downloads).isEmpty()) << "the folder is only probed";
    ASSERT_TRUE(TestSupport::writeFile(first.value(), "x"));
    // With the plain name and " 2" both taken, the next free name is " 3"; numbering starts at 2.
    ASSERT_TRUE(TestSupport::writeFile(QDir(downloads).filePath("App-1.4.0 2.deb"), "x"));
    EXPECT_EQ(InstallerFile::destination(downloads, QStringLiteral("App-1.4.0.deb")).value(),
              QDir(downloads).filePath("App-1.4.0 3.deb"));
    EXPECT_EQ(InstallerFile::destination(downloads, QStringLiteral("App.AppImage")).value(),
              QDir(downloads).filePath("App.AppImage"));
    EXPECT_EQ(InstallerFile::destination(downloads, QStringLiteral("App")).value(),
              QDir(downloads).filePath("App.deb"));
}

TEST(InstallerFileTest, HashesWholeFilesInChunks)
{
    TestSupport::TempFolder folder;
    for (const qsizetype size :
         {qsizetype(0), qsizetype(1024 * 1024), qsizetype(1024 * 1024 + 7)}) {
        SCOPED_TRACE(size);
        const QByteArray bytes(size, 'z');
        const QString path = folder.file(QString::number(size));
        ASSERT_TRUE(TestSupport::writeFile(path, bytes));
        EXPECT_EQ(InstallerFile::sha256(path).value(),
                  QString::fromLatin1(
                      QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex()));
    }
    // A missing file must fail, not hash as empty input, which the size 0 case accepts.
    EXPECT_FALSE(InstallerFile::sha256(folder.file("ausente")).ok());
}

} // namespace
