/*
 * Answers the three file requests with a QFileDialog each: a save dialog for an export, an open
 * dialog for an import or a backup. The dialog is created over the current window, configured,
 * then handed to present(), which opens it and returns at once. The chosen path, or std::nullopt
 * on cancel, arrives later through the `chosen` callback, so a caller has no result yet when its
 * call returns.
 */
#include "Settings/Widgets/DesktopFileChooser.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

void present(QFileDialog* dialog, LocalDataFileChooser::Answer chosen)
{
    // The dialog deletes itself after closing, so callers create it with new and keep no pointer.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    QObject::connect(dialog, &QFileDialog::finished, dialog, [dialog, chosen](int result) {
        const QStringList files = dialog->selectedFiles();
        if (result == QDialog::Accepted && !files.isEmpty())
            chosen(files.first());
        else
            chosen(std::nullopt);
    });
    dialog->open();
}

// The user's documents folder; the home folder where the session has none (the dialog would
// otherwise open in the process's working folder).
QString documentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // An unknown location comes back as an empty path, which is no folder either and so also leads
    // to home.
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

} // namespace

DesktopFileChooser::DesktopFileChooser(std::function<QWidget*()> parent)
    : m_parent(std::move(parent))
{
}

QWidget* DesktopFileChooser::window() const
{
    // Asked anew for each dialog; a null widget gives a dialog without a parent.
    QWidget* widget = m_parent();
    return widget ? widget->window() : nullptr;
}

void DesktopFileChooser::chooseExportFile(ImportFormat format, const QString& defaultFileName,
                                          Answer chosen)
{
    auto* dialog = new QFileDialog(
        window(), QStringLiteral("Exportar ") + ImportFormats::rawValue(format),
        QDir(documentsFolder()).filePath(defaultFileName), ImportFormats::fileFilter(format));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    // AnyFile accepts a name that does not exist yet, which a new export needs.
    dialog->setFileMode(QFileDialog::AnyFile);
    present(dialog, std::move(chosen));
}

void DesktopFileChooser::chooseImportFile(ImportFormat format, Answer chosen)
{
    openFile(QStringLiteral("Importar ") + ImportFormats::rawValue(format), documentsFolder(),
             ImportFormats::fileFilter(format), std::move(chosen));
}

void DesktopFileChooser::chooseBackupFile(const QString& folder, Answer chosen)
{
    openFile(QStringLiteral("Restaurar de um backup"), folder,
             ImportFormats::fileFilter(ImportFormat::json), std::move(chosen));
}

void DesktopFileChooser::openFile(const QString& title, const QString& folder,
                                  const QString& filter, Answer chosen)
{
    auto* dialog = new QFileDialog(window(), title, folder, filter);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    present(dialog, std::move(chosen));
}
