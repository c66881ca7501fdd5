#include "Platform/Desktop/DesktopEntryIndex.h"
#include "Platform/Desktop/BrowserAutomation.h"
#include "ScopedEnvironment.h"
#include "TempFolder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using Platform::DesktopEntryIndex;
using Platform::DesktopEntryMatch;

namespace {

void writeEntry(const QString& dataFolder, const QString& relativePath, const QString& body)
{
    const QString path = dataFolder + QStringLiteral("/applications/") + relativePath;
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(body.toUtf8());
}

} // namespace

TEST(DesktopEntryIndex, NamesAWindowByTheEntryItsClassMatches)
{
    TestSupport::TempFolder home;
    TestSupport::TempFolder system;
    writeEntry(home.path(), QStringLiteral("org.example.Notes.desktop"),
               QStringLiteral("[Desktop Entry]\nName=Notes\nName[pt_BR]=Notas\n"
                              "StartupWMClass=NotesApp\n[Desktop Action new]\nName=Nova\n"));
    writeEntry(system.path(), QStringLiteral("firefox-esr.desktop"),
               QStringLiteral("[Desktop Entry]\nName=Firefox ESR\n"));
    writeEntry(system.path(), QStringLiteral("kde/konsole.desktop"),
               QStringLiteral("[Desktop Entry]\nName=Konsole\\sTerminal\n"));
    writeEntry(home.path(), QStringLiteral("gimp.desktop"),
               QStringLiteral("[Desktop Entry]\nName=GIMP\nHidden=true\n"));
    writeEntry(system.path(), QStringLiteral("gimp.desktop"),
               QStringLiteral("[Desktop Entry]\nName=GIMP\n"));
    writeEntry(system.path(), QStringLiteral("org.example.Mail.desktop"),
               QStringLiteral("[Desktop Entry]\nName=Mail\nName[pt]=Correio\nName[de]=Post\n"
                              "Icon=mail-client\n"));
    writeEntry(system.path(), QStringLiteral("org.example.Helper.desktop"),
               QStringLiteral("[Desktop Entry]\nName=Helper\nNoDisplay=true\n"));
    DesktopEntryIndex entries({home.path(), system.path()});

    struct Case {
        const char* name;
        QString instanceName, className;
        DesktopEntryMatch expected;
    };
    const QList<Case> cases{
        {"StartupWMClass, localized name",
         QStringLiteral("notes"),
         QStringLiteral("NotesApp"),
         {QStringLiteral("org.example.Notes"), QStringLiteral("Notas")}},
        {"id from the instance",
         QStringLiteral("firefox-esr"),
         QStringLiteral("Firefox-esr"),
         {QStringLiteral("firefox-esr"), QStringLiteral("Firefox ESR")}},
        {"id in a subfolder, letter case aside",
         QStringLiteral("konsole"),
         QStringLiteral("Kde-Konsole"),
         {QStringLiteral("kde-konsole"), QStringLiteral("Konsole Terminal")}},
        {"hidden in the data home",
         QStringLiteral("gimp"),
         QStringLiteral("Gimp"),
         {QStringLiteral("gimp"), QStringLiteral("Gimp")}},
        {"no entry",
         QStringLiteral("xterm"),
         QStringLiteral("XTerm"),
         {QStringLiteral("xterm"), QStringLiteral("XTerm")}},
        {"Portuguese name without a Brazilian one",
         QStringLiteral("org.example.Mail"),
         QStringLiteral("Mail"),
         {QStringLiteral("org.example.Mail"), QStringLiteral("Correio")}},
        {"kept out of menus, still its windows' name",
         QStringLiteral("org.example.Helper"),
         QStringLiteral("Helper"),
         {QStringLiteral("org.example.Helper"), QStringLiteral("Helper")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(entries.match(c.instanceName, c.className), c.expected);
    }
    EXPECT_EQ(entries.iconName(QStringLiteral("org.example.mail")), QStringLiteral("mail-client"));
    EXPECT_EQ(entries.iconName(QStringLiteral("gimp")), std::nullopt);
    EXPECT_TRUE(entries.contains(QStringLiteral("org.example.Mail")));
    EXPECT_FALSE(entries.contains(QStringLiteral("org.example.Helper")));
}

TEST(DesktopEntryIndex, ListsTheInstalledSupportedBrowsersByName)
{
    TestSupport::TempFolder data;
    for (const QString& id : {QStringLiteral("vivaldi-stable"), QStringLiteral("brave-browser"),
                              QStringLiteral("org.gnome.Epiphany")}) {
        writeEntry(data.path(), id + QStringLiteral(".desktop"),
                   QStringLiteral("[Desktop Entry]\nName=%1\n").arg(id));
    }
    DesktopEntryIndex entries({data.path()});

    const QList<Platform::BrowserAutomation::InstalledBrowser> expected{
        {QStringLiteral("brave-browser"), QStringLiteral("Brave Browser")},
        {QStringLiteral("vivaldi-stable"), QStringLiteral("Vivaldi")},
    };
    EXPECT_EQ(Platform::BrowserAutomation::installedBrowsers(entries), expected);
}

TEST(DesktopEntryIndex, PassesOverALineTooLongForAnyKeyAndReadsOn)
{
    TestSupport::TempFolder data;
    const QString endless(1024 * 1024, QLatin1Char('x'));
    writeEntry(data.path(), QStringLiteral("org.example.Editor.desktop"),
               QStringLiteral("[Desktop Entry]\nName[pt_BR]=%1\nName=Editor\n"
                              "StartupWMClass=EditorApp\nComment=%1")
                   .arg(endless));
    DesktopEntryIndex entries({data.path()});

    EXPECT_EQ(entries.match(QStringLiteral("editor"), QStringLiteral("EditorApp")),
              (DesktopEntryMatch{QStringLiteral("org.example.Editor"), QStringLiteral("Editor")}));
}

// The edge cases a desktop file can hold, read as the desktop reads them (GLib), on a GNOME
// session: what another desktop's menus alone show, a program not installed, a link, a file
// that does not begin with its entry, and a blank translation, which gives way to the name.
TEST(DesktopEntryIndex, ReadsTheEntriesAsTheDesktopDoes)
{
    const TestSupport::ScopedEnvironment session("XDG_CURRENT_DESKTOP", "ubuntu:GNOME");
    TestSupport::TempFolder data;
    const QString entry = QStringLiteral("[Desktop Entry]\nType=Application\nName=%1\n%2\n");
    const struct {
        const char* id;
        QString body;
        bool indexed;
        bool inMenus;
        const char* name;
    } cases[] = {
        {"org.kde.Only", entry.arg("Só KDE", "OnlyShowIn=KDE;"), true, false, "Só KDE"},
        {"org.example.Gnome", entry.arg("Do GNOME", "OnlyShowIn=XFCE;GNOME;"), true, true,
         "Do GNOME"},
        {"org.example.NotGnome", entry.arg("Fora do GNOME", "NotShowIn=GNOME;"), true, false,
         "Fora do GNOME"},
        {"org.example.Missing", entry.arg("Ausente", "TryExec=/nonexistent/orv-velmo-test"), false,
         false, nullptr},
        {"org.example.Shell", entry.arg("Terminal", "TryExec=sh"), true, true, "Terminal"},
        {"org.example.Link",
         QStringLiteral("[Desktop Entry]\nType=Link\nName=Site\nURL=https://example.com\n"), false,
         false, nullptr},
        {"org.example.Late",
         QStringLiteral("[Desktop Action new]\nName=Nova\n"
                        "[Desktop Entry]\nType=Application\nName=Tarde\n"),
         false, false, nullptr},
        {"org.example.Blank", entry.arg("Editor", "Name[pt_BR]="), true, true, "Editor"},
        {"org.example.Escaped", entry.arg("Um\\sdois\\\\três", "# Name=Comentário"), true, true,
         "Um dois\\três"},
    };
    for (const auto& c : cases)
        writeEntry(data.path(), QString::fromLatin1(c.id) + QStringLiteral(".desktop"), c.body);
    DesktopEntryIndex entries({data.path()});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const QString id = QString::fromLatin1(c.id);
        const DesktopEntryMatch named = entries.match(id, QStringLiteral("Classe"));
        const DesktopEntryMatch expected{id, c.indexed ? QString::fromUtf8(c.name)
                                                       : QStringLiteral("Classe")};
        EXPECT_EQ(named, expected);
        EXPECT_EQ(entries.contains(id), c.inMenus);
    }
}

// The data home, then the data folders, as the XDG base directories name them: a relative
// folder is passed over and a trailing slash dropped.
TEST(DesktopEntryIndex, TheDataFoldersAreTheXdgBaseDirectories)
{
    TestSupport::TempFolder home;
    const TestSupport::ScopedEnvironment dataHome("XDG_DATA_HOME", home.path().toUtf8());
    const TestSupport::ScopedEnvironment dataDirs("XDG_DATA_DIRS",
                                                  "/usr/local/share/:rel/b:/usr/share");
    EXPECT_EQ(DesktopEntryIndex::dataFolders(),
              (QStringList{home.path(), QStringLiteral("/usr/local/share"),
                           QStringLiteral("/usr/share")}));
}
