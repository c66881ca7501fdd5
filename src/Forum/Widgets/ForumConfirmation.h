// The forum's confirmation of a destructive step: a window-modal alert with the destructive
// button and "Cancelar", the default. However it closes (either button, Escape, the window),
// exactly one of `confirmed` and `cancelled` runs.
#pragma once

#include <QMessageBox>
#include <functional>

QMessageBox* forumConfirmation(QWidget* parent, const QString& title, const QString& message,
                               const QString& destructive, std::function<void()> confirmed,
                               std::function<void()> cancelled);
