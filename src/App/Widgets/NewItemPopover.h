// The toolbar's "Novo item" popover. In its assistant mode it holds the natural-language
// capture form, whose reviewed task the window makes (and the popover closes when it did); the
// manual task form comes with the task editing screens, and until then that mode says so.
// Every opening is a new popover, so the form starts empty.
#pragma once

#include <QWidget>
#include <functional>

class AskVelmoTaskFormModel;
class MainWindowState;
class MainWindowTaskCreation;
namespace Platform {
class LanguageModel;
}

class NewItemPopover : public QWidget {
    Q_OBJECT
public:
    NewItemPopover(MainWindowState& state, MainWindowTaskCreation& taskCreation,
                   Platform::LanguageModel& languageModel, QWidget* parent = nullptr);

    // The capture form's model in the assistant mode; none in the manual mode.
    AskVelmoTaskFormModel* captureModel() const { return m_captureModel; }

signals:
    void finished();

private:
    AskVelmoTaskFormModel* m_captureModel = nullptr;
};
