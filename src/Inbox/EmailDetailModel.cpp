#include "Inbox/EmailDetailModel.h"

#include "Inbox/InboxPresentation.h"
#include "Integrations/Google/GmailClient.h"
#include "Integrations/Google/SettledFuture.h"
#include "Platform/Core/Result.h"

EmailDetailModel::EmailDetailModel(InboxMessage message, Services services, QObject* parent)
    : QObject(parent), m_message(std::move(message)), m_services(std::move(services))
{
}

QString EmailDetailModel::senderName() const
{
    return InboxPresentation::senderDisplayName(m_message.from);
}

QString EmailDetailModel::subject() const
{
    return InboxPresentation::subjectText(m_message.subject);
}

QString EmailDetailModel::accountText() const
{
    const QString title = InboxPresentation::providerTitle(m_message.provider);
    return m_message.accountEmail.isEmpty()
               ? title
               : title + QStringLiteral(" · ") + m_message.accountEmail;
}

EmailCategory EmailDetailModel::category() const
{
    return m_message.resolvedCategory({});
}

QString EmailDetailModel::content() const
{
    return m_bodyText.value_or(m_message.snippet);
}

std::optional<QUrl> EmailDetailModel::providerLink() const
{
    return m_message.providerLink();
}

QString EmailDetailModel::providerLinkLabel() const
{
    return QStringLiteral("Abrir no ") + InboxPresentation::providerTitle(m_message.provider);
}

EmailDetailModel::Control EmailDetailModel::linkControl() const
{
    if (isIsolated())
        return {false, InboxPresentation::isolationText()};
    return {};
}

EmailDetailModel::Control EmailDetailModel::unsubscribeControl() const
{
    if (isIsolated())
        return {false, InboxPresentation::isolationText()};
    if (m_isUnsubscribing)
        return {false, QStringLiteral("Aguarde o cancelamento da assinatura")};
    if (!m_message.unsubscribePlan.method)
        return {false, m_message.unsubscribePlan.unavailableReason};
    return {};
}

QString EmailDetailModel::unsubscribeLabel() const
{
    return m_isUnsubscribing ? QStringLiteral("Cancelando...")
                             : QStringLiteral("Cancelar assinatura");
}

QString EmailDetailModel::unsubscribeHint() const
{
    return m_message.unsubscribePlan.method
               ? QStringLiteral("Usar o método de cancelamento informado pelo e-mail")
               : m_message.unsubscribePlan.unavailableReason;
}

EmailDetailModel::Control EmailDetailModel::bodyControl() const
{
    if (isIsolated())
        return {false, InboxPresentation::isolationText()};
    if (m_isLoadingBody)
        return {false, QStringLiteral("O corpo da mensagem já está sendo carregado")};
    return {};
}

QString EmailDetailModel::bodyLabel() const
{
    return m_isLoadingBody ? QStringLiteral("Carregando...") : QStringLiteral("Buscar corpo");
}

EmailDetailModel::Control EmailDetailModel::replyControl() const
{
    if (isIsolated())
        return {false, InboxPresentation::isolationText()};
    if (m_isSendingReply)
        return {false, QStringLiteral("Aguarde o envio da resposta")};
    if (m_replyText.trimmed().isEmpty())
        return {false, QStringLiteral("Escreva uma resposta para enviar")};
    return {};
}

QString EmailDetailModel::replyLabel() const
{
    return m_isSendingReply ? QStringLiteral("Enviando...") : QStringLiteral("Enviar resposta");
}

void EmailDetailModel::setReplyText(const QString& text)
{
    if (m_replyText == text)
        return;
    m_replyText = text;
    emit changed();
}

void EmailDetailModel::loadBody()
{
    if (m_isLoadingBody)
        return;
    m_isLoadingBody = true;
    m_bodyMessage.reset();
    emit changed();
    EmailTriage::body(m_message, {m_services.access, m_services.flags})
        .then(this, [this](const Platform::Result<QString, InboxMailError>& body) {
            if (!body) {
                m_bodyMessage = InboxPresentation::errorText(
                    describe(body.error()), "Não foi possível buscar o corpo do e-mail.");
            } else if (body->isEmpty()) {
                m_bodyMessage = QStringLiteral("Corpo vazio ou ilegível; mantendo o snippet.");
            } else {
                m_bodyText = body.value();
                m_bodyMessage = QStringLiteral("Corpo carregado somente para leitura local.");
            }
            m_isLoadingBody = false;
            emit changed();
        });
}

void EmailDetailModel::sendReply()
{
    if (!m_message.gmail || m_isSendingReply)
        return;
    m_isSendingReply = true;
    m_replyMessage.reset();
    emit changed();
    const QString text = m_replyText;
    // None when sent, else the failure's text.
    const auto done = [this](const std::optional<QString>& failure) {
        if (failure) {
            m_replyMessage = failure;
        } else {
            m_replyText.clear();
            m_replyMessage = QStringLiteral("Resposta enviada.");
        }
        m_isSendingReply = false;
        emit changed();
    };
    if (isIsolated())
        return done(InboxPresentation::isolationText());
    InboxMailAccess* const access = &m_services.access;
    const std::optional<QString> account = m_message.accountEmail.isEmpty()
                                               ? access->chosenGoogleAccount()
                                               : std::optional<QString>(m_message.accountEmail);
    const GmailMessageSummary summary = *m_message.gmail;
    const auto failed = [](const QString& description) {
        return std::optional<QString>(InboxPresentation::errorText(
            description, QStringLiteral("Não foi possível enviar a resposta.")));
    };
    access->gmailToken(account)
        .then(this,
              [access, summary, text, failed](
                  const Platform::Result<MailAccessToken, ServiceFailure<GoogleError>>& token) {
                  if (!token)
                      return settledFuture(failed(token.error().description()));
                  const GmailClient client(token->accessToken, access->transport(), {},
                                           access->gmailApiBase());
                  return client.sendReply(summary, text)
                      .then(QtFuture::Launch::Sync,
                            [failed](const Platform::Result<void, GoogleError>& sent) {
                                return sent ? std::optional<QString>()
                                            : failed(sent.error().errorDescription());
                            });
              })
        .unwrap()
        .then(this, done);
}

void EmailDetailModel::performUnsubscribe()
{
    const std::optional<UnsubscribeMethod> method = m_message.unsubscribePlan.method;
    if (!method || isIsolated() || m_isUnsubscribing)
        return;
    m_isUnsubscribing = true;
    emit changed();
    UnsubscribeActionRunner::perform(*method, m_services.network, m_services.open)
        .then(this, [this](const Platform::Result<QString, UnsubscribeError>& result) {
            m_unsubscribeMessage =
                result ? result.value()
                       : InboxPresentation::errorText(describe(result.error()),
                                                      "Não foi possível iniciar o cancelamento.");
            m_isUnsubscribing = false;
            emit changed();
        });
}

#include "moc_EmailDetailModel.cpp"
