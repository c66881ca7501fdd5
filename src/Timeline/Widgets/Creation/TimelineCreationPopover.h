// The popover that opens on a block dragged out on a timeline: a screen per step of its model's
// routes, each form with the block's interval, its message line and its save button. It closes
// itself when its model finishes or is cancelled, and may be dismissed by a click outside
// except while a meeting is being saved or confirmed; `closed` tells the host either way.
#pragma once

#include "Timeline/Creation/TimelineCreationPopoverModel.h"

#include <QWidget>

#include <functional>
#include <vector>

class QLabel;
class QStackedWidget;
namespace Platform {
class Clock;
}

class TimelineCreationPopover : public QWidget {
    Q_OBJECT
public:
    // `clock` says which day is today for the routine's "only today" choice.
    TimelineCreationPopover(TimelineDraftInterval draft, TimelineCreationInputs inputs,
                            const Platform::Clock& clock, QWidget* parent = nullptr);

    TimelineCreationPopoverModel& model() const { return *m_model; }
    // Shows the popover below `block` of `anchor` (in its coordinates), or above when there is
    // no room, kept inside the anchor's window and placed again as its screens grow.
    void popUp(QWidget* anchor, const QRect& block);

    // Whether it closed because something was made from the block.
    bool wasFinished() const { return m_wasFinished; }

signals:
    void closed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QWidget* buildPage(TimelineCreationPopoverModel::Route route);
    QWidget* kindPage();
    QWidget* taskChoicePage();
    QWidget* taskCreatePage();
    QWidget* taskExistingPage();
    QWidget* routineChoicePage();
    QWidget* routineCreatePage();
    QWidget* routineExistingPage();
    QWidget* meetingPage();
    QWidget* choiceButton(const QString& title, const QString& symbol,
                          std::function<void()> action);
    QWidget* intervalReadout(const QString& label);
    QLabel* feedbackLabel();
    void refresh();
    void closeFromModel();

    const Platform::Clock& m_clock;
    TimelineCreationPopoverModel* m_model;
    QLabel* m_title;
    QLabel* m_interval;
    QWidget* m_headerButtonSlot;
    QStackedWidget* m_pages;
    // Each page's controls redraw themselves from the model through these.
    std::vector<std::function<void()>> m_refreshers;
    bool m_isClosingFromModel = false;
    bool m_wasFinished = false;
    bool m_didFocusRoute = false;
};
