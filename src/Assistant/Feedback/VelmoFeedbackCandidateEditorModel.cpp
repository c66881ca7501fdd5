/*
 * Holds the edits of one queued idea apart from its stored copy and turns the row's actions into
 * calls on the capture service. After construction the stored copy changes only through
 * setCandidate: saving, authorising and discarding pass its id to the service and leave the copy
 * alone, so the new version has to be handed back in. Until then isDirty, which compares buffers
 * and copy, still reports the old difference. Labels and availability are computed on each call,
 * and changed tells the view to ask again.
 */
#include "Assistant/Feedback/VelmoFeedbackCandidateEditorModel.h"

#include "Assistant/Feedback/VelmoFeedbackCaptureService.h"
#include "Assistant/Feedback/VelmoFeedbackSending.h"
#include "Platform/Core/AppLocale.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/Result.h"

namespace Assistant {

// Service and clock are kept by reference and must outlive the model. The buffers are initialised
// from m_candidate, not from the moved-from parameter, which works because m_candidate is declared
// before them.
VelmoFeedbackCandidateEditorModel::VelmoFeedbackCandidateEditorModel(
    VelmoFeedbackCandidate candidate, VelmoFeedbackCaptureService& service,
    const Platform::Clock& clock, std::optional<QUuid> settledProfileID,
    VelmoFeedbackSending* sending, QObject* parent)
    : QObject(parent), m_candidate(std::move(candidate)), m_service(service), m_clock(clock),
      m_settledProfileID(settledProfileID), m_sending(sending), m_title(m_candidate.title),
      m_suggestedImprovement(m_candidate.suggestedImprovement), m_category(m_candidate.category)
{
    // authorizeAvailability depends on whether the service has capture enabled, so a change there
    // must redraw the row too.
    connect(&m_service, &VelmoFeedbackCaptureService::changed, this,
            &VelmoFeedbackCandidateEditorModel::changed);
}

QString VelmoFeedbackCandidateEditorModel::categoryTitle(VelmoFeedbackCategory category)
{
    switch (category) {
    case VelmoFeedbackCategory::clarity:
        return QStringLiteral("Clareza");
    case VelmoFeedbackCategory::accuracy:
        return QStringLiteral("Precisao");
    case VelmoFeedbackCategory::tone:
        return QStringLiteral("Tom pastoral");
    case VelmoFeedbackCategory::evidence:
        return QStringLiteral("Evidencias");
    case VelmoFeedbackCategory::productExperience:
        return QStringLiteral("Experiencia do produto");
    case VelmoFeedbackCategory::other:
        return QStringLiteral("Outro");
    }
    // Reached only by a value outside the enumeration. Without a default label, the compiler can
    // warn when a new category has no title.
    return {};
}

QString VelmoFeedbackCandidateEditorModel::detectionLabel(VelmoFeedbackDetectionMethod method)
{
    return method == VelmoFeedbackDetectionMethod::foundationModels
               ? QStringLiteral("IA local")
               : QStringLiteral("regra explícita local");
}

void VelmoFeedbackCandidateEditorModel::setCandidate(const VelmoFeedbackCandidate& candidate)
{
    if (candidate == m_candidate)
        return;
    // Must run before m_candidate is replaced, since isDirty compares with the old copy. With "A"
    // stored and in the buffer, an incoming "B" is followed; assigned first, the untouched "A"
    // would look like an edit and stay.
    if (!isDirty()) {
        m_title = candidate.title;
        m_suggestedImprovement = candidate.suggestedImprovement;
        m_category = candidate.category;
    }
    // Kept edits are measured against the new copy from here on. Once a save comes back with the
    // same text and category as the buffers, the row is clean again.
    m_candidate = candidate;
    emit changed();
}

void VelmoFeedbackCandidateEditorModel::setTitle(const QString& title)
{
    // An unchanged value emits nothing, so a view that writes its text back on every change does
    // not loop.
    if (title == m_title)
        return;
    m_title = title;
    emit changed();
}

void VelmoFeedbackCandidateEditorModel::setSuggestedImprovement(const QString& text)
{
    if (text == m_suggestedImprovement)
        return;
    m_suggestedImprovement = text;
    emit changed();
}

void VelmoFeedbackCandidateEditorModel::setCategory(VelmoFeedbackCategory category)
{
    if (category == m_category)
        return;
    m_category = category;
    emit changed();
}

bool VelmoFeedbackCandidateEditorModel::isDirty() const
{
    return m_title != m_candidate.title ||
           m_suggestedImprovement != m_candidate.suggestedImprovement ||
           m_category != m_candidate.category;
}

bool VelmoFeedbackCandidateEditorModel::isAuthorized() const
{
    return m_candidate.status == VelmoFeedbackCandidateStatus::authorizedForFutureTransfer;
}

QString VelmoFeedbackCandidateEditorModel::headerSymbol() const
{
    return isAuthorized() ? QStringLiteral("checkmark.shield") : QStringLiteral("lightbulb");
}

QString VelmoFeedbackCandidateEditorModel::statusLabel() const
{
    // Tested first because a sent idea can still have the authorised status. It looks at
    // transferredAt, not isTransferred(), which is already true while a transfer is being
    // prepared.
    if (m_candidate.transferredAt)
        return QStringLiteral("Enviado privadamente");
    if (isAuthorized())
        return QStringLiteral("Autorizado neste computador");
    return QStringLiteral("Revisão pendente");
}

QString VelmoFeedbackCandidateEditorModel::detectionLine() const
{
    const QLocale locale = Platform::AppLocale::locale();
    // The stored instant is shown in the computer's time zone. In the date format below, the
    // quotes around "de" keep its d from being read as a day field.
    const QDateTime local = m_candidate.detectedAt.toLocalTime();
    return QStringLiteral("Detectado em ") +
           locale.toString(local.date(), QStringLiteral("d 'de' MMM 'de' yyyy")) +
           QStringLiteral(", ") + locale.toString(local.time(), QLocale::ShortFormat) +
           QStringLiteral(" \u2022 ") + detectionLabel(m_candidate.detectionMethod);
}

VelmoFeedbackCandidateEditorModel::Availability
VelmoFeedbackCandidateEditorModel::saveAvailability() const
{
    if (!isDirty())
        return {false, QStringLiteral("Edite o candidato antes de salvar")};
    return {};
}

VelmoFeedbackCandidateEditorModel::Availability
VelmoFeedbackCandidateEditorModel::authorizeAvailability() const
{
    // Authorisation applies to the stored text, as setAuthorized passes only the id, so unsaved
    // edits come first. With an edit open and capture off, the reason shown is the one about
    // saving.
    if (isDirty())
        return {false, QStringLiteral("Salve a edição antes de autorizar")};
    if (!m_service.isCaptureEnabled())
        return {false, QStringLiteral("Leia e aceite a explicação vigente antes de autorizar")};
    return {};
}

std::optional<QUuid> VelmoFeedbackCandidateEditorModel::settledProfileID() const
{
    // With a sending object its answer is final: if it has no profile, the one given to the
    // constructor is not used instead.
    return m_sending ? m_sending->settledProfileID() : m_settledProfileID;
}

bool VelmoFeedbackCandidateEditorModel::isSendOffered() const
{
    // The test for a profile is needed before the comparison, because two empty optionals compare
    // equal, and before the dereference at the end. An idea authorised under another profile is
    // not offered.
    const std::optional<QUuid> profile = settledProfileID();
    return m_sending && isAuthorized() && !m_candidate.transferredAt && profile &&
           m_candidate.authorizedProfileID == profile && m_sending->isSendingEnabled(*profile);
}

VelmoFeedbackCandidateEditorModel::Availability
VelmoFeedbackCandidateEditorModel::sendAvailability() const
{
    if (isDirty() || (m_sending && m_sending->isSendingBusy()))
        return {false, QStringLiteral("Salve a edição e aguarde a operação atual")};
    return {};
}

void VelmoFeedbackCandidateEditorModel::save()
{
    // The buffers go to the service, not the stored copy, and stay as typed if it refuses them.
    auto saved = m_service.update(m_candidate.id, m_title, m_suggestedImprovement, m_category,
                                  m_clock.now());
    m_message = saved ? savedMessage : saved.error().errorDescription();
    emit changed();
    // A copy already sent is deleted remotely.
    if (saved && m_sending)
        m_sending->syncPending();
}

void VelmoFeedbackCandidateEditorModel::setAuthorized(bool authorized)
{
    // Only granting binds a profile; a withdrawal passes none.
    const std::optional<QUuid> profile = authorized ? settledProfileID() : std::nullopt;
    auto result = m_service.setAuthorizedForFutureTransfer(authorized, m_candidate.id, profile,
                                                           m_clock.now());
    if (!result)
        m_message = result.error().errorDescription();
    else
        m_message = authorized ? authorizedMessage : withdrawnMessage;
    emit changed();
    // Granting sends nothing, so only a successful withdrawal starts the synchronisation.
    if (result && !authorized && m_sending)
        m_sending->syncPending();
}

void VelmoFeedbackCandidateEditorModel::discard()
{
    // Only a failure leaves a message and emits changed from here; success goes straight on to the
    // synchronisation.
    if (auto discarded = m_service.discard(m_candidate.id); !discarded) {
        m_message = discarded.error().errorDescription();
        emit changed();
        return;
    }
    if (m_sending)
        m_sending->syncPending();
}

void VelmoFeedbackCandidateEditorModel::send()
{
    // Both conditions are tested again because they may have changed while the confirmation was
    // open. isSendOffered() also guarantees that m_sending is not null. When either fails, nothing
    // happens and no message is set.
    if (isSendOffered() && sendAvailability().isEnabled)
        m_sending->send(m_candidate.id);
}

} // namespace Assistant

#include "moc_VelmoFeedbackCandidateEditorModel.cpp"
