// "Contexto do trabalho": tasks and projects crossed with the five main applications and the
// rest, as a matrix from 760 points on or as bars on one time scale below that. Five rows are
// listed at first, twenty more on request; a row opens its detail with every application's
// time. The expanded row and the listed count are the page's.
#pragma once

#include "ActivityScreens/Dashboard/DashboardMetrics.h"

#include <QWidget>

class DashboardContextRow;
class DashboardPageModel;
class QAbstractButton;
class QVBoxLayout;

class DashboardContextCard : public QWidget {
public:
    explicit DashboardContextCard(DashboardPageModel& page, QWidget* parent = nullptr);

    // `width` is the card's inner width.
    void present(const DashboardMetrics& metrics, qreal width);

    bool showsMatrix() const { return m_matrix; }
    QList<DashboardContextRow*> rows() const { return m_rows; }
    // The selectable detail under the expanded row; null when none is open.
    QWidget* detail() const { return m_detail; }
    QAbstractButton* showMoreButton() const { return m_showMore; }
    QString subtitleText() const;

private:
    // The card's content for `metrics` into `column`.
    void build(QVBoxLayout& column, const DashboardMetrics& metrics, qreal width);
    // The row with the keyboard, which keeps it when the rows are built again.
    std::optional<DashboardMetrics::ContextID> focusedRow() const;

    // What the built rows show.
    struct Shown {
        DashboardMetrics metrics;
        bool matrix = false;
        std::optional<DashboardMetrics::ContextID> expanded;
        int visibleCount = 0;
        bool operator==(const Shown&) const = default;
    };

    DashboardPageModel& m_page;
    std::optional<Shown> m_shown;
    QVBoxLayout* m_column;
    QWidget* m_body = nullptr;
    QList<DashboardContextRow*> m_rows;
    QWidget* m_detail = nullptr;
    QAbstractButton* m_showMore = nullptr;
    QString m_subtitle;
    bool m_matrix = false;
};
