/*
 * Turns a provider's surface state into one Portuguese status line. `message` tests the variant's
 * alternatives in turn and returns at the first match, leaving the loaded state to
 * `readyStatusLine`. Nothing is kept between calls, so the line depends only on the state and the
 * time zone.
 */
#include "Integrations/ExternalTasks/ExternalTaskProviderSurfaceState.h"

#include "Model/Common/DateFormatting.h"
#include "Platform/Core/CountPhrase.h"

namespace States = ExternalTaskProviderSurfaceStates;

namespace {

QString readyStatusLine(const States::Ready& ready, const QTimeZone& timeZone)
{
    const QString tasks = CountPhrase::of(ready.taskCount, QStringLiteral("tarefa atribuída"),
                                          QStringLiteral("tarefas atribuídas"));
    const QString date =
        formattedPTBR(ready.fetchedAt, DateStyle::abbreviated, TimeStyle::shortened, timeZone);
    // The ignored-record count is tested before `isComplete`: with 2 records ignored the line
    // gives that number even when the read is marked complete. The plain partial notice is for an
    // incomplete read with no count to show.
    if (ready.rejectedRecordCount >= 1)
        return tasks + QStringLiteral(" · dados parciais (") +
               CountPhrase::of(ready.rejectedRecordCount, QStringLiteral("registro ignorado"),
                               QStringLiteral("registros ignorados")) +
               QStringLiteral(") · ") + date;
    if (!ready.isComplete)
        return tasks + QStringLiteral(" · dados parciais · ") + date;
    return tasks + QStringLiteral(" · ") + date;
}

} // namespace

QString ExternalTaskProviderStatusItem::message(const QTimeZone& timeZone) const
{
    if (const auto* refreshing = std::get_if<States::Refreshing>(&state))
        return refreshing->cachedTaskCount < 1
                   ? QStringLiteral("Atualizando tarefas atribuídas…")
                   : QStringLiteral("Atualizando; %1 em cache nesta sessão.")
                         .arg(refreshing->cachedTaskCount);
    if (const auto* ready = std::get_if<States::Ready>(&state))
        return readyStatusLine(*ready, timeZone);
    // `arg` runs before the message is joined on, so a "%1" inside the message stays as it is.
    if (const auto* failed = std::get_if<States::Failed>(&state))
        return failed->cachedTaskCount < 1
                   ? QStringLiteral("Não foi possível carregar. ") + failed->message
                   : QStringLiteral("Não foi possível atualizar; %1 em cache nesta sessão. ")
                             .arg(failed->cachedTaskCount) +
                         failed->message;
    if (std::holds_alternative<States::ConfigurationMissing>(state))
        return QStringLiteral("Integração ainda não configurada neste build.");
    // Only `Disconnected` is left here; an alternative added to the variant without its own test
    // above would show this text.
    return QStringLiteral("Desconectado. Nenhuma tarefa foi carregada.");
}
