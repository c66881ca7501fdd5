/*
 * Gives each connected service its own colour as a shared constant. Nearly all use fixed(), which
 * stores one value for both appearances, so resolve() returns the same colour whichever scheme is
 * asked for. No lookup by service name exists here: a new service needs its own function and
 * declaration, and callers have to pick it themselves.
 */
#include "DesignSystem/Tokens/IntegrationColor.h"

namespace DesignSystem {

// Every token is built on its first read (a thread-safe static) and kept for the process.

const AdaptiveColor& IntegrationColor::google()
{
    static const AdaptiveColor token = AdaptiveColor::fixed(0x2E7AF5);
    return token;
}

const AdaptiveColor& IntegrationColor::microsoft()
{
    static const AdaptiveColor token = AdaptiveColor::fixed(0x0073BC);
    return token;
}

const AdaptiveColor& IntegrationColor::github()
{
    // The one pair that differs by appearance: the near-black would be lost on a dark surface, so
    // dark takes a near-white.
    static const AdaptiveColor token = AdaptiveColor::adaptive(0x21232B, 0xE6E8EC);
    return token;
}

const AdaptiveColor& IntegrationColor::bitbucket()
{
    static const AdaptiveColor token = AdaptiveColor::fixed(0x0052D1);
    return token;
}

const AdaptiveColor& IntegrationColor::jira()
{
    static const AdaptiveColor token = AdaptiveColor::fixed(0x1868DB);
    return token;
}

const AdaptiveColor& IntegrationColor::asana()
{
    static const AdaptiveColor token = AdaptiveColor::fixed(0xF06A6A);
    return token;
}

const AdaptiveColor& IntegrationColor::whatsapp()
{
    static const AdaptiveColor token = AdaptiveColor::fixed(0x26B05E);
    return token;
}

const AdaptiveColor& IntegrationColor::discord()
{
    static const AdaptiveColor token = AdaptiveColor::fixed(0x5966F2);
    return token;
}

} // namespace DesignSystem
