// The confirmation before a tag is deleted, shared by the tag list, the tag editor and the
// toolbar's tag popover: "Excluir etiqueta?" with a destructive "Excluir etiqueta" and
// "Cancelar". Window-modal and non-blocking; `confirmed` runs only for the destructive button,
// and every other way out deletes nothing.
#pragma once

#include <QString>
#include <functional>

class QMessageBox;
class QWidget;

namespace TagDeletionConfirmation {

// The dialog, already open; it deletes itself once finished.
QMessageBox* ask(QWidget* parent, const QString& message, std::function<void()> confirmed,
                 std::function<void()> finished = {});

} // namespace TagDeletionConfirmation
