// A main window's part in recovering a meeting attempt from the timeline: whether it shows the
// recovery sheet or the banner above its content, the banner's message and button, the sheet's
// inputs, and the sheet's actions. Everything follows the shared coordinator; the window holds
// no state of its own here.
#pragma once

#include "Timeline/Creation/TimelineMeetingDestination.h"
#include "Timeline/Creation/TimelineMeetingSubmissionCoordinator.h"

#include <QObject>
#include <QPointer>

#include <functional>

class MainWindowState;

class TimelineMeetingRecovery : public QObject {
    Q_OBJECT
public:
    enum class BannerButton { none, resume, takeOver };

    struct SheetInputs {
        std::optional<TimelineMeetingDraft> draft;
        QString failureMessage;
        QString destinationTitle;
        bool isConfirmed = false;
        bool canRetry = false;
    };

    TimelineMeetingRecovery(TimelineMeetingSubmissionCoordinator* coordinator, QUuid windowID,
                            MainWindowState& state, TimelineMeetingSaveAction saveMeeting,
                            std::function<QList<TimelineMeetingDestination>()> destinations,
                            QObject* parent = nullptr);

    bool isSheetPresented() const;
    bool isBannerShown() const;
    QString bannerMessage() const;
    BannerButton bannerButton() const;
    SheetInputs sheetInputs() const;
    QString destinationTitle(const TimelineMeetingDraft& draft) const;

    void pressBannerButton();
    void retry();
    void repairConnection();
    void acknowledge();
    void discard();

signals:
    void changed();

private:
    bool isRecovering() const;

    QPointer<TimelineMeetingSubmissionCoordinator> m_coordinator;
    QUuid m_windowID;
    MainWindowState& m_state;
    TimelineMeetingSaveAction m_saveMeeting;
    std::function<QList<TimelineMeetingDestination>()> m_destinations;
};
