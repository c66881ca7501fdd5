// Draws the hero card: a tinted rounded card with a round symbol badge, the title and
// subtitle, and, while a timer runs, its duration on the given clock, updated every second.
#pragma once

#include "MenuBar/MenuBarHeroContent.h"

#include <QWidget>

class QLabel;
class QTimer;
namespace DesignSystem {
class TintedLabel;
}
namespace Platform {
class Clock;
}

class MenuBarHeroCard : public QWidget {
public:
    // The clock must outlive the card.
    explicit MenuBarHeroCard(const Platform::Clock& clock, QWidget* parent = nullptr);

    void setContent(const MenuBarHeroContent& content);
    const MenuBarHeroContent& content() const { return m_content; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    class Badge;
    void elideTitle();
    void showDuration();

    const Platform::Clock& m_clock;
    MenuBarHeroContent m_content;
    Badge* m_badge;
    QLabel* m_title;
    QLabel* m_subtitle;
    DesignSystem::TintedLabel* m_duration;
    QTimer* m_ticker;
};
