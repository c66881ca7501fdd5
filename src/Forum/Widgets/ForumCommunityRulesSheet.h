// The community rules, the versions in force, the moderation contact and the full texts on the
// maker's site (when this build names one), and, while the session must accept the versions in
// force, "Aceitar e continuar". A failed acceptance keeps the sheet open; the forum says why.
#pragma once

#include "Forum/Widgets/ForumSheet.h"
#include "Integrations/Backend/ForumPolicyStatus.h"

#include <QFuture>
#include <functional>
#include <optional>

namespace DesignSystem {
class AppActionButton;
}
namespace ForumCommunityRules {
struct SiteLinks;
}

class ForumCommunityRulesSheet : public ForumSheet {

public:
    using Accept = std::function<QFuture<bool>()>;

    ForumCommunityRulesSheet(const std::optional<ForumPolicyStatus>& policy, Accept accept,
                             const std::optional<ForumCommunityRules::SiteLinks>& site,
                             QWidget* parent = nullptr);

    // None when the acceptance is not offered.
    DesignSystem::AppActionButton* acceptButton() const { return m_accept; }

private:
    void acceptPolicies();

    Accept m_acceptAction;
    DesignSystem::AppActionButton* m_accept = nullptr;
};
