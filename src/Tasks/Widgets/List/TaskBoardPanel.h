// The panel the board of the Today page sits on: a rounded surface in the
// sidebar chrome colour with a faint rim.
#pragma once

#include <QWidget>

class TaskBoardPanel : public QWidget {
public:
    explicit TaskBoardPanel(QWidget* parent = nullptr);
    // Shows `content` on the panel, which takes it.
    void setContent(QWidget* content);
    QWidget* content() const { return m_content; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* m_content = nullptr;
};
