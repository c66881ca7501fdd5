// The planner's timed day columns for "2 dias" and "Semana", side by side on one shared scale
// after one hour gutter (`UpcomingDayColumnsLayout`): each column's weekday and date, its lane
// of whole-day entries and its 24-hour grid, whose cards stand side by side where they overlap,
// as on the Today timeline. A drag on free grid space draws a
// block in 15-minute steps; a click on a task or meeting card opens it. Custom-painted: the
// cards reach assistive technology as the widget's accessible children.
#pragma once

#include "Tasks/Upcoming/UpcomingCalendarItem.h"
#include "Tasks/Widgets/Upcoming/HiddenRelayout.h"
#include "Tasks/Widgets/Upcoming/KeptCardTexts.h"
#include "Tasks/Widgets/Upcoming/UpcomingCalendarAccessible.h"

#include <QWidget>
#include <optional>

class UpcomingPlannerPageModel;

class UpcomingDayColumns : public QWidget, public AccessibleCardSource {
    Q_OBJECT
public:
    struct Card {
        UpcomingCalendarItem item;
        QRectF rect;
        bool compact = false;
        std::optional<double> visualHeight;
    };

    explicit UpcomingDayColumns(UpcomingPlannerPageModel& model, QWidget* parent = nullptr);

    // Lays the columns out for the width the page offers.
    void setAvailableWidth(int width);
    // Shown in its modes only; hidden, it lays nothing out until shown again.
    void setShown(bool shown) { m_layout.setShown(shown); }
    const QList<Card>& cards() const { return m_cards; }
    // Where the open block is drawn, for its popover; empty without one on a shown day.
    QRectF draftFrame() const;
    // The grid of the day's column, in this widget.
    QRectF gridRect(int dayIndex) const;
    double columnWidth() const { return m_columnWidth; }
    bool isSelected(const UpcomingCalendarItem& item) const;
    void setSelection(std::optional<QString> taskID, std::optional<QString> eventID);

    QSize sizeHint() const override;
    QList<Element> accessibleCards() const override;
    void pressAccessibleCard(const QString& key) override;

signals:
    void itemActivated(const UpcomingCalendarItem& item);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void relayout();
    std::optional<int> dayAt(const QPointF& point) const;
    const Card* cardAt(const QPointF& point) const;

    UpcomingPlannerPageModel& m_model;
    HiddenRelayout m_layout{*this, [this] { relayout(); }};
    int m_availableWidth = 0;
    double m_columnWidth = 0;
    double m_allDayHeight = 42;
    QList<QDateTime> m_days;
    QList<Card> m_cards;
    KeptCardTexts m_texts;
    std::optional<QString> m_selectedTaskID;
    std::optional<QString> m_selectedEventID;
    std::optional<int> m_dragDay;
    double m_dragAnchorY = 0;
    bool m_isDragging = false;
    bool m_pressedCard = false;
};
