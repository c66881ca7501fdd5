// The text fields of the project forms: a task-style line field named for assistive
// technologies by its title, a field under its caption, the subprojects' colour menu, and the
// commit of a name field on Return and each time it loses the keyboard focus (gaining it commits
// nothing).
#pragma once

#include "DesignSystem/Fields/AppTaskFieldControls.h"

#include <QString>
#include <functional>

class QLabel;
class QLineEdit;
class QWidget;

namespace ProjectFormFields {

QLineEdit* lineEdit(const QString& title, const QString& text);
QWidget* labeled(const QString& title, QWidget* field);
// A multi-line field on the task fields' ground, so it stands out in both appearances.
QWidget* onFieldGround(QWidget* field);
void commitOnReturnAndFocusLoss(QLineEdit* field, std::function<void()> commit);
// The "Cor do subprojeto" menu: the palette in order, each colour with its dot.
DesignSystem::AppTaskFieldMenu::Values subprojectColorMenu(const QString& selected);
// The error line under a field, in the danger colour, wrapping as it needs.
QLabel* messageLabel();

} // namespace ProjectFormFields
