// The colours of the connected outside services, one per service.
#pragma once

#include "DesignSystem/Tokens/AdaptiveColor.h"

namespace DesignSystem {

struct IntegrationColor {
    IntegrationColor() = delete;
    static const AdaptiveColor& google();
    static const AdaptiveColor& microsoft();
    static const AdaptiveColor& github();
    static const AdaptiveColor& bitbucket();
    static const AdaptiveColor& jira();
    static const AdaptiveColor& asana();
    static const AdaptiveColor& whatsapp();
    static const AdaptiveColor& discord();
};

} // namespace DesignSystem
