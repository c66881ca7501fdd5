// One legend entry of the dashboard: a chip (a colour, or hatched for time without
// attribution and for the grouped applications) and its title in the caption font. Read by a
// screen reader as one element, its chip hidden.
#pragma once

#include "DesignSystem/Tokens/AnalyticsColor.h"

#include <QWidget>

class DashboardLegendItem : public QWidget {
public:
    struct Chip {
        DesignSystem::AnalyticsColor::Tone tone = DesignSystem::AnalyticsColor::Tone::azure;
        bool hatched = false;
        QSizeF size{14, 8};
        // The hatch's tone: the series boundary, or the label's colour at half strength.
        bool hatchInLabelColor = false;
    };

    DashboardLegendItem(const QString& title, Chip chip, const QString& accessibleName,
                        QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_title;
    Chip m_chip;
};
