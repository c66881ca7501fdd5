#include "Platform/Core/ApplicationIdentity.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <gtest/gtest.h>

namespace {

const QString id = QLatin1String(Platform::ApplicationIdentity::id);
// The XDG data folder the build lays out for ./scripts/run, counted from the suite's folder:
// looked up once main has moved there, not as the program loads.
QDir dataFolder()
{
    return QDir(QDir::current().absoluteFilePath(QStringLiteral(ORV_XDG_DATA_DIR)));
}

QString entryPath()
{
    return dataFolder().filePath(QStringLiteral("applications/%1.desktop").arg(id));
}

// The keys of each group of the key file at `path`, as written, by group name.
QHash<QString, QHash<QString, QString>> groupsOf(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << path.toStdString();
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    QHash<QString, QHash<QString, QString>> groups;
    QString group;
    for (const QString& line : lines) {
        if (line.startsWith('[') && line.endsWith(']')) {
            group = line.mid(1, line.size() - 2);
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        EXPECT_GT(equals, 0) << line.toStdString();
        EXPECT_FALSE(group.isEmpty()) << "a key before the first group";
        groups[group].insert(line.left(equals), line.mid(equals + 1));
    }
    return groups;
}

QHash<QString, QString> entryKeys()
{
    return groupsOf(entryPath()).value(QStringLiteral("Desktop Entry"));
}

// The program the build made, by its full path.
QString builtProgram()
{
    return QDir::cleanPath(QDir::current().absoluteFilePath(QStringLiteral(ORV_PROGRAM_PATH)));
}

} // namespace

TEST(DesktopEntry, IsNamedAfterTheApplicationIdAndRunsTheBuiltProgram)
{
    const QHash<QString, QString> keys = entryKeys();
    EXPECT_EQ(keys.value("Type"), "Application");
    EXPECT_EQ(keys.value("Name"), QLatin1String(Platform::ApplicationIdentity::name));
    EXPECT_EQ(keys.value("Icon"), id);
    // The build folder's path holds none of the characters that need escaping; a callback
    // URL the browser opens is handed to the program as its argument.
    EXPECT_EQ(keys.value("Exec"), QStringLiteral("\"%1\" %u").arg(builtProgram()));
}

// The browser hands the Jira and Asana consents back on the application's own scheme.
TEST(DesktopEntry, HandlesTheConsentCallbackScheme)
{
    EXPECT_EQ(entryKeys().value("MimeType"), "x-scheme-handler/ov-velmo-external-auth;");
}

// Launchers activate the entry over the session bus, which starts the built program when it is
// not running; each of the entry's actions runs it with the action's name.
TEST(DesktopEntry, IsActivatedOverTheBusAndListsItsActions)
{
    const auto groups = groupsOf(entryPath());
    const QHash<QString, QString> keys = groups.value(QStringLiteral("Desktop Entry"));
    EXPECT_EQ(keys.value("DBusActivatable"), "true");
    EXPECT_EQ(keys.value("Actions"), "quick-capture;new-task;");
    for (const char* action : {"quick-capture", "new-task"}) {
        SCOPED_TRACE(action);
        const auto group = groups.value(QStringLiteral("Desktop Action %1").arg(action));
        EXPECT_FALSE(group.value("Name").isEmpty());
        EXPECT_EQ(group.value("Exec"),
                  QStringLiteral("\"%1\" --action=%2").arg(builtProgram(), action));
    }
    const auto service =
        groupsOf(dataFolder().filePath(QStringLiteral("dbus-1/services/%1.service").arg(id)))
            .value(QStringLiteral("D-BUS Service"));
    EXPECT_EQ(service.value("Name"), id);
    EXPECT_EQ(service.value("Exec"), QStringLiteral("\"%1\"").arg(builtProgram()));
}

TEST(DesktopEntry, TheIconIsOfTheSameName)
{
    QFile icon(dataFolder().filePath(QStringLiteral("icons/hicolor/scalable/apps/%1.svg").arg(id)));
    ASSERT_TRUE(icon.open(QIODevice::ReadOnly));
    EXPECT_TRUE(icon.readAll().contains("<svg"));
}
