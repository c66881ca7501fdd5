// Where a main window shows the recovery of a meeting attempt from the timeline: the recovery
// sheet while this window presents it, otherwise the banner over the top of its content with
// the message and button that fit this window.
#pragma once

#include "App/MainWindow/TimelineMeetingRecovery.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class TimelineMeetingRecoveryView;
namespace DesignSystem {
class AppActionButton;
}

class MainWindowMeetingRecovery : public QWidget {
public:
    // A banner over `host`, whose top edge it keeps to.
    MainWindowMeetingRecovery(TimelineMeetingRecovery& recovery, QWidget* host);

    TimelineMeetingRecoveryView* sheet() const;
    // None until the banner first shows.
    QLabel* message() const { return m_message; }
    DesignSystem::AppActionButton* button() const { return m_button; }
    // Places the banner at the top of the host.
    void place();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void refresh();
    void buildBanner();

    TimelineMeetingRecovery& m_recovery;
    QLabel* m_message = nullptr;
    DesignSystem::AppActionButton* m_button = nullptr;
    QPointer<TimelineMeetingRecoveryView> m_sheet;
    std::optional<TimelineMeetingRecovery::SheetInputs> m_sheetInputs;
};
