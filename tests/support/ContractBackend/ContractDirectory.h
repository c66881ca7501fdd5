// The contract backend's owner directory: the pages of registered profiles, one profile's
// activity by kind, and its developer access with the versioned change. Only an active,
// unblocked owner (by user type; the forum role plays no part) is served. A private bug report
// is never served here, nor a comment on one, nor are they counted.
#pragma once

#include "ContractAccounts.h"
#include "ContractForum.h"

namespace ContractBackend {

class Directory {
public:
    Directory(Accounts& accounts, Forum& forum, const Platform::Clock& clock);

    // The reply for the directory's routes; none for another route.
    std::optional<TestSupport::ScriptedReply> handle(Call& call);

private:
    std::optional<TestSupport::ScriptedReply> ownerRefusal(const Call& call) const;
    TestSupport::ScriptedReply users(const Call& call) const;
    TestSupport::ScriptedReply activity(const Call& call, const Member& member) const;
    TestSupport::ScriptedReply changeAccess(const Call& call, Member& member);
    Platform::JsonValue row(const Member& member) const;
    std::vector<const Post*> publicPostsBy(const Member& member) const;
    std::vector<const Comment*> publicCommentsBy(const Member& member) const;

    Accounts& m_accounts;
    Forum& m_forum;
    const Platform::Clock& m_clock;
};

} // namespace ContractBackend
