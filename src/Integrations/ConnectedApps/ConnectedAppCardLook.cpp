/*
 * Derives a card's appearance from its values in one pass, with no state of its own. `of` first
 * settles the state from the connected flag and the issue, then fills in the badge, the status
 * line and the buttons for that state. Each button is made by one helper, which decides whether it
 * is enabled and, if not, which reason it gives.
 */
#include "Integrations/ConnectedApps/ConnectedAppCardLook.h"

#include "Integrations/ConnectedApps/ConnectedAppsIsolationError.h"
#include "Model/Common/DateFormatting.h"

namespace {
namespace connectedAppCardLookParts {

using Button = ConnectedAppCardButton;

// Disabled by isolation first, else by `unavailable` with its reason.
Button button(Button::Role role, const QString& title, const QString& image, bool isIsolated,
              bool unavailable, const QString& reason)
{
    Button made{role, title, image};
    if (isIsolated) {
        made.isEnabled = false;
        made.disabledReason = ConnectedAppsIsolationError::text;
    } else if (unavailable) {
        made.isEnabled = false;
        made.disabledReason = reason;
    }
    return made;
}

} // namespace connectedAppCardLookParts
using namespace connectedAppCardLookParts;
} // namespace

QString ConnectedAppCardLook::connectedAtText(const std::optional<QDateTime>& connectedAt)
{
    // An invalid date is treated like a missing one, since it has nothing to format.
    if (!connectedAt || !connectedAt->isValid())
        return unrecordedDate;
    return formattedPTBR(*connectedAt, DateStyle::abbreviated, TimeStyle::shortened);
}

ConnectedAppCardLook ConnectedAppCardLook::of(const ConnectedAppCard& card, bool isIsolated)
{
    ConnectedAppCardLook look;
    const bool hasIssue = card.connectionIssue.has_value();
    // An issue means a lost connection just when the card is connected. Not connected with an
    // issue stays notConnected: warning outline, no badge, no status line, and the issue becomes
    // the reason if the connect button is disabled.
    look.state = !card.isConnected ? State::notConnected
                 : hasIssue        ? State::lostConnection
                                   : State::connected;
    look.outline = hasIssue ? Outline::warning : card.isConnected ? Outline::ink : Outline::quiet;
    const QString power = QStringLiteral("power");
    const QString open = QStringLiteral("arrow.up.right.square");
    switch (look.state) {
    case State::lostConnection:
        look.badge = lostBadge;
        look.statusText = *card.connectionIssue;
        look.statusAccessibleName = issuePrefix + *card.connectionIssue;
        look.buttons << button(Button::Role::connect, QStringLiteral("Reconectar"), open,
                               isIsolated, false, {});
        look.buttons << button(Button::Role::disconnect, QStringLiteral("Desconectar"), power,
                               isIsolated, false, {});
        // `back()` is the disconnect button just appended, so this must stay directly after it;
        // the reconnect button keeps the default.
        look.buttons.back().isDestructive = true;
        return look;
    case State::connected:
        look.badge = connectedBadge;
        look.statusText = connectedAtText(card.connectedAt);
        look.statusAccessibleName = connectedAtLabel + QStringLiteral(": ") + *look.statusText;
        look.buttons << button(Button::Role::disconnect, QStringLiteral("Desconectar"), power,
                               isIsolated, false, {});
        break;
    case State::notConnected:
        look.buttons << button(Button::Role::connect, card.connectTitle, card.connectSystemImage,
                               isIsolated, !card.isConnectEnabled,
                               card.connectionIssue.value_or(incompleteReason));
        break;
    }
    // Needs both a title and an action, so a card that sets one of the two gets no button that
    // does nothing.
    if (!hasIssue && card.secondaryActionTitle && card.secondaryAction)
        look.buttons << button(Button::Role::secondary, *card.secondaryActionTitle,
                               card.secondaryActionSystemImage, isIsolated,
                               !card.isSecondaryActionEnabled, secondaryUnavailableReason);
    return look;
}
