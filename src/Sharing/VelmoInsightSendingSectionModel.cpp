/*
 * Derives the switch, its lock, caption and message afresh from the sharing service and the
 * session on each call, so nothing here can go stale. The `changed` signal only tells the view to
 * read again.
 */
#include "Sharing/VelmoInsightSendingSectionModel.h"

#include "Assistant/Feedback/VelmoFeedbackReviewSectionModel.h"
#include "Model/Account/AccountSessionController.h"
#include "Sharing/VelmoInsightDisclosure.h"
#include "Sharing/VelmoInsightSharing.h"

VelmoInsightSendingSectionModel::VelmoInsightSendingSectionModel(VelmoInsightSharing& sharing,
                                                                 AccountSessionController& session,
                                                                 QObject* sessionSignals,
                                                                 QObject* parent)
    : QObject(parent), m_sharing(sharing), m_session(session)
{
    connect(&m_sharing, &VelmoInsightSharing::changed, this,
            &VelmoInsightSendingSectionModel::changed);
    // The parameter is a plain QObject with no `changed` member to point at, hence the string
    // form. The name is resolved at run time, so a misspelling compiles and merely leaves the
    // section without updates.
    if (sessionSignals)
        connect(sessionSignals, SIGNAL(changed()), this, SIGNAL(changed()));
}

bool VelmoInsightSendingSectionModel::isSendingOn() const
{
    const std::optional<QUuid> profile = m_session.settledProfileID();
    return profile && m_sharing.isEnabled(*profile);
}

bool VelmoInsightSendingSectionModel::isLocked() const
{
    return !m_session.settledProfileID() || m_sharing.isWorking();
}

QString VelmoInsightSendingSectionModel::caption() const
{
    return isSendingOn() ? onCaption
                         : Assistant::VelmoFeedbackReviewSectionModel::sendingOffCaption;
}

QString VelmoInsightSendingSectionModel::consentVersion()
{
    return VelmoInsightDisclosure::version;
}

std::optional<QString> VelmoInsightSendingSectionModel::message() const
{
    return m_sharing.message();
}

bool VelmoInsightSendingSectionModel::requestSending(bool on)
{
    const std::optional<QUuid> profile = m_session.settledProfileID();
    // Without a settled profile there is nobody to consent or withdraw, so the move is ignored.
    if (!profile)
        return false;
    // Only asks for the sheet; no receipt is written here, so the switch still reads off.
    if (on)
        return true;
    std::ignore = m_sharing.disable(*profile, m_session);
    return false;
}

#include "moc_VelmoInsightSendingSectionModel.cpp"
