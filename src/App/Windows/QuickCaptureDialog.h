// The capture form in a window of its own, over a main window: the reviewed sentence becomes
// a task, saved at once. "Voltar" closes it. A task that cannot be made (its project went
// away meanwhile) or saved leaves nothing behind and says why in the window, which stays open
// with the sentence.
#pragma once

#include <QDialog>

class AskVelmoTaskForm;
class AskVelmoTaskFormModel;
class QLabel;
namespace NLTaskParsing {
struct ParsedTask;
}
namespace Platform {
class LanguageModel;
}
namespace Store {
class ModelContext;
}

class QuickCaptureDialog : public QDialog {
    Q_OBJECT
public:
    QuickCaptureDialog(Store::ModelContext& modelContext, Platform::LanguageModel& languageModel,
                       QWidget* parent = nullptr);
    ~QuickCaptureDialog() override;

    AskVelmoTaskForm& form() const { return *m_form; }
    AskVelmoTaskFormModel& model() const { return *m_model; }
    QString errorText() const;

private:
    void create(const NLTaskParsing::ParsedTask& parsed);
    void showError(const QString& text);

    Store::ModelContext& m_modelContext;
    AskVelmoTaskFormModel* m_model = nullptr;
    AskVelmoTaskForm* m_form = nullptr;
    QLabel* m_error = nullptr;
};
