// Draws the hero card: a tinted rounded card with a round symbol badge, the title and
// subtitle, and, while a timer runs, its duration, updated every second.
#pragma once

#include "App/MenuBar/MenuBarHeroContent.h"

#include <QWidget>

class QLabel;
class QTimer;
namespace DesignSystem {
class TintedLabel;
}

class MenuBarHeroCard : public QWidget {
public:
    explicit MenuBarHeroCard(QWidget* parent = nullptr);

    void setContent(const MenuBarHeroContent& content);
    const MenuBarHeroContent& content() const { return m_content; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    class Badge;
    void elideTitle();
    void showDuration();

    MenuBarHeroContent m_content;
    Badge* m_badge;
    QLabel* m_title;
    QLabel* m_subtitle;
    DesignSystem::TintedLabel* m_duration;
    QTimer* m_ticker;
};
