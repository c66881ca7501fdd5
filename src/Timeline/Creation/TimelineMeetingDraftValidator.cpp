/*
 * Checks run in a fixed order and the first one that fails supplies the message, so later fields
 * go unexamined until the earlier ones pass. The draft is built from the same trimmed values that
 * were checked, with the guests parsed by guestList(). The destination is settled last, because
 * the rule on guests depends on its provider.
 */
#include "Timeline/Creation/TimelineMeetingDraftValidator.h"

#include <QRegularExpression>
#include <QUrl>

namespace TimelineMeetingDraftValidator {
namespace {

TimelineMeetingDraftValidation invalid(const char* message)
{
    return {QString::fromUtf8(message)};
}

// Exactly one "@" is needed: "a@b@c" splits into three pieces and is refused. "a@b" fails because
// the part after the "@" has no dot.
bool isAcceptableGuest(const QString& guest)
{
    const QStringList pieces = guest.split(QLatin1Char('@'));
    if (pieces.size() != 2 || pieces[0].isEmpty() || !pieces[1].contains(QLatin1Char('.')))
        return false;
    return std::none_of(guest.cbegin(), guest.cend(), [](QChar c) { return c.isSpace(); });
}

// A link typed without its scheme, such as "example.com/x", is refused, as is any scheme other
// than http or https.
bool isWebLink(const QString& link)
{
    const QUrl url(link, QUrl::StrictMode);
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    return (scheme == u"https" || scheme == u"http") && !url.host().isEmpty();
}

} // namespace

QStringList guestList(const QString& guestInput)
{
    static const QRegularExpression separators(QStringLiteral("[,;\\n]"));
    QStringList guests;
    // Trimming also drops the carriage return of a pasted CRLF list: "a\r\nb" splits at the line
    // feed and gives "a" and "b".
    for (const QString& piece : guestInput.split(separators)) {
        const QString trimmed = piece.trimmed();
        if (!trimmed.isEmpty())
            guests.append(trimmed);
    }
    return guests;
}

TimelineMeetingDraftValidation validate(const Fields& fields,
                                        const QList<TimelineMeetingDestination>& destinations,
                                        const QUuid& creationAttemptID)
{
    const QString title = fields.title.trimmed();
    if (title.isEmpty())
        return invalid("Informe o título da reunião.");
    // An interval of zero length is refused along with a reversed one.
    if (fields.interval.start.msecsTo(fields.interval.end) <= 0)
        return invalid("O intervalo da reunião é inválido.");
    const QStringList guests = guestList(fields.guestInput);
    // An empty list passes, so guests are optional.
    if (!std::all_of(guests.cbegin(), guests.cend(), isAcceptableGuest))
        return invalid("Revise os e-mails dos convidados.");
    const QString location = fields.location.trimmed();
    const QString link = fields.meetingLink.trimmed();
    if (location.isEmpty() && link.isEmpty())
        return invalid("Informe um local ou link de reunião.");
    if (!link.isEmpty() && !isWebLink(link))
        return invalid("Informe um link de reunião válido.");
    // The id is looked up in the list given to this call, so a choice that is no longer in it is
    // refused.
    const auto destination =
        TimelineMeetingDestinationCatalog::destination(fields.destinationID, destinations);
    if (!destination)
        return invalid("Selecione um calendário de destino.");
    switch (destination->access) {
    case TimelineMeetingDestinationAccess::readOnly:
        return invalid("O calendário selecionado está disponível somente para leitura.");
    case TimelineMeetingDestinationAccess::requiresReconnect:
        return invalid(
            "Reconecte esta conta em Apps conectados para confirmar a permissão de escrita.");
    case TimelineMeetingDestinationAccess::writable:
        break;
    }
    if (!guests.isEmpty() &&
        destination->provider == TimelineMeetingDestinationProvider::systemCalendar)
        return invalid(
            "O Calendário do sistema cria o evento local, mas não envia convites. Para convidar por e-mail, escolha Google ou Microsoft.");
    return {TimelineMeetingDraft{creationAttemptID, title, guests, location, link, fields.interval,
                                 destination->id}};
}

} // namespace TimelineMeetingDraftValidator
