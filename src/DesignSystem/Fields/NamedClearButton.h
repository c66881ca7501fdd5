// A text field's own clear button, shown while it holds text, with the name a screen reader
// says for it: Qt's button is otherwise announced as an unnamed button.
#pragma once

class QLineEdit;

namespace DesignSystem {

void showNamedClearButton(QLineEdit& field);

} // namespace DesignSystem
