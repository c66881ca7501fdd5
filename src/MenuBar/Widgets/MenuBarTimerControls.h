// The panel's task-timer section, drawn from MenuBarTimerForm: the running task as a button
// that opens it, with stop, pause and the switch menu; the paused task with resume, switch and
// clear; the start menu; or the message with the way to the Today list. Rebuilt only when the
// form changes, so an open menu survives the store's routine saves.
#pragma once

#include "MenuBar/MenuBarTimerForm.h"

#include <QWidget>

class MenuBarStatusModel;
class QMenu;
class QVBoxLayout;

class MenuBarTimerControls : public QWidget {
public:
    explicit MenuBarTimerControls(MenuBarStatusModel& model, QWidget* parent = nullptr);

    const MenuBarTimerForm& form() const { return m_form; }
    // The menus of the current form by their title ("Trocar tarefa", "Iniciar timer para...");
    // null when the form has none.
    QMenu* menu(const QString& title) const;

private:
    void refresh();
    QWidget* build();
    QWidget* runningControls();
    QWidget* pausedControls();
    QWidget* emptyTodayControls();
    QWidget* menuButton(const QString& title, const QString& systemImage,
                        const QList<MenuBarTimerForm::Entry>& entries, bool isFixedSize);
    void start(IssueTask* task);

    MenuBarStatusModel& m_model;
    QVBoxLayout* m_column;
    QWidget* m_content = nullptr;
    MenuBarTimerForm m_form;
    bool m_isBuilt = false;
};
