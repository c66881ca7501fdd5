// The planner's month: seven columns from the first shown day (not aligned to calendar weeks)
// under the weekday names, one cell per day with up to four compact cards and a "+N itens"
// line, and a button per cell that opens a block at 09:00 of that day when creation is free.
#pragma once

#include "Tasks/Upcoming/UpcomingCalendarItem.h"
#include "Tasks/Widgets/Upcoming/HiddenRelayout.h"
#include "Tasks/Widgets/Upcoming/KeptCardTexts.h"
#include "Tasks/Widgets/Upcoming/UpcomingCalendarAccessible.h"

#include <QWidget>

class UpcomingPlannerPageModel;
namespace DesignSystem {
class AppIconButton;
}

class UpcomingMonthGrid : public QWidget, public AccessibleCardSource {
    Q_OBJECT
public:
    static constexpr int shownPerCell = 4;
    static constexpr double spacing = 8;
    static constexpr double minimumWidth = 944;
    static constexpr double maximumWidth = 1868;

    explicit UpcomingMonthGrid(UpcomingPlannerPageModel& model, QWidget* parent = nullptr);

    void setAvailableWidth(int width);
    // Shown in its modes only; hidden, it lays nothing out until shown again.
    void setShown(bool shown) { m_layout.setShown(shown); }
    void setSelection(std::optional<QString> taskID, std::optional<QString> eventID);
    // The cell of the open block's day, for its popover; empty without one.
    QRect draftCell() const;
    const QList<DesignSystem::AppIconButton*>& createButtons() const { return m_buttons; }
    // "Amanhã", or the abbreviated date.
    QString dateLabel(const QDateTime& day) const;

    QList<Element> accessibleCards() const override;
    void pressAccessibleCard(const QString& key) override;

signals:
    void itemActivated(const UpcomingCalendarItem& item);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // A card's click ends here; a click on free space is the page's.
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    struct Card {
        UpcomingCalendarItem item;
        QRectF rect;
    };

    void relayout();
    QString dateLabel(const QDateTime& day, const QDateTime& tomorrow) const;
    bool m_pressedCard = false;
    QRectF cellRect(int index) const;

    UpcomingPlannerPageModel& m_model;
    HiddenRelayout m_layout{*this, [this] { relayout(); }};
    int m_availableWidth = 0;
    double m_cellWidth = 128;
    // Four cards under the label and the overflow line.
    double m_cellHeight = 178;
    QList<QDateTime> m_days;
    QList<Card> m_cards;
    KeptCardTexts m_texts;
    QList<QString> m_overflow;
    QList<QString> m_labels; // each day's, as `dateLabel` gives it
    QList<bool> m_empty;
    QList<DesignSystem::AppIconButton*> m_buttons;
    std::optional<QString> m_selectedTaskID;
    std::optional<QString> m_selectedEventID;
};
