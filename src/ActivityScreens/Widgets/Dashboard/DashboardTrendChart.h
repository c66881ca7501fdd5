// The trend chart, painted over DashboardAxisLayout's geometry: per bucket an attributed bar
// with the unattributed bar stacked on it, hatched and outlined, the y grid with its minute
// labels and the x marks. Each bar is a mark a screen reader can read (DashboardAccessible);
// with the keyboard, the arrows (and Home, End) walk the buckets and announce each one.
#pragma once

#include "ActivityScreens/Dashboard/DashboardAxisLayout.h"
#include "ActivityScreens/Widgets/Dashboard/DashboardPicture.h"

#include <QTimeZone>
#include <QWidget>
#include <optional>

class DashboardTrendChart : public QWidget {
    Q_OBJECT
public:
    explicit DashboardTrendChart(QWidget* parent = nullptr);

    void present(const DashboardMetrics& metrics, bool hourly, const QTimeZone& zone, qreal width);

    const DashboardAxisLayout& axis() const { return m_axis; }
    // Two marks per bucket, attributed first: its name and its duration.
    struct Mark {
        QString name;
        QString value;
        QRectF rect;
    };
    QList<Mark> marks() const;
    // The bucket the keyboard stands on; none until an arrow is pressed.
    std::optional<qsizetype> currentBucket() const { return m_current; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Everything but the keyboard's focus marks, which are drawn over the kept picture.
    void paintChart(QPainter& painter) const;
    // The plot, right of the widest y label.
    QRectF plot() const;

    DashboardMetrics m_metrics;
    DashboardAxisLayout m_axis;
    bool m_hourly = false;
    QTimeZone m_zone;
    double m_maximum = 60;
    std::optional<qsizetype> m_current;
    DashboardPicture m_picture;
};
