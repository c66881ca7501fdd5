// The clickable content of a post card: whatever it holds opens the post on a click, Space or
// Return, and draws the focus ring while it has the keyboard.
#pragma once

#include <QAbstractButton>

class ForumCardButton : public QAbstractButton {

public:
    using QAbstractButton::QAbstractButton;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};
