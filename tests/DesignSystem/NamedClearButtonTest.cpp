// A field's clear button is named for a screen reader and clears the field.
#include "DesignSystem/Fields/NamedClearButton.h"

#include <QAccessible>
#include <QLineEdit>
#include <QToolButton>
#include <gtest/gtest.h>

TEST(NamedClearButtonTest, TheClearButtonIsNamedAndClears)
{
    QLineEdit field;
    DesignSystem::showNamedClearButton(field);
    field.setText(QStringLiteral("reunião"));
    const QList<QToolButton*> buttons = field.findChildren<QToolButton*>();
    ASSERT_EQ(buttons.size(), 1);
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(buttons.front());
    ASSERT_NE(spoken, nullptr);
    EXPECT_EQ(spoken->text(QAccessible::Name), QStringLiteral("Limpar busca"));
    buttons.front()->click();
    EXPECT_TRUE(field.text().isEmpty());
}
