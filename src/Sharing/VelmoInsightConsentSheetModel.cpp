/*
 * Holds only the tick; whether the service is busy and whether sending is on are asked of the
 * service each time. Accepting starts an asynchronous enabling, and accepted() is emitted from its
 * continuation, never from accept() on a refused call.
 */
#include "Sharing/VelmoInsightConsentSheetModel.h"

#include "Model/Account/AccountSessionController.h"
#include "Sharing/VelmoInsightDisclosure.h"
#include "Sharing/VelmoInsightSharing.h"

#include <QPointer>

VelmoInsightConsentSheetModel::VelmoInsightConsentSheetModel(VelmoInsightSharing& sharing,
                                                             AccountSessionController& session,
                                                             QObject* parent)
    : QObject(parent), m_sharing(sharing), m_session(session)
{
    connect(&m_sharing, &VelmoInsightSharing::changed, this,
            &VelmoInsightConsentSheetModel::changed);
}

void VelmoInsightConsentSheetModel::setDidAccept(bool accepted)
{
    if (m_didAccept == accepted)
        return;
    m_didAccept = accepted;
    emit changed();
}

bool VelmoInsightConsentSheetModel::canAccept() const
{
    // The idle test blocks a second acceptance while an enabling is still running.
    return m_didAccept && !m_sharing.isWorking();
}

QString VelmoInsightConsentSheetModel::versionLine()
{
    return QStringLiteral("Versão ") + VelmoInsightDisclosure::version;
}

QString VelmoInsightConsentSheetModel::disclosureText()
{
    return VelmoInsightDisclosure::text();
}

void VelmoInsightConsentSheetModel::accept()
{
    const std::optional<QUuid> profile = m_session.settledProfileID();
    if (!profile || !canAccept())
        return;
    // The enabling outlives a sheet closed meanwhile.
    QPointer<VelmoInsightConsentSheetModel> self(this);
    // A local reference lets the continuation reach the service without going through this model,
    // which may be deleted by then.
    VelmoInsightSharing& sharing = m_sharing;
    std::ignore = m_sharing.enable(*profile, m_session).then(&m_sharing, [self, &sharing, profile] {
        // Finishing does not mean success, so the service is asked whether sending is on for the
        // same profile that was captured at the start.
        if (self && sharing.isEnabled(*profile))
            emit self->accepted();
    });
}

#include "moc_VelmoInsightConsentSheetModel.cpp"
