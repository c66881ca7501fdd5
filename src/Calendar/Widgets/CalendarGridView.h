// The painted grid of the calendar screen in one of its modes: it lays out the page's lists
// as a `CalendarGridScene` for its width and the text styles' line heights, paints it, and
// turns a click or Return on a card into the card's action. The arrow keys move between cards.
#pragma once

#include "Calendar/Screen/CalendarDisplayMode.h"
#include "Calendar/Screen/CalendarGridScene.h"
#include "Calendar/Widgets/CalendarCardPictures.h"
#include "DesignSystem/Controls/TextLineCache.h"
#include "Model/Tasks/TaskCalendar.h"

#include <QHash>
#include <QWidget>

#include <optional>

class CalendarEventCardPopovers;
class QPainter;

class CalendarGridView : public QWidget {
    Q_OBJECT
public:
    // `isIsolated`: a meeting's link opens nothing while the process runs isolated.
    CalendarGridView(const TaskCalendar& calendar, bool isIsolated, QWidget* parent = nullptr);

    void setContent(CalendarDisplayMode mode, CalendarGridScene::Input input,
                    std::optional<QString> selectedEventID, std::optional<QString> selectedTaskID);
    CalendarDisplayMode mode() const { return m_mode; }
    const CalendarGridScene& scene() const { return m_scene; }
    bool isCardSelected(const CalendarGridScene::Card& card) const;
    // The card's action, as a click on it does: an event's details popover, whose "Mais
    // detalhes" announces the event; a task at once.
    void activate(int card);
    CalendarEventCardPopovers* popovers() const { return m_popovers; }
    const CalendarCardPictures& cardPictures() const { return m_pictures; }
    // Follows the part of the grid its scrolling parent shows, so that the week's band of day
    // names and untimed row stays at the top of the view; the host calls it after a scroll.
    void followViewport();
    qreal pinnedOffset() const { return m_pinnedOffset; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void eventActivated(const CalendarEventSummary& event);
    void taskActivated(const IssueTask* task);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    static CalendarGridScene::Metrics metrics();
    CalendarGridScene layOut(qreal width) const;
    void forgetMeasures();
    void relayout();
    void paintItems(QPainter& painter, const QRectF& exposed, bool pinnedOnly,
                    DesignSystem::ColorScheme scheme);
    QRectF pinnedBand() const;

    TaskCalendar m_calendar;
    CalendarDisplayMode m_mode = CalendarDisplayMode::week;
    CalendarGridScene::Input m_input;
    std::optional<QString> m_selectedEventID;
    std::optional<QString> m_selectedTaskID;
    CalendarGridScene m_scene;
    // What the layouts ask for again and again, until the content or the font changes: the
    // texts' measures, the scene's height per width, and its narrowest width.
    mutable std::optional<CalendarGridScene::Metrics> m_metrics;
    mutable QHash<int, int> m_heights;
    mutable std::optional<int> m_minimumWidth;
    int m_focusedCard = -1;
    // How far the week's band is drawn below its place; 0 while the grid's top is in view.
    qreal m_pinnedOffset = 0;
    CalendarEventCardPopovers* m_popovers;
    // Card titles, times and labels, laid out once for every later paint.
    DesignSystem::TextLineCache m_lines;
    CalendarCardPictures m_pictures;
};
