// The panel the board and the timeline of the Today page sit on: a rounded surface in the
// sidebar chrome colour with a faint rim. Without a view on it, it says it is not there yet.
#pragma once

#include <QWidget>

class TaskBoardPanel : public QWidget {
    Q_OBJECT
public:
    static inline const QString notBuiltYet =
        QStringLiteral("Esta área ainda não está disponível nesta versão.");

    explicit TaskBoardPanel(QWidget* parent = nullptr);
    // Shows `content` on the panel in place of the one before (which stays the panel's, hidden);
    // null shows the notice again.
    void setContent(QWidget* content);
    QWidget* content() const { return m_content; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* m_content = nullptr;
};
