// A button of the study sidebar whose label is content laid out by the caller (a word card, a
// section header, a colour swatch): the shared content style's hover and press, the pointing
// hand, and for a screen reader a name, a value, a hint and the selected state.
#pragma once

#include "DesignSystem/Controls/StyledButton.h"

class BibleSidebarButton : public DesignSystem::StyledButton {
    Q_OBJECT
public:
    explicit BibleSidebarButton(QWidget* parent = nullptr);

    void setAccessibility(const QString& name, const QString& value, const QString& hint);
    QString accessibleValue() const { return m_value; }
    // Only for a screen reader and the caller's own drawing: the selected trait is not the
    // shared style's selected look.
    void setSelected(bool isSelected);
    bool isSelected() const { return m_isSelected; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    QString m_value;
    bool m_isSelected = false;
};
