/*
 * Picks one of two texts by kind and puts the status in it, so Taken with 10 ends in "(status
 * 10).".
 */
#include "Platform/HotKey/HotKeyFailure.h"

namespace Platform {

QString HotKeyFailure::line() const
{
    const QString text =
        kind == Kind::Taken
            ? QStringLiteral("Global hotkey: Cmd+Shift+N indisponivel (status %1).")
            : QStringLiteral("Global hotkey: não foi possível instalar handler (status %1).");
    return text.arg(status);
}

} // namespace Platform
