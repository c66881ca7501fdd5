/*
 * Turns the kind of a refused or failed calendar write into the Portuguese sentence shown to the
 * user.
 */
#include "Calendar/SystemCalendar/SystemCalendarMeetingWriteError.h"

QString SystemCalendarMeetingWriteError::description() const
{
    switch (kind) {
    case Kind::saveFailed:
        // The one text that includes the message; with the other kinds, a message that was set is
        // not shown.
        return QStringLiteral("Não foi possível salvar no Calendário do sistema: ") + message;
    case Kind::notConnected:
        return QStringLiteral(
            "Conecte o Calendário do sistema com acesso completo antes de salvar.");
    case Kind::noWritableCalendar:
        return QStringLiteral("Nenhum calendário do sistema editável está disponível.");
    case Kind::eventNotFound:
        return QStringLiteral(
            "O compromisso não foi encontrado novamente no Calendário do sistema.");
    case Kind::eventReadOnly:
        return QStringLiteral("Esse calendário do sistema não permite alterar o compromisso.");
    case Kind::guestsUnsupported:
        // clang-format off
        return QStringLiteral("O Calendário do sistema cria o evento local, mas não envia convites. Para convidados, escolha Google ou Microsoft.");
        // clang-format on
    }
    // The switch has no default, so a kind added without its own case ends here with an empty
    // text.
    return {};
}
