/*
 * Opens a warning box without blocking and returns it at once, so the answer arrives later through
 * a callback.
 */
#include "Forum/Widgets/ForumConfirmation.h"

#include <QPushButton>

QMessageBox* forumConfirmation(QWidget* parent, const QString& title, const QString& message,
                               const QString& destructive, std::function<void()> confirmed,
                               std::function<void()> cancelled)
{
    auto* box = new QMessageBox(QMessageBox::Warning, title, message, QMessageBox::NoButton, parent);
    // The box deletes itself after closing, so the returned pointer must not be used beyond that.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    QPushButton* act = box->addButton(destructive, QMessageBox::DestructiveRole);
    box->setDefaultButton(box->addButton(QStringLiteral("Cancelar"), QMessageBox::RejectRole));
    // Whatever was not a click on the destructive button counts as cancelled, Escape included.
    // Both callbacks must be set, because calling an empty std::function throws.
    QObject::connect(box, &QDialog::finished, box,
                     [box, act, confirmed = std::move(confirmed), cancelled = std::move(cancelled)] {
                         (box->clickedButton() == act ? confirmed : cancelled)();
                     });
    box->open();
    return box;
}
