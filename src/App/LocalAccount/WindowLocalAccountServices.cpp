/*
 * Hands the queue's removal to the feedback capture service and reduces its result to true or
 * false.
 */
#include "App/LocalAccount/WindowLocalAccountServices.h"

#include "Assistant/Feedback/VelmoFeedbackCaptureService.h"

WindowLocalAccountServices::WindowLocalAccountServices(
    Assistant::VelmoFeedbackCaptureService& feedback)
    : m_feedback(feedback)
{
}

bool WindowLocalAccountServices::removeFeedbackQueue()
{
    return bool(m_feedback.removeAllLocalData());
}
