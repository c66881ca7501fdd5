#include "App/MainWindow/WindowWriteGate.h"

#include "App/MainWindow/MainWindowState.h"
#include "Timeline/Creation/MeetingSaveLock.h"

std::optional<QString> WindowWriteGate::ownRefusal(Guard guard) const
{
    if (guard == Guard::store)
        return std::nullopt;
    const TimelineMeetingSubmissionPhase phase = m_window.meetingPhase();
    if (!MeetingSaveLock::isLocked(phase))
        return std::nullopt;
    return MeetingSaveLock::reason(phase);
}

void WindowWriteGate::inform(const QString& message)
{
    m_window.setInfoMessage(message);
}

void WindowWriteGate::reportFailure(const QString& message)
{
    m_window.setSaveErrorMessage(message);
}
