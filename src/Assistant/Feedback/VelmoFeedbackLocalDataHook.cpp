/*
 * Passes an erase request on to the capture service and reports the outcome: a default-built
 * LocalDataErasure on success, or a true flag with a message on failure.
 */
#include "Assistant/Feedback/VelmoFeedbackLocalDataHook.h"

#include "Assistant/Feedback/VelmoFeedbackCaptureService.h"
#include "Platform/Core/Result.h"

namespace Assistant {

VelmoFeedbackLocalDataHook::VelmoFeedbackLocalDataHook(VelmoFeedbackCaptureService& feedback)
    : m_feedback(feedback)
{
}

LocalDataErasure VelmoFeedbackLocalDataHook::eraseLocal()
{
    if (m_feedback.removeAllLocalData())
        return {};
    return {true, QStringLiteral(" Não foi possível remover a fila local de melhorias do Velmo.")};
}

} // namespace Assistant
