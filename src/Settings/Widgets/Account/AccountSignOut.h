// The sign-out every account control starts: a provisional identity's asks first, since it
// deletes the only secret that reaches its forum account; any other goes at once.
#pragma once

#include <functional>

class AccountSession;
class QWidget;

namespace AccountSignOut {

// `started` runs just before the sign-out begins, not when the user declines.
void request(QWidget* parent, AccountSession& session, const std::function<void()>& started = {});

} // namespace AccountSignOut
