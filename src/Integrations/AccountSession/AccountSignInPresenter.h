// How a screen asks its window to show the account's sign-in sheet (the forum's "Entrar", the
// settings' account section); the window provides one to its areas.
#pragma once

#include <functional>

struct AccountSignInPresenter {
    std::function<void()> present;
};
