// One destination of the command palette: its symbol in a fixed column, the title and, under
// it, the subtitle in the caption font. A content-style button: the row lights up on hover
// and keyboard focus, and the arrow keys move between rows.
#pragma once

#include "DesignSystem/Controls/StyledButton.h"
#include "Tasks/Palette/CommandPaletteAction.h"

class CommandPaletteRow : public DesignSystem::StyledButton {
public:
    explicit CommandPaletteRow(const CommandPaletteAction& action, QWidget* parent = nullptr);

    const CommandPaletteAction& action() const { return m_action; }
    QSize sizeHint() const override;

protected:
    void paintBackground(QPainter& painter, const QRectF& bounds) override;
    void paintLabel(QPainter& painter, const QRectF& bounds) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    CommandPaletteAction m_action;
};
