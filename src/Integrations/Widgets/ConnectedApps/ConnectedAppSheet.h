// The frame every sheet of the "Apps conectados" page shares: a window-modal dialog over the
// page's window, of a fixed width, with the bold title and its "Fechar" button on top; the
// sheet adds its rows to `body()`.
#pragma once

#include <QDialog>

class QVBoxLayout;

class ConnectedAppSheet : public QDialog {
public:
    ConnectedAppSheet(const QString& title, int width, QWidget* parent);

protected:
    QVBoxLayout* body() const { return m_body; }
    // A wrapped text at the sheet's width, in the secondary colour.
    QWidget* addExplanation(const QString& text, bool caption);

private:
    QVBoxLayout* m_body;
};
