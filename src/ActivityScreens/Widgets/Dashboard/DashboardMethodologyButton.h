// The header's "Metodologia e limites" button and its popover of five fixed paragraphs on what
// the dashboard measures and what it does not. The popover is 40 points narrower than the
// screen, between 280 and 460 points wide.
#pragma once

#include <QPointer>
#include <QWidget>

class DashboardPopover;
namespace DesignSystem {
class AppIconButton;
}

class DashboardMethodologyButton : public QWidget {
public:
    explicit DashboardMethodologyButton(QWidget* parent = nullptr);
    ~DashboardMethodologyButton() override;

    // The whole screen's width, which sizes the popover.
    void setScreenWidth(int width) { m_screenWidth = width; }
    static int popoverWidth(int screenWidth);

    bool showsMethodology() const;
    void setShowsMethodology(bool shows);
    DesignSystem::AppIconButton* button() const { return m_button; }
    DashboardPopover* popover() const;

private:
    void apply();

    DesignSystem::AppIconButton* m_button;
    QPointer<DashboardPopover> m_popover;
    int m_screenWidth = 0;
};
