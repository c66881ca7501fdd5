// Reading Graph's message documents: the inbox list into summaries, one message's body into
// readable text, and a sender into one line.
#pragma once

#include "Integrations/Microsoft/MicrosoftError.h"
#include "Integrations/Microsoft/OutlookMessageSummary.h"

#include <QByteArray>
#include <QList>
#include <optional>

namespace Platform {
template <class T, class E> class Result;
}

namespace OutlookMessageDecoding {

// A message's "from": its "emailAddress" with the name and address Graph gave.
struct Sender {
    struct EmailAddress {
        std::optional<QString> name;
        std::optional<QString> address;
    };
    std::optional<EmailAddress> emailAddress;
};

// Every message of the list in the order received; one malformed message refuses the list.
Platform::Result<QList<OutlookMessageSummary>, MicrosoftError>
decodeMessages(const QByteArray& body);
// The message's text (an HTML body as one line of text), else its preview; empty when the
// document cannot be read.
QString decodeBody(const QByteArray& body);
// "Name <address>", or whichever of the two is there, blanks trimmed; empty without either.
QString formatSender(const std::optional<Sender>& from);

} // namespace OutlookMessageDecoding
