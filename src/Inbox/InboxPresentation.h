// The texts every inbox view shares: the sender's display name, the provider's title, the
// isolation text, and the unsubscribe confirmation of a method.
#pragma once

#include "Inbox/InboxProvider.h"
#include "Inbox/UnsubscribeMethod.h"

#include <QString>
#include <optional>

namespace InboxPresentation {

// How long the inbox's notices stay.
inline constexpr int toastDurationMs = 2500;

// The text before the first " <", trimmed of quotes, apostrophes and spaces; the whole text
// when it holds no " <".
QString senderDisplayName(const QString& from);
// The subject, or "(sem assunto)" for an empty one (one of spaces stays as it is).
QString subjectText(const QString& subject);
QString providerTitle(InboxProvider provider);
QString isolationText();
// A failure's own text, else the operation's fallback.
QString errorText(const QString& description, const QString& fallback);

struct UnsubscribeConfirmation {
    QString title = QStringLiteral("Cancelar assinatura?");
    QString confirmLabel; // empty: no confirm button
    QString message;
};
UnsubscribeConfirmation unsubscribeConfirmation(const std::optional<UnsubscribeMethod>& method);

} // namespace InboxPresentation
