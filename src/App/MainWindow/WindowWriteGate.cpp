#include "App/MainWindow/WindowWriteGate.h"

#include "App/MainWindow/MainWindowState.h"
#include "Model/Account/LocalAccountLifecycle.h"
#include "Platform/Core/Result.h"
#include "Platform/Store/ModelContext.h"
#include "Timeline/Creation/MeetingSaveLock.h"

bool WindowWriteGate::permit(Guard guard)
{
    if (LocalAccountLifecycle::isResetting()) {
        inform(LocalAccountLifecycle::resetInProgressMessage);
        return false;
    }
    if (guard == Guard::store)
        return true;
    const TimelineMeetingSubmissionPhase phase = m_window.meetingPhase();
    if (!MeetingSaveLock::isLocked(phase))
        return true;
    inform(MeetingSaveLock::reason(phase));
    return false;
}

bool WindowWriteGate::save(const QString& failureText)
{
    if (LocalAccountLifecycle::isResetting()) {
        inform(LocalAccountLifecycle::resetInProgressMessage);
        m_modelContext.rollback();
        return false;
    }
    if (auto saved = m_modelContext.save(); !saved) {
        reportFailure(failureText + saved.error().description());
        return false;
    }
    return true;
}

std::optional<QString> WindowWriteGate::saveReportingInline()
{
    if (LocalAccountLifecycle::isResetting()) {
        m_modelContext.rollback();
        return LocalAccountLifecycle::resetInProgressMessage;
    }
    if (auto saved = m_modelContext.save(); !saved)
        return saved.error().description();
    return std::nullopt;
}

void WindowWriteGate::inform(const QString& message)
{
    m_window.setInfoMessage(message);
}

void WindowWriteGate::reportFailure(const QString& message)
{
    m_window.setSaveErrorMessage(message);
}
