// A forum sheet: a window-modal dialog whose main button answers Return while it is enabled,
// and which the window's own close cannot dismiss while its work runs ("Cancelar" still can).
#pragma once

#include <QDialog>

class QAbstractButton;

class ForumSheet : public QDialog {
    Q_OBJECT

public:
    explicit ForumSheet(const QString& title, QWidget* parent = nullptr);

protected:
    void setMainButton(QAbstractButton* button);
    void setBusy(bool busy) { m_isBusy = busy; }
    void closeEvent(QCloseEvent* event) override;

private:
    QAbstractButton* m_main = nullptr;
    bool m_isBusy = false;
};
