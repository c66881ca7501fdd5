// The account session the forum's screens are handed in tests: a fixed repository, nobody
// signed in, and a count of the sign-in sheets the screen asked the window for.
#pragma once

#include "Forum/ForumAccountSession.h"
#include "Integrations/Backend/ForumRepository.h"

#include <functional>

namespace ForumTesting {

class TestForumSession final : public ForumAccountSession {
public:
    explicit TestForumSession(const ForumRepository& repository) : m_repository(repository) {}
    const ForumRepository& repository() const override { return m_repository; }
    std::optional<QUuid> signedInProfileID() const override { return std::nullopt; }
    // The window's sign-in sheet, as the screen asks for it.
    std::function<void()> signIn()
    {
        return [this] { ++signInRequests; };
    }
    int signInRequests = 0;

private:
    const ForumRepository& m_repository;
};

} // namespace ForumTesting
