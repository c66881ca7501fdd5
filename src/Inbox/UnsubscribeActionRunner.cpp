/*
 * Dispatches a confirmed unsubscribe method and turns its outcome into a confirmation text or an
 * error. A one-click method goes through the executor and finishes when its answer arrives; the
 * other kinds call the opener at once and return an already settled future.
 */
#include "Inbox/UnsubscribeActionRunner.h"

#include "Integrations/Google/SettledFuture.h"
#include "Platform/Core/Result.h"

namespace UnsubscribeActionRunner {

namespace {

using Confirmation = Platform::Result<QString, UnsubscribeError>;

// A refusal by the opener becomes invalidMethod, the same error as a method that cannot be carried
// out.
Confirmation handedOver(bool opened, const char* confirmation)
{
    if (!opened)
        return Platform::failure(UnsubscribeError(
            UnsubscribeExecutionError::of(UnsubscribeExecutionError::Kind::invalidMethod)));
    return QString::fromUtf8(confirmation);
}

} // namespace

QFuture<Confirmation> perform(const UnsubscribeMethod& method, const UnsubscribeNetwork& network,
                              const UrlOpener& open)
{
    // This comes before the switch because the page and mail branches do not pass through the
    // executor, which has its own isolation check.
    if (network.flags.isIsolated())
        return settledFuture(
            Confirmation(Platform::failure(UnsubscribeError(InboxResourceIsolationError{}))));
    switch (method.kind) {
    case UnsubscribeMethod::Kind::oneClickPost:
        return UnsubscribeExecutor::performOneClick(method, network)
            .then(QtFuture::Launch::Sync,
                  [](const Platform::Result<void, UnsubscribeError>& sent) -> Confirmation {
                      // The executor's error passes through unchanged; success carries no value
                      // there, so the text is supplied here.
                      if (!sent)
                          return Platform::failure(sent.error());
                      return QStringLiteral("Cancelamento enviado ao remetente.");
                  });
    case UnsubscribeMethod::Kind::openWebPage:
        return settledFuture(
            handedOver(open(method.url), "Página de cancelamento aberta para sua revisão."));
    case UnsubscribeMethod::Kind::composeEmail:
        break;
    }
    return settledFuture(
        handedOver(open(method.url), "E-mail de cancelamento preparado. Revise antes de enviar."));
}

} // namespace UnsubscribeActionRunner
