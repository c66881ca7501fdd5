// The pieces both typed date fields draw: a masked text field on the task-field surface and
// the warning symbol that carries the invalid draft's message.
#pragma once

#include "Tasks/Editing/TaskDateDrafts.h"

#include <QString>

class QWidget;
namespace DesignSystem {
class AppTaskTextField;
class SymbolLabel;
} // namespace DesignSystem

namespace TypedDateParts {

// Edits go to `edit`; Return submits the drafts.
DesignSystem::AppTaskTextField* textField(const QString& placeholder, int width,
                                          TaskDateDrafts& drafts,
                                          void (TaskDateDrafts::*edit)(const QString&));
DesignSystem::SymbolLabel* warningSymbol();
// The draft's text, the invalid look, the focused look and the hint (the message while the
// draft is invalid, else `hint`).
void show(DesignSystem::AppTaskTextField& field, const QString& text, const TaskDateDrafts& drafts,
          TaskDateDrafts::Field which, const QString& accessibleName, const QString& hint);
void show(DesignSystem::SymbolLabel& warning, const TaskDateDrafts& drafts);

} // namespace TypedDateParts
