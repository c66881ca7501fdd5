// One row of the main window's sidebar: a symbol 18 points wide and a title, on the accent
// gradient while selected and lit by the hover gradient under the pointer. A project's folder
// takes the project's colour while the row is not selected. A screen reader meets a button
// that opens its page, selected while that page is shown. The keyboard focus is a ring; Return
// opens the page.
#pragma once

#include "DesignSystem/Tokens/AdaptiveColor.h"

#include <QAbstractButton>
#include <optional>

class SidebarDestinationRow : public QAbstractButton {
    Q_OBJECT
public:
    SidebarDestinationRow(const QString& title, const QString& iconName,
                          const QString& selectedIconName, QWidget* parent = nullptr);

    void setSelected(bool isSelected);
    bool isSelected() const { return m_isSelected; }
    void setIconTint(std::optional<DesignSystem::AdaptiveColor> tint) { m_iconTint = tint; }
    // Drawn faded as a whole at this opacity; 1 draws it as it is.
    void setFadedOpacity(qreal opacity);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void paintRow(QPainter& painter);

    QString m_iconName;
    QString m_selectedIconName;
    std::optional<DesignSystem::AdaptiveColor> m_iconTint;
    bool m_isHovering = false;
    qreal m_fadedOpacity = 1;
    // The window decides what is selected; a click only asks.
    bool m_isSelected = false;
};
