// The status menu's popover: one row per execution status with its glyph, its title and a check
// on the current one. A row that the menu does not allow is drawn faint, ignores the pointer and
// says why in a delayed tooltip and its accessibility hint. Choosing a row hands it to the menu,
// which closes the popover; any other dismissal tells the menu as well.
#pragma once

#include <QAbstractButton>
#include <QWidget>

class ExecutionStatusMenu;
struct ExecutionStatusChoice;

class ExecutionStatusRow : public QAbstractButton {
public:
    static constexpr int rowHeight = 29;

    ExecutionStatusRow(const ExecutionStatusChoice& choice, QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    const int m_statusIndex;
    bool m_isHovering = false;
};

class ExecutionStatusPopover : public QWidget {
public:
    static constexpr int popoverWidth = 198;
    static constexpr int popoverPadding = 6;

    // Shows the menu's rows below `anchor` (global coordinates), centred on it. The popover
    // deletes itself when it closes; the menu must outlive it.
    static ExecutionStatusPopover* popUp(ExecutionStatusMenu& menu, const QRect& anchor,
                                         QWidget* parent);

    QList<ExecutionStatusRow*> rows() const { return m_rows; }

protected:
    void hideEvent(QHideEvent* event) override;

private:
    ExecutionStatusPopover(ExecutionStatusMenu& menu, QWidget* parent);

    ExecutionStatusMenu& m_menu;
    QList<ExecutionStatusRow*> m_rows;
};
