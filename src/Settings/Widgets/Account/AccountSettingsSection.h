// The "Sessão" section of the settings page: as whom this computer is known to the forum, the
// relay e-mail row, the line a deletion leaves, and the account's buttons: sign out (or forget
// the identity kept here), delete the forum account after a confirmation, or open the sign-in
// sheet. The footer says signing in is independent of the computer's accounts and local data.
// A thin view over the account session.
#pragma once

#include <functional>

class AccountSession;
class SettingsSectionRegistry;

namespace AccountSettingsSection {

// `presentSignIn` opens the sign-in sheet; both must outlive the registry.
void addTo(SettingsSectionRegistry& registry, AccountSession& session,
           std::function<void()> presentSignIn);

} // namespace AccountSettingsSection
