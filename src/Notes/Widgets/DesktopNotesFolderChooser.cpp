/*
 * Opens a directory dialog without waiting for it and turns its end into the single result of the
 * returned future: the chosen path, or none when the user cancels.
 */
#include "Notes/Widgets/DesktopNotesFolderChooser.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QPromise>

QFuture<std::optional<QString>> DesktopNotesFolderChooser::chooseFolder()
{
    // Shared with the lambda below, since the answer comes after this method has returned.
    auto promise = std::make_shared<QPromise<std::optional<QString>>>();
    promise->start();
    auto* dialog = new QFileDialog(QApplication::activeWindow(),
                                   QStringLiteral("Escolher pasta de notas"), QDir::homePath());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(QFileDialog::Directory);
    dialog->setOption(QFileDialog::ShowDirsOnly);
    dialog->setWindowModality(Qt::WindowModal);
    // Acceptance and rejection both end here, so the future finishes either way.
    QObject::connect(dialog, &QFileDialog::finished, dialog, [dialog, promise](int result) {
        const QStringList chosen = dialog->selectedFiles();
        promise->addResult(result == QDialog::Accepted && !chosen.isEmpty()
                               ? std::optional(chosen.front())
                               : std::nullopt);
        promise->finish();
    });
    dialog->open();
    return promise->future();
}
