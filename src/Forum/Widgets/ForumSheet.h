// A forum sheet: a window-modal dialog with "Cancelar" and its main button at the bottom. The
// main button answers Return while it is enabled; while the sheet's work runs, the window's own
// close cannot dismiss it ("Cancelar" and Escape still can).
#pragma once

#include <QDialog>
#include <QFuture>
#include <functional>
#include <optional>

class QBoxLayout;
namespace DesignSystem {
class AppActionButton;
}

class ForumSheet : public QDialog {

public:
    explicit ForumSheet(const QString& title, QWidget* parent = nullptr);

protected:
    // "Cancelar" (none when `cancelTitle` is empty) and the prominent main button, which Return
    // presses.
    DesignSystem::AppActionButton*
    addButtons(QBoxLayout* column, const QString& mainTitle, std::function<void()> action,
               const QString& cancelTitle = QStringLiteral("Cancelar"));
    // The main button on or off, with why; busy, the window cannot close the sheet.
    void refreshMain(const std::optional<QString>& disabledReason, bool busy);
    // Hands the outcome of the sheet's work to `finished`, then closes on success.
    void closeWhenDone(QFuture<bool> work, std::function<void(bool)> finished);
    // A sheet of fixed width is as tall as its wrapped lines need at that width.
    void fitHeightToWidth();
    void closeEvent(QCloseEvent* event) override;

private:
    DesignSystem::AppActionButton* m_main = nullptr;
    bool m_isBusy = false;
};
