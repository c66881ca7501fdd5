// The chevrons either side of a period's title ("Período anterior", "Próximo período") that
// step a calendar back and forth. The title is never cut: it keeps the width of its text.
#pragma once

#include <QWidget>
#include <functional>

class QLabel;

namespace DesignSystem {

class AppIconButton;

class PeriodStepper : public QWidget {
public:
    // `step` gets -1 for the previous period and 1 for the next.
    explicit PeriodStepper(std::function<void(int)> step, QWidget* parent = nullptr);

    QLabel* titleLabel() const { return m_title; }
    // Whether the title's width changed, so that the caller lays its own rows out again before
    // the next frame.
    bool setTitle(const QString& title);
    void setCanMoveBackward(bool can);
    void setCanMoveForward(bool can);

private:
    AppIconButton* m_previous;
    QLabel* m_title;
    AppIconButton* m_next;
};

} // namespace DesignSystem
