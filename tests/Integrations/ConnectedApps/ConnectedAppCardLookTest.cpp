// How a connection card looks and which buttons it offers, decided from its values alone.
#include "Integrations/ConnectedApps/ConnectedAppCardLook.h"
#include "Integrations/ConnectedApps/ConnectedAppsIsolationError.h"
#include "Integrations/ConnectedApps/OAuthClientIDForm.h"
#include "Integrations/GitHub/GitHubOAuthConfig.h"
#include "Platform/Defaults/UserDefaults.h"

#include <gtest/gtest.h>

namespace {

using Look = ConnectedAppCardLook;
using Role = ConnectedAppCardButton::Role;

// Builds a GitHub card that has both a title and an action for its extra button. Where a row below
// lacks that button, the state of the card has removed it.
ConnectedAppCard cardWith(bool connected, std::optional<QString> issue, bool connectEnabled = true)
{
    ConnectedAppCard card;
    card.provider = ConnectedAppProvider::github;
    card.title = QStringLiteral("GitHub");
    card.isConnected = connected;
    card.connectionIssue = std::move(issue);
    card.isConnectEnabled = connectEnabled;
    card.connectTitle = QStringLiteral("Conectar");
    card.secondaryActionTitle = QStringLiteral("Usar no E-mail");
    // An empty body is enough: the button depends on an action being set, and these tests never
    // run it.
    card.secondaryAction = [] {};
    return card;
}

TEST(ConnectedAppCardLookTest, EachStateHasItsBadgeOutlineLineAndButtons)
{
    const QString issue = QStringLiteral("Token inválido ou expirado (401).");
    // An issue removes the extra button whether the card is connected or not. On a connected card
    // the issue becomes the status line; on an unconnected one it moves to the disabled connect
    // button as its reason and turns the outline to warning. Without an issue, a connect button
    // that can't be used gives incompleteReason and the outline stays quiet.
    const struct {
        const char* name;
        ConnectedAppCard card;
        Look::State state;
        Look::Outline outline;
        std::optional<QString> badge;
        std::optional<QString> status;
        QList<ConnectedAppCardButton> buttons;
    } rows[] = {
        {"connected, no date",
         cardWith(true, std::nullopt),
         Look::State::connected,
         Look::Outline::ink,
         Look::connectedBadge,
         Look::unrecordedDate,
         {{Role::disconnect, "Desconectar", "power"},
          {Role::secondary, "Usar no E-mail", "checkmark.circle"}}},
        {"lost connection",
         cardWith(true, issue),
         Look::State::lostConnection,
         Look::Outline::warning,
         Look::lostBadge,
         issue,
         {{Role::connect, "Reconectar", "arrow.up.right.square"},
          {Role::disconnect, "Desconectar", "power", true}}},
        {"not connected, cannot connect",
         cardWith(false, issue, false),
         Look::State::notConnected,
         Look::Outline::warning,
         std::nullopt,
         std::nullopt,
         {{Role::connect, "Conectar", "arrow.up.right.square", false, false, issue}}},
        {"not connected, incomplete",
         cardWith(false, std::nullopt, false),
         Look::State::notConnected,
         Look::Outline::quiet,
         std::nullopt,
         std::nullopt,
         {{Role::connect, "Conectar", "arrow.up.right.square", false, false,
           Look::incompleteReason},
          {Role::secondary, "Usar no E-mail", "checkmark.circle"}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const Look look = Look::of(row.card, false);
        EXPECT_EQ(look.state, row.state);
        EXPECT_EQ(look.outline, row.outline);
        EXPECT_EQ(look.badge, row.badge);
        EXPECT_EQ(look.statusText, row.status);
        EXPECT_EQ(look.buttons, row.buttons);
    }
    // The status text shows the issue alone, while the accessible name puts words before it that
    // say what kind of message it is.
    const Look lost = Look::of(cardWith(true, issue), false);
    EXPECT_EQ(lost.statusAccessibleName, QStringLiteral("Problema de conexão: ") + issue);
}

TEST(ConnectedAppCardLookTest, IsolationDisablesEveryButtonAndAnUnavailableExtraExplainsItself)
{
    ConnectedAppCard card = cardWith(true, std::nullopt);
    // This card gave two buttons in the first row above, so the loop sees both disconnect and the
    // extra one. Isolation disables them although the card itself enables them.
    for (const ConnectedAppCardButton& button : Look::of(card, true).buttons) {
        SCOPED_TRACE(button.title.toStdString());
        EXPECT_FALSE(button.isEnabled);
        EXPECT_EQ(button.disabledReason, ConnectedAppsIsolationError::text);
    }
    card.isSecondaryActionEnabled = false;
    // The extra button comes after disconnect, so back() picks it. Isolation is off here, which
    // leaves the card's own flag as the cause and gives a different reason text.
    const ConnectedAppCardButton extra = Look::of(card, false).buttons.back();
    EXPECT_FALSE(extra.isEnabled);
    EXPECT_EQ(extra.disabledReason, Look::secondaryUnavailableReason);
    // The title is still set, so the one button left is disconnect.
    card.secondaryAction = nullptr;
    EXPECT_EQ(Look::of(card, false).buttons.size(), 1) << "a title without an action shows none";
}

TEST(OAuthClientIDFormTest, SavesTrimmedAndRemovesOnlyWhatIsThere)
{
    auto defaults = Platform::UserDefaults::makeInMemory();
    OAuthClientIDForm form(ConnectedAppID::github, *defaults);
    // Blank text counts as empty once trimmed, so there is nothing to save, and nothing is stored
    // yet that could be removed.
    form.setClientID(QStringLiteral(" \n"));
    EXPECT_FALSE(form.canSave());
    EXPECT_FALSE(form.canRemove());
    form.setClientID(QStringLiteral("  Iv1.abc\n"));
    ASSERT_TRUE(form.canSave());
    form.save();
    // Read through the key of the GitHub configuration, which shows that the form writes where the
    // sign-in settings are kept.
    EXPECT_EQ(defaults->stringValue(GitHubOAuthConfig::clientIDKey), QStringLiteral("Iv1.abc"));
    form.remove();
    EXPECT_FALSE(defaults->contains(GitHubOAuthConfig::clientIDKey));
    // Removing empties the field along with the stored value, so the old ID isn't left there ready
    // to be saved again.
    EXPECT_TRUE(form.clientID().isEmpty());
    EXPECT_FALSE(form.canRemove());
}

} // namespace
