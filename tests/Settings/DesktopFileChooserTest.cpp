/*
 * Opens the export and import dialogs against a temporary home folder and reads which folder each
 * one starts in. The same four steps run first without a Documents folder and then with one, so
 * the order around mkdir matters.
 */
#include "Settings/Widgets/DesktopFileChooser.h"

#include "ScopedEnvironment.h"
#include "TempFolder.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QWidget>
#include <gtest/gtest.h>

// The export and import dialogs open in the documents folder, or in the home folder where the
// session has none, never in the folder the program happened to start from.
TEST(DesktopFileChooser, TheDialogsOpenInTheDocumentsFolderOrElseTheHomeFolder)
{
    TestSupport::TempFolder home;
    const TestSupport::ScopedEnvironment homeFolder{"HOME", home.path().toUtf8()};
    // Qt looks for the user's folder settings under XDG_CONFIG_HOME; left alone, those of the real
    // session could name another documents folder.
    const TestSupport::ScopedEnvironment configHome{"XDG_CONFIG_HOME",
                                                    home.file(QStringLiteral(".config")).toUtf8()};
    QWidget window;
    DesktopFileChooser chooser([&window] { return &window; });
    const auto openedIn = [&](bool exporting) {
        if (exporting)
            chooser.chooseExportFile(ImportFormat::csv, QStringLiteral("orv-velmo-export.csv"),
                                     [](const std::optional<QString>&) {});
        else
            chooser.chooseImportFile(ImportFormat::json, [](const std::optional<QString>&) {});
        auto* dialog = window.findChild<QFileDialog*>();
        // ASSERT_NE would not compile here, since it returns nothing from a lambda that returns a
        // QString.
        EXPECT_NE(dialog, nullptr);
        const QString folder =
            dialog ? QFileInfo(dialog->directory().path()).canonicalFilePath() : QString();
        // Removes the dialog from the window's children, or the next findChild could return this
        // old one.
        delete dialog;
        return folder;
    };
    const QString homePath = QFileInfo(home.path()).canonicalFilePath();
    EXPECT_EQ(openedIn(true), homePath) << "no Documents folder yet";
    EXPECT_EQ(openedIn(false), homePath);
    ASSERT_TRUE(QDir(home.path()).mkdir(QStringLiteral("Documents")));
    EXPECT_EQ(openedIn(true), homePath + QStringLiteral("/Documents"));
    EXPECT_EQ(openedIn(false), homePath + QStringLiteral("/Documents"));
}
