// One entry of the settings page's sidebar: its symbol and title, the selection drawn in the
// brand ink at 0.14, and, on the updates entry while an update is known, a small dot in the
// accent gradient, said to assistive technology as "Atualização disponível".
#pragma once

#include "Settings/SettingsSection.h"

#include <QAbstractButton>

class SettingsSidebarRow : public QAbstractButton {
public:
    explicit SettingsSidebarRow(SettingsSection section, QWidget* parent = nullptr);

    SettingsSection section() const { return m_section; }
    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }
    void setShowsUpdateDot(bool shows);
    bool showsUpdateDot() const { return m_showsUpdateDot; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    SettingsSection m_section;
    bool m_selected = false;
    bool m_showsUpdateDot = false;
    bool m_hovered = false;
};
