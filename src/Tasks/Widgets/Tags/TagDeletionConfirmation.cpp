/*
 * Opens a message box without blocking and turns its finished signal into two callbacks: finished
 * for either outcome, then confirmed if the destructive button was the one clicked.
 */
#include "Tasks/Widgets/Tags/TagDeletionConfirmation.h"

#include "Tasks/Tags/TagListPageModel.h"

#include <QMessageBox>
#include <QPushButton>

namespace TagDeletionConfirmation {

QMessageBox* ask(QWidget* parent, const QString& message, std::function<void()> confirmed,
                 std::function<void()> finished)
{
    auto* box = new QMessageBox(QMessageBox::Warning, TagListPageModel::deletionTitle,
                                TagListPageModel::deletionTitle, QMessageBox::NoButton, parent);
    box->setInformativeText(message);
    QPushButton* remove =
        box->addButton(TagListPageModel::deletionConfirm, QMessageBox::DestructiveRole);
    // Escape and closing the window count as this button, so neither can be taken for a
    // confirmation.
    box->setEscapeButton(box->addButton(TagListPageModel::deletionCancel, QMessageBox::RejectRole));
    box->setWindowModality(Qt::WindowModal);
    box->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(
        box, &QMessageBox::finished, box,
        [box, remove, confirmed = std::move(confirmed), finished = std::move(finished)] {
            // The answer is read before any callback runs. The finished callback may be empty and
            // is tested for it; confirmed is called without a test, so callers must pass a
            // callable.
            const bool isConfirmed = box->clickedButton() == remove;
            if (finished)
                finished();
            if (isConfirmed)
                confirmed();
        });
    box->open();
    return box;
}

} // namespace TagDeletionConfirmation
