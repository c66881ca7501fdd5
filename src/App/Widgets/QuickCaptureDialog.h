// The capture form in a window of its own, over a main window: the reviewed sentence goes to
// QuickCaptureSubmission, which saves it as a task, and the window closes. "Voltar" closes it.
// A task that cannot be made (its project went away meanwhile) or saved says why in the
// window, which stays open with the sentence.
#pragma once

#include "App/QuickCapture/QuickCaptureSubmission.h"

#include <QDialog>

class AskVelmoTaskForm;
class AskVelmoTaskFormModel;
class QLabel;
namespace Platform {
class LanguageModel;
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
    void submit(const NLTaskParsing::ParsedTask& parsed);

    QuickCaptureSubmission m_submission;
    AskVelmoTaskFormModel* m_model = nullptr;
    AskVelmoTaskForm* m_form = nullptr;
    QLabel* m_error = nullptr;
};
