/*
 * Turns mail data into the Portuguese texts the inbox views show. The functions keep no state and
 * can be called in any order. Gaps in the data are filled here: an empty subject or failure text
 * gets a replacement, and an absent unsubscribe method gives a confirmation with no button label.
 */
#include "Inbox/InboxPresentation.h"

#include "Inbox/InboxResourceIsolationError.h"
#include "Platform/Core/EdgeTrimmed.h"

namespace InboxPresentation {

QString senderDisplayName(const QString& from)
{
    // For `"Ana" <x>` the cut is 5, and the quoted part before it gives Ana. Without a " <" the
    // text goes back untouched, its quotes included.
    const qsizetype cut = from.indexOf(QStringLiteral(" <"));
    if (cut < 0)
        return from;
    return Platform::edgeTrimmed(QStringView(from).left(cut),
                                 [](QChar c) { return c == '"' || c == '\'' || c.isSpace(); });
}

QString subjectText(const QString& subject)
{
    return subject.isEmpty() ? QStringLiteral("(sem assunto)") : subject;
}

QString providerTitle(InboxProvider provider)
{
    return provider == InboxProvider::microsoft ? QStringLiteral("Outlook")
                                                : QStringLiteral("Gmail");
}

QString isolationText()
{
    return InboxResourceIsolationError{}.description();
}

QString errorText(const QString& description, const QString& fallback)
{
    return description.isEmpty() ? fallback : description;
}

UnsubscribeConfirmation unsubscribeConfirmation(const std::optional<UnsubscribeMethod>& method)
{
    UnsubscribeConfirmation confirmation;
    if (!method)
        return confirmation;
    // Only the one-click kind has the app send the request itself; the other two hand over to the
    // browser or the mail app, so their texts ask for a last look there. A kind added without a
    // case would keep the empty label, and with it no confirm button.
    switch (method->kind) {
    case UnsubscribeMethod::Kind::oneClickPost:
        confirmation.confirmLabel = QStringLiteral("Enviar cancelamento");
        // clang-format off
        confirmation.message = QStringLiteral("O remetente informa cancelamento em um clique. O Orv-Velmo enviará uma solicitação HTTPS sem cookies nem autenticação para o endereço declarado no e-mail.");
        // clang-format on
        break;
    case UnsubscribeMethod::Kind::openWebPage:
        confirmation.confirmLabel = QStringLiteral("Abrir cancelamento");
        // clang-format off
        confirmation.message = QStringLiteral("O Orv-Velmo abrirá no navegador o endereço HTTPS de cancelamento declarado no e-mail. Revise a página antes de confirmar qualquer etapa adicional.");
        // clang-format on
        break;
    case UnsubscribeMethod::Kind::composeEmail:
        confirmation.confirmLabel = QStringLiteral("Preparar e-mail");
        // clang-format off
        confirmation.message = QStringLiteral("O Orv-Velmo abrirá seu app de e-mail com o endereço de cancelamento declarado pelo remetente. Revise a mensagem antes de enviá-la.");
        // clang-format on
        break;
    }
    return confirmation;
}

} // namespace InboxPresentation
