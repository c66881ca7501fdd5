// The save indicator of the inspector's summary: "—", "Salvando", "Salvo" or "Não salvo",
// one accessibility element with the indicator's label.
#pragma once

#include "Tasks/Detail/TaskDetailTexts.h"

#include <QWidget>

class TaskDetailSaveIndicator final : public QWidget {
public:
    explicit TaskDetailSaveIndicator(QWidget* parent = nullptr);
    void setIndicator(const TaskDetailTexts::SaveIndicator& indicator);
    const TaskDetailTexts::SaveIndicator& indicator() const { return m_indicator; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TaskDetailTexts::SaveIndicator m_indicator;
};
