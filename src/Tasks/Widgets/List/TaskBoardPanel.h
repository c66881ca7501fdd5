// The panel the board and the timeline of the Today page sit on: a rounded surface in the
// sidebar chrome colour with a faint rim. Until those views are built it says so.
#pragma once

#include <QWidget>

class TaskBoardPanel : public QWidget {
    Q_OBJECT
public:
    static inline const QString notBuiltYet =
        QStringLiteral("Esta área ainda não está disponível nesta versão.");

    explicit TaskBoardPanel(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
