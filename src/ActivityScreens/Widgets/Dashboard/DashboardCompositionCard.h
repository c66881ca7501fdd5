// "Onde o tempo ficou": the ring of attributed against unattributed time with its centre
// total, the two legend rows beside it and the note that attribution is not focus.
#pragma once

#include "ActivityScreens/Dashboard/DashboardMetrics.h"
#include "ActivityScreens/Widgets/Dashboard/DashboardPicture.h"

#include <QWidget>

namespace DesignSystem {
class TintedLabel;
}

// The ring alone, painted: the track or unattributed base, the attributed arc from twelve
// o'clock clockwise, the hatch on the unattributed arc and the two boundary ticks.
class DashboardCompositionRing : public QWidget {
    Q_OBJECT
public:
    explicit DashboardCompositionRing(QWidget* parent = nullptr);
    void setMetrics(const DashboardMetrics& metrics);
    // What a screen reader hears: "Tempo observado" and the total.
    QString accessibleValue() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintRing(QPainter& painter) const;

    double m_seconds = 0;
    double m_share = 0;
    DashboardPicture m_picture;
};

class DashboardCompositionCard : public QWidget {
public:
    explicit DashboardCompositionCard(QWidget* parent = nullptr);
    void present(const DashboardMetrics& metrics);

    DashboardCompositionRing* ring() const { return m_ring; }
    QString attributedPercentText() const;

private:
    DashboardCompositionRing* m_ring;
    DesignSystem::TintedLabel* m_total;
    DesignSystem::TintedLabel* m_percent;
    DesignSystem::TintedLabel* m_attributed;
    DesignSystem::TintedLabel* m_unattributed;
    QWidget* m_attributedRow;
    QWidget* m_unattributedRow;
};
