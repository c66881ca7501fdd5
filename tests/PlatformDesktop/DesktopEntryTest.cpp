#include "Platform/Core/ApplicationIdentity.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <gtest/gtest.h>

namespace {

const QString id = QLatin1String(Platform::ApplicationIdentity::id);
// The XDG data folder the build lays out for ./scripts/run.
const QDir dataFolder(QDir::current().absoluteFilePath(QStringLiteral(ORV_XDG_DATA_DIR)));

QString entryPath()
{
    return dataFolder.filePath(QStringLiteral("applications/%1.desktop").arg(id));
}

// The keys of the entry's one group, as written.
QHash<QString, QString> entryKeys()
{
    QFile file(entryPath());
    EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << entryPath().toStdString();
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    EXPECT_EQ(lines.value(0), "[Desktop Entry]");
    QHash<QString, QString> keys;
    for (const QString& line : lines.mid(1)) {
        const qsizetype equals = line.indexOf('=');
        EXPECT_GT(equals, 0) << line.toStdString();
        keys.insert(line.left(equals), line.mid(equals + 1));
    }
    return keys;
}

} // namespace

TEST(DesktopEntry, IsNamedAfterTheApplicationIdAndRunsTheBuiltProgram)
{
    const QHash<QString, QString> keys = entryKeys();
    EXPECT_EQ(keys.value("Type"), "Application");
    EXPECT_EQ(keys.value("Name"), QLatin1String(Platform::ApplicationIdentity::name));
    EXPECT_EQ(keys.value("Icon"), id);
    // The build folder's path holds none of the characters that need escaping.
    const QString program =
        QDir::cleanPath(QDir::current().absoluteFilePath(QStringLiteral(ORV_PROGRAM_PATH)));
    EXPECT_EQ(keys.value("Exec"), QStringLiteral("\"%1\"").arg(program));
}

TEST(DesktopEntry, TheIconIsOfTheSameName)
{
    QFile icon(dataFolder.filePath(QStringLiteral("icons/hicolor/scalable/apps/%1.svg").arg(id)));
    ASSERT_TRUE(icon.open(QIODevice::ReadOnly));
    EXPECT_TRUE(icon.readAll().contains("<svg"));
}
