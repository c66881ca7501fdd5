// "Corrigir ocorrência": the outcome of one occurrence corrected to done at a real time (picked
// from its first notice through now) or to not done. The save handler applies it and answers;
// the sheet closes only when the answer is `corrected`.
#pragma once

#include "Model/Routines/RoutineCorrectionResult.h"
#include "Routines/RoutineCorrectionForm.h"

#include <QDialog>
#include <functional>

class QComboBox;
class QDateTimeEdit;
class QWidget;
namespace DesignSystem {
class AppActionButton;
}

class RoutineCorrectionSheet final : public QDialog {
public:
    using SaveHandler = std::function<RoutineCorrectionResult(const RoutineCorrectionTarget&)>;

    RoutineCorrectionSheet(const RoutineNotificationRecord& record, const QDateTime& now,
                           SaveHandler onSave, QWidget* parent = nullptr);

    const RoutineCorrectionForm& form() const { return m_form; }
    QComboBox* choicePicker() const { return m_choice; }
    QDateTimeEdit* completionPicker() const { return m_completedAt; }
    DesignSystem::AppActionButton* saveButton() const { return m_save; }
    void save();

private:
    void refresh();

    RoutineCorrectionForm m_form;
    SaveHandler m_onSave;
    QComboBox* m_choice = nullptr;
    QWidget* m_completionRow = nullptr;
    QDateTimeEdit* m_completedAt = nullptr;
    DesignSystem::AppActionButton* m_save = nullptr;
};
