// One context row of "Contexto do trabalho", painted: the task over its project, then per
// series its share (matrix) or the total and the share of all observed time with a stacked bar
// on the common scale (bars), and the chevron. Pressing it opens or closes its detail. A
// screen reader hears the whole row in one label, with each matrix cell as a child
// (DashboardAccessible).
#pragma once

#include "ActivityScreens/Dashboard/DashboardContextMatrix.h"

#include <QAbstractButton>
#include <array>

class DashboardContextRow : public QAbstractButton {
    Q_OBJECT
public:
    DashboardContextRow(const DashboardMetrics::ContextRow& row, const QList<AppSeries>& series,
                        double observedSeconds, double barScale, bool matrix, bool expanded,
                        QWidget* parent = nullptr);

    const DashboardMetrics::ContextRow& row() const { return m_row; }
    bool isExpanded() const { return m_expanded; }
    bool isMatrix() const { return m_matrix; }
    QString accessibleLabel() const;
    // Per series, in order: the series name and its duration here, or "Sem registro".
    struct Cell {
        QString name;
        QString value;
        QRectF rect;
    };
    QList<Cell> cells() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    qreal namesHeight(qreal width) const;

    DashboardMetrics::ContextRow m_row;
    QList<AppSeries> m_series;
    double m_observed;
    double m_scale;
    bool m_matrix;
    bool m_expanded;
    mutable std::array<std::pair<qreal, qreal>, 2> m_namesHeights{{{-1, 0}, {-1, 0}}};
};

// The matrix's totals line: "Total observado", each series' share of all applications and the
// observed total; its cells read like a row's.
class DashboardMatrixTotals : public QWidget {
    Q_OBJECT
public:
    DashboardMatrixTotals(const DashboardMetrics& metrics, const QList<AppSeries>& series,
                          QWidget* parent = nullptr);
    QList<DashboardContextRow::Cell> cells() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<AppSeries> m_series;
    QList<double> m_shares;
    double m_seconds;
};

// The matrix's column header: "Tarefa / projeto", the series' names (wrapped, right-aligned)
// and "Total".
class DashboardMatrixHeader : public QWidget {
public:
    explicit DashboardMatrixHeader(const QList<AppSeries>& series, QWidget* parent = nullptr);
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<AppSeries> m_series;
};
