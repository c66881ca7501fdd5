// Who may see the owner's directory: an active, unblocked owner profile of a session that is
// not made-up fixture data. The forum role plays no part; only the user type counts.
#pragma once

struct ForumSession;

namespace AdminUserDirectoryAccessPolicy {

bool permits(const ForumSession& session);

} // namespace AdminUserDirectoryAccessPolicy
