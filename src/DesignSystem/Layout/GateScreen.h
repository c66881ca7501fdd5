// A screen that stands before the main window on first start: the brand gradient over the whole
// window and, centred on it, one rounded card of the given width at most that holds the
// screen's content.
#pragma once

#include "DesignSystem/Tokens/AdaptiveColor.h"

#include <QWidget>

class QLabel;
class QVBoxLayout;

namespace DesignSystem {

class GateScreen : public QWidget {
public:
    explicit GateScreen(int cardMaxWidth, QWidget* parent = nullptr);

    QWidget* card() const { return m_card; }
    // Inset by 30 px, 20 px between its items unless the screen sets its own.
    QVBoxLayout* cardLayout() const { return m_cardLayout; }
    // A symbol and a wrapping text beside it.
    static QWidget* symbolRow(const QString& systemImage, QLabel* text, const AdaptiveColor& color,
                              int size);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* m_card;
    QVBoxLayout* m_cardLayout;
};

} // namespace DesignSystem
