#include "Platform/Desktop/DesktopEntryIndex.h"
#include "Platform/Desktop/BrowserAutomation.h"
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
