// One button of the Bible page's workspace bar: a capsule with the workspace's symbol and
// label, or (the sources button) a 34 px circle with the symbol alone; filled with the accent
// while its workspace is active, faintly tinted otherwise. A screen reader meets it as a page tab,
// selected while active.
#pragma once

#include "DesignSystem/Controls/StyledButton.h"

class BibleWorkspaceTabButton : public DesignSystem::StyledButton {
    Q_OBJECT
public:
    enum class Shape { capsule, circle };

    BibleWorkspaceTabButton(const QString& title, const QString& systemImage, Shape shape,
                            QWidget* parent = nullptr);

    void setActive(bool isActive);
    bool isActive() const { return isSelected(); }

protected:
    void paintBackground(QPainter& painter, const QRectF& bounds) override;
};
