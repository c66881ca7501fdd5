/*
 * Compares the texts Qt gives a dialog button and a line edit's context menu before, during and
 * after the lifetime of a QtStandardTexts object.
 */
#include "App/Launch/QtStandardTexts.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <gtest/gtest.h>
#include <memory>

namespace {

QStringList contextMenuTexts()
{
    QLineEdit field(QStringLiteral("texto"));
    // The caller owns this menu. Declared after the field, it is deleted first. Qt may append a
    // shortcut after a tab, so "&Undo\tCtrl+Z" is cut to "&Undo".
    const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    QStringList texts;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator())
            texts.append(action->text().section(u'\t', 0, 0));
    }
    return texts;
}

} // namespace

// Qt's own buttons and context menus read in Portuguese while the texts are installed, and go
// back to Qt's English when they go.
TEST(QtStandardTexts, DialogButtonsAndContextMenusArePortuguese)
{
    // Taken before the texts are installed, to compare with once the inner scope has destroyed
    // them.
    const QStringList english = contextMenuTexts();
    {
        const QtStandardTexts texts;
        ASSERT_TRUE(texts.isInstalled());
        QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancelar"));
        const QStringList portuguese = contextMenuTexts();
        EXPECT_TRUE(portuguese.contains(QStringLiteral("&Desfazer")))
            << portuguese.join(u", ").toStdString();
        EXPECT_TRUE(portuguese.contains(QStringLiteral("C&olar")))
            << portuguese.join(u", ").toStdString();
    }
    EXPECT_EQ(contextMenuTexts(), english);
}
