// The inbox screen's digest for today: the cached one when it was made today for the same
// e-mail accounts and the same lines, else a new one from the digest skill, cached once made.
// A digest made while the connected e-mail accounts changed is neither cached nor given.
#pragma once

#include "Assistant/VelmoInboxDigest.h"
#include "Assistant/VelmoSkillContext.h"
#include "Platform/Async/CancellationToken.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/ProcessFlags.h"

#include <QFuture>
#include <QStringList>

#include <functional>
#include <optional>

namespace Platform {
class UserDefaults;
}

namespace Assistant::InboxVelmoDigest {

struct Sources {
    // The keys of the e-mail accounts connected now ("google:" or "microsoft:" and the address).
    std::function<QStringList()> emailAccountKeys;
    Platform::UserDefaults& defaults;
    const Platform::Clock& clock = Platform::Clock::system();
    ProcessFlags flags = ProcessFlags::current();
};

QFuture<std::optional<VelmoInboxDigest>> todayOrGenerate(const QStringList& newsletterLines,
                                                         const QStringList& briefingLines,
                                                         VelmoSkillContext context, Sources sources,
                                                         Platform::CancellationToken caller = {});

} // namespace Assistant::InboxVelmoDigest
