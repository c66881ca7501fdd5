// The forum's session while nobody signs in on this computer: the backend this build names,
// read as a signed-out visitor, with no sign-in to offer. An isolated process (previews, tests,
// automation) reaches no backend at all.
#pragma once

#include "Forum/ForumAccountSession.h"

#include <memory>

class ForumAPIClient;
struct ProcessFlags;
namespace Platform {
class HttpTransport;
}

class ForumReadingSession final : public ForumAccountSession {
    Q_OBJECT

public:
    ForumReadingSession(const ProcessFlags& flags, Platform::HttpTransport& transport);
    ~ForumReadingSession() override;

    const ForumRepository& repository() const override;
    std::optional<QUuid> signedInProfileID() const override { return std::nullopt; }
    bool offersSignIn() const override { return false; }
    void requestSignIn() override {}

private:
    std::shared_ptr<ForumAPIClient> m_client;
};
