/*
 * Stores the message before signalling, so listeners read the new value; an equal value stays
 * silent.
 */
#include "DesignSystem/Feedback/ToastMessage.h"

namespace DesignSystem {

void ToastMessage::setMessage(const std::optional<QString>& message)
{
    if (message == m_message)
        return;
    m_message = message;
    emit messageChanged();
}

} // namespace DesignSystem

#include "moc_ToastMessage.cpp"
