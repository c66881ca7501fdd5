// The status menu as a control of its own, for hosts built of widgets (the inspector's summary):
// the trigger button, which opens and closes the menu's popover below itself. The host gives
// the menu its status, its enabled statuses and its actions; the button draws what the menu
// says and tells it about every opening and dismissal.
#pragma once

#include "Tasks/Board/ExecutionStatusMenu.h"

#include <QAbstractButton>
#include <QPointer>
#include <memory>

class ExecutionStatusPopover;

class ExecutionStatusMenuButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit ExecutionStatusMenuButton(std::unique_ptr<ExecutionStatusMenu> menu,
                                       QWidget* parent = nullptr);
    ~ExecutionStatusMenuButton() override;

    ExecutionStatusMenu& menu() const { return *m_menu; }
    // The shown status changed; redraws and resizes.
    void setStatus(ExecutionStatus status);
    ExecutionStatusPopover* popover() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void toggle();

    std::unique_ptr<ExecutionStatusMenu> m_menu;
    QPointer<ExecutionStatusPopover> m_popover;
    bool m_isHovering = false;
};
