// A popover of the main window's toolbar: a Qt::Popup window that holds one content widget,
// shown under the button it belongs to, that closes on a click outside or Escape and tells
// its owner when it has closed. It deletes itself once closed.
#pragma once

#include <QWidget>

class ToolbarPopup : public QWidget {
    Q_OBJECT
public:
    ToolbarPopup(QWidget* content, QWidget* parent);

    QWidget* content() const { return m_content; }
    // Shows it under `anchor` (or above it), kept inside the anchor's window as it grows, named
    // for screen readers as its content is, else as the anchor.
    void showBelow(QWidget* anchor);

    // The text of a popover whose feature is still to come.
    static QWidget* placeholder(const QString& title);

signals:
    void closed();

protected:
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* m_content;
};
